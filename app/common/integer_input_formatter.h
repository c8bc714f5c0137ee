#pragma once

#include "common/text_editing_value.h"

#include <QValidator>

#include <optional>

// What a whole-number field lets the user type, in the interface language: what
// reads as a number (DecimalInputFormatter::read), decimals included, so that a
// separator typed by habit is kept rather than dropped and the digits after it
// glued on ("12,7" stays "12,7" and reads as 12, never as 127). An empty field
// and a lone minus sign are accepted while typing; anything else is refused and
// the field keeps its previous value. Usable as a QLineEdit's validator.
class IntegerInputFormatter : public QValidator {
    Q_OBJECT
public:
    // Uses the interface language (t().localeName()) at each edit, or the locale given.
    explicit IntegerInputFormatter(const QString& localeName = {}, QObject* parent = nullptr);

    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) const;
    State validate(QString& input, int& pos) const override;

    // The whole number a typed text stands for: the number read, truncated toward
    // zero ("12,7" -> 12 in Portuguese); nothing when the text does not read or the
    // number is beyond what a double holds exactly.
    static std::optional<qint64> read(const QString& text, const QString& localeName);

private:
    QString localeName() const;
    QString m_localeName;
};
