#pragma once

#include "common/app_error.h"
#include "common/record_values.h"
#include "common/repository_guard.h"
#include "db/record_list.h"
#include "db/record_rows.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace RelatedRecordsDetail {
// Thrown by a record's reader for a related row that could not be read: its
// own list then leaves the record out.
[[noreturn]] inline void unreadable(qint64 id)
{
    throw AppError(QStringLiteral("A row this record is read with could not be read (id %1)").arg(id));
}
} // namespace RelatedRecordsDetail

// The records that a list of rows refers to, loaded once for the whole list:
// the repository collects the ids, loads them in one batch (its `load`
// answers the records with those ids, in a fixed number of statements) and
// hands each row its own. A row that names no record, or one that is gone,
// gets nothing. A row whose record could not be read cannot be read either:
// shown without it, the record would say something else than what is stored,
// and saved, it would lose the reference.
//
//     const RelatedRecords<PropriedadeApi> propriedades(rows, u"id_propriedade"_s, loadPropriedades);
//     return RecordRows::readAll(rows, [&](const QVariantMap& row) {
//         CampoApi c = CampoApi::fromColumns(row);
//         c.propriedade = propriedades.of(row);
//         return c;
//     });
template<typename R>
class RelatedRecords {
public:
    using Load = std::function<RecordList<R>(const QList<qint64>&)>;

    // The records these ids name (loaded only when there is at least one).
    RelatedRecords(const QList<qint64>& ids, const Load& load)
    {
        if (ids.isEmpty() || RecordRows::rowsAlone())
            return;
        const RepositoryGuard::OnBehalf onBehalf;
        RecordList<R> loaded = load(ids);
        for (R& record : loaded)
            if (record.id)
                m_byId.insert(*record.id, std::move(record));
        for (qint64 id : RecordRows::idsIn(loaded.unreadableRows(), QStringLiteral("id")))
            m_unreadable.insert(id);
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
        if (it != m_byId.cend())
            return *it;
        if (m_unreadable.contains(*id))
            RelatedRecordsDetail::unreadable(*id);
        return std::nullopt;
    }

    // The record the row's column names (the column given at construction).
    std::optional<R> of(const QVariantMap& row) const { return of(RecordValues::readInt(row, m_column)); }

private:
    QString m_column;
    QHash<qint64, R> m_byId;
    QSet<qint64> m_unreadable;
};

// The rows of a table that make up the records of a list (a perimeter's
// points, a calibration's collections, a seeder's gears), loaded for the
// whole list in one batch by the column that names their record, and handed
// to each record in the order loaded. A record one of whose rows could not be
// read cannot be shown whole: `of` throws for it, so its list leaves it out.
template<typename R>
class ChildRecords {
public:
    using Load = std::function<RecordList<R>(const QList<qint64>& owners)>;
    using OwnerOf = std::function<std::optional<qint64>(const R&)>;

    // `ownerColumn` is the column of the child rows that names their record;
    // `ownerOf` reads it from a child read.
    ChildRecords(const QList<qint64>& owners, const QString& ownerColumn, const Load& load, const OwnerOf& ownerOf)
    {
        if (owners.isEmpty() || RecordRows::rowsAlone())
            return;
        const RepositoryGuard::OnBehalf onBehalf;
        const RecordList<R> loaded = load(owners);
        for (const R& child : loaded)
            if (const std::optional<qint64> owner = ownerOf(child))
                m_byOwner[*owner].append(child);
        for (qint64 owner : RecordRows::idsIn(loaded.unreadableRows(), ownerColumn))
            m_unreadable.insert(owner);
    }

    QList<R> of(std::optional<qint64> owner) const
    {
        if (!owner)
            return {};
        if (m_unreadable.contains(*owner))
            RelatedRecordsDetail::unreadable(*owner);
        return m_byOwner.value(*owner);
    }

private:
    QHash<qint64, QList<R>> m_byOwner;
    QSet<qint64> m_unreadable;
};
