/*
 * Asks the host's open-file channel to open a file or show a folder, sending the path in a map and
 * reading the host's answer. Both calls share resultado, which maps the answer's "type" field to
 * an outcome. A channel failure thrown by Platform::invoke passes straight through to the awaiting
 * caller.
 */
#include "common/open_file_app.h"

#include "common/platform.h"
#include "common/platform_channels.h"

using namespace Qt::StringLiterals;

namespace {

OpenFileApp::Resultado resultado(const QVariant& answer)
{
    // The host answers {"type": ...}; anything else (an older host, a plain
    // true) counts as handled.
    const QString type = answer.toMap().value(u"type"_s).toString();
    if (type == u"noAppToOpen"_s)
        return OpenFileApp::Resultado::semAplicativo;
    if (type == u"fileNotFound"_s)
        return OpenFileApp::Resultado::semArquivo;
    return OpenFileApp::Resultado::aberto;
}

} // namespace

QCoro::Task<OpenFileApp::Resultado> OpenFileApp::open(QString path)
{
    QVariantMap args;
    args.insert(u"path"_s, path);
    const QVariant arguments(args);
    const QString method = u"open"_s;
    const QVariant answer = co_await Platform::invoke(PlatformChannels::kOpenFile, method, arguments);
    co_return resultado(answer);
}

QCoro::Task<bool> OpenFileApp::openFolder(QString path)
{
    QVariantMap args;
    args.insert(u"path"_s, path);
    const QVariant arguments(args);
    const QString method = u"openFolder"_s;
    const QVariant answer = co_await Platform::invoke(PlatformChannels::kOpenFile, method, arguments);
    // Both failure outcomes, no application and no file, collapse to false here.
    co_return resultado(answer) == Resultado::aberto;
}
