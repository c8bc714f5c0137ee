#pragma once

#include <QString>

// Helpers on texts: the chemical-formula markup, accents for searching, and typed
// numbers read back in the interface language.
class AppString {
public:
    // Removes the formula markup for plain-text output (PDF reports): every "inf(",
    // every ")" and every "sup(", in this order. "Pinf(2)Oinf(5)" -> "P2O5". Every
    // closing parenthesis goes, markup or not: "Ca (total)" -> "Ca (total".
    static QString cleanQuimica(const QString& text);

    // Replaces the accented vowels (À..å, È..ë, Ì..ï, Ò..ø, Ù..ü) and Ç/ç by the plain
    // lower-case letter; every other character stays, unaccented capitals keep their
    // case: "Ação" -> "Acao". Callers lower-case the text themselves.
    static QString toRemoveAccents(const QString& text);

    // The form a search compares: what is shown (the formula markup read as
    // plain text), in lower case, Latin letters without their accents ("Paraná"
    // -> "parana", "Pinf(2)Oinf(5)" -> "p2o5"). Cyrillic and Devanagari marks
    // stay: they make other letters there.
    static QString searchKey(const QString& text);

    // Reads a typed number in the interface language (t().localeName(), or the locale
    // given): removes every occurrence of `replace`, then reads the rest as
    // DecimalInputFormatter::read does. In Portuguese "1.234,5" -> 1234.5, "2,5" ->
    // 2.5, "2.200" -> 2200, "2.5" -> 2.5. Anything unreadable, the empty text, and a
    // result that is not a finite number give 0.
    static double toDoubleReplace(const QString& text, const QString& replace = {});
    static double toDoubleReplace(const QString& text, const QString& replace, const QString& localeName);

    // True when the text reads in full as an integer: an optional sign and ASCII
    // digits, within the range of a 64-bit integer.
    static bool isNumber(const QString& text);

    // True when the text holds the formula markup ("inf(" or "sup(").
    static bool hasFormulaMarkup(const QString& text);
};
