#include "common/app_string.h"
#include "common/decimal_input_formatter.h"
#include "common/integer_input_formatter.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {
// Puts caret in both middle fields and -1 in the last two, so values built here differ only in
// text and caret, and the equality checks below compare the caret as well as the text.
TextEditingValue typed(const QString& text, int caret)
{
    return TextEditingValue{text, caret, caret, -1, -1};
}

// The text a field keeps after the keys are typed one by one into an empty field.
template <typename Formatter>
QString typeKeys(const Formatter& formatter, const QString& keys)
{
    TextEditingValue field = typed(QString(), 0);
    for (QChar key : keys) {
        const QString next = field.text + key;
        // Each key is offered as the old text plus that key, with the caret at the end; a refused
        // key leaves the field as it was, and the next key is added to that. For pt "2,2005" with
        // two decimals, "2,20" is kept, then "2,200" and "2,205" are both refused, so the field
        // ends as "2,20".
        field = formatter.formatEditUpdate(field, typed(next, int(next.size())));
    }
    return field.text;
}
} // namespace

// One reader for every number field: the other separator groups thousands only when
// groups of exactly three digits follow it, so a number retyped as shown keeps its size.
TEST(DecimalInputFormatter, ReadsNumbersAsPeopleTypeThem)
{
    struct Case {
        const char* locale;
        const char* text;
        std::optional<double> expected;
    };
    // In pt and es a dot groups thousands only before exactly three digits: "2.200" is 2200,
    // "2.20" and "12.3456" are decimals, and "1.23.456" is refused. In en the roles swap, so
    // "2.200" reads as 2.2; ru groups with a space or a no-break space, so there a dot is only a
    // decimal. Exponents, NaN, Infinity, inner spaces and a lone sign or separator read as no
    // number.
    const Case cases[] = {
        {"pt", "2.200", 2200},
        {"pt", "1.234.567,8", 1234567.8},
        {"pt", "1.234,5", 1234.5},
        {"pt", "2.5", 2.5},
        {"pt", "2,5", 2.5},
        {"pt", "2.20", 2.2},
        {"pt", "12.3456", 12.3456},
        {"pt", "2.", 2},
        {"pt", "5,", 5},
        {"pt", ",5", 0.5},
        {"pt", ".234", 0.234}, // nothing before it to group
        {"pt", "1.234.5", 1234.5},
        {"pt", "1.234.", 1234},
        {"pt", "-5", -5},
        {"pt", "-2.200", -2200},
        {"pt", "  7,25  ", 7.25},
        {"pt", "1.23.456", std::nullopt},
        {"pt", "1,2,3", std::nullopt},
        {"pt", "1,5.3", std::nullopt},
        {"pt", "1.2,3", std::nullopt},
        {"pt", "1 234", std::nullopt},
        {"pt", "", std::nullopt},
        {"pt", "-", std::nullopt},
        {"pt", ",", std::nullopt},
        {"pt", "abc", std::nullopt},
        {"pt", "1e5", std::nullopt},
        {"es", "2.200", 2200},
        {"es", "1.234.567,8", 1234567.8},
        {"es", "2.5", 2.5},
        {"es", "0,75", 0.75},
        {"en", "2,200", 2200},
        {"en", "1,234,567.8", 1234567.8},
        {"en", "1,234.5", 1234.5},
        {"en", "1,5", 1.5},
        {"en", "2.200", 2.2},
        {"en", "1,23,456", std::nullopt},
        {"en", "NaN", std::nullopt},
        {"en", "Infinity", std::nullopt},
        {"hi", "2,200", 2200},
        {"ru", "1 234,5", 1234.5},
        {"ru", "1\u00A0234,5", 1234.5},
        {"ru", "2.200", 2.2}, // Russian groups with a space, never with a dot
    };
    for (const auto& c : cases) {
        const std::optional<double> read =
            DecimalInputFormatter::read(QString::fromUtf8(c.text), QString::fromLatin1(c.locale));
        EXPECT_EQ(read.has_value(), c.expected.has_value()) << c.locale << " '" << c.text << "'";
        if (read && c.expected) {
            EXPECT_DOUBLE_EQ(*read, *c.expected) << c.locale << " '" << c.text << "'";
        }
        // The app's own reader of typed texts answers the same (0 for no number).
        EXPECT_DOUBLE_EQ(AppString::toDoubleReplace(QString::fromUtf8(c.text), {}, QString::fromLatin1(c.locale)),
                         c.expected.value_or(0))
            << c.locale << " '" << c.text << "'";
    }
    // One followed by 400 zeros is 1e400, beyond the largest double of about 1.8e308, so read
    // refuses it rather than returning infinity.
    EXPECT_FALSE(DecimalInputFormatter::read(u"1"_s + QString(400, u'0'), u"en"_s)) << "not finite";
}

