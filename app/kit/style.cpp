/*
 * Helpers that turn the Style colours and text styles into QColor values, style-sheet text and
 * fonts.
 */
#include "kit/style.h"

#include "common/text_scale.h"
#include "kit/kit_metrics.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace Style {

QColor shade(int alpha) { return QColor(0, 0, 0, alpha); }

QColor withAlpha(const QColor& color, int alpha)
{
    QColor c = color;
    c.setAlpha(alpha);
    return c;
}

QString css(const QColor& color) { return KitMetrics::css(color); }

QString cssShade(double opacity) { return cssAlpha(QColor(0, 0, 0), opacity); }

QString cssAlpha(const QColor& color, double opacity)
{
    // cssAlpha(QColor(0x4C, 0xAF, 0x50), 0.5) gives "rgba(76,175,80,0.5)". The opacity is written
    // as given, without clamping.
    return u"rgba(%1,%2,%3,%4)"_s.arg(color.red()).arg(color.green()).arg(color.blue()).arg(QString::number(opacity));
}

QFont font(const TextStyle& style) { return KitMetrics::font(style.px, style.weight); }

QString textColorCss(const QColor& color) { return u"color: %1;"_s.arg(css(color)); }

void apply(QLabel* label, const TextStyle& style)
{
    label->setFont(font(style));
    // The new style sheet replaces any the label already had, so other rules set on it are lost.
    label->setStyleSheet(textColorCss(style.color));
}

} // namespace Style
