#pragma once

#include <QVariantMap>

// The column maps of a written record and of the one read back agree in
// every column but the change time, which each write sets anew. Numbers
// compare as doubles, since SQLite may hand an integral REAL back as an int.
void expectSameColumns(QVariantMap written, QVariantMap readBack, const char* label);
