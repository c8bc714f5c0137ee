/*
 * Installs one application-wide event filter that turns Return or Enter into a press of the
 * focused push or tool button. The keypad modifier is the only modifier allowed. The filter sees
 * the key at each widget it passes through, so it acts only where the watched object is the
 * focused, enabled, visible button. Consuming the event there stops the key from reaching anything
 * that holds the button.
 */
#include "common/ui/button_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            return false;
        // The focused button only: the key passes its holders on its way up.
        if (!button->hasFocus() || !button->isEnabled() || !button->isVisible())
            return false;
        if (key->isAutoRepeat())
            return true; // held down, it pressed once
        // A tool button with an instant-popup menu, or a push button with a menu, opens its menu
        // instead of being clicked.
        if (auto* tool = qobject_cast<QToolButton*>(button); tool && tool->menu() && tool->popupMode() == QToolButton::InstantPopup)
            tool->showMenu();
        else if (auto* push = qobject_cast<QPushButton*>(button); push && push->menu())
            push->showMenu();
        else
            button->click();
        return true;
    }
};

} // namespace

void ButtonKeys::install()
{
    // The static pointer makes a second install do nothing; without an application nothing is
    // installed.
    static EnterPresses* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new EnterPresses(qApp);
    qApp->installEventFilter(filter);
}
