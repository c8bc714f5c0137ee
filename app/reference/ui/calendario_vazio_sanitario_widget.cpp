/*
 * Draws one sanitary-void period as month tiles. The constructor takes the anchor months from
 * CalendarioVazioSanitario::mesesAncora, and layoutFor places them in centred lines for a given
 * width. heightForWidth, sizeHint and paintEvent all use that same layout, so measured and painted
 * sizes agree. Each tile shows the month name and a grid of weeks from semanas, painting each day
 * as tipoDia classifies it against the period's ends.
 */
#include "reference/ui/calendario_vazio_sanitario_widget.h"

#include "common/app_colors.h"
#include "kit/style.h"
#include "l10n/localizations.h"
#include "reference/calendario_vazio_sanitario.h"
#include "reference/enum_mes.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kCell = 20;
constexpr int kTileWidth = 7 * kCell;
constexpr int kMargin = 8;
constexpr int kTitleHeight = 18;
constexpr int kRowGap = 2;

// A tile's height follows its month's number of week rows: with 5 rows it is 18 + 5 * 22 = 128
// pixels.
int tileHeight(const QDateTime& anchor)
{
    const int rows = int(CalendarioVazioSanitario::semanas(anchor.date().year(), anchor.date().month()).size());
    return kTitleHeight + rows * (kRowGap + kCell);
}

// A rectangle with only its left or right corners rounded into a half circle.
QPainterPath halfRounded(const QRectF& r, bool left)
{
    // The radius is half the shorter side, so a 20 by 20 square gets a 10-pixel half circle on one
    // end.
    const double radius = std::min(r.width(), r.height()) / 2;
    QPainterPath path;
    if (left) {
        path.moveTo(r.right(), r.top());
        path.lineTo(r.left() + radius, r.top());
        // From the top, a 180-degree counter-clockwise sweep starting at 90 degrees traces the
        // left half circle down to the bottom.
        path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 90, 180);
        path.lineTo(r.right(), r.bottom());
    } else {
        path.moveTo(r.left(), r.top());
        path.lineTo(r.right() - radius, r.top());
        // The negative sweep runs clockwise from the top, tracing the right half circle instead.
        path.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -180);
        path.lineTo(r.left(), r.bottom());
    }
    path.closeSubpath();
    return path;
}
} // namespace

CalendarioVazioSanitarioWidget::CalendarioVazioSanitarioWidget(const QDateTime& initDate, const QDateTime& endDate,
                                                               QWidget* parent)
    : QWidget(parent), m_initDate(initDate), m_endDate(endDate),
      m_anchors(CalendarioVazioSanitario::mesesAncora(initDate, endDate))
{
    setObjectName(QStringLiteral("calendarioVazioSanitario"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QList<CalendarioVazioSanitarioWidget::Placed> CalendarioVazioSanitarioWidget::layoutFor(int width) const
{
    QList<Placed> placed;
    // Each slot is a 140-pixel tile with 8 pixels on each side, 156 in all; at width 500 three fit
    // and the left offset is (500 - 468) / 2 = 16.
    const int slot = kTileWidth + 2 * kMargin;
    // At least one tile per line, even when the width is narrower than a slot.
    const int perLine = std::max(1, width / slot);
    // Centre the lines in the width.
    const int left = std::max(0, (width - perLine * slot) / 2);
    int y = 0;
    for (qsizetype i = 0; i < m_anchors.size(); i += perLine) {
        int lineHeight = 0;
        for (qsizetype j = i; j < std::min<qsizetype>(i + perLine, m_anchors.size()); ++j) {
            const int x = left + int(j - i) * slot + kMargin;
            const int h = tileHeight(m_anchors[j]);
            placed.append({m_anchors[j], QRect(x, y + kMargin, kTileWidth, h)});
            // A line is as tall as its tallest tile plus both margins, so a month with more week
            // rows pushes the next line down.
            lineHeight = std::max(lineHeight, h + 2 * kMargin);
        }
        y += lineHeight;
    }
    return placed;
}

int CalendarioVazioSanitarioWidget::heightForWidth(int width) const
{
    int bottom = 0;
    for (const Placed& p : layoutFor(width))
        bottom = std::max(bottom, p.tile.bottom() + 1 + kMargin);
    return bottom;
}

QSize CalendarioVazioSanitarioWidget::sizeHint() const
{
    // The preferred width holds four tiles per line.
    const int width = 4 * (kTileWidth + 2 * kMargin);
    return {width, heightForWidth(width)};
}

QSize CalendarioVazioSanitarioWidget::minimumSizeHint() const { return {kTileWidth + 2 * kMargin, 0}; }

void CalendarioVazioSanitarioWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Placed& placed : layoutFor(width()))
        paintTile(p, placed);
}

void CalendarioVazioSanitarioWidget::paintTile(QPainter& p, const Placed& placed) const
{
    const int year = placed.anchor.date().year();
    const int month = placed.anchor.date().month();
    const QRect& tile = placed.tile;

    QFont title = font();
    title.setPixelSize(12);
    title.setWeight(QFont::Bold);
    p.setFont(title);
    p.setPen(Style::textInk);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    const QString name = texts ? texts->text(EnumMesOps::rotuloDoMes(month)) : QString();
    p.drawText(QRect(tile.left(), tile.top(), tile.width(), kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter, name);

    QFont dayFont = font();
    dayFont.setPixelSize(10);
    p.setFont(dayFont);
    int y = tile.top() + kTitleHeight;
    for (const CalendarioVazioSanitario::Semana& row : CalendarioVazioSanitario::semanas(year, month)) {
        y += kRowGap;
        for (qsizetype i = 0; i < row.size(); ++i) {
            // A row entry without a value is a blank cell and gets no square.
            if (!row[i])
                continue;
            const QRectF square(tile.left() + i * kCell, y, kCell, kCell);
            const QRectF inner = square.adjusted(2, 2, -2, -2);
            const DiaCalendario kind = CalendarioVazioSanitario::tipoDia(year, month, *row[i], m_initDate, m_endDate);
            p.setPen(Qt::NoPen);
            QColor text = Style::textInk;
            switch (kind) {
            case DiaCalendario::fora:
                p.fillRect(square, AppColors::dayGrey);
                break;
            case DiaCalendario::primeiro:
            case DiaCalendario::ultimo: {
                const bool left = kind == DiaCalendario::primeiro;
                p.fillPath(halfRounded(square, left), AppColors::periodRed);
                // The white inner square, inset 2 pixels, leaves a red rim whose rounded end faces
                // away from the period.
                p.fillPath(halfRounded(inner, left), AppColors::white);
                break;
            }
            case DiaCalendario::meio:
                p.fillRect(square, AppColors::periodRed);
                text = Style::onAccent;
                break;
            }
            p.setPen(text);
            p.drawText(square, Qt::AlignCenter, QString::number(*row[i]));
        }
        y += kCell;
    }
}
