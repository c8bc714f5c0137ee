#pragma once

#include "common/text_editing_controller.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class InputNumber2;
class SelectDropdown;

// One nutrient's line of the correction and production tabs: the number and
// its unit side by side, each half of the width. The unit shown is the one
// given when the line is made (none when it is not among the units offered).
class LinhaNutriente : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString label;
        std::function<void(double)> onChanged;
        TextEditingController* controller = nullptr;
        QStringList unidades;
        QString unidade;
        std::function<void(const QString&)> onUnidade;
    };

    explicit LinhaNutriente(Args args, QWidget* parent = nullptr);

    InputNumber2* input() const { return m_input; }
    SelectDropdown* dropdown() const { return m_dropdown; }

private:
    InputNumber2* m_input;
    SelectDropdown* m_dropdown;
};
