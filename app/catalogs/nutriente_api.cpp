/*
 * Builds a nutrient from the id, nome and abreviacao columns of its row; nothing converts it back.
 */
#include "catalogs/nutriente_api.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

NutrienteApi NutrienteApi::fromMap(const QVariantMap& row)
{
    NutrienteApi n;
    n.id = readInt(row, u"id"_s);
    n.nome = readText(row, u"nome"_s);
    n.abreviacao = readText(row, u"abreviacao"_s);
    return n;
}
