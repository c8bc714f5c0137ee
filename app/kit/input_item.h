#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class FormulaElidedLabel;
class QToolButton;

namespace InputStyle {
class Underline;
}

// A read-only field showing a chosen record: the caption, and once something
// is chosen the chosen item's text (and a smaller second line) in the
// primary colour, over a thin line. A tap runs onTap (the caller opens a
// picker); the clear icon (when a value and onClear are given) and the add
// icon (onAdd) run only their own action. Focused, its line is drawn strong;
// Enter or Space then does what a tap does.
class InputItem : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString label;
        std::optional<QString> value; // nothing chosen when absent
        std::optional<QString> subtitle;
        std::function<void()> onTap;
        std::function<void()> onClear;
        std::function<void()> onAdd;
    };

    explicit InputItem(Args args, QWidget* parent = nullptr);

    // Shows the field with new values (after a choice, for instance).
    void setArgs(Args args);
    const Args& args() const { return m_args; }
    void setValue(std::optional<QString> value, std::optional<QString> subtitle = std::nullopt);

    FormulaElidedLabel* labelLabel() const { return m_label; }
    FormulaElidedLabel* valueLabel() const { return m_value; }
    FormulaElidedLabel* subtitleLabel() const { return m_subtitle; }
    QToolButton* clearButton() const { return m_clear; }
    QToolButton* arrowButton() const { return m_arrow; }
    QToolButton* addButton() const { return m_add; }
    InputStyle::Underline* underline() const { return m_underline; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void render();
    void restyle();

    Args m_args;
    QWidget* m_area;
    InputStyle::Underline* m_underline;
    FormulaElidedLabel* m_label;
    FormulaElidedLabel* m_value;
    FormulaElidedLabel* m_subtitle;
    QToolButton* m_clear;
    QWidget* m_clearGap;
    QToolButton* m_arrow;
    QToolButton* m_add;
    QWidget* m_topSpace;
    QWidget* m_bottomSpace;
};

// A round icon button of the form inputs.
QToolButton* makeInputIconButton(QWidget* parent, const char* objectName);
