#pragma once

#include <QHashFunctions>
#include <QString>
#include <QVariantMap>

#include <optional>

// A nutrient of tb_nutriente (read only): 1 N, 2 P, 3 K. Equal by id.
class NutrienteApi {
public:
    std::optional<qint64> id;
    QString nome;
    QString abreviacao;

    static NutrienteApi fromMap(const QVariantMap& row);
    bool operator==(const NutrienteApi& other) const { return id == other.id; }
};

inline size_t qHash(const NutrienteApi& n, size_t seed = 0) { return n.id ? qHash(*n.id, seed) : qHash(0, seed); }
