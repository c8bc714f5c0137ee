#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <qcoro/qcorotask.h>

#include <optional>

// Keys of the preferences store. A value is stored under the member's own name.
enum class StorageKey { SESSAO_USUARIO, LOCALE, LAST_REVIEW, MAP_MARKER_SCALE, MAP_MARKER_SCALE_BY_PAGE, LAST_FOLDER };

QString storageKeyName(StorageKey key);

// Small values kept between runs, over the platform's preferences store.
// Dates and maps are kept as ISO-8601 and JSON texts. Nothing here throws:
// a failure is logged and answered with false or an absent value.
class Storage {
public:
    QCoro::Task<bool> writeString(StorageKey key, QString value);
    QCoro::Task<bool> writeDate(StorageKey key, QDateTime value);
    QCoro::Task<bool> writeMap(StorageKey key, QVariantMap value);
    QCoro::Task<std::optional<QString>> readString(StorageKey key);
    QCoro::Task<std::optional<QVariantMap>> readMap(StorageKey key);
    QCoro::Task<std::optional<QDateTime>> readDate(StorageKey key);
    QCoro::Task<bool> remove(StorageKey key);
};
