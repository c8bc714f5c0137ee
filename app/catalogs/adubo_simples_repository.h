#pragma once

#include "catalogs/adubo_simples_api.h"
#include "db/record_list.h"

#include <QList>
#include <QString>
#include <QStringList>

class AduboSimplesRepository {
public:
    explicit AduboSimplesRepository(QString table = QStringLiteral("tb_adubo_simples")) : m_table(std::move(table)) {}

    // The simple fertilizers whose every named content column is present and
    // not zero, of the given type when one is given, by display name in
    // code-unit order. Only the content columns teorN, teorP, teorK, teorCa,
    // teorMg and teorS can be named: any other name fails the read (logged,
    // empty list), so no outside text ever becomes SQL.
    RecordList<AduboSimplesApi> select(const QStringList& fontes = {}, std::optional<qint64> idTipo = std::nullopt) const;
    std::optional<AduboSimplesApi> selectById(qint64 id) const;
    // The fertilizers with these ids, with their types, in a fixed number of statements.
    RecordList<AduboSimplesApi> selectByIds(const QList<qint64>& ids) const;
    bool insertApi(AduboSimplesApi& adubo) const;

    // Reads the rows and loads their fertilizer types in one batch.
    RecordList<AduboSimplesApi> fromRows(const QList<QVariantMap>& rows) const;

private:
    QString m_table;
};
