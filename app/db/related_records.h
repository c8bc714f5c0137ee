#pragma once

#include "common/record_values.h"
#include "db/record_rows.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The records that a list of rows refers to, loaded once for the whole list:
// the repository collects the ids, loads them in one batch (its `load`
// answers the records with those ids, in a fixed number of statements) and
// hands each row its own. A row that names no record, or one that is gone,
// gets nothing.
//
//     const RelatedRecords<PropriedadeApi> propriedades(rows, u"id_propriedade"_s, loadPropriedades);
//     for (const QVariantMap& row : rows) {
//         CampoApi c = CampoApi::fromColumns(row);
//         c.propriedade = propriedades.of(row);
//     }
template<typename R>
class RelatedRecords {
public:
    using Load = std::function<QList<R>(const QList<qint64>&)>;

    // The records these ids name (loaded only when there is at least one).
    RelatedRecords(const QList<qint64>& ids, const Load& load)
    {
        if (ids.isEmpty())
            return;
        for (R& record : load(ids))
            if (record.id)
                m_byId.insert(*record.id, std::move(record));
    }

    // The records the column of the rows names.
    RelatedRecords(const QList<QVariantMap>& rows, const QString& column, const Load& load)
        : RelatedRecords(RecordRows::idsIn(rows, column), load)
    {
        m_column = column;
    }

    std::optional<R> of(std::optional<qint64> id) const
    {
        if (!id)
            return std::nullopt;
        const auto it = m_byId.constFind(*id);
        return it == m_byId.cend() ? std::nullopt : std::optional<R>(*it);
    }

    // The record the row's column names (the column given at construction).
    std::optional<R> of(const QVariantMap& row) const { return of(RecordValues::readInt(row, m_column)); }

private:
    QString m_column;
    QHash<qint64, R> m_byId;
};
