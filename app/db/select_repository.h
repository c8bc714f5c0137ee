#pragma once

#include "db/picker_list.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Arguments of the record pickers. `idSelected` marks the current choice;
// `isList` false drops the radio marks (the side menu's catalog lists).
struct SelectRecordArgs {
    std::optional<qint64> idSelected;
    bool isList = true;
};

// The lists of every picker of the system: each call reads its records anew
// (so a record added meanwhile is listed), filters and orders them, and gives
// each row its texts in the interface language. Texts are ordered by their
// UTF-16 code units, without locale collation. The lists open with pickOne /
// pickMany (db/ui/select_picker.h).
//
// The lists of records live with their feature, each feature's in its own
// file of this namespace: farm/select_repository_farm.h,
// catalogs/select_repository_catalogs.h, liming/select_repository_liming.h,
// calibration/select_repository_calibration.h. Here: the lists of plain values.
//
// The repositories log their failures and answer an empty list, which the
// picker shows as "none registered".
namespace SelectRepository {

using RecordArgs = SelectRecordArgs;

PickerList<QString> selectString(const QStringList& texts, const QString& title);
PickerList<double> selectDoubleList(const QList<double>& values, std::optional<double> selected,
                                    const QString& title);
PickerList<int> selectIntList(const QList<int>& values, std::optional<int> selected, const QString& title);

// A real as the picker's row id: the shortest text that reads back as the
// same number, always with a point ("6.0", "5.5", "6.25").
QString realId(double value);

} // namespace SelectRepository
