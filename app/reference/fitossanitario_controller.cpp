/*
 * Holds the phytosanitary page's state. It forwards the refresh's progress and turns its end into
 * page messages. It counts running operations into the carregando flag and runs repository queries
 * on a worker through FitoConsulta. Every coroutine copies the filter values it needs before
 * suspending, and checks a QPointer to itself after each wait before touching members.
 * downloadRelatorio chains the product-class query, FitoRelatorio's address and file name, the
 * download and the opening of the file.
 */
#include "reference/fitossanitario_controller.h"

#include "common/app_exception_logger.h"
#include "common/app_folders.h"
#include "common/app_settings.h"
#include "common/async.h"
#include "common/double_format.h"
#include "common/logging.h"
#include "common/open_file_app.h"
#include "db/select_repository.h"
#include "l10n/localizations.h"
#include "reference/fito_consulta.h"
#include "reference/fito_relatorio.h"
#include "reference/fito_relatorio_download.h"
#include "reference/fitossanitario_refresh.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// May be null; every caller then falls back to an empty title.
const AppLocalizations* texts() { return LocalizationScope::instance().catalogue().get(); }

} // namespace

FitossanitarioController::FitossanitarioController(QObject* parent, FitossanitarioRefresh* refresh)
    : QObject(parent), m_refresh(refresh ? refresh : &FitossanitarioRefresh::instance())
{
    // Every progress step of the refresh reaches the page as the controller's own changed().
    connect(m_refresh, &FitossanitarioRefresh::changed, this, &FitossanitarioController::changed);
    connect(m_refresh, &FitossanitarioRefresh::finished, this, &FitossanitarioController::onRefreshFinished);
}

bool FitossanitarioController::baixando() const { return m_refresh && m_refresh->baixando(); }

bool FitossanitarioController::processando() const { return m_refresh && m_refresh->processando(); }

bool FitossanitarioController::atualizando() const { return m_refresh && m_refresh->emAndamento(); }

double FitossanitarioController::porcentagemDownload() const
{
    return m_refresh ? porcentagem(m_refresh->bytesBaixados(), m_refresh->bytesEsperados()) : 0;
}

double FitossanitarioController::porcentagemImportacao() const
{
    return m_refresh ? m_refresh->porcentagemProcessada() : 0;
}

qint64 FitossanitarioController::linhasIgnoradas() const { return m_refresh ? m_refresh->linhasIgnoradas() : 0; }

// Example: 512 of 2048 bytes gives 25; 3000 of 2048 gives about 146.5, left uncapped for the ring.
// An unknown length, which the refresh keeps at -1, gives 0.
double FitossanitarioController::porcentagem(qint64 recebidos, qint64 esperados)
{
    if (esperados <= 0 || recebidos <= 0)
        return 0;
    return double(recebidos) * 100.0 / double(esperados);
}

QString FitossanitarioController::textoPorcentagem(double porcentagem)
{
    // NaN or infinity shows as 0; 146.5 shows as 100 and -5 as 0.
    const double shown = std::isfinite(porcentagem) ? std::clamp(porcentagem, 0.0, 100.0) : 0.0;
    return DoubleFormat::toFormatWithTwoDecimals(shown) + u"%"_s;
}

FitossanitarioController::Bloco FitossanitarioController::blocoPara(bool temArquivo, bool baixando, bool processando,
                                                                    bool carregando)
{
    // A refresh keeps the previous rows until its import is whole, so its
    // blocks take the place of the filters while it runs.
    if (baixando)
        return Bloco::download;
    if (processando)
        return Bloco::importacao;
    if (temArquivo)
        return Bloco::filtro;
    // While the first read is still running, no block is shown, so semDados never appears before
    // it is known.
    return carregando ? Bloco::nenhum : Bloco::semDados;
}

FitossanitarioController::Bloco FitossanitarioController::bloco() const
{
    return blocoPara(temArquivo, baixando(), processando(), carregando);
}

// isEmpty is true both for a cleared (null) and an empty filter.
bool FitossanitarioController::mostraVerProdutos() const { return !filtro.CULTURA.isEmpty(); }

