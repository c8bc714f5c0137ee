#pragma once

#include "reference/brasil_api.h"
#include "reference/documento_vazio_sanitario.h"
#include "reference/vazio_sanitario_api.h"

#include <QObject>

class QWidget;

#include <functional>
#include <optional>

class AppLocalizations;

// The state of the sanitary-void page: the chosen document with its entries,
// the states list, the chosen state and city, and the period found. The page
// opens the pickers and hands their answers to the escolher* operations.
// Loading runs as an Operation on the page given: `carregando` is its busy
// flag, and a file that cannot be read is logged and said there once.
class VazioSanitarioController : public QObject {
    Q_OBJECT
public:
    // Reads an asset by its name; nothing when it cannot be read.
    using AssetReader = std::function<std::optional<QByteArray>(const QString& asset)>;

    explicit VazioSanitarioController(QObject* parent = nullptr, AssetReader reader = {});

    bool carregando = false;
    QList<DocumentoVazioSanitario> documentos;
    std::optional<DocumentoVazioSanitario> documento;
    QList<VazioSanitarioApi> vazios;
    QStringList estadosComCidade;
    std::optional<BrasilApi> brasil;
    std::optional<Estado> estado;
    std::optional<QString> cidade;
    std::optional<Regiao> regiao;
    // Why the last load was incomplete (for the log); empty after a complete one.
    QString erroCarregamento;
    // The documents whose file carries no period: the page says so before any
    // search and names the ordinances to consult.
    QList<DocumentoVazioSanitario> semPeriodos;

    // Reads the last document and the states list.
    void initController(QWidget* page = nullptr);
    // Reads the chosen document's file into `vazios`. Throws AppError when
    // the file cannot be read or breaks its format; `vazios` is then unchanged.
    void getVazio();

    QStringList titulosDocumentos() const;
    // The states are offered once a load is complete with its states list.
    bool podeSelecionarEstado() const;
    QStringList nomesEstados() const;
    QStringList cidadesDoEstado() const;

    // The pickers' answers (nothing: the picker was closed without a choice).
    void escolherDocumento(const std::optional<QString>& titulo, QWidget* page = nullptr);
    void escolherEstado(const std::optional<QString>& nome);
    void escolherCidade(const std::optional<QString>& nome);
    void cleanEstado();
    void cleanCidade();
    // Finds the period of the chosen state and city; emits nadaEncontrado()
    // when there is none.
    void localizaVazio();

    bool mostraCidade() const;
    bool mostraPesquisar() const;
    bool mostraPeriodo() const;
    // "1 de junho  até  15 de setembro", in the interface language.
    QString linhaPeriodo(const AppLocalizations& texts) const;
    // The message after a search that found nothing: the document carries no
    // periods (consult the ordinance), or none for this state or city.
    QString mensagemNadaEncontrado(const AppLocalizations& texts) const;

signals:
    void changed();
    void nadaEncontrado();
    // A file could not be read or decoded (the page has been told).
    void falhaCarregamento();

private:
    void setCarregando(bool on);
    // Runs a load as one operation on the page: busy meanwhile, and when any
    // step failed, logged and said once.
    void carregar(QWidget* page, const std::function<void()>& passos);
    // One step of a load; what it throws joins erroCarregamento.
    void passo(const std::function<void()>& step);
    void recomputeEstadosComCidade();
    void recomputeSemPeriodos();
    std::optional<QByteArray> readAsset(const QString& asset) const;

    AssetReader m_reader;
};
