/*
 * Loads the soil analyses offered for a new liming, newest id first. It holds them until a fixed
 * pause has passed, then stores them, clears the loading flag and emits changed. Tapping an
 * analysis pushes the method picker on it. Adding one pushes the empty analysis form and runs the
 * load again after the form closes.
 */
#include "liming/ui/nova_calagem_controller.h"

#include "common/app_exception_logger.h"
#include "common/ui/nav.h"
#include "farm/analise_repository.h"
#include "farm/ui/analise_page.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "liming/ui/calagem_navegacao.h"
#include "liming/ui/calagem_select_page.h"

#include <QPointer>
#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

NovaCalagemController::NovaCalagemController(QObject* parent) : QObject(parent) {}

RecordList<AnaliseApi> NovaCalagemController::ordenadas(RecordList<AnaliseApi> analises)
{
    // The sort is stable, so equal ids keep their order. For example, ids 5, none and 9 sort to 9,
    // 5, none, since none counts as 0.
    std::stable_sort(analises.begin(), analises.end(),
                     [](const AnaliseApi& a, const AnaliseApi& b) { return a.id.value_or(0) > b.id.value_or(0); });
    return analises;
}

QCoro::Task<> NovaCalagemController::initController(QWidget* page)
{
    QPointer<NovaCalagemController> self(this);
    QPointer<QWidget> alive(page);
    RecordList<AnaliseApi> lidas;
    bool falhou = false;
    try {
        lidas = ordenadas(AnaliseRepository().select());
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao carregar análises"_s);
        falhou = true;
    }
    const std::chrono::milliseconds espera(CalagemNavegacao::esperaMs());
    co_await QCoro::sleepFor(espera);
    if (!self)
        co_return;
    // m_loading is never set back to true, so a reload from addAnalise keeps the old list on
    // screen through the pause.
    m_analises = lidas;
    m_loading = false;
    if (falhou && alive)
        SnackBarApp::show(alive, t().calagemNovaErroCarregar(), Status::error);
    emit changed();
}

QCoro::Task<> NovaCalagemController::openAnalise(QWidget* page, AnaliseApi analise)
{
    co_await Nav::push(page, new CalagemSelectPage(std::move(analise)));
}

QCoro::Task<> NovaCalagemController::addAnalise(QWidget* page)
{
    QPointer<NovaCalagemController> self(this);
    QPointer<QWidget> alive(page);
    co_await Nav::push(page, new AnalisePage);
    if (!self || !alive)
        co_return;
    // The guarded page is handed back as a plain pointer for the reload.
    QWidget* pagina = alive;
    co_await initController(pagina);
}