bool FitossanitarioController::mostraRelatorio() const
{
    return mostraVerProdutos() && !filtro.PRAGA_NOME_CIENTIFICO.isEmpty();
}

// Only a null text is absent; an empty but non-null text is passed on as an empty value.
std::optional<QString> FitossanitarioController::valor(const QString& text)
{
    if (text.isNull())
        return std::nullopt;
    return text;
}

void FitossanitarioController::setCarregando(bool on)
{
    // A counter of overlapping operations, floored at 0. carregando flips and changed() fires only
    // when it crosses zero. Example: two queries run, one ends, the count is 1, so nothing is
    // emitted.
    m_ocupado = std::max(0, m_ocupado + (on ? 1 : -1));
    const bool now = m_ocupado > 0;
    if (now == carregando)
        return;
    carregando = now;
    emit changed();
}

QCoro::Task<> FitossanitarioController::initController()
{
    QPointer<FitossanitarioController> self(this);
    setCarregando(true);
    // The filter values are copied before the wait, so the worker's lambda never reads the
    // controller.
    const std::optional<QString> classe = valor(filtro.CLASSE);
    const std::optional<QString> nomeCientifico = valor(filtro.PRAGA_NOME_CIENTIFICO);
    bool falhou = false;
    std::pair<bool, QStringList> lido;
    try {
        std::function<std::pair<bool, QStringList>(const FitossanitarioRepository&)> consulta =
            [classe, nomeCientifico](const FitossanitarioRepository& repository) {
                std::pair<bool, QStringList> out{repository.hasData(), {}};
                // Crops are queried only when the registry has data; otherwise the list stays
                // empty.
                if (out.first)
                    out.second = repository.selectCulturas(classe, nomeCientifico);
                return out;
            };
        lido = co_await FitoConsulta::run<std::pair<bool, QStringList>>(std::move(consulta));
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"FitossanitarioController.initController"_s);
        falhou = true;
    }
    // When the controller was destroyed during the wait, no member is touched.
    if (!self)
        co_return;
    // After a failure the previous temArquivo and crops are kept.
    if (!falhou) {
        temArquivo = lido.first;
        culturas = lido.second;
    }
    setCarregando(false);
    // Emitted even when carregando did not flip, so the new temArquivo and crops reach the page.
    emit changed();
    if (falhou)
        emit aviso(Aviso::erroConsulta);
}

void FitossanitarioController::baixarDados()
{
    // A start is ignored while a refresh runs and once the refresh object is gone.
    if (!m_refresh || m_refresh->emAndamento())
        return;
    m_refresh->start();
}

void FitossanitarioController::cancelarAtualizacao()
{
    if (m_refresh)
        m_refresh->cancel();
}

void FitossanitarioController::onRefreshFinished(bool ok)
{
    // A successful refresh that left lines out still warns.
    if (ok && m_refresh && m_refresh->linhasIgnoradas() > 0)
        emit aviso(Aviso::linhasIgnoradas);
    if (!ok && m_refresh) {
        switch (m_refresh->falha()) {
        // A failure reported with no cause is shown as a download error.
        case FitossanitarioRefresh::Falha::nenhuma:
        case FitossanitarioRefresh::Falha::download:
            emit aviso(Aviso::erroDownload);
            break;
        case FitossanitarioRefresh::Falha::arquivoInvalido:
            emit aviso(Aviso::erroArquivo);
            break;
        case FitossanitarioRefresh::Falha::semDados:
            emit aviso(Aviso::erroSemDados);
            break;
        case FitossanitarioRefresh::Falha::cancelada:
            emit aviso(Aviso::atualizacaoCancelada);
            break;
        case FitossanitarioRefresh::Falha::importacao:
            emit aviso(Aviso::erroImportacao);
            break;
        case FitossanitarioRefresh::Falha::arquivoIncompleto:
            emit aviso(Aviso::erroArquivoIncompleto);
            break;
        case FitossanitarioRefresh::Falha::arquivoDanificado:
            emit aviso(Aviso::erroArquivoDanificado);
            break;
        }
    }
    // The data is read again after every refresh, whether it succeeded, failed or was cancelled.
    Async::start(initController());
}

