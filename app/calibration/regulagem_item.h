#pragma once

#include <QHashFunctions>

// One option of the seed regulation: a gear pair and the rate it delivers.
// Rows are equal when their pairs are (the rate is not compared).
struct RegulagemItem {
    int motora = 0;
    int movida = 0;
    double valor = 0;

    friend bool operator==(const RegulagemItem& a, const RegulagemItem& b)
    {
        return a.motora == b.motora && a.movida == b.movida;
    }
};

inline size_t qHash(const RegulagemItem& item, size_t seed = 0)
{
    return (size_t(17 * 37) + qHash(item.motora, seed)) * 37 + qHash(item.movida, seed);
}
