/*
 * Checks ValueRanges. of(quantity) gives a range whose contains() decides whether a number is
 * possible for that Quantity, and soilContent(unit) does the same per soil unit. failure,
 * sumFailure and failureIfGiven turn a value outside its range into a message in the language of
 * the AppLocalizations passed, or into nullopt when the value passes. The first test walks bounds,
 * zero, fractions, NaN and infinity. The second checks the wording, how labels are cleaned and how
 * numbers are grouped per locale.
 */
#include "common/value_range.h"
#include "l10n/localizations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// Each range lets through what real fields and products hold and refuses what
// cannot be: a negative amount, a share above 100 %, a number of no size.
TEST(ValueRanges, RealValuesPassAndImpossibleOnesDoNot)
{
    // label names the row in a failure message; inside is the answer contains() must give.
    struct Case {
        const char* label;
        Quantity quantity;
        double value;
        bool inside;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Edges on both sides: 0 passes for percent and mass but not for area, PRNT, speed or teeth,
    // and teeth must also be a whole number.
    const Case cases[] = {
        {"clay 0 %", Quantity::percent, 0, true},
        {"clay 100 %", Quantity::percent, 100, true},
        {"clay 150 %", Quantity::percent, 150, false},
        {"a share below 0", Quantity::percent, -5, false},
        {"pH 8.4", Quantity::ph, 8.4, true},
        {"pH 99999999999", Quantity::ph, 99999999999.0, false},
        {"peat, 800 g/dm³ of organic matter", Quantity::organicMatter, 800, true},
        {"an analysis of 250,000 ha", Quantity::analysisArea, 250'000, true},
        {"an area of 10^20 ha", Quantity::analysisArea, 1e20, false},
        {"no area", Quantity::analysisArea, 0, false},
        {"burnt lime, PRNT 170 %", Quantity::prnt, 170, true},
        {"PRNT 250 %", Quantity::prnt, 250, false},
        {"PRNT 0", Quantity::prnt, 0, false},
        {"a 48 m boom", Quantity::widthM, 48, true},
        {"a boom of 999,999,999,999 m", Quantity::widthM, 999'999'999'999.0, false},
        {"a negative width", Quantity::widthM, -5, false},
        {"nozzles 50 cm apart", Quantity::lengthCm, 50, true},
        {"a self-propelled sprayer at 32 km/h", Quantity::speedKmH, 32, true},
        {"speed 0", Quantity::speedKmH, 0, false},
        {"a minute of collection", Quantity::timeS, 60, true},
        {"2 L from one nozzle", Quantity::volumeMl, 2000, true},
        {"an empty tray", Quantity::massG, 0, true},
        {"a tray of -3 g", Quantity::massG, -3, false},
        {"8 t of lime on the scale", Quantity::massKg, 8000, true},
        {"4 t/ha of lime", Quantity::doseKgHa, 4000, true},
        {"a 12-tooth gear", Quantity::teeth, 12, true},
        {"a 12.7-tooth gear", Quantity::teeth, 12.7, false},
        {"a gear without teeth", Quantity::teeth, 0, false},
        {"not a number", Quantity::percent, std::nan(""), false},
        {"infinite", Quantity::doseKgHa, inf, false},
    };
    // The label is streamed on failure so a broken row can be found in the table.
    for (const Case& c : cases)
        EXPECT_EQ(ValueRanges::of(c.quantity).contains(c.value), c.inside) << c.label;

    // Soil contents are judged in their own unit: the same ceiling of matter in each.
    EXPECT_TRUE(ValueRanges::soilContent(u"cmolinf(c)/dmsup(3)"_s).contains(80));
    EXPECT_FALSE(ValueRanges::soilContent(u"cmolinf(c)/dmsup(3)"_s).contains(999'999));
    EXPECT_TRUE(ValueRanges::soilContent(u"mmolinf(c)/dmsup(3)"_s).contains(800));
    EXPECT_TRUE(ValueRanges::soilContent(u"mg/dmsup(3)"_s).contains(5000));
    // 5000 passes in mg/dm³ but not in g/dm³, a thousand times larger unit, so the bound follows
    // the unit.
    EXPECT_FALSE(ValueRanges::soilContent(u"g/dmsup(3)"_s).contains(5000));
    // A content just below 0 is refused.
    EXPECT_FALSE(ValueRanges::soilContent(u"mg/dmsup(3)"_s).contains(-0.1));
}

TEST(ValueRanges, MessagesNameTheRangeInTheUsersLanguage)
{
    // Both lookups are by language; each case picks one by pointer, so the same rules are checked
    // in Portuguese and English.
    const std::unique_ptr<AppLocalizations> pt = lookupAppLocalizations(QLocale(u"pt"_s));
    const std::unique_ptr<AppLocalizations> en = lookupAppLocalizations(QLocale(u"en"_s));
    struct Case {
        const AppLocalizations* texts;
        QString label;
        double value;
        Quantity quantity;
        QString unit;
        std::optional<QString> message;
    };
    // The expected texts show the rules: a trailing asterisk is dropped from the label, inf(...)
    // markup becomes plain text (Pinf(2)Oinf(5) becomes P2O5), and speed at 0 gets its own
    // sentence about the division. Numbers use the locale's grouping, 1.000 in pt and 100,000 in
    // en. A unit given is appended after the upper bound, and a value inside its range gives
    // nullopt.
    const Case cases[] = {
        {pt.get(), u"Teor de argila (%)"_s, 150, Quantity::percent, {}, u"Teor de argila (%): informe um valor de 0 a 100."_s},
        {en.get(), u"Clay content (%)"_s, 150, Quantity::percent, {}, u"Clay content (%): enter a value from 0 to 100."_s},
        {pt.get(), u"Largura (m)*"_s, 1e12, Quantity::widthM, {}, u"Largura (m): informe um valor acima de 0 e até 200."_s},
        {pt.get(), u"Velocidade*"_s, 0, Quantity::speedKmH, {},
         u"Velocidade não pode ser 0: o cálculo divide por este valor."_s},
        {en.get(), u"Speed*"_s, 0, Quantity::speedKmH, {}, u"Speed cannot be 0: the calculation divides by it."_s},
        {pt.get(), u"Dentes"_s, 0, Quantity::teeth, {}, u"Dentes: informe um número inteiro de 1 a 1.000."_s},
        {pt.get(), u"Cálcio (Ca)"_s, 999'999, Quantity::percent, {}, u"Cálcio (Ca): informe um valor de 0 a 100."_s},
        {pt.get(), u"Teor de Pinf(2)Oinf(5)"_s, -1, Quantity::percent, {}, u"Teor de P2O5: informe um valor de 0 a 100."_s},
        {en.get(), u"Dose"_s, 250'000, Quantity::doseKgHa, u"kg/ha"_s,
         u"Dose: enter a value above 0 and up to 100,000 kg/ha."_s},
        {pt.get(), u"pH"_s, 6.5, Quantity::ph, {}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueRanges::failure(*c.texts, c.label, c.value, c.quantity, c.unit), c.message)
            << c.label.toStdString();
    // failure also takes a range directly, here the soil range for mg/dm³, and the unit's markup
    // becomes dm3 in the text.
    EXPECT_EQ(ValueRanges::failure(*pt, u"Potássio (K)"_s, 2e6, ValueRanges::soilContent(u"mg/dmsup(3)"_s),
                                   u"mg/dmsup(3)"_s),
              u"Potássio (K): informe um valor de 0 a 100.000 mg/dm3."_s);

    // A sum of 101 over a ceiling of 100 fails, while exactly 100 below is allowed, so the ceiling
    // is inclusive.
    EXPECT_EQ(ValueRanges::sumFailure(*pt, u"CaO + MgO"_s, 101, 100, u"%"_s),
              u"A soma CaO + MgO não pode passar de 100 %."_s);
    EXPECT_EQ(ValueRanges::sumFailure(*en, u"N + Pinf(2)Oinf(5) + Kinf(2)O"_s, 180, 100, u"%"_s),
              u"The sum N + P2O5 + K2O cannot exceed 100 %."_s);
    EXPECT_EQ(ValueRanges::sumFailure(*pt, u"CaO + MgO"_s, 100, 100, u"%"_s), std::nullopt);

    // A value not typed yet, or 0, is left to the missing-value checks even where 0 divides.
    EXPECT_EQ(ValueRanges::failureIfGiven(*en, u"Speed*"_s, std::nullopt, Quantity::speedKmH), std::nullopt);
    // 0 passes failureIfGiven even for speed, where failure itself reports the division.
    EXPECT_EQ(ValueRanges::failureIfGiven(*en, u"Speed*"_s, 0.0, Quantity::speedKmH), std::nullopt);
    EXPECT_EQ(ValueRanges::failureIfGiven(*en, u"Speed*"_s, 150.0, Quantity::speedKmH),
              ValueRanges::failure(*en, u"Speed*"_s, 150, Quantity::speedKmH));
    // NaN is not treated as untyped: it yields a message.
    EXPECT_TRUE(ValueRanges::failureIfGiven(*en, u"Speed*"_s, std::nan(""), Quantity::speedKmH));
}
