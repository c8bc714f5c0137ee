/*
 * Wraps the scanner channel so that every failure ends as false or an empty optional. scanCamera
 * invokes the scan, takes a URI from whichever answer shape arrived, turns it into a local path
 * and checks that a file exists there, logging each failure through logError or a warning.
 */
#include "common/scanner_app.h"

#include "common/app_error.h"
#include "common/logging.h"
#include "common/platform.h"
#include "common/platform_channels.h"

#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

void logError(std::exception_ptr error)
{
    qCWarning(lcApp).noquote() << u"Erro ao extrair dados da imagem\n"_s + describeException(error) + u"\n\n"_s
                                      + stackTraceOf(error);
}

// The file URI (or plain path) the scanner answered, as a local path.
QString toFilePath(const QString& uri)
{
    const QUrl url(uri);
    if (url.isLocalFile())
        return url.toLocalFile();
    // Text with no scheme is taken as a path already.
    if (url.scheme().isEmpty() && !uri.isEmpty())
        return uri;
    throw AppError(u"Not a file URI: "_s + uri);
}

} // namespace

QCoro::Task<bool> ScannerApp::isAvailable()
{
    // Any throw, including a channel nobody answers, means no scanner.
    try {
        const QVariant answer = co_await Platform::invoke(PlatformChannels::kScanner, u"isAvailable"_s);
        co_return answer.toBool();
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<std::optional<QString>> ScannerApp::scanCamera()
{
    QVariant answer;
    try {
        answer = co_await Platform::invoke(PlatformChannels::kScanner, u"scan"_s);
    } catch (...) {
        logError(std::current_exception());
        co_return std::nullopt;
    }
    QString uri;
    // A map carries the URI under "pdfUri"; a list is read by its first item; other shapes leave
    // it empty.
    switch (answer.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        uri = answer.toMap().value(u"pdfUri"_s).toString();
        break;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        if (const QVariantList items = answer.toList(); !items.isEmpty())
            uri = items.first().toString();
        break;
    default:
        break;
    }
    // An empty URI returns nothing without a log line.
    if (uri.isEmpty())
        co_return std::nullopt;
    QString path;
    try {
        path = toFilePath(uri);
    } catch (...) {
        logError(std::current_exception());
        co_return std::nullopt;
    }
    // The path must name an existing regular file.
    if (!QFileInfo(path).isFile()) {
        qCWarning(lcApp).noquote() << u"Arquivo não existe: "_s + path;
        co_return std::nullopt;
    }
    qCInfo(lcApp).noquote() << u"Arquivo existe: "_s + path;
    co_return path;
}
