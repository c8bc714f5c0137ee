#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

class AppLocalizations;

// Rows that a list read left out because a value in them could not be read
// (binary data where text belongs, a date that is no date: a damaged row, or
// one written by another program). The reads count them here, each row once
// however often it is met, and the list a page shows takes the count to say
// how many records it could not show.
namespace UnreadableRows {

// Counts the row and logs ("app.db") why it was left out.
void leftOut(const QVariantMap& row, const QString& why);

// How many different rows were left out since the last call; the count
// starts again from none.
int take();

// The same count as the line a list or picker shows ("Records that could not
// be read and were left out: 2"); none when no row was left out.
std::optional<QString> takeNotice(const AppLocalizations& texts);

} // namespace UnreadableRows
