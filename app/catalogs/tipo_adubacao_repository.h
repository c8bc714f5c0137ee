#pragma once

#include "catalogs/tipo_adubacao_api.h"

#include <QList>
#include <QString>

class TipoAdubacaoRepository {
public:
    explicit TipoAdubacaoRepository(QString table = QStringLiteral("tb_tipo_adubacao")) : m_table(std::move(table)) {}

    QList<TipoAdubacaoApi> select() const;
    std::optional<TipoAdubacaoApi> selectApiById(qint64 id) const;
    // The rows with these ids, in one statement.
    QList<TipoAdubacaoApi> selectByIds(const QList<qint64>& ids) const;

private:
    QString m_table;
};
