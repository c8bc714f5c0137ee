#pragma once

#include <QHashFunctions>

// One option of the fertilizer regulation: a gear pair and the rate it
// delivers. Rows are equal when their pairs are (the rate is not compared).
struct RegulagemItemAdubo {
    int movida = 0;
    int motora = 0;
    double valor = 0;

    friend bool operator==(const RegulagemItemAdubo& a, const RegulagemItemAdubo& b)
    {
        return a.motora == b.motora && a.movida == b.movida;
    }
};

inline size_t qHash(const RegulagemItemAdubo& item, size_t seed = 0)
{
    return (size_t(17 * 37) + qHash(item.motora, seed)) * 37 + qHash(item.movida, seed);
}
