#pragma once

#include "kit/action_button.h"

// The form's save button. Its caption is "Salvar" in every language.
class SaveButton : public ActionButton {
    Q_OBJECT
public:
    explicit SaveButton(std::function<void()> onPressed, QWidget* parent = nullptr);
};
