/*
 * Reads a tb_tipo_adubo row and tests which seeded fertilizer type it is, by base code or else by
 * seed id.
 */
#include "catalogs/tipo_adubo_api.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

TipoAduboApi TipoAduboApi::fromMap(const QVariantMap& row)
{
    TipoAduboApi t;
    t.id = readInt(row, u"id"_s);
    t.nome = readText(row, u"nome"_s);
    t.baseCode = readText(row, u"base_code"_s);
    return t;
}

namespace {
// A base code of another type does not block the id check, so id 2 with any other code still
// counts as isSimplesMineral.
bool matches(const TipoAduboApi& t, const char* code, qint64 seedId)
{
    if (!t.baseCode.isEmpty() && t.baseCode == QLatin1String(code))
        return true;
    return t.id == seedId;
}
} // namespace

bool TipoAduboApi::isFormulado() const { return matches(*this, "TIPO_ADUBO_FORMULADO", 1); }
bool TipoAduboApi::isSimplesMineral() const { return matches(*this, "TIPO_ADUBO_SIMPLES_MINERAL", 2); }
bool TipoAduboApi::isSimplesOrganico() const { return matches(*this, "TIPO_ADUBO_SIMPLES_ORGANICO", 3); }
