/*
 * Draws a home-screen feature card (a raised rounded card with an icon disc, a title, a
 * description and an access link with an arrow) and reports the height it needs at a given width.
 * paintEvent and neededHeight share the constants and padFor below, so the measured height matches
 * what is painted. If the grid grants less, lines are cut with an ellipsis rather than drawn over
 * the link. Hover lifts the shadow, focus draws an accent border, and a disabled item is greyed
 * and ignores taps.
 */
#include "shell/ui/feature_card.h"

#include "common/async.h"
#include "kit/kit_metrics.h"
#include "kit/style.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {


// Turns line breaks into spaces (CRLF first, so it gives one space, not two), so text wraps only
// where the card's width makes it wrap.
QString oneLine(const QString& text)
{
    QString out = text;
    out.replace(u"\r\n"_s, u" "_s);
    out.replace(u'\n', u' ');
    return out;
}

// Draws up to `maxLines` wrapped lines in the rectangle's width, the last one
// cut with an ellipsis when the text goes on; answers the height used.
qreal drawLines(QPainter& p, const QRectF& rect, const QString& text, const QFont& font, int maxLines)
{
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QPair<int, int>> lines;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(rect.width());
        lines.append({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    p.setFont(font);
    qreal y = rect.top();
    const int shown = std::min<int>(maxLines, lines.size());
    for (int i = 0; i < shown; ++i) {
        QString piece = text.mid(lines[i].first, lines[i].second);
        if (i == shown - 1 && shown < lines.size())
            piece = metrics.elidedText(text.mid(lines[i].first), Qt::ElideRight, rect.width());
        // Trimmed so spaces left at a wrap point do not shift the line; y still advances one full
        // line spacing per piece.
        p.drawText(QPointF(rect.left(), y + metrics.ascent()), piece.trimmed());
        y += metrics.lineSpacing();
    }
    return y - rect.top();
}

// Wraps the same way as drawLines but counts every line with no limit, so neededHeight reserves
// room for the whole text.
int lineCount(const QString& text, const QFont& font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// The card's geometry inside the widget, shared by painting and measuring.
constexpr qreal kShadowTop = 4;
constexpr qreal kShadowBottom = 8;
constexpr qreal kSide = 6;
// The disc's upper bound, which the measure reserves in full even when painting draws a smaller
// disc.
constexpr qreal kLargestDisc = 52;
constexpr qreal kDiscGap = 10;
constexpr qreal kTitleGap = 4;
constexpr qreal kLinkGap = 6;

// 8 % of the card's width, kept between 12 and 20: a 200-pixel card gets 16, a 100-pixel card 12
// and a 300-pixel card 20.
qreal padFor(qreal cardWidth) { return std::clamp(cardWidth * 0.08, 12.0, 20.0); }

} // namespace

FeatureCard::FeatureCard(MenuItem item, QString accessText, QWidget* parent)
    : TapTarget(parent), m_item(std::move(item)), m_access(std::move(accessText))
{
    setObjectName(u"featureCard"_s);
    setAttribute(Qt::WA_Hover);
    // A disabled card gets no taps from the toolkit; the tap handler also checks enabled and needs
    // an onTap.
    setEnabled(m_item.enabled);
    setToolTip(shownTitle());
    connect(this, &TapTarget::tapped, this, [this] {
        if (m_item.enabled && m_item.onTap)
            Async::start(m_item.onTap());
    });
}

QString FeatureCard::shownTitle() const { return oneLine(m_item.title); }

QString FeatureCard::shownDescription() const { return oneLine(m_item.description); }

int FeatureCard::neededHeight(int width) const
{
    const qreal cardWidth = width - 2 * kSide;
    const qreal pad = padFor(cardWidth);
    const qreal inner = cardWidth - 2 * pad;
    // A width too narrow for any text answers 0.
    if (inner <= 0)
        return 0;
    const QFont titleFont = KitMetrics::fontAt(KitMetrics::fontSize(this, 15), QFont::Bold);
    const QFont descriptionFont = KitMetrics::fontAt(KitMetrics::fontSize(this, 12));
    const QFont linkFont = KitMetrics::fontAt(KitMetrics::fontSize(this, 12.5), QFont::DemiBold);
    const qreal title = lineCount(shownTitle(), titleFont, inner) * QFontMetricsF(titleFont).lineSpacing();
    const int descriptionLines = shownDescription().isEmpty() ? 0 : lineCount(shownDescription(), descriptionFont, inner);
    const qreal description = descriptionLines * QFontMetricsF(descriptionFont).lineSpacing();
    // Fixed gaps, padding, the largest disc, the wrapped text and one link line, rounded up.
    const qreal height = kShadowTop + kShadowBottom + 2 * pad + kLargestDisc + kDiscGap + title + kTitleGap +
                         description + kLinkGap + QFontMetricsF(linkFont).height();
    return int(std::ceil(height));
}

void FeatureCard::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    TapTarget::enterEvent(event);
}

void FeatureCard::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    TapTarget::leaveEvent(event);
}

void FeatureCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = isEnabled();
    const QColor accent = on ? m_item.color : Style::textDisabled;
    // Hovering over an enabled card lifts the shadow to 6 pixels instead of 3, and the shadow
    // moves down by half of that.
    const qreal lift = on && m_hover ? 6 : 3;

    // The raised card: a soft shadow under a white rounded rectangle.
    const QRectF card = QRectF(rect()).adjusted(kSide, kShadowTop, -kSide, -kShadowBottom);
    // Four widening layers, with alpha 10, 8, 6, 4 when enabled and 6, 5, 4, 3 when disabled,
    // build a soft edge.
    for (int i = 0; i < 4; ++i) {
        QColor shade(0, 0, 0, on ? 10 - 2 * i : 6 - i);
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawRoundedRect(card.translated(0, lift / 2).adjusted(-i, -i + 1, i, i + 1), 12 + i, 12 + i);
    }
    p.setBrush(on ? Style::surface : Style::surfaceDisabled);
    p.setPen(hasFocus() ? QPen(accent, 1.5) : QPen(Style::shade(18), 1));
    p.drawRoundedRect(card, 12, 12);

    const qreal pad = padFor(card.width());
    const QRectF inner = card.adjusted(pad, pad, -pad, -pad);

    // The icon on a disc of its colour at 10 %.
    const qreal disc = std::clamp(inner.height() * 0.30, 36.0, kLargestDisc);
    QColor backdrop = accent;
    backdrop.setAlphaF(0.10);
    p.setPen(Qt::NoPen);
    p.setBrush(backdrop);
    p.drawEllipse(QRectF(inner.left(), inner.top(), disc, disc));
    const int iconSize = int(disc * 0.55);
    p.drawPixmap(QPointF(inner.left() + (disc - iconSize) / 2, inner.top() + (disc - iconSize) / 2),
                 MaterialIcon::pixmap(m_item.icon, iconSize, accent, devicePixelRatioF()));

    // The access link at the foot.
    const QFont linkFont = KitMetrics::fontAt(KitMetrics::fontSize(this, 12.5), QFont::DemiBold);
    const QFontMetricsF linkMetrics(linkFont);
    const qreal linkTop = inner.bottom() - linkMetrics.height();
    p.setFont(linkFont);
    p.setPen(accent);
    p.drawText(QPointF(inner.left(), linkTop + linkMetrics.ascent()), m_access);
    // The arrow is as tall as the link line and sits 4 pixels after the link text.
    const int arrow = int(linkMetrics.height());
    p.drawPixmap(QPointF(inner.left() + linkMetrics.horizontalAdvance(m_access) + 4, linkTop),
                 MaterialIcon::pixmap(MaterialIcon::arrowForward, arrow, accent, devicePixelRatioF()));

    // Title and description between the icon and the link.
    const QFont titleFont = KitMetrics::fontAt(KitMetrics::fontSize(this, 15), QFont::Bold);
    const QFont descriptionFont = KitMetrics::fontAt(KitMetrics::fontSize(this, 12));
    // The grid gives the card room for every line; should it ever be short,
    // the last line that fits is cut with an ellipsis, never drawn over the link.
    qreal y = inner.top() + disc + kDiscGap;
    p.setPen(on ? Style::textStrong : Style::textHint);
    // The title always gets at least one line even when space is short; the description may get
    // none and is then not drawn.
    const int titleRoom = std::max(1, int((linkTop - kLinkGap - y) / QFontMetricsF(titleFont).lineSpacing()));
    y += drawLines(p, QRectF(inner.left(), y, inner.width(), linkTop - y), shownTitle(), titleFont, titleRoom) + kTitleGap;
    p.setPen(on ? Style::textMuted : Style::textDisabled);
    const int room = std::max(0, int((linkTop - kLinkGap - y) / QFontMetricsF(descriptionFont).lineSpacing()));
    if (room > 0)
        drawLines(p, QRectF(inner.left(), y, inner.width(), linkTop - y), shownDescription(), descriptionFont, room);
}
