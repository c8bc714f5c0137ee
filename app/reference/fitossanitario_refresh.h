#pragma once

#include "reference/fito_importer.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>

class FitoDownload;

// The refresh of the phytosanitary registry, one for the process: download the
// government's file into the private temporary folder, then, after a short
// pause, import it on a worker thread. The registry keeps its previous rows
// until a new file has been imported whole. One refresh runs at a time; it can
// be cancelled in either phase. changed() follows every change of state, so a
// page can redraw from the getters.
class FitossanitarioRefresh : public QObject {
    Q_OBJECT
public:
    // The file's path on the portal (AppSettings::fitoPortalUrl() is its host).
    static constexpr const char* kPath =
        "/dataset/6c913699-e82e-4da3-a0a1-fb6c431e367f/resource/d30b30d7-e256-484e-9ab8-cd40974e1238/download/"
        "agrofitprodutosformulados.csv";
    // The file's usual size, for the download's progress when the server does not announce it.
    static constexpr qint64 kTamanhoEsperado = 263LL * 1024 * 1024;

    // Why the last refresh did not complete.
    enum class Falha {
        nenhuma,
        download,       // no connection, an error status, a cut body, a refused address
        arquivoInvalido, // not the registry's file (an error page, another file)
        semDados,       // the file holds no data line
        cancelada,
        importacao,     // the file could not be read or the database failed
        arquivoIncompleto, // the file was cut short (it ends inside a line)
        arquivoDanificado, // text that is not UTF-8, or a line far longer than the registry's
    };

    explicit FitossanitarioRefresh(QObject* parent = nullptr);
    ~FitossanitarioRefresh() override;

    static FitossanitarioRefresh& instance();

    // Starts a refresh; false (and nothing happens) while one is running.
    bool start();
    // Cancels the running refresh: the download is aborted, the partial file
    // and the staging rows removed, the previous rows kept.
    void cancel();

    bool emAndamento() const { return m_baixando || m_processando; }
    bool baixando() const { return m_baixando; }
    bool processando() const { return m_processando; }
    // Whole megabytes (of 1,048,576 bytes) received so far.
    qint64 mbBaixados() const { return m_bytesBaixados / (1024 * 1024); }
    qint64 bytesBaixados() const { return m_bytesBaixados; }
    // The download's expected size: as announced, else kTamanhoEsperado.
    qint64 bytesEsperados() const { return m_bytesTotal > 0 ? m_bytesTotal : kTamanhoEsperado; }
    // Import progress, 0 to 100: the file's bytes consumed after each commit.
    double porcentagemProcessada() const { return m_porcentagem; }
    qint64 linhasImportadas() const { return m_linhas; }
    // Lines of the last imported file left out because they are short of fields.
    qint64 linhasIgnoradas() const { return m_ignoradas; }
    // True when the registry holds rows to search.
    bool temDados() const;
    Falha falha() const { return m_falha; }

    // The pause between the download and the import (tests shorten it).
    static std::chrono::milliseconds importPause();
    static void setImportPause(std::chrono::milliseconds pause);

signals:
    void changed();
    // Once per refresh, when it has ended (see falha()).
    void finished(bool ok);

private:
    QCoro::Task<> run();
    void onDownloaded(const QString& error, bool cancelled);
    void startImport();
    void onImported();
    void end(Falha falha, const QString& detail = {});
    void removeFile();

    std::unique_ptr<FitoDownload> m_download;
    QTimer m_pause;
    QFutureWatcher<FitoImporter::Result> m_import;
    std::shared_ptr<std::atomic_bool> m_cancel;
    QString m_file;
    bool m_baixando = false;
    bool m_processando = false;
    bool m_cancelRequested = false;
    qint64 m_bytesBaixados = 0;
    qint64 m_bytesTotal = -1;
    double m_porcentagem = 0;
    qint64 m_linhas = 0;
    qint64 m_ignoradas = 0;
    Falha m_falha = Falha::nenhuma;
};
