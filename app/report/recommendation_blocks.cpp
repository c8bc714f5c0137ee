/*
 * Gives the recommendation reports the generic ReportBlocks pieces with fixed sizes and colours.
 * It also builds the larger heading, logo and warning blocks from text, space, row, column, box
 * and aside blocks. Header rows and body rows differ only in their band colour.
 */
#include "report/recommendation_blocks.h"

#include "common/date_time_format.h"
#include "common/int_format.h"
#include "l10n/localizations.h"
#include "report/report_aside.h"
#include "report/report_blocks.h"
#include "report/report_box.h"
#include "report/report_colors.h"
#include "report/report_column.h"
#include "report/report_image.h"
#include "report/report_row.h"
#include "report/report_space.h"
#include "report/report_text.h"

using namespace Qt::StringLiterals;

namespace RecommendationBlocks {

ReportBlockPtr itemResult(const QString& title)
{
    return ReportBlocks::sectionBar(title, ReportColors::blueGrey, QMarginsF(4, 4, 4, 4));
}

ReportBlockPtr itemHeaderTabela(const QString& name, const QString& unit)
{
    return ReportBlocks::headerCell(name, unit, ReportBlocks::UnitPlacement::beside);
}

ReportBlockPtr itemHeaderTabelaUnidadeAbaixo(const QString& name, const QString& unit)
{
    return ReportBlocks::headerCell(name, unit, ReportBlocks::UnitPlacement::below);
}

ReportBlockPtr itemBodyTabela(const QString& text) { return ReportBlocks::bodyCell(text); }

ReportBlockPtr lineHeader(const QString& label, const QString& value)
{
    return ReportBlocks::labelValue(label, value, 12, 2);
}

ReportTable::Row headerRow(QList<ReportBlockPtr> cells)
{
    return ReportBlocks::band(std::move(cells), ReportColors::green);
}

ReportTable::Row bodyRow(QList<ReportBlockPtr> cells)
{
    return ReportBlocks::band(std::move(cells), ReportColors::white);
}

QString serie(std::optional<qint64> id)
{
    // An id of 0 still gets digits; only a missing id gives the bare "#".
    return id ? u"#"_s + IntFormat::toCountFormatNumber(*id, 4) : u"#"_s;
}

ReportBlockPtr titleAndSerie(const QString& title, std::optional<qint64> id, const QDateTime& date,
                             const AppLocalizations& texts)
{
    // An invalid date leaves the Data value empty, but its label and its share of the row stay.
    const QString data = date.isValid() ? DateTimeFormat::toFormatddMMyyyy(date, texts.localeName()) : QString();
    QList<ReportRow::Item> linha;
    // The weights 3 and 4 split the row: Série takes 3/7 of the width and Data takes 4/7.
    linha.append(ReportRow::Item{lineHeader(texts.relatorioSerieLabel(), serie(id)), 3, {}});
    linha.append(ReportRow::Item{lineHeader(texts.relatorioDataLabel(), data), 4, {}});
    QList<ReportBlockPtr> column;
    column.append(ReportText::make(title.toUpper(), ReportTextStyle::of(15, true)));
    column.append(ReportSpace::make(10));
    column.append(ReportRow::make(linha));
    column.append(ReportSpace::make(10));
    return ReportColumn::make(column);
}

ReportBlockPtr withLogo(QList<ReportBlockPtr> heading, const QImage& logo)
{
    // Its proportions kept, never stretched: a wide logo is as wide as the
    // square and only as tall as it needs, drawn at the pixels it was decoded
    // at for the square (ReportLogo::load).
    const QSizeF drawn = ReportImage::fittedIn(logo.size(), QSizeF(kLogoSide, kLogoSide));
    // Fitting a 300×100 logo into the 150 square gives 150×50, so the image block is 50 pt tall
    // rather than a full 150.
    return ReportAside::make(std::move(heading), ReportImage::make(logo, kLogoSide, drawn.height()), kLogoGap);
}

// A profile that does not customise reports always gets the warning, whatever exibirAviso says.
bool showsWarning(const ReportProfessional& p) { return p.exibirAviso || !p.personalizarRelatorio; }

ReportBlockPtr warning(const QString& text, const WarningStyle& style, const AppLocalizations& texts)
{
    // Only the width comes from the warning style; every other box setting keeps its default.
    ReportBox::Style box;
    box.width = style.boxWidth;
    QList<ReportColumn::Item> items;
    items.append(ReportColumn::Item{ReportText::make(texts.relatorioAvisoImportante(), ReportTextStyle::of(14, true)), {}});
    items.append(ReportColumn::Item{ReportSpace::make(style.gapAfterHeading), {}});
    // This item alone asks for left alignment, so a box narrower than the column sits at the
    // column's left edge. The other items pass no alignment.
    items.append(ReportColumn::Item{
        ReportBox::make(ReportText::make(text, ReportTextStyle::of(style.textSize).withLineHeight(style.lineHeight),
                                         Qt::AlignJustify),
                        box),
        Qt::AlignLeft});
    items.append(ReportColumn::Item{ReportSpace::make(style.gapBeforeLast), {}});
    items.append(ReportColumn::Item{ReportText::make(texts.relatorioConsulteTecnico(), ReportTextStyle::of(14, true)), {}});
    return ReportColumn::make(items);
}

} // namespace RecommendationBlocks
