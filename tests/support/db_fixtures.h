#pragma once

#include <QString>

// Writes a database file as an installation of an older schema version left
// it: the base schema and default rows, then the version lists up to that
// version, and that user version. Built from the lists themselves, never from
// stored binaries.
//
// Files of version 11 and later also hold the São Paulo group, as every such
// installation does (it was seeded when they were created or upgraded);
// `withSaoPaulo` overrides that, for a file that somehow lacks it.
void makeDatabaseAtVersion(const QString& path, int version);
void makeDatabaseAtVersion(const QString& path, int version, bool withSaoPaulo);
