#pragma once

#include <QHashFunctions>
#include <QString>

// A pest that one product controls in one crop (the product's crops-and-pests
// list). The crop may be absent (a null QString).
class PragaApi {
public:
    QString nomeCientifico;
    QString nomeComum;
    QString cultura;

    // Sort key: the common name lower-cased, then without accents.
    QString nome() const;

    friend bool operator==(const PragaApi& a, const PragaApi& b)
    {
        return a.nomeComum == b.nomeComum && a.nomeCientifico == b.nomeCientifico && a.cultura == b.cultura &&
               a.cultura.isNull() == b.cultura.isNull();
    }
};

inline size_t qHash(const PragaApi& value, size_t seed = 0)
{
    return qHashMulti(seed, value.nomeComum, value.nomeCientifico, value.cultura);
}
