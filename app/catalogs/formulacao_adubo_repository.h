/*
 * Declares the formulation repository: listing, lookup by one or several ids, insert and delete.
 * All of them are bound to the table name fixed at construction.
 */
#pragma once

#include "catalogs/formulacao_adubo_api.h"
#include "db/record_list.h"

#include <QList>
#include <QString>

class FormulacaoAduboRepository {
public:
    explicit FormulacaoAduboRepository(QString table = QStringLiteral("tb_formulacao_adubo"))
        : m_table(std::move(table))
    {
    }

    // Every formulation, in the order the query returns them.
    RecordList<FormulacaoAduboApi> select() const;
    std::optional<FormulacaoAduboApi> selectApiById(qint64 id) const;
    // The rows with these ids, in one statement.
    RecordList<FormulacaoAduboApi> selectByIds(const QList<qint64>& ids) const;
    bool insertApi(FormulacaoAduboApi& formulacao) const;
    // True when a row went.
    bool deleteApi(const FormulacaoAduboApi& formulacao) const;

private:
    QString m_table;
};
