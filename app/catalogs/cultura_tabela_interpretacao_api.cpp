/*
 * Converts crop table records to and from column maps. The full and simplified readers go through
 * the repository with a one-row list, so group, crop and, in the full read, nutrient tables load
 * exactly as they do for whole lists.
 */
#include "catalogs/cultura_tabela_interpretacao_api.h"

#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "common/record_values.h"
#include "db/record_rows.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

CulturaTabelaInterpretacaoApi CulturaTabelaInterpretacaoApi::fromColumns(const QVariantMap& row)
{
    CulturaTabelaInterpretacaoApi c;
    c.readStored(row);
    c.descricao = readText(row, u"descricao"_s);
    return c;
}

CulturaTabelaInterpretacaoApi CulturaTabelaInterpretacaoApi::fromMapSimplificado(const QVariantMap& row)
{
    return *RecordRows::one([&] { return CulturaTabelaInterpretacaoRepository().fromRowsSimplificado({row}); });
}

CulturaTabelaInterpretacaoApi CulturaTabelaInterpretacaoApi::fromMap(const QVariantMap& row)
{
    // One row and no list to leave it out of: a value that cannot be read fails the record.
    return *RecordRows::one([&] { return CulturaTabelaInterpretacaoRepository().fromRows({row}); });
}

QVariantMap CulturaTabelaInterpretacaoApi::toMap() const
{
    QVariantMap m;
    writeStored(m);
    // A missing group or crop writes a null foreign key rather than leaving the column out of the
    // map.
    m.insert(u"id_grupo_tabela_interpretacao"_s, grupo ? intValue(grupo->id) : QVariant());
    m.insert(u"id_cultura"_s, cultura ? intValue(cultura->id) : QVariant());
    m.insert(u"descricao"_s, textValue(descricao));
    return m;
}
