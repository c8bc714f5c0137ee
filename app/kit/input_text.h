#pragma once

#include "kit/input_field.h"

#include <functional>

// A typed text: any text, a plain caption; onChanged gets the raw text after
// every edit.
class InputText : public InputField {
    Q_OBJECT
public:
    struct Args {
        TextEditingController* controller = nullptr; // the caller's
        QString label;
        std::function<void(const QString&)> onChanged;
        bool autofocus = false;
    };

    explicit InputText(Args args, QWidget* parent = nullptr);

protected:
    void edited(const QString& text) override;

private:
    Args m_args;
};
