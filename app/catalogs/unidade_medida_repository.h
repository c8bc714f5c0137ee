#pragma once

#include "catalogs/unidade_medida.h"
#include "db/record_list.h"

#include <QList>
#include <QString>

class UnidadeMedidaRepository {
public:
    explicit UnidadeMedidaRepository(QString table = QStringLiteral("tb_unidade")) : m_table(std::move(table)) {}

    // Every unit, unordered. A row of unknown kind fails the whole read.
    RecordList<UnidadeMedida> select() const;
    std::optional<UnidadeMedida> selectById(qint64 id) const;
    // The units with these ids, in one statement.
    RecordList<UnidadeMedida> selectByIds(const QList<qint64>& ids) const;

private:
    QString m_table;
};
