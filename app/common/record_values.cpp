/*
 * Converts between column maps and typed values. The readers share absent and the two type tests,
 * accept the integer and real QVariant types where they fit and throw through wrongKind otherwise;
 * the writers produce the QVariants bound back, an absent value becoming QVariant().
 */
#include "common/record_values.h"

#include "common/app_error.h"
#include "common/iso_date.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace RecordValues {

namespace {

// Both a missing key (an invalid QVariant) and SQL NULL count as absent.
bool absent(const QVariant& v) { return !v.isValid() || v.isNull(); }

[[noreturn]] void wrongKind(const QString& column, const QVariant& v)
{
    throw AppError(u"Valor inválido na coluna "_s + column + u": "_s + v.toString());
}

bool isIntegerType(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return true;
    default:
        return false;
    }
}

bool isRealType(const QVariant& v)
{
    return v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float;
}

} // namespace

std::optional<qint64> readInt(const QVariantMap& row, const QString& column)
{
    const QVariant v = row.value(column);
    if (absent(v))
        return std::nullopt;
    if (isIntegerType(v))
        return v.toLongLong();
    if (isRealType(v)) {
        const double d = v.toDouble();
        // A whole number that travelled as a real (JSON) is still a whole number.
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15)
            return static_cast<qint64>(d);
    }
    wrongKind(column, v);
}

std::optional<double> readReal(const QVariantMap& row, const QString& column)
{
    const QVariant v = row.value(column);
    if (absent(v))
        return std::nullopt;
    if (isIntegerType(v) || isRealType(v))
        return v.toDouble();
    wrongKind(column, v);
}

QString readText(const QVariantMap& row, const QString& column)
{
    const QVariant v = row.value(column);
    if (absent(v))
        return QString();
    if (v.metaType().id() == QMetaType::QString)
        return v.toString();
    // Numbers are accepted as their text: 42 reads as "42".
    if (isIntegerType(v) || isRealType(v))
        return v.toString();
    wrongKind(column, v);
}

QString readTextOrEmpty(const QVariantMap& row, const QString& column)
{
    const QString s = readText(row, column);
    // readText's null for an absent value becomes an empty, non-null text.
    return s.isNull() ? u""_s : s;
}

bool readFlag(const QVariantMap& row, const QString& column)
{
    const QVariant v = row.value(column);
    // Anything but an integer 1 is false, without throwing: 2, 1.0 or the text "1" all read as
    // false.
    return !absent(v) && isIntegerType(v) && v.toLongLong() == 1;
}

QDateTime readDate(const QVariantMap& row, const QString& column)
{
    const QVariant v = row.value(column);
    if (absent(v))
        return {};
    if (v.metaType().id() != QMetaType::QString)
        wrongKind(column, v);
    const QDateTime d = IsoDate::parse(v.toString());
    if (!d.isValid())
        throw AppError(u"Data inválida na coluna "_s + column + u": "_s + v.toString());
    return d;
}

void checkDate(const QVariantMap& row, const QString& column)
{
    const QVariant v = row.value(column);
    if (absent(v))
        return;
    if (v.metaType().id() != QMetaType::QString)
        wrongKind(column, v);
    if (!IsoDate::isValidText(v.toString()))
        throw AppError(u"Data inválida na coluna "_s + column + u": "_s + v.toString());
}

QDateTime readDateOrNone(const QVariantMap& row, const QString& column)
{
    const QString text = readText(row, column);
    // Numbers become text and are parsed too; a value of any other kind still throws in readText.
    return text.isNull() ? QDateTime() : IsoDate::parse(text);
}

QVariant intValue(const std::optional<qint64>& value) { return value ? QVariant(*value) : QVariant(); }

QVariant realValue(const std::optional<double>& value) { return value ? QVariant(*value) : QVariant(); }

QVariant textValue(const QString& value) { return value.isNull() ? QVariant() : QVariant(value); }

// Stored as qint64 so readFlag, which requires an integer type, reads it back.
QVariant flagValue(bool value) { return QVariant(qint64(value ? 1 : 0)); }

QVariant dateOrNow(const QDateTime& value)
{
    // An invalid date is replaced by the current moment rather than stored as NULL.
    return value.isValid() ? QVariant(IsoDate::toLocalText(value)) : QVariant(IsoDate::nowLocalText());
}

QVariant now() { return QVariant(IsoDate::nowLocalText()); }

} // namespace RecordValues
