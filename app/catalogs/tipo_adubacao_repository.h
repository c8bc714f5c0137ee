#pragma once

#include "catalogs/tipo_adubacao_api.h"

#include <QList>
#include <QString>

class TipoAdubacaoRepository {
public:
    explicit TipoAdubacaoRepository(QString table = QStringLiteral("tb_tipo_adubacao")) : m_table(std::move(table)) {}

    QList<TipoAdubacaoApi> select() const;
    std::optional<TipoAdubacaoApi> selectApiById(qint64 id) const;

private:
    QString m_table;
};
