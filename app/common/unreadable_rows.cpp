#include "common/unreadable_rows.h"

#include "common/double_format.h"
#include "common/logging.h"
#include "l10n/localizations.h"

#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace UnreadableRows {

namespace {

// The rows left out since the last take, by their columns and id: a row is
// read again by the next list (or by a list and the records referring to it)
// and still counts once. The database is used from the UI thread only; one
// set per thread keeps a stray worker apart all the same.
QSet<QString>& rows()
{
    static thread_local QSet<QString> value;
    return value;
}

} // namespace

void leftOut(const QVariantMap& row, const QString& why)
{
    const QString id = row.value(u"id"_s).toString();
    qCWarning(lcDb).noquote() << u"A row that cannot be read is left out of a list (id %1): %2"_s.arg(
        id.isEmpty() ? u"-"_s : id, why);
    rows().insert(row.keys().join(u',') + u'#' + (id.isEmpty() ? QString::number(rows().size()) : id));
}

int take()
{
    const int count = int(rows().size());
    rows().clear();
    return count;
}

std::optional<QString> takeNotice(const AppLocalizations& texts)
{
    const int count = take();
    if (count == 0)
        return std::nullopt;
    return texts.registrosNaoLidos(DoubleFormat::toFormatWithZeroDecimal(double(count)));
}

} // namespace UnreadableRows
