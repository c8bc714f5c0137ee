/*
 * Reads a tb_tipo_adubacao row and tests which seeded type it is. Each test calls matches with
 * that type's code, seed id and name.
 */
#include "catalogs/tipo_adubacao_api.h"

#include "catalogs/catalog_name.h"
#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

TipoAdubacaoApi TipoAdubacaoApi::fromMap(const QVariantMap& row)
{
    TipoAdubacaoApi t;
    t.id = readInt(row, u"id"_s);
    t.uuid = readText(row, u"uuid"_s);
    t.nome = readText(row, u"nome"_s);
    t.descricao = readText(row, u"descricao"_s);
    t.baseCode = readText(row, u"base_code"_s);
    return t;
}

namespace {
// Checks in order: equal base code, then seed id, then normalised name. A non-empty base code of
// another type does not stop the id and name checks, so id 1 with base code
// TIPO_ADUBACAO_MANUTENCAO still counts as isCorrecao.
bool matches(const TipoAdubacaoApi& t, const char* code, qint64 seedId, const QString& name)
{
    if (!t.baseCode.isEmpty() && t.baseCode == QLatin1String(code))
        return true;
    if (t.id == seedId)
        return true;
    return CatalogName::normalize(t.nome) == name;
}
} // namespace

bool TipoAdubacaoApi::isCorrecao() const { return matches(*this, "TIPO_ADUBACAO_CORRECAO", 1, u"correcao"_s); }

bool TipoAdubacaoApi::isManutencao() const
{
    return matches(*this, "TIPO_ADUBACAO_MANUTENCAO", 2, u"manutencao"_s);
}

bool TipoAdubacaoApi::isCorrecaoManutencao() const
{
    return matches(*this, "TIPO_ADUBACAO_CORRECAO_MANUTENCAO", 3, u"correcao + manutencao"_s);
}