template<typename T>
QCoro::Task<std::optional<T>> FitossanitarioController::consultar(std::function<T(const FitossanitarioRepository&)> query,
                                                                 const char* label)
{
    // Any exception is logged under `label` and turns into nothing plus the erroConsulta message.
    // If the controller is gone, nothing is returned and no signal is sent, and the busy count is
    // not lowered.
    QPointer<FitossanitarioController> self(this);
    setCarregando(true);
    std::optional<T> lido;
    try {
        T value = co_await FitoConsulta::run<T>(std::move(query));
        lido = std::move(value);
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), QString::fromLatin1(label));
    }
    if (!self)
        co_return std::nullopt;
    setCarregando(false);
    if (!lido)
        emit aviso(Aviso::erroConsulta);
    co_return lido;
}

QCoro::Task<std::optional<PickerList<QString>>> FitossanitarioController::listaCulturas()
{
    QPointer<FitossanitarioController> self(this);
    const std::optional<QString> classe = valor(filtro.CLASSE);
    const std::optional<QString> nomeCientifico = valor(filtro.PRAGA_NOME_CIENTIFICO);
    std::function<QStringList(const FitossanitarioRepository&)> consulta =
        [classe, nomeCientifico](const FitossanitarioRepository& repository) {
            return repository.selectCulturas(classe, nomeCientifico);
        };
    const std::optional<QStringList> lista =
        co_await consultar<QStringList>(std::move(consulta), "FitossanitarioController.setCultura");
    if (!self || !lista)
        co_return std::nullopt;
    // Also refreshes the stored crop list with the narrowed one.
    culturas = *lista;
    const AppLocalizations* t = texts();
    PickerList<QString> picker =
        SelectRepository::selectString(*lista, t ? t->fitossanitarioSelecionarCultura() : QString());
    co_return picker;
}

QCoro::Task<std::optional<PickerList<QString>>> FitossanitarioController::listaTiposProduto()
{
    QPointer<FitossanitarioController> self(this);
    const std::optional<QString> cultura = valor(filtro.CULTURA);
    const std::optional<QString> nomeCientifico = valor(filtro.PRAGA_NOME_CIENTIFICO);
    std::function<QStringList(const FitossanitarioRepository&)> consulta =
        [cultura, nomeCientifico](const FitossanitarioRepository& repository) {
            return repository.selectClasse(cultura, nomeCientifico);
        };
    const std::optional<QStringList> lista =
        co_await consultar<QStringList>(std::move(consulta), "FitossanitarioController.setTipoProduto");
    if (!self || !lista)
        co_return std::nullopt;
    const AppLocalizations* t = texts();
    PickerList<QString> picker =
        SelectRepository::selectString(*lista, t ? t->fitossanitarioSelecionarTipoProduto() : QString());
    co_return picker;
}

QCoro::Task<std::optional<PickerList<Praga>>> FitossanitarioController::listaProblemas()
{
    QPointer<FitossanitarioController> self(this);
    const std::optional<QString> classe = valor(filtro.CLASSE);
    const std::optional<QString> cultura = valor(filtro.CULTURA);
    std::function<QList<Praga>(const FitossanitarioRepository&)> consulta =
        [classe, cultura](const FitossanitarioRepository& repository) { return repository.selectProblema(classe, cultura); };
    const std::optional<QList<Praga>> lista =
        co_await consultar<QList<Praga>>(std::move(consulta), "FitossanitarioController.setProblema");
    if (!self || !lista)
        co_return std::nullopt;
    const AppLocalizations* t = texts();
    PickerList<Praga> picker;
    picker.title = t ? t->fitossanitarioSelecionarProblema() : QString();
    // The current common name is preselected. Item ids use the untrimmed common name, the same
    // text escolherProblema stores, so the ids match.
    picker.idSelected = valor(filtro.PRAGA_NOME_COMUM);
    for (const Praga& praga : std::as_const(*lista)) {
        ItemModal<Praga> item;
        item.id = praga.nomeComum;
        item.title = praga.nomeComum.trimmed();
        item.subtitle = praga.nomeCientifico.trimmed();
        item.value = praga;
        picker.items.append(std::move(item));
    }
    co_return picker;
}

