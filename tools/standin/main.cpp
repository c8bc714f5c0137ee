// glebora-standin: the local stand-in of the maker's web service, for a
// machine that cannot reach the service. Accounts are kept (passwords hashed)
// in a file of the user's data folder, so they survive a restart.
#include "support/stand_in_service.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("glebora-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in of the maker's web service (127.0.0.1 only)."));
    parser.addHelpOption();
    // Defaults to 0, which listen takes as any free port.
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any free port)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    // Kept under Glebora in the user's generic data folder, so the accounts survive a restart
    // unless --data names another file.
    const QString defaultData =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("Glebora/standin-accounts.json"));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("File that keeps the accounts."),
                                        QStringLiteral("file"), defaultData);
    // Lets a caller that asked for port 0 learn the port actually chosen.
    const QCommandLineOption urlFileOption(QStringLiteral("url-file"),
                                           QStringLiteral("Write the service's base address to this file once listening."),
                                           QStringLiteral("file"));
    parser.addOption(portOption);
    parser.addOption(dataOption);
    parser.addOption(urlFileOption);
    parser.process(app);

    StandInService::Options options;
    options.dataFile = parser.value(dataOption);
    // Always on here: one line per request on standard output.
    options.verbose = true;
    // The version answered is the one this build was made with.
    options.versao = QStringLiteral(GLEBORA_VERSAO);
    StandInService service(options);
    // A value that is not a number reads as 0, so any free port is taken.
    if (!service.listen(quint16(parser.value(portOption).toUInt()))) {
        std::fprintf(stderr, "glebora-standin: cannot listen on 127.0.0.1:%s\n", qPrintable(parser.value(portOption)));
        return 1;
    }
    // Written only after listen succeeds, so the file names the bound port.
    if (parser.isSet(urlFileOption)) {
        QFile file(parser.value(urlFileOption));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "glebora-standin: cannot write %s\n", qPrintable(parser.value(urlFileOption)));
            return 1;
        }
        file.write(service.baseUrl().toUtf8() + '\n');
    }
    std::printf("glebora-standin: local stand-in of the maker's service on %s (accounts in %s)\n",
                qPrintable(service.baseUrl()), qPrintable(options.dataFile));
    // Flushed so a reader on a pipe sees the address at once, since piped output is buffered.
    std::fflush(stdout);
    // Serves requests in the event loop until the process is stopped.
    return app.exec();
}
