#pragma once

#include "catalogs/extrator_api.h"

#include <QList>
#include <QString>

class ExtratorRepository {
public:
    explicit ExtratorRepository(QString table = QStringLiteral("tb_extrator")) : m_table(std::move(table)) {}

    // Every extractor, by name in code-unit order.
    QList<ExtratorApi> select() const;
    std::optional<ExtratorApi> selectApiById(qint64 id) const;

private:
    QString m_table;
};
