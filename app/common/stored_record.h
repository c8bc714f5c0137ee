#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// The names a table gives the columns every stored record shares, and which
// change time its saves write. The names never change: stored databases and
// backups rely on them.
struct StoredColumns {
    QString criacao;
    QString alteracao;
    // The change time is read into the record; otherwise it is only checked.
    bool lerAlteracao = false;
    // A save writes the change time the record holds (now when unset) rather
    // than now: the sprayer's records, whose current collection is the newest
    // by that time.
    bool alteracaoDoRegistro = false;

    // data_criacao, data_alteracao (checked, not kept): most tables.
    static const StoredColumns& snakeCase();
    // dataCriacao, dataAlteracao: the liming table.
    static const StoredColumns& camelCase();
    // dataCriacao, dataAlteracao, written as held: the sprayer's tables.
    static const StoredColumns& camelCaseHeld();
};

// The columns every stored record shares: id, uuid and the times of creation
// and of the last change. A record derives from it and reads and writes these
// columns with readStored / writeStored beside its own, naming its table's
// columns when they are not the snake-case ones.
class StoredRecord {
public:
    std::optional<qint64> id;
    QString uuid;
    QDateTime dataCriacao;
    QDateTime dataAlteracao;

    // id, uuid and the times (the change time only where the columns keep
    // it). A row without a uuid or a time keeps the record's own when it has
    // one (a record made with a fresh uuid keeps it); a time that is not
    // ISO-8601 throws.
    void readStored(const QVariantMap& row, const StoredColumns& columns = StoredColumns::snakeCase());
    // id, uuid, the creation time (now when unset) and the change time (now,
    // or as held), both from one reading of the clock.
    void writeStored(QVariantMap& row, const StoredColumns& columns = StoredColumns::snakeCase()) const;
};
