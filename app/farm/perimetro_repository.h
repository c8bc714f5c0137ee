#pragma once

#include "farm/perimetro_api.h"

#include <QString>

class PerimetroRepository {
public:
    explicit PerimetroRepository(QString table = QStringLiteral("tb_perimetro")) : m_table(std::move(table)) {}

    // The perimeter with its active points, or nothing.
    std::optional<PerimetroApi> selectById(qint64 id) const;
    // Writes the perimeter, retires its old points and writes the given ones
    // (active, in list order), all or nothing; sets the ids.
    bool insert(PerimetroApi& perimetro) const;

private:
    QString m_table;
};
