#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

class AppLocalizations;

// Rows that a list read left out because a value in them could not be read
// (binary data where text belongs, a date that is no date: a damaged row, or
// one written by another program). The read hands them back with its list
// (RecordList); nothing is kept here between reads.
namespace UnreadableRows {

// Logs ("app.db") why the row was left out.
void leftOut(const QVariantMap& row, const QString& why);

// The line a list or picker shows for `count` records left out ("Records
// that could not be read and were left out: 2"); none for none.
std::optional<QString> notice(const AppLocalizations& texts, int count);

} // namespace UnreadableRows
