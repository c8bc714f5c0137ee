/*
 * Converts a nutrient table row. fromColumns fills only the inherited stored fields, fromMap reads
 * one row deep through the repository, and toMap writes the stored fields plus the four
 * references.
 */
#include "catalogs/nutriente_tabela_interpretacao_api.h"

#include "catalogs/cultura_tabela_interpretacao_api.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "common/record_values.h"
#include "db/record_rows.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

NutrienteTabelaInterpretacaoApi NutrienteTabelaInterpretacaoApi::fromColumns(const QVariantMap& row)
{
    NutrienteTabelaInterpretacaoApi t;
    t.readStored(row);
    return t;
}

NutrienteTabelaInterpretacaoApi NutrienteTabelaInterpretacaoApi::fromMap(const QVariantMap& row)
{
    // One row and no list to leave it out of: a value that cannot be read fails the record.
    return *RecordRows::one([&] { return NutrienteTabelaInterpretacaoRepository().fromRows({row}); });
}

QVariantMap NutrienteTabelaInterpretacaoApi::toMap() const
{
    QVariantMap m;
    writeStored(m);
    // Each reference is written as its id, or as a null QVariant when the related object is
    // absent.
    m.insert(u"id_cultura_tabela_interpretacao"_s, culturaTabela ? intValue(culturaTabela->id) : QVariant());
    m.insert(u"id_nutriente"_s, nutriente ? intValue(nutriente->id) : QVariant());
    m.insert(u"id_unidade"_s, unidade ? intValue(unidade->id) : QVariant());
    m.insert(u"id_extrator"_s, extrator ? intValue(extrator->id) : QVariant());
    return m;
}
