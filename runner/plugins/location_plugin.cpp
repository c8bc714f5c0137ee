#include "location_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"

#include <QGeoPositionInfoSource>
#include <QVariantMap>

void LocationPlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    installHandler(registrar, channels::kLocation, [](const engine::MethodCall& call, engine::MethodResult result) {
        if (call.method == QLatin1String("isAvailable"))
            return result.success(!QGeoPositionInfoSource::availableSources().isEmpty());
        if (call.method != QLatin1String("getCurrentPosition"))
            return result.notImplemented();
        QGeoPositionInfoSource* source = QGeoPositionInfoSource::createDefaultSource(nullptr);
        if (!source)
            return result.error(QStringLiteral("no-source"), QStringLiteral("No position source on this machine."));
        QObject::connect(source, &QGeoPositionInfoSource::positionUpdated, source, [source, result](const QGeoPositionInfo& info) {
            const QGeoCoordinate c = info.coordinate();
            result.success(QVariantMap{{QStringLiteral("latitude"), c.latitude()}, {QStringLiteral("longitude"), c.longitude()}});
            source->deleteLater();
        });
        QObject::connect(source, &QGeoPositionInfoSource::errorOccurred, source, [source, result](QGeoPositionInfoSource::Error) {
            result.error(QStringLiteral("unavailable"), QStringLiteral("The position could not be read."));
            source->deleteLater();
        });
        source->requestUpdate(15000);
    });
}
