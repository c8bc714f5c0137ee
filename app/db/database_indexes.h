#pragma once

#include <QList>
#include <QString>

class Database;

// The indexes of the columns that lists and lookups read by (a field's
// analyses, an analysis' limings, a perimeter's points, a calibration's
// collections...): without them each such read scans its whole table.
// They are made at every open, after the schema is brought to its version,
// with IF NOT EXISTS, so the schema version stays what other installations
// read and a backup is still a file they open.
namespace DatabaseIndexes {

struct Index {
    QString table;
    QString column;
    // "idx_<table>_<column>".
    QString name() const;
};

const QList<Index>& all();

// The ones the file lacks, found with one read (all of them when the
// schema cannot be read).
QList<Index> missing(Database& db);

// Creates the missing ones in one transaction. An index that cannot be made
// (a table an old file lacks) is logged and left out: the lists still work,
// only slower.
void ensure(Database& db);

} // namespace DatabaseIndexes
