#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class InputItem;
class InputNumber;
class SelectDropdown;
class TextEditingController;

// A nutrient's value: the number, its unit beside it and, when the caller
// takes one, the soil extractor below. The widget shows texts only: the
// caller maps the chosen unit back to its record and opens the extractor
// picker on a tap.
class InputNutriente : public QWidget {
    Q_OBJECT
public:
    struct Args {
        TextEditingController* controller = nullptr; // the value's text, the caller's
        QString label;                               // the nutrient, may hold the formula markup
        std::function<void(double)> onChanged;
        QString unidade;                             // the current unit's abbreviation (markup)
        QStringList unidades;                        // the abbreviations of the units offered
        // The position in `unidades` of the chosen unit.
        std::function<void(qsizetype)> onChangedUnidade;
        std::optional<QString> extrator;             // the current extractor's name
        // Given: the extractor line is shown and a tap on it calls this.
        std::function<void()> onTapExtrator;
    };

    explicit InputNutriente(Args args, QWidget* parent = nullptr);

    // Shows another extractor name (after a choice).
    void setExtrator(std::optional<QString> extrator);

    InputNumber* numberInput() const { return m_number; }
    SelectDropdown* unitDropdown() const { return m_unit; }
    InputItem* extractorInput() const { return m_extrator; }

    // The position of the first unit whose abbreviation is the text, reported
    // to the caller; nothing when none is.
    void chooseUnit(const QString& abreviacao);
    // The extractor line's tap: tells the caller.
    void tapExtrator();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Args m_args;
    InputNumber* m_number;
    SelectDropdown* m_unit;
    InputItem* m_extrator = nullptr;
    QWidget* m_gap;
};
