#include "db/table_readers.h"

#include <QHash>

namespace TableReaders {

namespace {

// Filled at start-up, before anything imports; read by the import's worker.
QHash<QString, Read>& readers()
{
    static QHash<QString, Read> value;
    return value;
}

} // namespace

void set(const QString& table, Read read) { readers().insert(table, std::move(read)); }

Read of(const QString& table) { return readers().value(table); }

QStringList tables() { return readers().keys(); }

} // namespace TableReaders
