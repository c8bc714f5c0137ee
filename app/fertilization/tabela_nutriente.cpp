/*
 * Draws a nutrient's interpretation table as one report column. It opens with a grey rule and a
 * header row that puts the availability heading beside the title of the content classes. Next
 * comes the unit between two grey rules, then one striped row per availability class, and a black
 * rule closes it. Each data row gives two parts to the class name and seven to a nested row of
 * equal cells, the same split the header uses, so the cells line up under their content classes. A
 * row's cells are the entries of valores whose level id matches, in their order in valores.
 */
#include "fertilization/tabela_nutriente.h"

#include "common/app_string.h"
#include "common/double_format.h"
#include "l10n/localizations.h"
#include "report/report_box.h"
#include "report/report_colors.h"
#include "report/report_column.h"
#include "report/report_row.h"
#include "report/report_rule.h"
#include "report/report_space.h"
#include "report/report_text.h"

using namespace Qt::StringLiterals;

namespace TabelaNutriente {

namespace {

const QColor kCinza(0x9E, 0x9E, 0x9E);
const QColor kListra(0xF5, 0xF5, 0xF5);

// Every number in the table has two fixed decimals in the report's locale.
QString numero(double v, const QString& locale) { return DoubleFormat::toFormatWithFixedTwoDecimals(v, locale); }

ReportBlockPtr centrado(const QString& text, bool bold)
{
    return ReportText::make(text, ReportTextStyle::of(12, bold), Qt::AlignHCenter);
}

// The first cell two parts wide, the rest seven parts shared equally.
ReportBlockPtr linha(ReportBlockPtr primeira, const QList<ReportBlockPtr>& celulas, Qt::Alignment vertical = Qt::AlignVCenter)
{
    QList<ReportRow::Item> resto;
    for (const ReportBlockPtr& c : celulas)
        resto.append(ReportRow::Item{c, 1, std::nullopt});
    QList<ReportRow::Item> items;
    items.append(ReportRow::Item{std::move(primeira), 2, std::nullopt});
    items.append(ReportRow::Item{ReportRow::make(resto, 0, vertical), 7, std::nullopt});
    return ReportRow::make(items, 0, vertical);
}

// The range is built as two runs so that only the upper part can be bold for the critical class.
// With de 15 and ate 35 it gives "15 - " plain and "35" bold when critico, both with two decimals.
// With only ate 10 it gives "0 - " and "10", and with only de 60 it gives "60" and " >". With
// neither bound both runs are empty.
ReportBlockPtr celula(const NutrienteSolo& v, bool critico, const QString& locale)
{
    QString baixo;
    QString alto;
    if (v.de && v.ate) {
        baixo = numero(*v.de, locale) + u" - "_s;
        alto = numero(*v.ate, locale);
    } else if (v.ate) {
        baixo = u"0 - "_s;
        alto = numero(*v.ate, locale);
    } else if (v.de) {
        baixo = numero(*v.de, locale);
        alto = u" >"_s;
    }
    QList<ReportText::Run> runs;
    runs.append(ReportText::Run{baixo, ReportTextStyle::of(12)});
    runs.append(ReportText::Run{alto, ReportTextStyle::of(12, critico)});
    return ReportText::make(runs, Qt::AlignHCenter);
}

} // namespace

// Both bounds give "min-max", one bound gives ">" or "<" before it, and none gives an empty
// string.
QString teor(const TeorSolo& t, const QString& locale)
{
    QString text;
    if (t.min && t.max)
        text = numero(*t.min, locale) + u"-"_s + numero(*t.max, locale);
    else if (t.min)
        text = u">"_s + numero(*t.min, locale);
    else if (t.max)
        text = u"<"_s + numero(*t.max, locale);
    // The unit is added only to non-empty text, so a class without bounds stays "" and never shows
    // a bare unit.
    return text.isEmpty() ? text : text + t.unidade();
}

QString tituloColunas(const NutrienteTabelaInterpretacaoApi& tabela, const AppLocalizations& texts)
{
    // Only the first content class picks the title. An empty teores list, or any class other than
    // ARGILA and CTC, falls back to the fixed "Classe".
    const QString classe = tabela.teores.isEmpty() ? QString() : tabela.teores.first().classe;
    if (classe == u"ARGILA"_s)
        return texts.interpretacaoClasseTeorArgila();
    if (classe == u"CTC"_s)
        return texts.interpretacaoClasseTeorCtc();
    return u"Classe"_s;
}

ReportBlockPtr make(const NutrienteTabelaInterpretacaoApi& tabela, const AppLocalizations& texts)
{
    const QString locale = texts.localeName();
    // The number of content classes; each level's row is padded with empty cells up to this count.
    const qsizetype colunas = tabela.teores.size();
    QList<ReportBlockPtr> column;
    column.append(ReportRule::make(0.5, kCinza, {}, 4));

    // Header: the availability heading, then the column title over the content classes.
    QList<ReportBlockPtr> teores;
    for (const TeorSolo& t : tabela.teores)
        teores.append(centrado(teor(t, locale), true));
    QList<ReportBlockPtr> direita;
    direita.append(centrado(tituloColunas(tabela, texts), true));
    direita.append(ReportRule::make(0.5, kCinza, {}, 3));
    // With no content classes, the right side of the header holds only the title and its rule.
    if (!teores.isEmpty()) {
        QList<ReportRow::Item> items;
        for (const ReportBlockPtr& b : teores)
            items.append(ReportRow::Item{b, 1, std::nullopt});
        direita.append(ReportRow::make(items));
    }
    QList<ReportRow::Item> cabecalho;
    cabecalho.append(ReportRow::Item{centrado(texts.interpretacaoClasseDisponibilidade(), true), 2, std::nullopt});
    cabecalho.append(ReportRow::Item{ReportColumn::make(direita), 7, std::nullopt});
    column.append(ReportRow::make(cabecalho, 0, Qt::AlignVCenter));

    // The unit between two grey rules.
    const QString abreviacao = tabela.nutriente ? tabela.nutriente->abreviacao : QString();
    QList<ReportRow::Item> unidade;
    ReportBox::Style margem;
    margem.padding = QMarginsF(10, 7, 10, 0);
    unidade.append(ReportRow::Item{ReportBox::make(ReportRule::make(1, kCinza), margem), 1, std::nullopt});
    unidade.append(ReportRow::Item{ReportText::make(AppString::cleanQuimica(u"mg/dmsup(3) de "_s + abreviacao),
                                                    ReportTextStyle::of(12, true)),
                                   0, std::nullopt});
    // The rule is placed on both sides of the unit text, each in a box padded 10 left and right
    // and 7 from the top.
    unidade.append(ReportRow::Item{ReportBox::make(ReportRule::make(1, kCinza), margem), 1, std::nullopt});
    column.append(ReportSpace::make(4));
    column.append(ReportRow::make(unidade, 0, Qt::AlignTop));
    column.append(ReportSpace::make(4));

    // One row per availability class, striped.
    for (qsizetype i = 0; i < tabela.niveis.size(); ++i) {
        const NivelSolo& nivel = tabela.niveis[i];
        QList<ReportBlockPtr> celulas;
        // A value enters a row only when both ids are set and equal, so values without a level id
        // appear in no row. The loop below only pads rows that are short; it does not trim long
        // ones.
        for (const NutrienteSolo& v : tabela.valores)
            if (v.idNivelSolo && nivel.id && *v.idNivelSolo == *nivel.id)
                celulas.append(celula(v, nivel.nivelCritico, locale));
        while (celulas.size() < colunas)
            celulas.append(centrado(QString(), false));
        ReportBox::Style faixa;
        faixa.padding = QMarginsF(0, 4, 0, 4);
        // The first row (i = 0) and every other even row get the light grey stripe; odd rows are
        // white.
        faixa.background = i % 2 == 0 ? kListra : ReportColors::white;
        column.append(ReportBox::make(linha(centrado(nivel.nivel, false), celulas), faixa));
    }
    column.append(ReportRule::make(1, ReportColors::black));
    return ReportColumn::make(column);
}

} // namespace TabelaNutriente
