#pragma once

#include "common/text_editing_value.h"

#include <QValidator>

#include <optional>

// What a decimal number field lets the user type, in the interface language: the
// other separator is turned into the locale's own ("1.5" becomes "1,5" in
// Portuguese), at most one separator and `decimalPlaces` decimals, and only text
// that reads as a number (a lone separator at either end is fine while typing; a lone
// minus sign, exponents, "NaN" and "Infinity" are not). An empty field is accepted.
//
// As a QValidator it serves a QLineEdit directly: a refused edit is undone, and a
// turned separator moves the caret to the end.
class DecimalInputFormatter : public QValidator {
    Q_OBJECT
public:
    // Uses the interface language (t().localeName()) at each edit, or the locale given.
    explicit DecimalInputFormatter(int decimalPlaces = 2, const QString& localeName = {}, QObject* parent = nullptr);

    int decimalPlaces() const { return m_decimalPlaces; }

    // The value the field keeps after an edit from oldValue to newValue.
    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) const;
    // The same, empty when the edit is refused.
    std::optional<TextEditingValue> accept(const TextEditingValue& newValue) const;

    State validate(QString& input, int& pos) const override;

private:
    QString localeName() const;
    int m_decimalPlaces;
    QString m_localeName;
};
