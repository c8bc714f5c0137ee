#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// The columns every stored record shares: id, uuid and the times of creation
// and of the last change. A record derives from it and reads and writes these
// columns with readStored / writeStored beside its own.
class StoredRecord {
public:
    std::optional<qint64> id;
    QString uuid;
    QDateTime dataCriacao;

    // id, uuid and data_criacao; data_alteracao is checked (a row with a bad
    // date cannot be read) but not kept.
    void readStored(const QVariantMap& row);
    // id, uuid, data_criacao (now when unset) and data_alteracao (now).
    void writeStored(QVariantMap& row) const;
};
