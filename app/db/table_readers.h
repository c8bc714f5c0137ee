#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

// How the application reads the rows of each of its tables, so that a backup
// import tries every row it takes in with the very readers the lists use
// (BackupAdoption::adopt): a value no record reads refuses the backup, as
// binary data does. The features above this layer register theirs at start-up
// (registerTableReaders, shell/table_readers.h); a table without a reader is
// one the application never reads.
namespace TableReaders {

// Reads the rows as the records do, under RecordRows::RowsAlone: only their own
// values, nothing they refer to. Throws AppError, naming the column, at a row
// it cannot read.
using Read = std::function<void(const QList<QVariantMap>& rows)>;

void set(const QString& table, Read read);
// The reader of the table; empty when it has none.
Read of(const QString& table);
// The tables that have one.
QStringList tables();

} // namespace TableReaders
