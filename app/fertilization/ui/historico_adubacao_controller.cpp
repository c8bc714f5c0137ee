/*
 * Loads the fertilization history and turns it into tappable list items. getAdubacoes reads the
 * complete and simplified records, plus the pasture ones outside a field. Each kind goes through
 * carregar, so a failing kind leaves only its own list empty and sets falhou. montar builds one
 * item per record, sorts the items and emits changed. A tap reads the whole record and pushes its
 * page, and once that page closes, everything is loaded again. initController runs first: it sets
 * the page used for navigation and messages and whether the list is for one field.
 */
#include "fertilization/ui/historico_adubacao_controller.h"

#include "common/app_exception_logger.h"
#include "common/async.h"
#include "common/ui/destinations.h"
#include "common/ui/nav.h"
#include "fertilization/adubacao_completa_repository.h"
#include "fertilization/adubacao_pastagem_acre_repository.h"
#include "fertilization/adubacao_repository.h"
#include "fertilization/ui/adubacao_completa_resultado_destination.h"
#include "fertilization/ui/adubacao_tipo_page.h"
#include "fertilization/ui/nova_adubacao_pastagem_acre_page.h"
#include "fertilization/ui/resultado_adubacao_manutencao_page.h"
#include "fertilization/ui/resultado_calculo_correcao_page.h"
#include "kit/read_whole.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "common/app_locale.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Reads one kind; on failure logs it, flags it and leaves the list empty.
template<typename Load>
auto carregar(Load load, bool& falhou, const QString& origem) -> decltype(load())
{
    // Any exception is logged with origem, sets the flag and becomes a default-constructed, empty
    // result.
    try {
        return load();
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), origem);
        falhou = true;
        return {};
    }
}

// The history's records are listed without their analyses: the one opened is
// read whole now.
template<typename T, typename Read>
std::optional<T> inteira(HistoricoAdubacaoController* controller, QWidget* page, const T& lida, Read read)
{
    return ReadWhole::opened(
        lida, read, [controller] { controller->getAdubacoes(); },
        ReadWhole::reported(page, u"Erro ao carregar adubação"_s, t().adubacaoHistoricoErroCarregar()));
}

} // namespace

HistoricoAdubacaoController::HistoricoAdubacaoController(QObject* parent) : QObject(parent) {}

void HistoricoAdubacaoController::initController(QWidget* page, std::optional<qint64> idCampo)
{
    m_page = page;
    // An empty id means the general history. A field page passes -1 for an unsaved field, which
    // still counts as a field list.
    m_doCampo = idCampo.has_value();
    m_idCampo = idCampo;
    getAdubacoes();
}

void HistoricoAdubacaoController::getAdubacoes()
{
    // changed is emitted while carregando is set, so the page keeps only its title up to date.
    // falhou is reset for this load.
    carregando = true;
    emit changed();
    falhou = false;
    const std::optional<qint64> campo = m_idCampo;
    completas = carregar([campo] { return AdubacaoCompletaRepository().selectHistorico(campo); }, falhou,
                         u"Erro ao carregar adubações completas"_s);
    tabeladas = carregar([campo] { return AdubacaoRepository().selectHistorico(campo); }, falhou,
                         u"Erro ao carregar adubações"_s);
    // A field's list holds the simplified and complete kinds only.
    if (m_doCampo)
        pastagens.clear();
    else
        pastagens = carregar([] { return AdubacaoPastagemAcreRepository().selectHistorico(); }, falhou,
                             u"Erro ao carregar adubações de pastagem"_s);
    montar();
    // carregando is cleared only after montar, so the changed emitted inside montar still sees
    // loading. The next changed announces the finished list.
    carregando = false;
    emit changed();
    // Shown once the page is in its window (the first load runs while it is built).
    if (falhou && m_page)
        QTimer::singleShot(0, m_page, [page = m_page] {
            if (page)
                SnackBarApp::show(page, t().adubacaoHistoricoErroCarregar(), Status::error);
        });
}

