#pragma once

#include "common/text_editing_value.h"

#include <QValidator>

#include <optional>

// The one reader of typed numbers, and what a decimal number field lets the user
// type, in the interface language.
//
// Reading: the language's decimal separator is the decimal separator. The other
// one of "." and "," is a grouping separator where it is followed by groups of
// exactly three digits ("2.200" is 2200 and "1.234.567,8" is 1234567.8 in
// Portuguese; "2,200" is 2200 in English) and the decimal separator anywhere else
// ("2.5" is 2,5 in Portuguese, "1,5" is 1.5 in English), so a number retyped as the
// app shows it reads as the same number. Where the language groups with a space
// (Russian), spaces before the decimals are skipped and "." is always decimal. An
// optional minus sign leads; exponents, "NaN" and "Infinity" never read.
//
// Typing: the text must read as a number with at most `decimalPlaces` decimals. The
// text is kept as typed (a "." may still turn out to group thousands), a lone minus
// sign is kept so that a negative value reaches the form's range check instead of
// silently losing its sign, and a lone separator at either end is fine while typing.
// An empty field is accepted. As a QValidator it serves a QLineEdit directly: a
// refused edit is undone.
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

    // The number the whole text stands for (surrounding blanks allowed), or nothing
    // when it does not read in full or is not finite.
    static std::optional<double> read(const QString& text, const QString& localeName);
    // The text as a field being edited shows it: without grouping, with the
    // language's decimal separator ("2.200" -> "2200", "2.5" -> "2,5" in
    // Portuguese). A text that does not read is returned unchanged.
    static QString editText(const QString& text, const QString& localeName);

private:
    QString localeName() const;
    int m_decimalPlaces;
    QString m_localeName;
};