void FitossanitarioController::escolherCultura(const std::optional<QString>& cultura)
{
    // Nothing, as when the picker is dismissed, leaves the filter unchanged.
    if (!cultura)
        return;
    filtro.CULTURA = *cultura;
    emit changed();
}

void FitossanitarioController::escolherTipoProduto(const std::optional<QString>& classe)
{
    if (!classe)
        return;
    filtro.CLASSE = *classe;
    emit changed();
}

void FitossanitarioController::escolherProblema(const std::optional<Praga>& praga)
{
    if (!praga)
        return;
    // Both names are set together; mostraRelatorio depends on the scientific name coming from the
    // same pest.
    filtro.PRAGA_NOME_COMUM = praga->nomeComum;
    filtro.PRAGA_NOME_CIENTIFICO = praga->nomeCientifico;
    emit changed();
}

void FitossanitarioController::clearCultura()
{
    // Cleared to null so valor() answers nothing and the queries are no longer narrowed by it.
    filtro.CULTURA = QString();
    emit changed();
}

void FitossanitarioController::clearTipoProduto()
{
    filtro.CLASSE = QString();
    emit changed();
}

void FitossanitarioController::clearProblema()
{
    filtro.PRAGA_NOME_COMUM = QString();
    filtro.PRAGA_NOME_CIENTIFICO = QString();
    emit changed();
}

QCoro::Task<> FitossanitarioController::downloadRelatorio()
{
    QPointer<FitossanitarioController> self(this);
    if (!mostraRelatorio())
        co_return;
    setCarregando(true);
    // A copy, so filter changes made during the download do not alter the request in flight.
    const FitossanitarioApi pedido = filtro;
    const QString nomeCientifico = pedido.PRAGA_NOME_CIENTIFICO;
    std::optional<Aviso> falha;
    try {
        const std::optional<QString> filtroNome = nomeCientifico;
        std::function<std::optional<QString>(const FitossanitarioRepository&)> consulta =
            [filtroNome](const FitossanitarioRepository& repository) {
                return repository.selectClasseProduto(filtroNome);
            };
        // falha records the stage reached. Any exception, or a stage that fails without one, shows
        // that stage's message; it is cleared only once the file has been opened. Example: if the
        // temporary folder throws, the page shows erroRelatorio.
        falha = Aviso::erroConsulta;
        const std::optional<QString> classe = co_await FitoConsulta::run<std::optional<QString>>(std::move(consulta));
        falha = Aviso::erroRelatorio;
        // No product class for the scientific name means no report can be chosen.
        if (!classe) {
            falha = Aviso::semRelatorio;
        } else {
            const QString folder = co_await AppFolders::privateTemp();
            const FitoRelatorio::Tipo tipo = FitoRelatorio::tipoPara(*classe);
            // A crop with no known code sends an empty p_id_cultura value.
            const QUrl url = FitoRelatorio::endereco(AppSettings::fitoReportsUrl(), tipo, nomeCientifico,
                                                     pedido.codCultura().value_or(QString()));
            const std::optional<QString> caminho =
                FitoRelatorio::caminhoDentro(folder, FitoRelatorio::nomeArquivo(pedido.CULTURA, nomeCientifico));
            // A name refused by caminhoDentro is only logged; the page gets erroRelatorio.
            if (caminho) {
                QUrl endereco = url;
                QString destino = *caminho;
                // Copies are moved in because baixar takes its arguments by value and keeps them
                // across its own waits.
                const QString erro = co_await FitoRelatorioDownload::baixar(std::move(endereco), std::move(destino));
                if (!erro.isEmpty()) {
                    qCWarning(lcHttp).noquote() << u"Relatório fitossanitário não baixado: "_s + erro;
                } else {
                    const QString aberto = *caminho;
                    co_await OpenFileApp::open(aberto);
                    falha.reset();
                }
            } else {
                qCWarning(lcApp).noquote() << u"Relatório fitossanitário: nome de arquivo recusado"_s;
            }
        }
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"FitossanitarioController.downloadRelatorio"_s);
    }
    // If the controller is gone, nothing is lowered or emitted.
    if (!self)
        co_return;
    setCarregando(false);
    if (falha)
        emit aviso(*falha);
}
