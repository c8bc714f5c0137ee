#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include "common/http_exchange.h"

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

// Map tiles from a URL template ("{z}", "{x}" and "{y}" replaced), through a
// disk cache that keeps them between runs, honouring the server's cache
// headers; offline, a stale cached tile is still used. Only the tiles a view
// asks for are fetched (no prefetching), a few at a time, each at most once
// per source; a tile that fails stays missing and the view draws its grid
// there. Requests name the application and its version and follow the rules
// of every web client (HttpExchange: redirects within the server's origin, a
// cap on the body, deadlines). Pictures are measured before they are decoded
// (ImageGuard: a tile past kMaxTilePixels fails) and decoded off the UI thread;
// the decoded tiles kept in memory are bounded by their bytes.
class MapTileSource : public QObject {
    Q_OBJECT
public:
    struct Tile {
        int z = 0;
        int x = 0;
        int y = 0;
        QString key() const { return QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y); }
    };

    static constexpr int kMaxActive = 4;
    // Decoded tiles kept in memory, in KiB (a 256-pixel tile is 256 KiB).
    static constexpr int kMemoryKiB = 96 * 1024;

    // Limits of one tile's request (tests shorten them).
    static HttpLimits limits();
    static void setLimits(const HttpLimits& limits);

    // An empty template gives a source with no tiles (the grid only).
    MapTileSource(QString urlTemplate, QString cacheFolder, QObject* parent = nullptr);
    ~MapTileSource() override;

    // The template and the cache folder of the settings.
    static MapTileSource* fromSettings(QObject* parent);
    static QString defaultCacheFolder();
    static QByteArray userAgent();

    bool enabled() const { return !m_template.isEmpty(); }
    QUrl urlOf(const Tile& tile) const;

    // The tiles a view shows now, nearest first: the missing ones are queued
    // in place of whatever was still waiting.
    void want(const QList<Tile>& tiles);
    // The picture of a tile that arrived; null otherwise.
    QImage image(const Tile& tile) const;
    bool failed(const Tile& tile) const { return m_failed.contains(tile.key()); }

signals:
    // A tile arrived or failed: time to paint again.
    void tileChanged();

private:
    void pump();
    void start(const Tile& tile, bool fromCacheOnly);
    void arrived(const HttpExchange::Outcome& outcome, const Tile& tile, bool fromCacheOnly);
    QCoro::Task<> decode(QByteArray bytes, Tile tile);
    void fail(const Tile& tile, const QString& why);

    QString m_template;
    QNetworkAccessManager* m_network = nullptr;
    QCache<QString, QImage> m_images;
    QSet<QString> m_failed;
    QSet<QString> m_active;
    QList<Tile> m_waiting;
};
