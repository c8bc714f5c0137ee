/*
 * Logs rows left out of a list read and builds the count notice shown for them; the two calls are
 * independent of each other and keep no state.
 */
#include "common/unreadable_rows.h"

#include "common/double_format.h"
#include "common/logging.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

namespace UnreadableRows {

void leftOut(const QVariantMap& row, const QString& why)
{
    // A row without an id, or with an empty one, is logged with "-" in its place.
    const QString id = row.value(u"id"_s).toString();
    qCWarning(lcDb).noquote() << u"A row that cannot be read is left out of a list (id %1): %2"_s.arg(
        id.isEmpty() ? u"-"_s : id, why);
}

std::optional<QString> notice(const AppLocalizations& texts, int count)
{
    // Zero or a negative count gives no notice at all.
    if (count <= 0)
        return std::nullopt;
    return texts.registrosNaoLidos(DoubleFormat::toFormatWithZeroDecimal(double(count)));
}

} // namespace UnreadableRows
