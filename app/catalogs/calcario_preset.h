#pragma once

#include <QString>

#include <optional>

class CalcarioApi;

// The CaO and MgO a lime kind starts with: calcitic 46/4, dolomitic 26/16,
// magnesian 41/6; any other kind has none.
struct CalcarioPreset {
    std::optional<double> cao;
    std::optional<double> mgo;

    static CalcarioPreset forBaseCode(const QString& baseCode);
    // By the lime's base code, or when it has none, the one its type text
    // names (not stored).
    static CalcarioPreset forCalcario(const CalcarioApi& calcario);
};
