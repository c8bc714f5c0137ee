/*
 * Keeps the liming history list and its loading flag, and emits changed whenever either moves so
 * the page redraws. initController raises the flag, reads the list, waits a fixed pause and then
 * lowers the flag. Opening a record reads it again in full before handing it to its method's page.
 * Deleting removes the record from storage first, then from the list in memory.
 */
#include "liming/ui/historico_calagem_controller.h"

#include "common/app_exception_logger.h"
#include "common/ui/nav.h"
#include "kit/modal_confirm_action.h"
#include "kit/form_flow.h"
#include "kit/read_whole.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "liming/calagem_repository.h"
#include "liming/ui/calagem_navegacao.h"
#include "liming/ui/nova_calagem_page.h"

#include <QPointer>
#include <qcoro/qcorotimer.h>

#include <chrono>

using namespace Qt::StringLiterals;

HistoricoCalagemController::HistoricoCalagemController(QObject* parent) : QObject(parent) {}

QCoro::Task<> HistoricoCalagemController::initController(QWidget* page)
{
    QPointer<HistoricoCalagemController> self(this);
    m_loading = true;
    emit changed();
    // The list is read synchronously before the pause, so the pause only delays when it is shown.
    getCalagens(page);
    const std::chrono::milliseconds espera(CalagemNavegacao::esperaMs());
    co_await QCoro::sleepFor(espera);
    // The controller may be destroyed during the pause, so nothing is touched after it unless it
    // still exists.
    if (!self)
        co_return;
    m_loading = false;
    emit changed();
}

void HistoricoCalagemController::getCalagens(QWidget* page)
{
    try {
        m_calagens = CalagemRepository().selectHistorico();
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao carregar calagens"_s);
        m_calagens.clear();
        if (page)
            SnackBarApp::show(page, t().calagemErroCarregar(), Status::error);
    }
}

QCoro::Task<> HistoricoCalagemController::onTapAbrirCalagem(QWidget* page, Calagem calagem)
{
    if (!calagem.tipo)
        co_return;
    // The tapped record is read again whole by its id; the reload callback reads the list again
    // and redraws. A read that yields nothing ends the tap.
    std::optional<Calagem> inteira = ReadWhole::opened(
        calagem, [](qint64 id) { return CalagemRepository().selectById(id); },
        [this, page] {
            getCalagens(page);
            emit changed();
        },
        ReadWhole::reported(page, u"Erro ao carregar calagem"_s, t().calagemErroCarregar()));
    if (!inteira)
        co_return;
    calagem = std::move(*inteira);
    // The full record is checked again, because it may have no method.
    if (!calagem.tipo)
        co_return;
    if (!calagem.analise) {
        SnackBarApp::show(page, t().calagemHistoricoSemAnalise(), Status::warning);
        co_return;
    }
    const EnumMetodoCalagem metodo = *calagem.tipo;
    // The method's page gets no analysis, only the record; a method without a page yields null,
    // and nothing opens.
    QWidget* pagina = CalagemNavegacao::paginaMetodo(metodo, std::nullopt, std::move(calagem));
    if (!pagina)
        co_return;
    co_await Nav::push(page, pagina);
}

QCoro::Task<> HistoricoCalagemController::onTapDelete(QWidget* page, Calagem calagem)
{
    QPointer<HistoricoCalagemController> self(this);
    QPointer<QWidget> alive(page);
    const std::optional<bool> sim = co_await ModalConfirmAction::confirmDelete(page);
    // Only an explicit yes goes on; a dismissed dialog (nullopt) or a no stops here.
    if (!self || !alive || sim != std::optional<bool>(true))
        co_return;
    // When the write fails the coroutine stops, so the list in memory keeps the record.
    if (!FormFlow::written(alive, [&calagem] { CalagemRepository().deleteApi(calagem); }, u"Erro ao excluir calagem"_s,
                           t().calagemErroExcluir()))
        co_return;
    // The list is trimmed in memory by id instead of being read again; every entry with that id
    // goes.
    m_calagens.removeIf([&](const Calagem& c) { return c.id == calagem.id; });
    emit changed();
}

QCoro::Task<> HistoricoCalagemController::addCalagem(QWidget* page)
{
    co_await Nav::push(page, new NovaCalagemPage);
}
