/*
 * Measures and paints its text through FormulaQuimica in the widget's font. When painting, the
 * rounded-up measured size is placed inside contentsRect by the alignment, so the drawing matches
 * the size hint. A new text or font updates the geometry and repaints; a new alignment only
 * repaints, since it leaves the size unchanged.
 */
#include "common/ui/formula_quimica_label.h"

#include "common/formula_quimica.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include <cmath>

FormulaQuimicaLabel::FormulaQuimicaLabel(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
{
    // Fixed vertically: a layout keeps the height at the hint, the measured height of the formula.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void FormulaQuimicaLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void FormulaQuimicaLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QSize FormulaQuimicaLabel::sizeHint() const
{
    const QSizeF size = FormulaQuimica::size(m_text, font());
    const QMargins m = contentsMargins();
    // For a measured size of 40.2 by 15.6 with margins of 2 on each side, the hint is 41 + 4 = 45
    // wide and 16 + 4 = 20 high.
    return QSize(int(std::ceil(size.width())) + m.left() + m.right(), int(std::ceil(size.height())) + m.top() + m.bottom());
}

QSize FormulaQuimicaLabel::minimumSizeHint() const { return sizeHint(); }

void FormulaQuimicaLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A disabled label takes its foreground colour from the Disabled group, as a QLabel does.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QSizeF size = FormulaQuimica::size(m_text, font());
    const QRect area = contentsRect();
    const QRect placed = QStyle::alignedRect(layoutDirection(), m_alignment,
                                             QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))), area);
    FormulaQuimica::paint(painter, placed.topLeft(), m_text, font());
}

void FormulaQuimicaLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}
