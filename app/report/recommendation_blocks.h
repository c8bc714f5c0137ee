#pragma once

#include "report/report_professional.h"
#include "report/report_block.h"
#include "report/report_table.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

// The pieces the liming and fertilization recommendation reports share: their
// section bar, table cells and header lines, the title with the "Série" and
// "Data" line, the logo over the heading, and the warning at the foot.
namespace RecommendationBlocks {

// A blue-grey bar across the width, 4 pt inside, the title in white bold 12 pt.
ReportBlockPtr itemResult(const QString& title);
// A header cell: the name in white bold 12 pt and " (unit)" beside it at 10 pt.
ReportBlockPtr itemHeaderTabela(const QString& name, const QString& unit = {});
// A header cell with the unit on a second line below the name.
ReportBlockPtr itemHeaderTabelaUnidadeAbaixo(const QString& name, const QString& unit = {});
// A body cell: black bold 12 pt, centred; empty for no value.
ReportBlockPtr itemBodyTabela(const QString& text);
// "Label: value", the label bold, 12 pt, 2 pt above and below.
ReportBlockPtr lineHeader(const QString& label, const QString& value);
// A table row band: green for the header, white for the body.
ReportTable::Row headerRow(QList<ReportBlockPtr> cells);
ReportTable::Row bodyRow(QList<ReportBlockPtr> cells);

// "#0007" (at least four digits); "#" alone without an id.
QString serie(std::optional<qint64> id);
// The report's title in capitals (15 pt bold), 10 pt, the "Série" (3 parts)
// and "Data" (4 parts) line, 10 pt.
ReportBlockPtr titleAndSerie(const QString& title, std::optional<qint64> id, const QDateTime& date,
                             const AppLocalizations& texts);
// The side of the logo's square, in points, and the gap left of it.
inline constexpr double kLogoSide = 150;
inline constexpr double kLogoGap = 10;
// The heading's blocks one under the other with the logo in the top-right
// corner, fitted into a kLogoSide square with its proportions kept (a wide
// logo takes the square's width and only the height it needs); those beside
// it wrap left of it.
ReportBlockPtr withLogo(QList<ReportBlockPtr> heading, const QImage& logo);

// Whether a report carries the warning: when the profile asks for it, or the
// reports are not customised.
bool showsWarning(const ReportProfessional& profissional);

struct WarningStyle {
    double boxWidth = 400;
    double textSize = 11;
    double gapAfterHeading = 10;
    double gapBeforeLast = 10;
    // Of the text; 0: the font's own (ReportTextStyle::lineHeight).
    double lineHeight = 0;
};
// "Aviso importante" (14 pt bold), the text justified in a box (its last line
// left-aligned), "Consulte sempre um técnico ou eng. agrônomo" (14 pt bold).
ReportBlockPtr warning(const QString& text, const WarningStyle& style, const AppLocalizations& texts);

} // namespace RecommendationBlocks
