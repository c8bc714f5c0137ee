/*
 * Loads the gypsum history into gessagens and opens screens from it. Each opened screen reloads
 * the list when it closes. A load failure is logged and reported through falha. changed is emitted
 * whether the load worked or not, so the page always redraws.
 */
#include "liming/ui/gessagem_historico_controller.h"

#include "common/app_exception_logger.h"
#include "kit/form_flow.h"
#include "kit/read_whole.h"
#include "l10n/localizations.h"
#include "liming/gessagem_repository.h"
#include "liming/ui/gessagem_page.h"
#include "liming/ui/gessagem_resultado_page.h"

#include <QPointer>

#include <functional>

using namespace Qt::StringLiterals;

GessagemHistoricoController::GessagemHistoricoController(QObject* parent) : QObject(parent) {}

void GessagemHistoricoController::getGessagens()
{
    try {
        // On a throw the assignment never happens, so the list keeps its previous contents.
        gessagens = GessagemRepository().selectHistorico();
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao carregar gessagens"_s);
        const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
        if (texts)
            emit falha(texts->gessagemErroCarregar());
    }
    emit changed();
}

QCoro::Task<> GessagemHistoricoController::verGessagem(QWidget* page, GessagemApi gessagem)
{
    QPointer<GessagemHistoricoController> self(this);
    // Guarded by QPointer, so a controller destroyed before the screen closes is not touched.
    const std::function<void()> reload = [self] {
        if (self)
            self->getGessagens();
    };
    // ReadWhole::opened gets a loader by id, a callback that reloads the list, and an error
    // callback that logs and reports. An empty result opens nothing.
    std::optional<GessagemApi> inteira = ReadWhole::opened(
        gessagem, [](qint64 id) { return GessagemRepository().selectById(id); }, [this] { getGessagens(); },
        [this](std::exception_ptr erro) {
            AppExceptionLogger::logError(erro, u"Erro ao carregar gessagem"_s);
            if (const AppLocalizations* texts = LocalizationScope::instance().catalogue().get())
                emit falha(texts->gessagemErroCarregar());
        });
    if (!inteira)
        co_return;
    gessagem = std::move(*inteira);
    // The result page is given the fully read record, not the list's copy.
    QWidget* resultado = new GessagemResultadoPage(std::move(gessagem));
    co_await FormFlow::openThenReload(page, resultado, reload);
}

QCoro::Task<> GessagemHistoricoController::novaGessagem(QWidget* page)
{
    QPointer<GessagemHistoricoController> self(this);
    const std::function<void()> reload = [self] {
        if (self)
            self->getGessagens();
    };
    QWidget* form = new GessagemPage;
    co_await FormFlow::openThenReload(page, form, reload);
}
