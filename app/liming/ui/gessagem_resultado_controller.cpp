/*
 * Holds one gypsum record for its result screen and runs the two flows that leave that screen.
 * Deleting asks first, removes the record through the repository and closes the screen with a
 * deleted outcome. Editing pushes the form on the record and takes back what the form hands back.
 * Both coroutines watch the controller and the page with QPointer, because either may be destroyed
 * while the dialog or the form is open.
 */
#include "liming/ui/gessagem_resultado_controller.h"

#include "common/ui/nav.h"
#include "kit/form_flow.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "liming/gessagem_repository.h"
#include "liming/ui/gessagem_desfecho.h"
#include "liming/ui/gessagem_page.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

GessagemResultadoController::GessagemResultadoController(GessagemApi gessagem, QObject* parent)
    : QObject(parent), m_gessagem(std::move(gessagem))
{
}

QCoro::Task<> GessagemResultadoController::deleteGessagem(QWidget* page)
{
    QPointer<GessagemResultadoController> self(this);
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    const QString subtitle = texts ? texts->modalConfirmDeleteSubtitle() : QString();
    const bool confirmed = co_await FormFlow::confirmDelete(page, subtitle);
    if (!self || !shown || !confirmed)
        co_return;
    // The catalogue is read again after the await, because the language may have changed while the
    // dialog was open.
    const AppLocalizations* now = LocalizationScope::instance().catalogue().get();
    if (!FormFlow::written(shown, [this] { GessagemRepository().deleteApi(m_gessagem); }, u"Erro ao excluir gessagem"_s,
                           now ? now->gessagemErroExcluir() : QString()))
        co_return;
    // The signal goes out before the close, so whoever opened this screen can close as well.
    emit excluida();
    GessagemDesfecho fim;
    fim.excluida = true;
    FormFlow::closeWith(shown, fim);
}

QCoro::Task<> GessagemResultadoController::editarGessagem(QWidget* page)
{
    QPointer<GessagemResultadoController> self(this);
    QPointer<QWidget> shown(page);
    QWidget* form = new GessagemPage(m_gessagem);
    const std::optional<GessagemDesfecho> desfecho = co_await Nav::push<GessagemDesfecho>(page, form);
    if (!self || !shown || !desfecho)
        co_return;
    // A delete made inside the form closes this screen too, passing the same outcome on.
    if (desfecho->excluida) {
        emit excluida();
        FormFlow::closeWith(shown, *desfecho);
        co_return;
    }
    // A form closed without saving sets neither flag, so the record stays as it was.
    if (desfecho->salva) {
        m_gessagem = *desfecho->salva;
        emit changed();
    }
}
