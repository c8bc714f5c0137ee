#pragma once

#include "db/picker_list.h"
#include "reference/fitossanitario_api.h"
#include "reference/praga.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class FitossanitarioRefresh;
class FitossanitarioRepository;

// The state of the phytosanitary search: whether the registry holds data, the
// refresh's progress (the refresh belongs to the process, so a page opened
// again shows it), the three independent filters and the report download.
// Queries run on a worker; the page opens the pickers with the lists the
// lista* operations answer and hands the choice to the escolher* operations.
class FitossanitarioController : public QObject {
    Q_OBJECT
public:
    // What the page shows under its app bar; at most one block at a time.
    enum class Bloco { nenhum, semDados, download, importacao, filtro };
    // Messages the page shows.
    enum class Aviso {
        erroDownload,
        erroArquivo,
        erroSemDados,
        erroImportacao,
        atualizacaoCancelada,
        erroConsulta,
        erroRelatorio,
        semRelatorio,
        erroArquivoIncompleto,
        erroArquivoDanificado,
        linhasIgnoradas, // the registry was updated without some lines of the file (linhasIgnoradas())
    };
    Q_ENUM(Aviso)

    // `refresh` null: the process's refresh.
    explicit FitossanitarioController(QObject* parent = nullptr, FitossanitarioRefresh* refresh = nullptr);

    bool carregando = false;
    // The registry holds data to search.
    bool temArquivo = false;
    QStringList culturas;
    // The filter template: CULTURA, CLASSE, PRAGA_NOME_COMUM and PRAGA_NOME_CIENTIFICO.
    FitossanitarioApi filtro;

    bool baixando() const;
    bool processando() const;
    // A refresh is running: the download actions are disabled, Cancel is offered.
    bool atualizando() const;
    // Download progress in percent, uncapped (the ring); the text caps it at 100.
    double porcentagemDownload() const;
    double porcentagemImportacao() const;
    // Lines of the last imported file left out (short of fields).
    qint64 linhasIgnoradas() const;

    // Percent of `esperados` bytes received (`esperados` <= 0 counts as nothing expected).
    static double porcentagem(qint64 recebidos, qint64 esperados);
    // The ring's text: the percentage capped to 0..100, up to two decimals, then "%".
    static QString textoPorcentagem(double porcentagem);

    static Bloco blocoPara(bool temArquivo, bool baixando, bool processando, bool carregando);
    Bloco bloco() const;
    bool mostraVerProdutos() const;
    bool mostraRelatorio() const;

    // Reads whether the registry holds data (and its crops); started when the
    // page opens and again after every refresh.
    QCoro::Task<> initController();

    // Starts the refresh (nothing while one runs) / cancels it.
    void baixarDados();
    void cancelarAtualizacao();

    // The pickers' lists, each narrowed by the two other filters; nothing when
    // the query failed (the message has been sent).
    QCoro::Task<std::optional<PickerList<QString>>> listaCulturas();
    QCoro::Task<std::optional<PickerList<QString>>> listaTiposProduto();
    QCoro::Task<std::optional<PickerList<Praga>>> listaProblemas();

    // The pickers' answers; nothing leaves the filter as it was.
    void escolherCultura(const std::optional<QString>& cultura);
    void escolherTipoProduto(const std::optional<QString>& classe);
    void escolherProblema(const std::optional<Praga>& praga);
    void clearCultura();
    void clearTipoProduto();
    void clearProblema();

    // Fetches the chosen pest's report into the private temporary folder and
    // opens it with the default application.
    QCoro::Task<> downloadRelatorio();

    // A filter value as the queries take it: absent when not chosen.
    static std::optional<QString> valor(const QString& text);

signals:
    void changed();
    void aviso(FitossanitarioController::Aviso aviso);

private:
    void setCarregando(bool on);
    // Runs one query with the busy flag up; nothing (and the message) when it fails.
    template<typename T>
    QCoro::Task<std::optional<T>> consultar(std::function<T(const FitossanitarioRepository&)> query, const char* label);
    void onRefreshFinished(bool ok);

    QPointer<FitossanitarioRefresh> m_refresh;
    int m_ocupado = 0; // operations running; carregando while any runs
};
