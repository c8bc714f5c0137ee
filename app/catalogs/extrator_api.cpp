/*
 * Builds a read-only extractor from a column map: id, name and description, with no seed or
 * storage markers.
 */
#include "catalogs/extrator_api.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

ExtratorApi ExtratorApi::fromMap(const QVariantMap& row)
{
    ExtratorApi e;
    e.id = readInt(row, u"id"_s);
    e.nome = readText(row, u"nome"_s);
    e.descricao = readText(row, u"descricao"_s);
    return e;
}