TEST(DecimalInputFormatter, AcceptsOrRefusesEachEdit)
{
    struct Case {
        const char* locale;
        const char* before;
        const char* after;
        const char* kept; // what the field keeps
    };
    // Each formatter here allows two decimals. The before value has its caret at 1 and the after
    // value at 2, so the result shows which of the two came back. In en and ru, "1.500" has three
    // decimals and is refused.
    const Case cases[] = {
        // A typed dot is kept as typed: it may still turn out to group thousands.
        {"pt", "1", "1.5", "1.5"},
        {"pt", "2.20", "2.200", "2.200"},
        {"pt", "2.200", "2.2005", "2.200"}, // 2,2005: too many decimals
        {"pt", "1,5", "1,55", "1,55"},
        {"pt", "1,55", "1,555", "1,55"},
        {"pt", "1,2", "1,2,3", "1,2"},
        {"pt", "", "abc", ""},
        {"pt", "12", "", ""}, // clearing the field
        {"pt", "5", "5,", "5,"},
        {"pt", "", ",5", ",5"},
        {"pt", "", ",", ""},
        // A lone minus sign stays, so "-5" is never silently typed as 5.
        {"pt", "", "-", "-"},
        {"pt", "", "-2,5", "-2,5"},
        {"pt", "1", "1e5", "1"},
        {"pt", "", "NaN", ""},
        {"pt", "1", "1 ", "1"},
        {"en", "1", "1,5", "1,5"},
        {"en", "1.5", "1.50", "1.50"},
        {"en", "1.50", "1.500", "1.50"},
        {"es", "1", "1.5", "1.5"},
        {"ru", "1", "1.5", "1.5"},
        {"ru", "1.50", "1.500", "1.50"},
        {"hi", "1", "1,5", "1,5"},
    };
    for (const auto& c : cases) {
        const DecimalInputFormatter formatter(2, QString::fromLatin1(c.locale));
        const TextEditingValue before = typed(QString::fromLatin1(c.before), 1);
        const TextEditingValue after = typed(QString::fromLatin1(c.after), 2);
        const TextEditingValue kept = formatter.formatEditUpdate(before, after);
        EXPECT_EQ(kept.text, QString::fromLatin1(c.kept)) << c.locale << " '" << c.after << "'";
        // An edit is either taken whole or refused whole: the result equals after, caret included,
        // or it equals before. No trimmed or reformatted text comes back.
        if (kept.text == QString::fromLatin1(c.after)) {
            EXPECT_EQ(kept, after) << "accepted unchanged, caret where the user left it";
        } else {
            EXPECT_EQ(kept, before) << "refused: the old value";
        }
    }
}

// What a person types key by key, as the field shows it, and what the form reads.
TEST(DecimalInputFormatter, KeyByKeyTypingKeepsTheNumberMeant)
{
    struct Case {
        const char* locale;
        const char* keys;
        const char* kept;
        double value;
    };
    const Case cases[] = {
        {"pt", "2.200", "2.200", 2200},
        {"pt", "1.234.567,8", "1.234.567,8", 1234567.8},
        {"pt", "2.5", "2.5", 2.5},
        {"pt", "-5", "-5", -5},
        {"pt", "2,2005", "2,20", 2.2},
        {"es", "2.200", "2.200", 2200},
        {"en", "2,200", "2,200", 2200},
        {"en", "2.25", "2.25", 2.25},
    };
    for (const auto& c : cases) {
        const QString locale = QString::fromLatin1(c.locale);
        const QString kept = typeKeys(DecimalInputFormatter(2, locale), QString::fromLatin1(c.keys));
        EXPECT_EQ(kept, QString::fromLatin1(c.kept)) << c.locale << " " << c.keys;
        EXPECT_DOUBLE_EQ(AppString::toDoubleReplace(kept, {}, locale), c.value) << c.locale << " " << c.keys;
    }
}

