/*
 * The shared pieces of the form inputs. Underline paints a 1- or 2-pixel line from its error and
 * focus flags and can follow a widget's focus through an event filter. An application-wide filter
 * clears the focus from a text field when a mouse press lands outside it. showAs writes a
 * reformatted text into a line edit only when the text differs, and releaseFocus clears the
 * current focus.
 */
#include "kit/input_style.h"

#include "common/text_editing_controller.h"
#include "kit/style.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace InputStyle {

Underline::Underline(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("inputUnderline"));
    // A constant 2-pixel height keeps the layout still when the line switches between 1 and 2
    // pixels.
    setFixedHeight(2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Underline::setError(bool error)
{
    // An unchanged flag skips the repaint.
    if (error == m_error)
        return;
    m_error = error;
    update();
}

void Underline::setFocused(bool focused)
{
    if (focused == m_focused)
        return;
    m_focused = focused;
    update();
}

void Underline::follow(QWidget* source) { source->installEventFilter(this); }

bool Underline::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        setFocused(event->type() == QEvent::FocusIn);
    return QWidget::eventFilter(watched, event);
}

void Underline::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QColor color = m_error ? Style::alert : Style::accent;
    const bool strong = m_error || m_focused;
    color.setAlphaF(strong ? 1.0 : 0.5);
    // The resting line is one pixel, at the bottom of the two it takes.
    p.fillRect(strong ? rect() : QRect(0, height() - 1, width(), 1), color);
}

namespace {

bool isTextField(const QWidget* w)
{
    // Spin boxes count as text fields because they hold an editor.
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

class OutsideClick : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees every object's events, so it returns false in every case and the press
        // is always delivered as usual.
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        QWidget* focused = QApplication::focusWidget();
        auto* target = qobject_cast<QWidget*>(watched);
        if (!focused || !target || !isTextField(focused))
            return false;
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // The focused widget's rectangle in global coordinates, compared with the press's global
        // point.
        const QRect area(focused->mapToGlobal(QPoint(0, 0)), focused->size());
        if (!area.contains(global))
            focused->clearFocus();
        return false;
    }
};

} // namespace

void releaseFocusOnOutsideClicks()
{
    // A single filter per process, parented to the application so it lives as long as the
    // application does.
    static OutsideClick* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new OutsideClick(qApp);
    qApp->installEventFilter(filter);
}

void showAs(QLineEdit* edit, TextEditingController* controller, const QString& shown)
{
    // An equal text is not written again, so rewriting it on focus changes does not cause a
    // needless set.
    if (shown == edit->text())
        return;
    if (controller)
        controller->setText(shown);
    else
        edit->setText(shown);
}

void releaseFocus()
{
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

} // namespace InputStyle
