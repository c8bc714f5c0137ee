#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// The columns the two lime-spreader tables share: id, uuid, data_criacao and
// data_alteracao (snake case, unlike the sprayer tables). The change time is
// not kept in memory: every save writes the current time.
class LimeSpreaderRecord {
public:
    // A new record: a fresh uuid, no id, no creation time yet.
    LimeSpreaderRecord();

    std::optional<qint64> id;
    QString uuid;
    QDateTime dataCriacao; // invalid until first saved

    // Gives the record its creation time when it has none, so that the first
    // save and every later one write the same time.
    void marcarCriacao();

protected:
    // A NULL uuid keeps the fresh one; a creation time that is not ISO-8601
    // throws. data_alteracao is not read.
    void readIdentity(const QVariantMap& row);
    // id (NULL when absent, so the database assigns one) and uuid.
    void writeIdentity(QVariantMap& row) const;
    // data_criacao (now when unset) and data_alteracao (always now): written
    // last, after the table's own columns.
    void writeTimes(QVariantMap& row) const;
};