TEST(DecimalInputFormatter, EditTextShowsTheValueWithoutGrouping)
{
    struct Case {
        const char* locale;
        const char* text;
        const char* shown;
    };
    // editText drops grouping and writes the locale's decimal separator: pt "2.200" becomes "2200"
    // but "2.5" becomes "2,5". ",5" gains a leading zero and "5," loses its bare separator. Text
    // that reads as no number, such as "-" or "abc", comes back unchanged.
    const Case cases[] = {
        {"pt", "2.200", "2200"},          {"pt", "2.5", "2,5"},   {"pt", "1.234.567,8", "1234567,8"},
        {"pt", "2.200,50", "2200,50"},    {"pt", ",5", "0,5"},    {"pt", "5,", "5"},
        {"pt", "-1.000", "-1000"},        {"pt", "-", "-"},       {"pt", "abc", "abc"},
        {"es", "1.234,5", "1234,5"},      {"en", "2,200", "2200"}, {"en", "1,5", "1.5"},
        {"ru", "1\u00A0234,5", "1234,5"}, {"ru", "2.5", "2,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalInputFormatter::editText(QString::fromUtf8(c.text), QString::fromLatin1(c.locale)),
                  QString::fromUtf8(c.shown))
            << c.locale << " '" << c.text << "'";
}

TEST(DecimalInputFormatter, ServesAsALineEditValidator)
{
    const DecimalInputFormatter formatter(2, u"pt"_s);
    QString input = u"3.2"_s;
    int pos = 2;
    // An Acceptable answer leaves both the text and the cursor position as they were.
    EXPECT_EQ(formatter.validate(input, pos), QValidator::Acceptable);
    EXPECT_EQ(input, u"3.2"_s);
    EXPECT_EQ(pos, 2);
    input = u"3,256"_s;
    // In pt "3,256" has three decimals against the two allowed; pos is still 2 from the call
    // above.
    EXPECT_EQ(formatter.validate(input, pos), QValidator::Invalid);
}

// A whole-number field keeps a typed separator and its decimals rather than gluing
// the digits together ("12,7" was a 127-tooth gear); the value is truncated.
TEST(IntegerInputFormatter, KeepsWhatReadsAndTruncatesIt)
{
    const IntegerInputFormatter formatter(u"pt"_s);
    const TextEditingValue before = typed(u"4"_s, 1);
    // Empty text and a lone minus are kept so typing can go on, and "12,7" and "1.5" are kept with
    // their decimals.
    for (const char* ok : {"12", "-3", "", "-", "12,7", "1.5", "12.000"})
        EXPECT_EQ(formatter.formatEditUpdate(before, typed(QString::fromLatin1(ok), 1)).text, QString::fromLatin1(ok))
            << ok;
    // Two decimal commas, a lone comma or a letter each return before unchanged.
    for (const char* refused : {"a", "1,2,3", "7x", ","})
        EXPECT_EQ(formatter.formatEditUpdate(before, typed(QString::fromLatin1(refused), 1)), before) << refused;
    EXPECT_EQ(typeKeys(formatter, u"12,7"_s), u"12,7"_s);

    struct Case {
        const char* locale;
        const char* text;
        std::optional<qint64> whole;
    };
    // read truncates toward zero, so "-3,9" gives -3; pt "12.000" groups to 12000 while pt "1.5"
    // truncates to 1. Twenty nines exceed the qint64 maximum of 9,223,372,036,854,775,807, so that
    // text reads as no number.
    const Case cases[] = {
        {"pt", "12,7", 12},  {"pt", "12", 12},       {"pt", "-3,9", -3},  {"pt", "12.000", 12000},
        {"pt", "1.5", 1},    {"en", "12.7", 12},     {"en", "1,000", 1000}, {"pt", "", std::nullopt},
        {"pt", "-", std::nullopt}, {"pt", "99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntegerInputFormatter::read(QString::fromLatin1(c.text), QString::fromLatin1(c.locale)), c.whole)
            << c.locale << " '" << c.text << "'";

    QString input = u"7x"_s;
    int pos = 2;
    EXPECT_EQ(formatter.validate(input, pos), QValidator::Invalid);
}
