/*
 * Maps interpretation groups to and from column maps; seed markers pass through readSeeded and
 * writeSeeded, followed by the name and description as text.
 */
#include "catalogs/grupo_tabela_interpretacao_api.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

GrupoTabelaInterpretacaoApi GrupoTabelaInterpretacaoApi::fromMap(const QVariantMap& row)
{
    GrupoTabelaInterpretacaoApi g;
    g.readSeeded(row);
    g.nome = readText(row, u"nome"_s);
    g.descricao = readText(row, u"descricao"_s);
    return g;
}

QVariantMap GrupoTabelaInterpretacaoApi::toMap() const
{
    QVariantMap m;
    writeSeeded(m);
    m.insert(u"nome"_s, textValue(nome));
    m.insert(u"descricao"_s, textValue(descricao));
    return m;
}
