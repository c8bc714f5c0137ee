/*
 * Builds the host's shareFile request from the path, text, optional anchor, file filters and start
 * folder, then waits for the panel to close. A successful save that answers a path is remembered
 * through FilePanels, so the next panel starts there.
 */
#include "common/share_app.h"

#include "common/file_panels.h"
#include "common/logging.h"
#include "common/platform.h"
#include "common/platform_channels.h"

#include <QFileInfo>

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
        // Only a given anchor is sent, as a map of its four numbers.
        args.insert(u"origin"_s, origin);
    }
    // The save panel opens where the last panel left off, with the file's own kind first.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Backup extensions are tested first; a suffix in neither list sends no filters.
    if (FilePanels::extensions(FilePanels::Kind::Backup).contains(suffix))
        args.insert(u"filters"_s, FilePanels::filters(FilePanels::Kind::Backup, true));
    else if (FilePanels::extensions(FilePanels::Kind::Pdf).contains(suffix))
        args.insert(u"filters"_s, FilePanels::filters(FilePanels::Kind::Pdf, true));
    const QString startFolder = co_await FilePanels::startFolder();
    args.insert(u"initialDirectory"_s, startFolder);
    const QVariant answer = co_await Platform::invoke(PlatformChannels::kShare, u"shareFile"_s, args);
    // The desktop's side answers {status, path}; a plain status is read too.
    const QVariantMap outcome = answer.toMap();
    const QString status = outcome.isEmpty() ? answer.toString() : outcome.value(u"status"_s).toString();
    // A dismissal is only logged.
    if (status == u"dismissed"_s)
        qCInfo(lcApp).noquote() << u"Did you not like the pictures?"_s;
    const QString savedAs = outcome.value(u"path"_s).toString();
    // Nothing is remembered when the panel was dismissed or answered without a path.
    if (status == u"success"_s && !savedAs.isEmpty())
        co_await FilePanels::remember(savedAs);
}
