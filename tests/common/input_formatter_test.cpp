#include "common/decimal_input_formatter.h"
#include "common/integer_input_formatter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
TextEditingValue typed(const QString& text, int caret)
{
    return TextEditingValue{text, caret, caret, -1, -1};
}
} // namespace

TEST(DecimalInputFormatter, AcceptsTurnsOrRefusesEachEdit)
{
    struct Case {
        const char* locale;
        const char* before;
        const char* after;
        const char* kept; // what the field keeps
        bool caretAtEnd;
    };
    const Case cases[] = {
        {"pt", "1", "1.5", "1,5", true},      // the other separator is turned
        {"pt", "1,5", "1,55", "1,55", false}, // accepted as typed
        {"pt", "1,55", "1,555", "1,55", false},
        {"pt", "1,2", "1,2,3", "1,2", false},
        {"pt", "", "abc", "", false},
        {"pt", "12", "", "", false}, // clearing the field
        {"pt", "5", "5,", "5,", false},
        {"pt", "", ",5", ",5", false},
        {"pt", "", "-", "", false},
        {"pt", "", "-2,5", "-2,5", false},
        {"pt", "1", "1e5", "1", false},
        {"pt", "", "NaN", "", false},
        {"en", "1", "1,5", "1.5", true},
        {"en", "1.5", "1.50", "1.50", false},
        {"es", "1", "1.5", "1,5", true},
        {"ru", "1", "1.5", "1,5", true},
        {"hi", "1", "1,5", "1.5", true},
    };
    for (const auto& c : cases) {
        const DecimalInputFormatter formatter(2, QString::fromLatin1(c.locale));
        const TextEditingValue before = typed(QString::fromLatin1(c.before), 1);
        const TextEditingValue after = typed(QString::fromLatin1(c.after), 2);
        const TextEditingValue kept = formatter.formatEditUpdate(before, after);
        EXPECT_EQ(kept.text, QString::fromLatin1(c.kept)) << c.locale << " '" << c.after << "'";
        if (c.caretAtEnd) {
            EXPECT_EQ(kept.selectionStart, kept.text.size()) << c.after;
            EXPECT_EQ(kept.selectionEnd, kept.text.size()) << c.after;
            EXPECT_EQ(kept.composingStart, -1);
        } else if (kept.text == QString::fromLatin1(c.after)) {
            EXPECT_EQ(kept, after) << "accepted unchanged, caret where the user left it";
        } else {
            EXPECT_EQ(kept, before) << "refused: the old value";
        }
    }
}

TEST(DecimalInputFormatter, ServesAsALineEditValidator)
{
    const DecimalInputFormatter formatter(2, u"pt"_s);
    QString input = u"3.2"_s;
    int pos = 2;
    EXPECT_EQ(formatter.validate(input, pos), QValidator::Acceptable);
    EXPECT_EQ(input, u"3,2"_s);
    EXPECT_EQ(pos, 3);
    input = u"3,256"_s;
    EXPECT_EQ(formatter.validate(input, pos), QValidator::Invalid);
}

TEST(IntegerInputFormatter, AcceptsOnlyWholeNumbers)
{
    const IntegerInputFormatter formatter;
    const TextEditingValue before = typed(u"4"_s, 1);
    for (const char* ok : {"12", "-3", ""})
        EXPECT_EQ(formatter.formatEditUpdate(before, typed(QString::fromLatin1(ok), 1)).text, QString::fromLatin1(ok));
    for (const char* refused : {"1.5", "1,5", "-", "a"})
        EXPECT_EQ(formatter.formatEditUpdate(before, typed(QString::fromLatin1(refused), 1)), before) << refused;
    QString input = u"7x"_s;
    int pos = 2;
    EXPECT_EQ(formatter.validate(input, pos), QValidator::Invalid);
}
