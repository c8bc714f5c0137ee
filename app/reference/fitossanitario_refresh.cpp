/*
 * Runs the process-wide refresh of the registry in stages: resolving the temporary folder and
 * database, downloading the file with FitoDownload, a single-shot pause, then a FitoImporter run
 * on a QtConcurrent worker. Every stage ends in end(), which clears the flags, deletes the
 * downloaded file and emits finished. start() refuses to begin while one runs. cancel() acts on
 * whichever stage is active, and each stage checks m_cancelRequested before the next begins.
 */
#include "reference/fitossanitario_refresh.h"

#include "common/app_folders.h"
#include "common/app_settings.h"
#include "common/async.h"
#include "common/logging.h"
#include "common/repository_guard.h"
#include "db/database_manager.h"
#include "reference/fito_download.h"
#include "reference/fito_registry_file.h"
#include "reference/fitossanitario_repository.h"

#include <QFile>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {
// Shared by every instance; 2000 ms unless setImportPause changes it.
std::chrono::milliseconds g_importPause{2000};
}

std::chrono::milliseconds FitossanitarioRefresh::importPause() { return g_importPause; }

void FitossanitarioRefresh::setImportPause(std::chrono::milliseconds pause) { g_importPause = pause; }

FitossanitarioRefresh::FitossanitarioRefresh(QObject* parent)
    : QObject(parent), m_download(std::make_unique<FitoDownload>())
{
    // Single-shot, so each finished download starts one import.
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &FitossanitarioRefresh::startImport);
    // Progress only updates the counters and forwards changed().
    connect(m_download.get(), &FitoDownload::progress, this, [this](qint64 received, qint64 total) {
        m_bytesBaixados = received;
        m_bytesTotal = total;
        emit changed();
    });
    connect(m_download.get(), &FitoDownload::finished, this, &FitossanitarioRefresh::onDownloaded);
    connect(&m_import, &QFutureWatcher<FitoImporter::Result>::finished, this, &FitossanitarioRefresh::onImported);
}

// The cancel flag is raised before waiting, so the worker stops early instead of importing the
// whole file during destruction. The disconnect keeps the download from calling into this object
// as it is torn down.
FitossanitarioRefresh::~FitossanitarioRefresh()
{
    // The worker must not outlive the object it reports to.
    if (m_cancel)
        m_cancel->store(true);
    m_import.waitForFinished();
    m_download->disconnect(this);
}

FitossanitarioRefresh& FitossanitarioRefresh::instance()
{
    static FitossanitarioRefresh refresh;
    return refresh;
}

bool FitossanitarioRefresh::temDados() const
{
    return RepositoryGuard::run(u"Erro ao consultar o cadastro fitossanitário"_s, false, [] {
        // The connection is opened before its path is read.
        DatabaseManager::instance().connection();
        return FitoRegistryFile::hasData(DatabaseManager::instance().path());
    });
}

bool FitossanitarioRefresh::start()
{
    // Answers false and changes nothing while a refresh runs.
    if (emAndamento())
        return false;
    m_baixando = true;
    m_processando = false;
    m_cancelRequested = false;
    m_bytesBaixados = 0;
    // -1 stands for an unknown length, which the controller's porcentagem shows as 0.
    m_bytesTotal = -1;
    m_porcentagem = 0;
    m_linhas = 0;
    m_ignoradas = 0;
    m_falha = Falha::nenhuma;
    emit changed();
    // The coroutine runs detached; its result arrives through onDownloaded or end().
    Async::start(run());
    return true;
}

