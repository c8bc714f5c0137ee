/*
 * Holds the complete fertilization that the result page shows, and emits changed whenever it
 * replaces it: in initController, and after an edit whose form closed with a record.
 */
#include "fertilization/ui/adubacao_completa_resultado_controller.h"

#include "common/ui/nav.h"
#include "fertilization/ui/nova_adubacao_completa_page.h"

#include <QPointer>

AdubacaoCompletaResultadoController::AdubacaoCompletaResultadoController(QObject* parent) : QObject(parent) {}

void AdubacaoCompletaResultadoController::initController(const AdubacaoCompletaApi& adubacao)
{
    m_adubacao = adubacao;
    emit changed();
}

QCoro::Task<> AdubacaoCompletaResultadoController::editarCalculo(QWidget* page)
{
    // After the await, the QPointer shows whether the controller was destroyed while the form was
    // open; if it was, the coroutine returns without touching members.
    QPointer<AdubacaoCompletaResultadoController> self(this);
    QWidget* form = new NovaAdubacaoCompletaPage(m_adubacao);
    // The form is pushed from page. salvo is empty when the form closes without a record, and then
    // the shown record stays as it was.
    const std::optional<AdubacaoCompletaApi> salvo = co_await Nav::push<AdubacaoCompletaApi>(page, form);
    if (!self || !salvo)
        co_return;
    m_adubacao = *salvo;
    emit changed();
}
