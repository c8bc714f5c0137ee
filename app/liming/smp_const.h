#pragma once

#include <QList>

#include <array>

// The SMP index table: the lime need in t/ha (PRNT 100) to reach a soil pH
// of 5.5, 6.0 and 6.5, by the laboratory's SMP index.
class SMPConst {
public:
    // The target pH of the three dose columns.
    static const std::array<double, 3>& alvos();
    // 28 rows of {SMP index, t/ha for 5.5, for 6.0, for 6.5}, index 7.1 down
    // to 4.4 in steps of 0.1.
    static const QList<std::array<double, 4>>& tabela();
};
