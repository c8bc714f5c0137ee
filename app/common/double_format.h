#pragma once

#include <QString>

// Decimal numbers as the user reads them, in the interface language: the locale of
// the catalogue in force (t().localeName()), or the one given. Grouping by three with
// the locale's separators; half-way values round away from zero (2,675 -> 2,68).
//
// A value that is not a number or is infinite has no meaningful text: every member
// then answers kNoValue, a dash, so no screen or report ever shows "nan" or "inf".
class DoubleFormat {
public:
    static const QString kNoValue;

    // "#,##0.00": always two decimals. 1234.567 -> "1.234,57" (pt), "1,234.57" (en).
    static QString toFormatWithFixedTwoDecimals(double value);
    static QString toFormatWithFixedTwoDecimals(double value, const QString& localeName);
    // "#,##0.##": at most two decimals, trailing zeros dropped. 2 -> "2".
    static QString toFormatWithTwoDecimals(double value);
    static QString toFormatWithTwoDecimals(double value, const QString& localeName);
    // "#,##0.0": always one decimal.
    static QString toFormatWithFixedOneDecimal(double value);
    static QString toFormatWithFixedOneDecimal(double value, const QString& localeName);
    // "#,##0.#": at most one decimal.
    static QString toFormatWithOneDecimal(double value);
    static QString toFormatWithOneDecimal(double value, const QString& localeName);
    // "#,##0.###": at most three decimals.
    static QString toFormatWithThreeDecimals(double value);
    static QString toFormatWithThreeDecimals(double value, const QString& localeName);
    // "#,##0": no decimals.
    static QString toFormatWithZeroDecimal(double value);
    static QString toFormatWithZeroDecimal(double value, const QString& localeName);

    // The same with any CLDR decimal pattern.
    static QString format(double value, const char* pattern, const QString& localeName);
};
