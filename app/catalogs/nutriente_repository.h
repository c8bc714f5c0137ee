/*
 * Declares read access to nutrient rows. The table defaults to tb_nutriente, and m_table names it
 * in every statement the repository runs.
 */
#pragma once

#include "catalogs/nutriente_api.h"
#include "db/record_list.h"

#include <QList>
#include <QString>

class NutrienteRepository {
public:
    explicit NutrienteRepository(QString table = QStringLiteral("tb_nutriente")) : m_table(std::move(table)) {}

    std::optional<NutrienteApi> selectById(qint64 id) const;
    // The nutrients with these ids, in one statement.
    RecordList<NutrienteApi> selectByIds(const QList<qint64>& ids) const;

private:
    QString m_table;
};