void HistoricoAdubacaoController::montar()
{
    // Items are cleared first. With no catalogue the list stays empty until the next montar.
    itens.clear();
    const std::shared_ptr<const AppLocalizations> texts = LocalizationScope::instance().catalogue();
    if (!texts)
        return;
    // Every item builder gets the same current time for this build.
    const QDateTime agora = QDateTime::currentDateTime();
    QPointer<HistoricoAdubacaoController> self(this);
    // Turns a navigation into a tap handler. The handler does nothing once the controller is gone
    // or its page is hidden, and otherwise starts the coroutine without waiting for it.
    const auto abrirDepois = [self](auto nav) {
        return [self, nav] {
            if (!self || !self->m_page || !self->m_page->isVisible())
                return;
            QWidget* page = self->m_page.data();
            Async::start(nav(self.data(), page));
        };
    };
    // An item keeps its record's place in its list, not a copy of the record:
    // records are large and a history holds thousands. The lists change only
    // here and in getAdubacoes, which builds the items again (a place that is
    // gone only reads the list again).
    itens.reserve(completas.size() + tabeladas.size() + pastagens.size());
    // A tap looks its record up again by index. If the list has shrunk since, abrir gets no
    // destination and only reloads.
    for (qsizetype i = 0; i < completas.size(); ++i) {
        ItemAdubcao item = ItensAdubacao::completa(completas.at(i), *texts, agora);
        item.onTap = abrirDepois([i](HistoricoAdubacaoController* c, QWidget* p) {
            return i < c->completas.size() ? c->navAdubacaoCompleta(p, c->completas.at(i)) : c->abrir(p, nullptr);
        });
        itens.append(std::move(item));
    }
    for (qsizetype i = 0; i < tabeladas.size(); ++i) {
        ItemAdubcao item = ItensAdubacao::tabelada(tabeladas.at(i), *texts, agora);
        item.onTap = abrirDepois([i](HistoricoAdubacaoController* c, QWidget* p) {
            if (i >= c->tabeladas.size())
                return c->abrir(p, nullptr);
            // Read whole by its id when opened.
            AdubacaoApi lida;
            lida.id = c->tabeladas.at(i).id;
            return c->navAdubacaoTabelada(p, lida);
        });
        itens.append(std::move(item));
    }
    for (qsizetype i = 0; i < pastagens.size(); ++i) {
        ItemAdubcao item = ItensAdubacao::pastagem(pastagens.at(i), agora);
        item.onTap = abrirDepois([i](HistoricoAdubacaoController* c, QWidget* p) {
            return i < c->pastagens.size() ? c->navAdubacaoPastagemAcre(p, c->pastagens.at(i)) : c->abrir(p, nullptr);
        });
        itens.append(std::move(item));
    }
    // Sorting runs once, after all three kinds are appended, so they end up in one mixed order.
    ItensAdubacao::ordenar(itens);
    emit changed();
}

// A given destination is pushed and awaited. Once it closes, or at once when there is none, the
// lists are loaded again if the controller still exists.
QCoro::Task<> HistoricoAdubacaoController::abrir(QWidget* page, QWidget* destino)
{
    QPointer<HistoricoAdubacaoController> self(this);
    if (destino)
        (void)co_await Nav::push(page, destino);
    if (self)
        getAdubacoes();
}

QCoro::Task<> HistoricoAdubacaoController::addAdubacao(QWidget* page)
{
    QWidget* destino = nullptr;
    // Without the complete form the chooser still offers the other kinds.
    if (AppLocale::currentIsBrazilian() || !Destinations::hasPage(Destination::novaAdubacaoCompleta))
        destino = new AdubacaoTipoPage;
    else
        destino = Destinations::makePage(Destination::novaAdubacaoCompleta);
    QCoro::Task<> aberto = abrir(page, destino);
    co_await aberto;
}

QCoro::Task<> HistoricoAdubacaoController::navAdubacaoTabelada(QWidget* page, AdubacaoApi lida)
{
    const std::optional<AdubacaoApi> inteiraLida =
        inteira(this, page, lida, [](qint64 id) { return AdubacaoRepository().selectById(id); });
    if (!inteiraLida)
        co_return;
    const AdubacaoApi& adubacao = *inteiraLida;
    const std::optional<qint64> tipo = adubacao.tipoAdubacao ? adubacao.tipoAdubacao->id : std::nullopt;
    // Type id 1 opens the correction result and 2 the maintenance result. Any other or missing
    // type leaves destino null, so abrir only reloads.
    QWidget* destino = nullptr;
    if (tipo == 1)
        destino = new ResultadoCalculoCorrecaoPage(adubacao);
    else if (tipo == 2)
        destino = new ResultadoAdubacaoManutencaoPage(adubacao);
    QCoro::Task<> aberto = abrir(page, destino);
    co_await aberto;
}

QCoro::Task<> HistoricoAdubacaoController::navAdubacaoCompleta(QWidget* page, AdubacaoCompletaApi lida)
{
    const std::optional<AdubacaoCompletaApi> inteiraLida =
        inteira(this, page, lida, [](qint64 id) { return AdubacaoCompletaRepository().selectById(id); });
    if (!inteiraLida)
        co_return;
    const AdubacaoCompletaApi& adubacao = *inteiraLida;
    const AdubacaoCompletaResultadoDestination::Maker& maker = AdubacaoCompletaResultadoDestination::maker();
    // Without a registered maker no page opens and the list is just loaded again.
    QWidget* destino = maker ? maker(adubacao) : nullptr;
    QCoro::Task<> aberto = abrir(page, destino);
    co_await aberto;
}

QCoro::Task<> HistoricoAdubacaoController::navAdubacaoPastagemAcre(QWidget* page, AdubacaoPastagemAcreApi lida)
{
    const std::optional<AdubacaoPastagemAcreApi> inteiraLida =
        inteira(this, page, lida, [](qint64 id) { return AdubacaoPastagemAcreRepository().selectApiById(id); });
    if (!inteiraLida)
        co_return;
    const AdubacaoPastagemAcreApi& adubacao = *inteiraLida;
    // A pasture record opens the pasture page built from the whole record, and the list reloads
    // when that page closes.
    QWidget* destino = new NovaAdubacaoPastagemAcrePage(adubacao);
    QCoro::Task<> aberto = abrir(page, destino);
    co_await aberto;
}
