/*
 * Turns optional ids, names, numbers and timestamps into the texts that picker rows show, an
 * absent value giving the empty text.
 */
#include "db/picker_rows.h"

#include "common/double_format.h"

using namespace Qt::StringLiterals;

namespace PickerRows {

QString idText(const std::optional<qint64>& id) { return id ? QString::number(*id) : QString(); }

// Unlike idText, an absent id yields no value at all, so the picker marks no row as the current
// choice.
std::optional<QString> selectedId(const std::optional<qint64>& id)
{
    return id ? std::optional<QString>(QString::number(*id)) : std::nullopt;
}

QString nameOrDash(const QString& nome) { return nome.isEmpty() ? u"-"_s : nome; }

QString twoDecimals(const std::optional<double>& value)
{
    return value ? DoubleFormat::toFormatWithTwoDecimals(*value) : QString();
}

QString threeDecimals(const std::optional<double>& value)
{
    return value ? DoubleFormat::toFormatWithThreeDecimals(*value) : QString();
}

// The zzz field keeps milliseconds, so two records created within the same second still sort
// apart.
QString timestampKey(const QDateTime& value)
{
    return value.isValid() ? value.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s) : QString();
}

} // namespace PickerRows
