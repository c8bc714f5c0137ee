/*
 * Sends the PDF path and job name to the host's printing channel; any answer other than the text
 * "done" reads as not printed.
 */
#include "common/printing_app.h"

#include "common/platform.h"
#include "common/platform_channels.h"

using namespace Qt::StringLiterals;

QCoro::Task<bool> PrintingApp::printPdf(QString path, QString name)
{
    QVariantMap args;
    args.insert(u"path"_s, path);
    args.insert(u"name"_s, name);
    const QVariant status = co_await Platform::invoke(PlatformChannels::kPrinting, u"printPdf"_s, args);
    co_return status.toString() == u"done"_s;
}
