#pragma once

#include <QString>

#include <optional>

// The text typed on the calibration keypad: digits and at most one decimal
// comma, no limit on length, leading zeros kept.
class KeypadText {
public:
    // Nothing, or a value that is not finite: empty. A whole number: its
    // digits (50.0 gives "50"). Otherwise its shortest decimal text with a
    // comma (10.5 gives "10,5").
    explicit KeypadText(std::optional<double> value = std::nullopt);

    const QString& text() const { return m_text; }

    // A digit is appended; "," or "." only when there is no separator yet.
    // Answers whether the text changed.
    bool onTextInput(const QString& key);
    bool onBackspace();
    bool onClean();

    // The text read as a number (commas as points): nothing when it does not
    // read as a finite number ("", ",").
    std::optional<double> value() const;

private:
    QString m_text;
};
