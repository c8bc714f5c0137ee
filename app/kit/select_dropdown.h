#pragma once

#include <QComboBox>
#include <QWidget>

#include <functional>
#include <optional>

class QStyledItemDelegate;

namespace InputStyle {
class Underline;
}

// The drop-down of a form: the current choice in the primary colour with an
// arrow, the thin line below. The choice starts as `value` (or the first
// item) and from then on is the widget's own: a later value of the parent is
// not shown (a new widget shows it). Picking an item stores it and reports it.
class SelectDropdown : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QStringList items; // not empty; may hold the formula markup
        std::function<void(const QString&)> onChanged;
        std::optional<QString> value;
        // A value that is none of the items: shown as no choice at all
        // (true) or as the first item (false).
        bool unknownShowsNothing = false;
    };

    explicit SelectDropdown(Args args, QWidget* parent = nullptr);

    QString currentChoice() const { return m_choice; }
    QComboBox* comboBox() const { return m_combo; }
    InputStyle::Underline* underline() const { return m_underline; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void restyle();

    Args m_args;
    QComboBox* m_combo;
    InputStyle::Underline* m_underline;
    QWidget* m_bottomSpace;
    QString m_choice;
};

// The combo box that draws its texts in the formula markup.
class FormulaComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit FormulaComboBox(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The list opens on the current choice, or, with none, on the first item:
    // what Enter takes is always the row shown highlighted.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
