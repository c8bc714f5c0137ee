#include "liming/ui/gessagem_historico_controller.h"

#include "common/app_exception_logger.h"
#include "kit/form_flow.h"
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
    const std::function<void()> reload = [self] {
        if (self)
            self->getGessagens();
    };
    // The list holds the records without their analyses: the one opened is
    // read whole now.
    if (gessagem.id && !gessagem.analise) {
        std::optional<GessagemApi> inteira;
        bool falhou = false;
        try {
            inteira = GessagemRepository().selectById(*gessagem.id);
        } catch (...) {
            AppExceptionLogger::logError(std::current_exception(), u"Erro ao carregar gessagem"_s);
            falhou = true;
        }
        if (falhou) {
            if (const AppLocalizations* texts = LocalizationScope::instance().catalogue().get())
                emit falha(texts->gessagemErroCarregar());
            co_return;
        }
        if (!inteira) {
            // Deleted since the list was read: the list shows what is stored.
            getGessagens();
            co_return;
        }
        gessagem = std::move(*inteira);
    }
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
