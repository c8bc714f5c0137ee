#pragma once

#include <QString>

// Whole numbers as record numbers: 7 -> "0007".
class IntFormat {
public:
    // The decimal digits of value, padded on the left with "0" to `casas` characters;
    // a longer number is never cut (12345 -> "12345"). A negative number keeps its
    // sign in front of the zeros (-7 -> "-007").
    static QString toCountFormatNumber(qint64 value, int casas = 4);
};