QCoro::Task<> FitossanitarioRefresh::run()
{
    QPointer<FitossanitarioRefresh> self(this);
    QString folder;
    QString error;
    try {
        folder = co_await AppFolders::privateTemp();
        // Created or upgraded now, on this thread, before the worker opens the file.
        DatabaseManager::instance().connection();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    // The object may be destroyed while the folder is awaited.
    if (!self)
        co_return;
    // A cancel during the folder wait finds no download, pause or worker, so it only sets the
    // flag; it is honoured here.
    if (m_cancelRequested) {
        end(Falha::cancelada);
        co_return;
    }
    if (!error.isEmpty()) {
        end(Falha::download, error);
        co_return;
    }
    // The file keeps the same name in the temporary folder on every refresh.
    m_file = folder + u"/"_s + QString::fromLatin1(FitossanitarioRepository::kFileName);
    m_download->start(QUrl(AppSettings::fitoPortalUrl() + QString::fromLatin1(kPath)), m_file);
}

void FitossanitarioRefresh::onDownloaded(const QString& error, bool cancelled)
{
    if (cancelled || m_cancelRequested) {
        end(Falha::cancelada);
        return;
    }
    if (!error.isEmpty()) {
        end(Falha::download, error);
        return;
    }
    m_baixando = false;
    m_processando = true;
    m_porcentagem = 0;
    emit changed();
    // A cancel during the pause stops this timer and ends the refresh at once.
    m_pause.start(g_importPause);
}

void FitossanitarioRefresh::startImport()
{
    if (m_cancelRequested) {
        end(Falha::cancelada);
        return;
    }
    // A fresh flag for each import. The worker holds its own shared_ptr, so the flag outlives
    // m_cancel.reset().
    m_cancel = std::make_shared<std::atomic_bool>(false);
    const QString database = DatabaseManager::instance().path();
    // Path and file are captured by value, so the worker never reads members other than through
    // the queued callback.
    m_import.setFuture(QtConcurrent::run([this, database, file = m_file, cancel = m_cancel] {
        const FitoImporter importer(database, file);
        return importer.run(*cancel, [this](qint64 done, qint64 total, qint64 lines) {
            QMetaObject::invokeMethod(
                this,
                [this, done, total, lines] {
                    // Runs on this object's thread. Example: 30 of 120 gives 25; an unknown or
                    // zero total shows 100.
                    m_porcentagem = total > 0 ? qMin(100.0, done * 100.0 / total) : 100.0;
                    m_linhas = lines;
                    emit changed();
                },
                Qt::QueuedConnection);
        });
    }));
}

void FitossanitarioRefresh::onImported()
{
    const FitoImporter::Result result = m_import.result();
    // Dropped so a later cancel no longer targets a finished worker.
    m_cancel.reset();
    m_linhas = result.lines;
    switch (result.outcome) {
    case FitoImporter::Outcome::Imported:
        m_porcentagem = 100;
        m_ignoradas = result.skipped;
        qCInfo(lcApp).noquote() << u"Cadastro fitossanitário importado: %1 linhas, %2 deixadas de fora"_s.arg(result.lines)
                                       .arg(result.skipped);
        end(Falha::nenhuma);
        return;
    case FitoImporter::Outcome::Cancelled:
        end(Falha::cancelada);
        return;
    case FitoImporter::Outcome::NotRegistryFile:
        end(Falha::arquivoInvalido, u"o arquivo não é o cadastro de produtos formulados"_s);
        return;
    case FitoImporter::Outcome::NoData:
        end(Falha::semDados, u"o arquivo não tem linhas de dados"_s);
        return;
    case FitoImporter::Outcome::Incomplete:
        end(Falha::arquivoIncompleto, result.detail);
        return;
    // Both text faults are reported as a damaged file.
    case FitoImporter::Outcome::BadText:
    case FitoImporter::Outcome::LineTooLong:
        end(Falha::arquivoDanificado, result.detail);
        return;
    case FitoImporter::Outcome::Failed:
        end(Falha::importacao, result.detail);
        return;
    }
}

void FitossanitarioRefresh::cancel()
{
    if (!emAndamento())
        return;
    m_cancelRequested = true;
    // At most one branch applies, by the stage the refresh is in; during the folder wait only the
    // flag is set.
    if (m_download->isRunning()) {
        m_download->cancel(); // reports through onDownloaded
    } else if (m_pause.isActive()) {
        m_pause.stop();
        end(Falha::cancelada);
    } else if (m_cancel) {
        m_cancel->store(true); // the worker stops at its next line; onImported ends the refresh
    }
}

void FitossanitarioRefresh::end(Falha falha, const QString& detail)
{
    m_baixando = false;
    m_processando = false;
    m_cancelRequested = false;
    m_falha = falha;
    // The file has served its purpose once imported, and is of no use after a failure.
    removeFile();
    // Success and cancellation are not logged as failures.
    if (falha != Falha::nenhuma && falha != Falha::cancelada)
        qCWarning(lcApp).noquote() << u"Falha ao atualizar o cadastro fitossanitário: "_s + detail;
    emit changed();
    // finished carries true only for Falha::nenhuma.
    emit finished(falha == Falha::nenhuma);
}

void FitossanitarioRefresh::removeFile()
{
    // m_file is empty until run() sets it, as when a refresh is cancelled before its download.
    if (!m_file.isEmpty())
        QFile::remove(m_file);
}
