#pragma once

#include "common/text_editing_value.h"

#include <QValidator>

// What a whole-number field lets the user type: an empty field, or text that reads
// in full as an integer (an optional sign and digits). Anything else is refused and
// the field keeps its previous value. Usable as a QLineEdit's validator.
class IntegerInputFormatter : public QValidator {
    Q_OBJECT
public:
    explicit IntegerInputFormatter(QObject* parent = nullptr) : QValidator(parent) {}

    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) const;
    State validate(QString& input, int& pos) const override;
};
