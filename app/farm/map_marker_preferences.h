#pragma once

#include "common/storage.h"

#include <QMap>
#include <QString>
#include <qcoro/qcorotask.h>

// The kinds of map marker whose size a person can set; the text is the key
// under which a page's sizes are stored.
enum class MapMarkerType { primary, secondary, text, done, pending };

QString mapMarkerTypeKey(MapMarkerType type);

// Marker sizes kept in the preferences: an overall scale (MAP_MARKER_SCALE,
// read only) and, per page, a scale per marker kind
// (MAP_MARKER_SCALE_BY_PAGE, a JSON object keyed by page). Every scale lies in
// 0.25-0.6; anything unreadable counts as missing.
class MapMarkerPreferences {
public:
    static constexpr double kMin = 0.25;
    static constexpr double kMax = 0.6;
    static constexpr double kDefault = 0.4;
    // The key of the perimeter capture page inside MAP_MARKER_SCALE_BY_PAGE.
    static inline const char* const kPageKey = "map_polygon_capture";

    explicit MapMarkerPreferences(Storage storage = Storage()) : m_storage(storage) {}

    QCoro::Task<double> readScale();
    // Primary and secondary, each defaulting to `fallback`.
    QCoro::Task<QMap<MapMarkerType, double>> readPageScales(double fallback);
    // Writes the given kinds back, keeping every other stored key.
    QCoro::Task<bool> savePageScales(QMap<MapMarkerType, double> scales);

    static double clampScale(double value);
    // A number, or a text read as one; nothing for anything else.
    static std::optional<double> parseScale(const QVariant& value);

private:
    Storage m_storage;
};
