#pragma once

#include <QString>

// The state of a text field around an edit: its text, the selection (caret when
// start == end) and the composing range of an input method (-1 when none).
struct TextEditingValue {
    QString text;
    int selectionStart = -1;
    int selectionEnd = -1;
    int composingStart = -1;
    int composingEnd = -1;

    // The text with the caret collapsed at its end and no composing range.
    static TextEditingValue caretAtEnd(const QString& text)
    {
        return TextEditingValue{text, int(text.size()), int(text.size()), -1, -1};
    }
    bool operator==(const TextEditingValue&) const = default;
};
