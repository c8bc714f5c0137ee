#pragma once

#include <QString>

#include <optional>

class AppLocalizations;

// The physical range a typed, imported or stored value can lie in. The ranges
// are generous on purpose: a value measured in a real field is never refused,
// only what cannot be (a negative width, clay above 100 %, a boom 10^12 m wide).
struct ValueRange {
    double min = 0;
    double max = 0;
    // The minimum itself is outside (an amount that must exist).
    bool aboveMin = false;
    // The value divides a calculation: 0 is refused with a message that says why.
    bool divides = false;
    // Whole numbers only (teeth).
    bool whole = false;

    // Finite, within the ends, and whole when it must be.
    bool contains(double value) const;
};

// What a value measures, each with its one range (ValueRanges::of).
enum class Quantity {
    percent,          // 0 to 100 %: clay, base saturation, shares, contents of a product
    ph,               // 0 to 14: pH in water, buffer pH, SMP index
    organicMatter,    // 0 to 1,000 (g/dm³ or g/kg; % stays far below)
    analysisArea,     // above 0, up to 1,000,000 ha
    cec,              // 0 to 1,000 cmolc/dm³ (CTC, effective CTC, Ca for gypsum)
    prnt,             // above 0, up to 200 % (burnt lime reaches about 170 %)
    widthM,           // above 0, up to 200 m: boom width, spreading swath
    lengthCm,         // above 0, up to 1,000 cm: nozzle spacing, tray sides
    distanceM,        // above 0, up to 10,000 m
    timeS,            // above 0, up to 3,600 s
    speedKmH,         // above 0, up to 100 km/h
    volumeMl,         // 0 to 100,000 mL collected
    rateLHa,          // above 0, up to 100,000 L/ha
    pressurePsi,      // above 0, up to 1,000 psi
    flowMeterConstant, // above 0, up to 1,000,000 (pulses per litre)
    doseKgHa,         // above 0, up to 100,000 kg/ha
    massG,            // 0 to 1,000,000 g (a tray can catch nothing)
    massKg,           // above 0, up to 100,000 kg
    teeth,            // whole, 1 to 1,000
    seedsPerM,        // 0 to 1,000 seeds/m
    gramsPerM,        // 0 to 100,000 g/m
};

namespace ValueRanges {

ValueRange of(Quantity quantity);

// A soil content in an analysis unit ("cmolinf(c)/dmsup(3)", "mmolinf(c)/dmsup(3)",
// "mg/dmsup(3)", "g/dmsup(3)"); another unit text gets the widest, the mg/dm³ one.
ValueRange soilContent(const QString& unit);

// A caption as a message names it: without the formula markup and the mark of a
// required field ("Teor de Pinf(2)Oinf(5)*" -> "Teor de P2O5").
QString caption(const QString& label);

// The message for a value outside its range, nothing when it lies inside:
// "<label>: enter a value from <min> to <max> <unit>", "... above <min> and up to
// ...", or, for 0 where it divides, that it cannot be 0 and why. Ends are written
// with DoubleFormat in the interface language; `unit` (may hold the formula
// markup, which is removed) follows the maximum.
std::optional<QString> failure(const AppLocalizations& texts, const QString& label, double value,
                               const ValueRange& range, const QString& unit = {});
std::optional<QString> failure(const AppLocalizations& texts, const QString& label, double value, Quantity quantity,
                               const QString& unit = {});
// The same, judging only a value given and not 0: on the calibration forms 0 is a
// value not typed yet, which their missing-value checks name.
std::optional<QString> failureIfGiven(const AppLocalizations& texts, const QString& label,
                                      const std::optional<double>& value, Quantity quantity, const QString& unit = {});

// The message for parts whose sum passes `max` ("CaO + MgO"), nothing otherwise.
std::optional<QString> sumFailure(const AppLocalizations& texts, const QString& parts, double sum, double max,
                                  const QString& unit = {});

// The grades of an N-P-K fertilizer, % of N, P2O5 and K2O in the product: each a
// percent and the three together at most 100 %. A catalogue's formulation and the
// grades typed for a fertilization pass this one rule; a dose sized on grades
// outside it is no dose.
bool gradesContain(double n, double p, double k);
// The message of the first grade outside the rule (each by its name, then the
// sum), nothing when all pass.
std::optional<QString> gradesFailure(const AppLocalizations& texts, double n, double p, double k);

} // namespace ValueRanges
