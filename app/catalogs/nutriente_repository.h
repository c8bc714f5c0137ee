#pragma once

#include "catalogs/nutriente_api.h"

#include <QString>

class NutrienteRepository {
public:
    explicit NutrienteRepository(QString table = QStringLiteral("tb_nutriente")) : m_table(std::move(table)) {}

    std::optional<NutrienteApi> selectById(qint64 id) const;

private:
    QString m_table;
};
