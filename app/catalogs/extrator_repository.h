#pragma once

#include "catalogs/extrator_api.h"
#include "db/record_list.h"

#include <QList>
#include <QString>

class ExtratorRepository {
public:
    explicit ExtratorRepository(QString table = QStringLiteral("tb_extrator")) : m_table(std::move(table)) {}

    // Every extractor, by name in code-unit order.
    RecordList<ExtratorApi> select() const;
    std::optional<ExtratorApi> selectApiById(qint64 id) const;
    // The extractors with these ids, in one statement.
    RecordList<ExtratorApi> selectByIds(const QList<qint64>& ids) const;

private:
    QString m_table;
};
