#pragma once

#include "catalogs/tipo_adubo_api.h"

#include <QList>
#include <QString>

class TipoAduboRepository {
public:
    explicit TipoAduboRepository(QString table = QStringLiteral("tb_tipo_adubo")) : m_table(std::move(table)) {}

    QList<TipoAduboApi> select() const;
    std::optional<TipoAduboApi> selectApiById(qint64 id) const;
    // The fertilizer types with these ids, in one statement.
    QList<TipoAduboApi> selectByIds(const QList<qint64>& ids) const;

private:
    QString m_table;
};
