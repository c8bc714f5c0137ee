#include "farm/map_tile_source.h"

#include "common/api.h"
#include "common/app_settings.h"
#include "common/logging.h"
#include "common/redirect_guard.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {
// A tile is a few tens of KiB; anything far larger is not a tile.
constexpr qint64 kMaxTileBytes = 2 * 1024 * 1024;
constexpr qint64 kDiskCacheBytes = 100 * 1024 * 1024;
} // namespace

MapTileSource::MapTileSource(QString urlTemplate, QString cacheFolder, QObject* parent)
    : QObject(parent), m_template(urlTemplate.trimmed()), m_images(512)
{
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
    if (!url.isValid() || !Api::transportAllowed(url)) {
        m_failed.insert(tile.key());
        emit tileChanged();
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         fromCacheOnly ? QNetworkRequest::AlwaysCache : QNetworkRequest::PreferNetwork);
    request.setTransferTimeout(15000);
    RedirectGuard::prepare(request);
    m_active.insert(tile.key());
    QNetworkReply* reply = m_network->get(request);
    auto* guard = new RedirectGuard(reply, &Api::transportAllowed);
    guard->setParent(reply);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxTileBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, tile, fromCacheOnly] { finished(reply, tile, fromCacheOnly); });
}

void MapTileSource::finished(QNetworkReply* reply, Tile tile, bool fromCacheOnly)
{
    reply->deleteLater();
    const QString key = tile.key();
    m_active.remove(key);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QImage picture;
    if (reply->error() == QNetworkReply::NoError && (status == 0 || (status >= 200 && status < 300)))
        picture.loadFromData(reply->read(kMaxTileBytes));
    if (!picture.isNull()) {
        m_images.insert(key, new QImage(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    } else if (!fromCacheOnly && m_network->cache()
               && reply->error() != QNetworkReply::OperationCanceledError) {
        // The server could not be reached or refused: a copy kept from an
        // earlier visit still beats the grid.
        start(tile, true);
        pump();
        return;
    } else {
        if (!fromCacheOnly)
            qCInfo(lcHttp).noquote() << u"tile %1: %2"_s.arg(key, reply->errorString());
        m_failed.insert(key);
    }
    emit tileChanged();
    pump();
}
