/*
 * Builds what a nutrient table's matrix draws: one header per range in list order, and one row per
 * class holding text pairs for its cells. The static helpers turn ranges and cells into the
 * strings drawn, with every number passing through numero.
 */
#include "catalogs/interpretacao_matriz.h"

#include "common/double_format.h"

#include <QSet>

using namespace Qt::StringLiterals;

InterpretacaoMatriz::InterpretacaoMatriz(const NutrienteTabelaInterpretacaoApi& tabela)
{
    for (const TeorSolo& teor : tabela.teores)
        m_cabecalhos.append(cabecalho(teor));
    const QList<NutrienteSolo> valores = celulasValidas(tabela);
    const qsizetype colunas = tabela.teores.size();
    for (const NivelSolo& nivel : tabela.niveis) {
        Linha linha{nivel, {}};
        for (const NutrienteSolo& valor : valores) {
            // A row takes its class's valid cells in storage order and places them by position,
            // not by range id. Cells past the column count are dropped and missing ones are padded
            // empty. Example: 3 ranges and 2 cells give those 2 cells, then one empty.
            if (linha.celulas.size() == colunas)
                break;
            // A class with no id matches nothing and gets only empty cells.
            if (nivel.id && valor.idNivelSolo == nivel.id)
                linha.celulas.append(celula(valor));
        }
        while (linha.celulas.size() < colunas)
            linha.celulas.append(Celula());
        m_linhas.append(linha);
    }
}

QList<NutrienteSolo> InterpretacaoMatriz::celulasValidas(const NutrienteTabelaInterpretacaoApi& tabela)
{
    QSet<qint64> niveis, teores;
    for (const NivelSolo& n : tabela.niveis)
        if (n.id)
            niveis.insert(*n.id);
    for (const TeorSolo& t : tabela.teores)
        if (t.id)
            teores.insert(*t.id);
    QList<NutrienteSolo> out;
    for (const NutrienteSolo& v : tabela.valores)
        if (v.idNivelSolo && v.idTeorSolo && niveis.contains(*v.idNivelSolo) && teores.contains(*v.idTeorSolo))
            out.append(v);
    return out;
}

QString InterpretacaoMatriz::numero(double value) { return DoubleFormat::toFormatWithFixedTwoDecimals(value); }

QString InterpretacaoMatriz::cabecalho(const TeorSolo& teor)
{
    QString text;
    if (teor.min && teor.max)
        text = numero(*teor.min) + u"-"_s + numero(*teor.max);
    else if (teor.min)
        text = u">"_s + numero(*teor.min);
    else if (teor.max)
        text = u"<"_s + numero(*teor.max);
    return text + teor.unidade();
}

QString InterpretacaoMatriz::faixa(const TeorSolo& teor, const QString& separador)
{
    const QString min = teor.min ? numero(*teor.min) : u"<"_s;
    const QString max = teor.max ? numero(*teor.max) : u">"_s;
    return min + separador + max;
}

InterpretacaoMatriz::Celula InterpretacaoMatriz::celula(const NutrienteSolo& valor)
{
    // A cell with no lower end is drawn empty even when it has an upper end.
    if (valor.de && valor.ate)
        return {numero(*valor.de) + u" - "_s, numero(*valor.ate)};
    if (valor.de)
        return {numero(*valor.de), u" >"_s};
    return {};
}
