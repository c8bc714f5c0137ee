#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class Database;

// The seed of the São Paulo interpretation group (group 4, its seven crop
// tables and their phosphorus and potassium tables), run after a creation and
// after an upgrade from version 10 or lower, on the connection being opened
// and inside its transaction. Nothing is caught: a failure fails the open.
//
// The seed never overwrites or removes a row of the user's: a row found by the
// seed's own uuid (or, in the tables without uuid, one identical to the seed
// row) is the seed's and is written in place; where a seed id is held by any
// other row, the seed row goes under a free id and the seed's references to it
// follow.
namespace ObjetcMigration1 {

// One table's seed rows: the column list and, per row, the values in that order.
struct SeedList {
    QString table;
    QStringList columns;
    QList<QVariantList> rows;
};

// The five lists in the order they are written: crop tables, nutrient tables,
// ranges, classes, cells (7, 14, 14, 70 and 70 rows).
const QList<SeedList>& seedLists();

// The group row as the group record writes it: id 4, not a default group, no
// key or code, both timestamps the current local time.
QVariantMap grupoSaoPauloMap();

// The id of the São Paulo group: the stored one (left untouched) when a group
// with its uuid exists, otherwise the id of the row inserted now.
qint64 criarTabelaGrupoTabelaInterpretacao(Database& db);

void initialize(Database& db);

inline constexpr const char* kGrupoSaoPauloUuid = "c3fa14a2-2ca2-4b78-ac43-62eae7835fd6";

} // namespace ObjetcMigration1
