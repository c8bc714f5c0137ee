/*
 * Paints and drives a fixed bar of four tabs as a single widget with no child widgets. tabRect
 * splits the width between 6-pixel insets. paintEvent draws each tab inside its rect, and the
 * mouse and key handlers map input back to a tab index. The state is the labels, the current index
 * and the grey flag of each tab, and each setter stores its value and then asks for a repaint. A
 * click or an arrow key first makes the tab current and then emits tapped, so a listener already
 * sees the new index and may set another one back.
 */
#include "fertilization/ui/abas_adubacao_completa.h"

#include "kit/kit_metrics.h"
#include "kit/style.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kTabs = 4;
constexpr int kHeight = 46;
constexpr int kInset = 6;
} // namespace

AbasAdubacaoCompleta::AbasAdubacaoCompleta(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("abasAdubacaoCompleta"));
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void AbasAdubacaoCompleta::setLabels(const QStringList& labels)
{
    m_labels = labels;
    update();
}

void AbasAdubacaoCompleta::setCurrent(int index)
{
    // Indexes outside 0 to 3, and the index already current, are ignored without a repaint.
    if (index < 0 || index >= kTabs || index == m_current)
        return;
    m_current = index;
    update();
}

void AbasAdubacaoCompleta::setDisponivel(int index, bool disponivel)
{
    // m_cinza holds the inverse of disponivel; a call that would not change it returns without a
    // repaint.
    if (index < 0 || index >= kTabs || m_cinza[index] == !disponivel)
        return;
    m_cinza[index] = !disponivel;
    update();
}

QRect AbasAdubacaoCompleta::tabRect(int index) const
{
    // The width is split in doubles and each edge is rounded, so the tabs differ by at most a
    // pixel and together cover the inner width exactly. For example, with width 412, w is 100 and
    // tab 1 spans from 106 to 206.
    const double w = double(width() - 2 * kInset) / kTabs;
    const int left = kInset + qRound(index * w);
    const int right = kInset + qRound((index + 1) * w);
    // Every tab starts 6 pixels down, which leaves a strip of the accent ground above the tabs.
    return QRect(left, 6, right - left, height() - 6);
}

// The height is 46 at the base size and scales by the ratio of KitMetrics' size for 14 to 14.
QSize AbasAdubacaoCompleta::sizeHint() const { return {400, qRound(kHeight * KitMetrics::fontSize(this, 14) / 14)}; }
QSize AbasAdubacaoCompleta::minimumSizeHint() const { return {160, sizeHint().height()}; }

QFont AbasAdubacaoCompleta::labelFont(const QString& text, int width) const
{
    // Scaled down, never up, until the label fits its tab.
    double px = KitMetrics::fontSize(this, 14);
    QFont font = KitMetrics::fontAt(px, QFont::ExtraBold);
    // The font shrinks in 0.5 px steps while the text is wider than the tab minus 8 pixels. It
    // stops once it reaches 7 px, even when the text still does not fit.
    while (px > 7 && QFontMetricsF(font).horizontalAdvance(text) > width - 8) {
        px -= 0.5;
        font = KitMetrics::fontAt(px, QFont::ExtraBold);
    }
    return font;
}

void AbasAdubacaoCompleta::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Style::accent);
    for (int i = 0; i < kTabs; ++i) {
        const QRect area = tabRect(i);
        const bool current = i == m_current;
        if (current) {
            QPainterPath box;
            // The box is narrowed by 2 px on each side and reaches 1 px past the tab's bottom
            // edge.
            const QRectF r = QRectF(area).adjusted(2, 0, -2, 1);
            box.moveTo(r.bottomLeft());
            box.lineTo(r.left(), r.top() + 5);
            // Each top corner is a quadratic curve that starts and ends 5 px from the corner
            // point.
            box.quadTo(r.topLeft(), QPointF(r.left() + 5, r.top()));
            box.lineTo(r.right() - 5, r.top());
            box.quadTo(r.topRight(), QPointF(r.right(), r.top() + 5));
            box.lineTo(r.bottomRight());
            box.closeSubpath();
            p.fillPath(box, Style::surface);
        }
        if (hasFocus() && current) {
            p.setPen(QPen(Style::withAlpha(Style::accent, 120), 2));
            p.drawLine(area.bottomLeft() + QPoint(8, -2), area.bottomRight() + QPoint(-8, -2));
        }
        // value(i) gives an empty label when fewer than four labels were set.
        const QString text = m_labels.value(i);
        p.setFont(labelFont(text, area.width()));
        // Grey wins over current, so an unavailable current tab is drawn in the border colour.
        p.setPen(m_cinza[i] ? Style::border : current ? Style::accent : Style::onAccent);
        p.drawText(area, Qt::AlignCenter, text);
    }
}

void AbasAdubacaoCompleta::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A release outside every tab, in the insets or the top strip, does nothing.
    for (int i = 0; i < kTabs; ++i)
        if (tabRect(i).contains(event->position().toPoint())) {
            // The bar shows the tapped tab at once; the form's guard may move it back.
            setCurrent(i);
            emit tapped(i);
            return;
        }
}

void AbasAdubacaoCompleta::keyPressEvent(QKeyEvent* event)
{
    // Only Right and Left move the tab. Any other key, or a step past either end, goes to
    // QWidget's own handler.
    const int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (step == 0 || m_current + step < 0 || m_current + step >= kTabs) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int next = m_current + step;
    setCurrent(next);
    emit tapped(next);
}
