/*
 * Declares read-only access to fertilization types; each repository object is bound to one table
 * name, which defaults to tb_tipo_adubacao.
 */
#pragma once

#include "catalogs/tipo_adubacao_api.h"
#include "db/record_list.h"

#include <QList>
#include <QString>

class TipoAdubacaoRepository {
public:
    explicit TipoAdubacaoRepository(QString table = QStringLiteral("tb_tipo_adubacao")) : m_table(std::move(table)) {}

    RecordList<TipoAdubacaoApi> select() const;
    std::optional<TipoAdubacaoApi> selectApiById(qint64 id) const;
    // The rows with these ids, in one statement.
    RecordList<TipoAdubacaoApi> selectByIds(const QList<qint64>& ids) const;

private:
    // Set at construction; every query of this object reads it.
    QString m_table;
};
