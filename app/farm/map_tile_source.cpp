/*
 * Fetches map tiles from a URL template over HTTP and keeps decoded images in a memory cache, with
 * an optional disk cache underneath. want queues only the tiles not yet loaded, failed or in
 * flight. pump starts requests while fewer than kMaxActive are running. arrived either decodes the
 * body on a worker, retries the tile from the disk cache, or marks it failed. A tile leaves
 * m_active only when it is stored or failed, so kMaxActive also bounds decoding.
 */
#include "farm/map_tile_source.h"

#include "common/api.h"
#include "common/app_settings.h"
#include "common/async.h"
#include "common/image_guard.h"
#include "common/logging.h"
#include "common/worker.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkRequest>
#include <QPointer>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kDiskCacheBytes = 100 * 1024 * 1024;

// A function-local static: limits and setLimits share one instance, and start reads it for each
// request, so a change applies to the requests started after it.
HttpLimits& currentLimits()
{
    // A tile is a few tens of KiB; anything far larger is not a tile.
    static HttpLimits limits = HttpLimits::of(std::chrono::seconds(15), std::chrono::seconds(30), 2 * 1024 * 1024);
    return limits;
}

} // namespace

HttpLimits MapTileSource::limits() { return currentLimits(); }

void MapTileSource::setLimits(const HttpLimits& limits) { currentLimits() = limits; }

MapTileSource::MapTileSource(QString urlTemplate, QString cacheFolder, QObject* parent)
    : QObject(parent), m_template(urlTemplate.trimmed()), m_images(kMemoryKiB)
{
    // When enabled() is false, no network manager is created. want then returns at once, so start
    // never runs without m_network.
    if (!enabled())
        return;
    m_network = new QNetworkAccessManager(this);
    if (!cacheFolder.isEmpty()) {
        QDir().mkpath(cacheFolder);
        auto* cache = new QNetworkDiskCache(m_network);
        cache->setCacheDirectory(cacheFolder);
        cache->setMaximumCacheSize(kDiskCacheBytes);
        m_network->setCache(cache);
    }
}

MapTileSource::~MapTileSource() = default;

MapTileSource* MapTileSource::fromSettings(QObject* parent)
{
    return new MapTileSource(AppSettings::mapTileUrlTemplate(), defaultCacheFolder(), parent);
}

QString MapTileSource::defaultCacheFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Empty when the platform gives no cache location; the constructor then sets up no disk cache.
    return base.isEmpty() ? QString() : base + u"/map-tiles"_s;
}

QByteArray MapTileSource::userAgent() { return QByteArrayLiteral("Glebora/" GLEBORA_VERSION); }

QUrl MapTileSource::urlOf(const Tile& tile) const
{
    QString text = m_template;
    text.replace(u"{z}"_s, QString::number(tile.z));
    text.replace(u"{x}"_s, QString::number(tile.x));
    text.replace(u"{y}"_s, QString::number(tile.y));
    return QUrl(text);
}

void MapTileSource::want(const QList<Tile>& tiles)
{
    if (!enabled())
        return;
    // Queued tiles from an earlier want that never started are dropped, while requests already in
    // flight continue. A failed tile is never queued again.
    m_waiting.clear();
    for (const Tile& t : tiles) {
        const QString key = t.key();
        if (!m_images.contains(key) && !m_failed.contains(key) && !m_active.contains(key))
            m_waiting.append(t);
    }
    pump();
}

QImage MapTileSource::image(const Tile& tile) const
{
    const QImage* found = m_images.object(tile.key());
    return found ? *found : QImage();
}

void MapTileSource::pump()
{
    while (m_active.size() < kMaxActive && !m_waiting.isEmpty())
        start(m_waiting.takeFirst(), false);
}

void MapTileSource::start(const Tile& tile, bool fromCacheOnly)
{
    const QUrl url = urlOf(tile);
    // An invalid URL, or one that Api refuses, fails the tile at once without sending a request.
    if (!url.isValid() || !Api::transportAllowed(url)) {
        m_failed.insert(tile.key());
        emit tileChanged();
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         fromCacheOnly ? QNetworkRequest::AlwaysCache : QNetworkRequest::PreferNetwork);
    m_active.insert(tile.key());
    auto* exchange = new HttpExchange(m_network, this);
    // The lambda captures tile and fromCacheOnly by value, because arrived needs them after this
    // call has returned.
    connect(exchange, &HttpExchange::finished, this, [this, exchange, tile, fromCacheOnly] {
        exchange->deleteLater();
        arrived(exchange->outcome(), tile, fromCacheOnly);
    });
    exchange->start(request, "GET", std::nullopt, currentLimits());
}

void MapTileSource::arrived(const HttpExchange::Outcome& outcome, const Tile& tile, bool fromCacheOnly)
{
    if (outcome.ok()) {
        // Still counted as active while it is decoded, so a flood of tiles
        // never decodes more than a few at a time.
        Async::start(decode(outcome.body, tile));
        return;
    }
    // A failed network attempt is retried once from the disk cache, unless it was cancelled or
    // there is no cache. A failed cache-only attempt goes straight to fail.
    if (!fromCacheOnly && m_network->cache() && outcome.failure != HttpExchange::Failure::cancelled) {
        // The server could not be reached or refused: a copy kept from an
        // earlier visit still beats the grid.
        m_active.remove(tile.key());
        start(tile, true);
        pump();
        return;
    }
    fail(tile, outcome.completed() ? u"HTTP %1"_s.arg(outcome.status) : outcome.description);
}

QCoro::Task<> MapTileSource::decode(QByteArray bytes, Tile tile)
{
    // The source may be destroyed while the worker runs; the QPointer lets the coroutine return
    // without touching it.
    QPointer<MapTileSource> self(this);
    std::function<ImageGuard::Picture()> work = [bytes = std::move(bytes)] {
        ImageGuard::Picture picture = ImageGuard::readBytes(bytes, ImageGuard::kMaxTilePixels);
        if (!picture.image.isNull())
            picture.image = picture.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return picture;
    };
    const ImageGuard::Picture picture = co_await Worker::run<ImageGuard::Picture>(std::move(work));
    if (!self)
        co_return;
    if (picture.image.isNull()) {
        fail(tile, picture.problem == ImageGuard::Problem::tooLarge
                       ? u"imagem grande demais (%1 × %2)"_s.arg(picture.size.width()).arg(picture.size.height())
                       : u"não é uma imagem"_s);
        co_return;
    }
    const QString key = tile.key();
    m_active.remove(key);
    // The cost is in KiB and at least 1. For example, a 256×256 ARGB32 image is 262144 bytes, a
    // cost of 256 against the kMemoryKiB budget.
    const int cost = std::max<qsizetype>(1, picture.image.sizeInBytes() / 1024);
    // The QCache takes ownership and may evict other tiles, so image() copies the image out rather
    // than keeping the pointer.
    m_images.insert(key, new QImage(picture.image), cost);
    emit tileChanged();
    pump();
}

void MapTileSource::fail(const Tile& tile, const QString& why)
{
    const QString key = tile.key();
    m_active.remove(key);
    qCInfo(lcHttp).noquote() << u"tile %1: %2"_s.arg(key, why);
    m_failed.insert(key);
    emit tileChanged();
    pump();
}
