#pragma once

#include <QtGlobal>

// One stored record of each kind, in the database open now, id 9001 where the
// test chooses it: owner <- property <- field (with an outline of three points)
// <- analysis (with its requester) <- a liming, a gypsum, a simplified, a
// complete and a pasture fertilization; a sprayer calibration with a
// collection and its readings, a seeder with its gears, a tray and a total
// lime-spreader calibration; and one new row of each catalog, referred to by
// none of them.
namespace RecordsOfEachKind {

constexpr qint64 kId = 9001;

void plant();

} // namespace RecordsOfEachKind
