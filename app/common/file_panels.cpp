/*
 * Supplies what open and save panels share. startFolder reads the last folder from Storage and
 * falls back to the documents folder, and remember writes the chosen file's folder back. filters
 * builds the list of {label, extensions} maps a panel takes, with labels from the current
 * localization catalogue.
 */
#include "common/file_panels.h"

#include "common/storage.h"
#include "l10n/localizations.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QVariantMap group(const QString& label, const QStringList& extensions)
{
    QVariantMap map;
    // Before a catalogue is loaded every label is empty, and the map then holds only the
    // extensions.
    if (!label.isEmpty())
        map.insert(u"label"_s, label);
    map.insert(u"extensions"_s, extensions);
    return map;
}

QString label(std::optional<FilePanels::Kind> kind)
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return {};
    if (!kind)
        return texts->arquivoFiltroTodos();
    switch (*kind) {
    case FilePanels::Kind::Backup:
        return texts->arquivoFiltroBackup();
    case FilePanels::Kind::Image:
        return texts->arquivoFiltroImagens();
    case FilePanels::Kind::Pdf:
        return texts->arquivoFiltroPdf();
    }
    return {};
}

} // namespace

QString FilePanels::documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When the documents location is missing or is not a folder, the home folder is used.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QCoro::Task<QString> FilePanels::startFolder()
{
    Storage storage;
    const std::optional<QString> last = co_await storage.readString(StorageKey::LAST_FOLDER);
    // A stored folder that is empty or has since been deleted is ignored, so the panel never opens
    // on a missing path.
    if (last && !last->isEmpty() && QFileInfo(*last).isDir())
        co_return *last;
    co_return documentsFolder();
}

QCoro::Task<> FilePanels::remember(QString chosenFile)
{
    const QString folder = QFileInfo(chosenFile).absolutePath();
    // An empty name, or a folder that no longer exists, leaves the stored folder unchanged.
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
    QVariantList out{group(label(kind), extensions(kind))};
    if (withAllFiles)
        out.append(group(label(std::nullopt), {u"*"_s}));
    return out;
}
