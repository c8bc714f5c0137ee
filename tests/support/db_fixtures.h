#pragma once

#include <QString>

// Writes a database file as an installation of an older schema version left
// it: the base schema and default rows, then the version lists up to that
// version, and that user version. Built from the lists themselves, never from
// stored binaries.
void makeDatabaseAtVersion(const QString& path, int version);
