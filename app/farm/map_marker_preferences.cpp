/*
 * Reads and writes marker scales through Storage as QCoro coroutines. parseScale turns a stored
 * value into a finite number or nothing, and clampScale pins the result into kMin–kMax. The read
 * methods combine the two, so a missing or unreadable value falls back to a default.
 * savePageScales reads the whole per-page map first and writes it back with only the given kinds
 * replaced.
 */
#include "farm/map_marker_preferences.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

QString mapMarkerTypeKey(MapMarkerType type)
{
    switch (type) {
    case MapMarkerType::primary:
        return u"primary"_s;
    case MapMarkerType::secondary:
        return u"secondary"_s;
    case MapMarkerType::text:
        return u"text"_s;
    case MapMarkerType::done:
        return u"done"_s;
    case MapMarkerType::pending:
        return u"pending"_s;
    }
    // Reached only for a value outside the enumerators; it yields an empty key.
    return {};
}

double MapMarkerPreferences::clampScale(double value) { return std::clamp(value, kMin, kMax); }

std::optional<double> MapMarkerPreferences::parseScale(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    double number = 0;
    bool ok = false;
    const int type = value.typeId();
    // Numeric variants convert directly. Anything else is read as text in the C locale, so the
    // decimal point is '.' whatever the user's locale.
    if (type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong
        || type == QMetaType::UInt || type == QMetaType::ULongLong || type == QMetaType::Float) {
        number = value.toDouble(&ok);
    } else {
        number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
    }
    // A non-finite number counts as missing rather than being clamped to a bound.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

QCoro::Task<double> MapMarkerPreferences::readScale()
{
    const std::optional<QString> text = co_await m_storage.readString(StorageKey::MAP_MARKER_SCALE);
    const std::optional<double> value = text ? parseScale(QVariant(*text)) : std::nullopt;
    co_return value ? clampScale(*value) : kDefault;
}

QCoro::Task<QMap<MapMarkerType, double>> MapMarkerPreferences::readPageScales(double fallback)
{
    const std::optional<QVariantMap> stored = co_await m_storage.readMap(StorageKey::MAP_MARKER_SCALE_BY_PAGE);
    const QVariantMap page = stored ? stored->value(QString::fromLatin1(kPageKey)).toMap() : QVariantMap();
    QMap<MapMarkerType, double> scales;
    for (MapMarkerType type : {MapMarkerType::primary, MapMarkerType::secondary}) {
        const std::optional<double> value = parseScale(page.value(mapMarkerTypeKey(type)));
        // A missing kind takes fallback, which is clamped as well: a fallback of 1.0 gives 0.6.
        scales.insert(type, clampScale(value.value_or(fallback)));
    }
    co_return scales;
}

QCoro::Task<bool> MapMarkerPreferences::savePageScales(QMap<MapMarkerType, double> scales)
{
    // Reading first keeps the other pages and any kinds not in scales. Each given scale is clamped
    // before it is stored.
    const std::optional<QVariantMap> stored = co_await m_storage.readMap(StorageKey::MAP_MARKER_SCALE_BY_PAGE);
    QVariantMap all = stored.value_or(QVariantMap());
    const QString pageKey = QString::fromLatin1(kPageKey);
    QVariantMap page = all.value(pageKey).toMap();
    for (auto it = scales.cbegin(); it != scales.cend(); ++it)
        page.insert(mapMarkerTypeKey(it.key()), clampScale(it.value()));
    all.insert(pageKey, page);
    const bool written = co_await m_storage.writeMap(StorageKey::MAP_MARKER_SCALE_BY_PAGE, all);
    co_return written;
}
