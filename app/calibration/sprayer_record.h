#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// The columns the three sprayer tables share: id, uuid, dataCriacao and
// dataAlteracao (camel case, and the change time is kept as the record holds
// it: nothing in the sprayer pages moves it after creation).
class SprayerRecord {
public:
    // A new record: a fresh uuid, both times now.
    SprayerRecord();

    std::optional<qint64> id;
    QString uuid;
    QDateTime dataCriacao;
    QDateTime dataAlteracao;

protected:
    // A NULL uuid keeps the fresh one, a NULL time reads as now; a time that
    // is not ISO-8601 throws.
    void readIdentity(const QVariantMap& row);
    // id (NULL when absent, so the database assigns one), uuid, and the two
    // times (now when unset).
    void writeIdentity(QVariantMap& row) const;
};
