#pragma once

#include <QStringList>

// Version 1 of the schema: what every file has, run only when a file is created.
namespace FactoryDB {
// The nine CREATE TABLE statements of the base schema.
const QStringList& createTables();
// The six default rows.
const QStringList& defaultValues();
} // namespace FactoryDB
