/*
 * Picks, stores, checks and removes one logo picture kept in the platform's application support
 * folder. gallery asks the platform's file selector for a picture; saving, reading, checking and
 * deleting all start from logoPath, which asks the path provider for that folder. saveFile copies
 * the picked file there, re-encoding it as PNG scaled to fit `within` when its header tells no
 * size or too large a one. Failures surface as AppError.
 */
#include "common/image_picker_app.h"

#include "common/app_error.h"
#include "common/file_panels.h"
#include "common/image_guard.h"
#include "common/picture_file.h"
#include "common/platform.h"
#include "common/platform_channels.h"
#include "common/worker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QString>> ImagePickerApp::gallery()
{
    QVariantMap args;
    args.insert(u"acceptedTypeGroups"_s, FilePanels::filters(FilePanels::Kind::Image, true));
    const QString startFolder = co_await FilePanels::startFolder();
    args.insert(u"initialDirectory"_s, startFolder);
    const QVariant answer = co_await Platform::invoke(PlatformChannels::kFileSelector, u"openFile"_s, args);
    // An answer that is not a non-empty string means nothing was picked.
    const QString path = answer.toString();
    if (path.isEmpty())
        co_return std::nullopt;
    co_await FilePanels::remember(path);
    co_return path;
}

QCoro::Task<QString> ImagePickerApp::logoPath()
{
    const QString folder =
        (co_await Platform::invoke(PlatformChannels::kPathProvider, u"getApplicationSupportDirectory"_s)).toString();
    // An empty folder would put the logo relative to the working directory.
    if (folder.isEmpty())
        throw AppError(u"The platform reported no application folder."_s);
    co_return QDir(folder).filePath(QString::fromLatin1(kLogoFileName));
}

QCoro::Task<> ImagePickerApp::saveFile(QString path, QSize within)
{
    const QString target = co_await logoPath();
    // Captures by value, so the work needs nothing from this coroutine's frame while Worker::run
    // carries it out.
    std::function<bool()> work = [path, target, within] {
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly))
            throw AppError(u"Cannot read %1: %2"_s.arg(path, source.errorString()));
        if (within.isValid()) {
            const ImageGuard::Picture header = ImageGuard::probe(&source);
            if (header.problem != ImageGuard::Problem::none)
                throw AppError(u"Not a picture that can be used: %1"_s.arg(path));
            // probe consumed the header from the device; the reads below need it from the start.
            source.seek(0);
            // With `within` 512x512, a 400x300 header fits and the bytes are copied unchanged; a
            // 4000x3000 header, or none, is decoded to 512x384 and written as PNG.
            const bool fits = header.size.isValid() && header.size.width() <= within.width() &&
                              header.size.height() <= within.height();
            if (!fits) {
                const ImageGuard::Picture picture = ImageGuard::readWithin(&source, within);
                if (picture.image.isNull())
                    throw AppError(u"Not a picture that can be used: %1"_s.arg(path));
                PictureFile::write(target, PictureFile::png(picture.image));
                return true;
            }
        }
        // An invalid `within` skips the size check and copies the file as it is.
        const QByteArray bytes = source.readAll();
        if (source.error() != QFileDevice::NoError)
            throw AppError(u"Cannot read %1: %2"_s.arg(path, source.errorString()));
        PictureFile::write(target, bytes);
        return true;
    };
    co_await Worker::run<bool>(std::move(work));
}

QCoro::Task<std::optional<QString>> ImagePickerApp::readFile()
{
    const QString path = co_await logoPath();
    if (!QFileInfo(path).isFile())
        co_return std::nullopt;
    co_return path;
}

QCoro::Task<bool> ImagePickerApp::exist()
{
    const QString path = co_await logoPath();
    co_return QFileInfo(path).isFile();
}

QCoro::Task<> ImagePickerApp::deleteFile()
{
    const QString path = co_await logoPath();
    // A missing logo counts as deleted; only an existing file that cannot be removed throws.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw AppError(u"Cannot remove %1"_s.arg(path));
}
