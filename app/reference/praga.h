#pragma once

#include <QHashFunctions>
#include <QString>

// A pest as the pest picker offers it: one common name with its scientific
// name. Neither is ever absent (an empty text stands for a missing one).
class Praga {
public:
    QString nomeCientifico;
    QString nomeComum;

    friend bool operator==(const Praga& a, const Praga& b)
    {
        return a.nomeComum == b.nomeComum && a.nomeCientifico == b.nomeCientifico;
    }
};

inline size_t qHash(const Praga& value, size_t seed = 0)
{
    return qHashMulti(seed, value.nomeComum, value.nomeCientifico);
}
