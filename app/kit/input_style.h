#pragma once

#include <QColor>
#include <QWidget>

class QLineEdit;
class TextEditingController;

// What the form inputs share: the thin line under a field,
// and taking the focus from a text field when the user clicks elsewhere.
namespace InputStyle {

// The 1-pixel line under a field: the primary colour at 50 % (2 pixels of the
// full colour while the field is edited, red while it shows an error).
class Underline : public QWidget {
public:
    explicit Underline(QWidget* parent = nullptr);
    void setError(bool error);
    bool isError() const { return m_error; }
    // The field being edited: the line in the full primary colour.
    void setFocused(bool focused);
    bool isFocused() const { return m_focused; }
    // Follows `source`'s keyboard focus: strong while it holds it.
    void follow(QWidget* source);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_error = false;
    bool m_focused = false;
};

// A click outside the focused text field takes the focus away from it (its
// edit ends). Installed once, by the first input.
void releaseFocusOnOutsideClicks();

// Writes `shown` in the field (through its controller when it has one) when
// it reads otherwise: a number's way of writing changes, its value does not.
void showAs(QLineEdit* edit, TextEditingController* controller, const QString& shown);

// Takes the keyboard focus from the field that holds it, so the field's
// editing ends (and its value is reported) before a dialog or picker opens.
void releaseFocus();

} // namespace InputStyle
