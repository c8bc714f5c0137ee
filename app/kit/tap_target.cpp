#include "kit/tap_target.h"

#include "kit/style.h"

#include <algorithm>

#include <QBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

namespace {

// The vertical box layout, within the parent's layout, that holds `w` as one
// of its own items; null when `w` is not in a column.
QBoxLayout* columnHolding(QLayout* layout, const QWidget* w)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w) {
            auto* box = qobject_cast<QBoxLayout*>(layout);
            const bool vertical = box && (box->direction() == QBoxLayout::TopToBottom ||
                                          box->direction() == QBoxLayout::BottomToTop);
            return vertical ? box : nullptr;
        }
        if (QBoxLayout* inner = columnHolding(item->layout(), w))
            return inner;
    }
    return nullptr;
}

} // namespace

TapTarget::TapTarget(QWidget* parent) : QFrame(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void TapTarget::mouseReleaseEvent(QMouseEvent* event)
{
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit tapped();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void TapTarget::keyPressEvent(QKeyEvent* event)
{
    if (isEnabled() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        event->accept();
        emit tapped();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && moveInColumn(event->key())) {
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

QList<TapTarget*> TapTarget::column() const
{
    QList<TapTarget*> out;
    QBoxLayout* box = parentWidget() ? columnHolding(parentWidget()->layout(), this) : nullptr;
    if (!box)
        return out;
    for (int i = 0; i < box->count(); ++i)
        if (auto* target = qobject_cast<TapTarget*>(box->itemAt(i)->widget()))
            out << target;
    if (box->direction() == QBoxLayout::BottomToTop)
        std::reverse(out.begin(), out.end());
    return out;
}

bool TapTarget::moveInColumn(int key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Home && key != Qt::Key_End)
        return false;
    QList<TapTarget*> rows = column();
    if (rows.size() < 2)
        return false;
    rows.removeIf([this](TapTarget* t) { return t != this && (!t->isEnabled() || !t->isVisibleTo(window())); });
    const qsizetype at = rows.indexOf(this);
    qsizetype to = at;
    if (key == Qt::Key_Home)
        to = 0;
    else if (key == Qt::Key_End)
        to = rows.size() - 1;
    else
        to = std::clamp<qsizetype>(at + (key == Qt::Key_Down ? 1 : -1), 0, rows.size() - 1);
    // At either end the keys stay on the row (the column does not scroll it away).
    TapTarget* target = rows.at(to);
    if (target != this)
        target->setFocus(to > at ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    for (QWidget* p = target->parentWidget(); p; p = p->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(p); scroll && scroll->widget() && scroll->widget()->isAncestorOf(target)) {
            scroll->ensureWidgetVisible(target, 0, 8);
            break;
        }
    return true;
}

void TapTarget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setFocusPolicy(isEnabled() ? Qt::StrongFocus : Qt::NoFocus);
    }
    QFrame::changeEvent(event);
}

void TapTarget::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    // A click gives the focus too, and shows nothing; any other way in (the
    // keys, a page opening on it, the focus coming back to it) is what Enter
    // now acts on, and shows. The window or a menu giving it back keeps it as
    // it was.
    if (event->reason() == Qt::MouseFocusReason)
        m_keyboardFocus = false;
    else if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_keyboardFocus = true;
    update();
}

void TapTarget::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_keyboardFocus = false;
    update();
}

void TapTarget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_keyboardFocus || !hasFocus())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Style::accent, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
}
