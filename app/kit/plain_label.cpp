/*
 * Makes unparented widgets for hand-built pages: a wrapping label with a given size, weight and
 * colour, and a one-pixel grey line; the caller places and owns them.
 */
#include "kit/plain_label.h"

#include "common/app_colors.h"
#include "kit/kit_metrics.h"

#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace PlainLabel {

QLabel* make(const QString& text, double px, int weight, const QColor& color, Qt::Alignment align)
{
    auto* l = new QLabel(text);
    // Plain text, so markup-like characters in the string show as typed.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(align);
    l->setFont(KitMetrics::font(px, weight));
    l->setStyleSheet(u"color: %1; background: transparent;"_s.arg(KitMetrics::css(color)));
    return l;
}

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(u"background: %1;"_s.arg(KitMetrics::css(AppColors::greyLight)));
    return line;
}

} // namespace PlainLabel
