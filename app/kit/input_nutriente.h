#pragma once

#include "catalogs/extrator_api.h"
#include "catalogs/unidade_medida.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class InputItem;
class InputNumber;
class SelectDropdown;
class TextEditingController;

// A nutrient's value: the number, its unit beside it and, when the caller
// takes one, the soil extractor below (its picker opens on a tap).
class InputNutriente : public QWidget {
    Q_OBJECT
public:
    struct Args {
        TextEditingController* controller = nullptr; // the value's text, the caller's
        QString label;                               // the nutrient, may hold the formula markup
        std::function<void(double)> onChanged;
        UnidadeMedida unidade;                       // the current unit
        QList<UnidadeMedida> unidades;               // the units offered
        std::function<void(const UnidadeMedida&)> onChangedUnidade;
        std::optional<QString> extrator;             // the current extractor's name
        // Given: the extractor line is shown.
        std::function<void(const ExtratorApi&)> onChangedExtrator;
    };

    explicit InputNutriente(Args args, QWidget* parent = nullptr);

    // Shows another extractor name (after a choice).
    void setExtrator(std::optional<QString> extrator);

    InputNumber* numberInput() const { return m_number; }
    SelectDropdown* unitDropdown() const { return m_unit; }
    InputItem* extractorInput() const { return m_extrator; }

    // The first unit whose abbreviation is the text, reported to the caller;
    // nothing when none is.
    void chooseUnit(const QString& abreviacao);
    // Opens the extractor picker; a choice goes to the caller.
    void pickExtrator();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Args m_args;
    InputNumber* m_number;
    SelectDropdown* m_unit;
    InputItem* m_extrator = nullptr;
    QWidget* m_gap;
};
