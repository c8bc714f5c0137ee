#pragma once

#include <QPointer>
#include <QWidget>

class FormulaElidedLabel;
class QLineEdit;
#include "common/text_editing_controller.h"
class QVariantAnimation;

namespace InputStyle {
class Underline;
}

// The typed fields' common look: a one-line field without a frame, its
// caption resting in the line while the field is empty and unfocused and
// floating above the typed text otherwise, the typed text in the primary
// colour, and the thin line below. The text lives in the caller's
// controller: the field shows its changes and writes the user's edits to it.
class InputField : public QWidget {
    Q_OBJECT
public:
    QLineEdit* lineEdit() const { return m_edit; }
    TextEditingController* controller() const { return m_controller; }
    FormulaElidedLabel* labelLabel() const { return m_label; }
    InputStyle::Underline* underline() const { return m_underline; }
    // The line turns red, for a value the form refuses.
    void setError(bool error);
    // The width the caption takes resting in the line, its widest, uncut.
    int captionWidth() const;

protected:
    // `markup`: the caption may hold the formula markup.
    InputField(TextEditingController* controller, const QString& label, bool markup, bool autofocus, QWidget* parent);

    // The user changed the text (an edit the field accepted).
    virtual void edited(const QString& text) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void restyle();
    void placeLabel();

    QPointer<TextEditingController> m_controller;
    QWidget* m_box;
    FormulaElidedLabel* m_label;
    QLineEdit* m_edit;
    InputStyle::Underline* m_underline;
    QWidget* m_topSpace;
    QWidget* m_bottomSpace;
    bool m_autofocus;
};
