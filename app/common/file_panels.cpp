#include "common/file_panels.h"

#include "common/storage.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QVariantMap group(const QStringList& extensions)
{
    QVariantMap map;
    map.insert(u"extensions"_s, extensions);
    return map;
}

} // namespace

QString FilePanels::documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QCoro::Task<QString> FilePanels::startFolder()
{
    Storage storage;
    const std::optional<QString> last = co_await storage.readString(StorageKey::LAST_FOLDER);
    if (last && !last->isEmpty() && QFileInfo(*last).isDir())
        co_return *last;
    co_return documentsFolder();
}

QCoro::Task<> FilePanels::remember(QString chosenFile)
{
    const QString folder = QFileInfo(chosenFile).absolutePath();
    if (chosenFile.isEmpty() || !QFileInfo(folder).isDir())
        co_return;
    Storage storage;
    co_await storage.writeString(StorageKey::LAST_FOLDER, folder);
}

QStringList FilePanels::extensions(Kind kind)
{
    switch (kind) {
    case Kind::Backup:
        return {u"backup"_s};
    case Kind::Image:
        return {u"jpg"_s, u"jpeg"_s, u"png"_s, u"gif"_s, u"bmp"_s, u"webp"_s};
    case Kind::Pdf:
        return {u"pdf"_s};
    }
    return {};
}

QVariantList FilePanels::filters(Kind kind, bool withAllFiles)
{
    QVariantList out{group(extensions(kind))};
    if (withAllFiles)
        out.append(group({u"*"_s}));
    return out;
}
