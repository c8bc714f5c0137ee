#include "common/share_app.h"

#include "common/logging.h"
#include "common/platform.h"
#include "common/platform_channels.h"

using namespace Qt::StringLiterals;

QCoro::Task<> ShareApp::shareFile(QString path, QString text, std::optional<QRectF> sharePositionOrigin)
{
    QVariantMap args;
    args.insert(u"path"_s, path);
    args.insert(u"text"_s, text);
    if (sharePositionOrigin) {
        QVariantMap origin;
        origin.insert(u"x"_s, sharePositionOrigin->x());
        origin.insert(u"y"_s, sharePositionOrigin->y());
        origin.insert(u"width"_s, sharePositionOrigin->width());
        origin.insert(u"height"_s, sharePositionOrigin->height());
        args.insert(u"origin"_s, origin);
    }
    const QVariant status = co_await Platform::invoke(PlatformChannels::kShare, u"shareFile"_s, args);
    if (status.toString() == u"dismissed"_s)
        qCInfo(lcApp).noquote() << u"Did you not like the pictures?"_s;
}
