/*
 * Shows a text on one line, cut with an ellipsis to the label's current width and cut again on
 * each resize.
 */
#include "reference/ui/elided_text.h"

#include "kit/kit_metrics.h"
#include "kit/style.h"

ElidedText::ElidedText(const QString& text, double px, int weight, const QColor& color, QWidget* parent)
    : QLabel(parent), m_text(text)
{
    setFont(KitMetrics::font(px, weight));
    setStyleSheet(Style::textColorCss(color));
    setToolTip(text);
    // An ignored width lets layouts shrink the label below its text, which is what makes the
    // eliding take effect.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    elide();
}

QSize ElidedText::minimumSizeHint() const { return {0, fontMetrics().height()}; }

void ElidedText::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedText::elide()
{
    QString line = m_text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    setText(fontMetrics().elidedText(line, Qt::ElideRight, std::max(0, width())));
}
