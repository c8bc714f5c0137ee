/*
 * Window-relative metrics for the kit. windowSize finds the window that sizes should follow,
 * skipping dialogs to the window under them. fontSize scales a nominal size by that window's width
 * and by the text scale. The font helpers build application fonts at a pixel size, and css writes
 * a colour for style sheets.
 */
#include "kit/kit_metrics.h"

#include "common/context_extension.h"
#include "common/text_scale.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace KitMetrics {

QSize windowSize(const QWidget* widget)
{
    if (widget) {
        const QWidget* w = widget->window();
        // A dialog lies over the window that opened it: sizes follow that one.
        while (w && qobject_cast<const QDialog*>(w) && w->parentWidget())
            w = w->parentWidget()->window();
        // A window not yet laid out (zero width or height) falls through to the screen.
        if (w && w->width() > 0 && w->height() > 0)
            return w->size();
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableSize();
    // A fixed size is used when there is neither a window nor a screen.
    return {1000, 700};
}

double fontSize(const QWidget* widget, double x)
{
    return ContextExtension::fontSize(x, windowSize(widget).width()) * TextScale::current();
}

QFont font(double nominalPx, int weight) { return fontAt(scaled(nominalPx), weight); }

QFont fontAt(double pixelSize, int weight)
{
    QFont f = QApplication::font();
    // Rounded, and never below 1 pixel, so tiny or zero sizes still give a valid font.
    f.setPixelSize(std::max(1, qRound(pixelSize)));
    f.setWeight(QFont::Weight(weight));
    return f;
}

double scaled(double nominalPx) { return nominalPx * TextScale::current(); }

QString css(const QColor& color)
{
    // An opaque colour is written as hex; any other goes out as rgba with alpha in 0–255.
    if (color.alpha() == 255)
        return color.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

} // namespace KitMetrics
