/*
 * Holds the analyses list and drives adding one. After the person picks a mode, a manual entry
 * opens an empty form, while a reading runs the import and, if it yields an analysis, opens it
 * marked unsaved. While the controller and page remain, the overlay flag is cleared and the list
 * reloaded at the end.
 */
#include "farm/ui/analises_controller.h"

#include "common/ui/nav.h"
#include "farm/analise_repository.h"
#include "farm/analises_filtro.h"
#include "farm/ui/analise_importacao.h"
#include "farm/ui/analise_page.h"
#include "farm/ui/modal_tipo_preenchimento_analise.h"
#include "kit/unsaved_edits.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {
// Shared by every controller; the default of two seconds is what setOverlayDelayMs replaces.
int g_overlayDelayMs = 2000;
}

AnalisesController::AnalisesController(QObject* parent) : QObject(parent) {}

int AnalisesController::overlayDelayMs() { return g_overlayDelayMs; }
void AnalisesController::setOverlayDelayMs(int ms) { g_overlayDelayMs = ms; }

void AnalisesController::getAnalises()
{
    analises = AnaliseRepository().selectLista();
    AnalisesFiltro::ordena(analises);
    emit changed();
}

QCoro::Task<> AnalisesController::navAddAnalise(QWidget* page)
{
    QPointer<AnalisesController> self(this);
    QPointer<QWidget> alive(page);
    const std::optional<EnTipoPreenchimento> modo = co_await modalTipoPreenchimentoAnalise(page);
    if (!self || !alive || !modo)
        co_return;

    if (*modo == EnTipoPreenchimento::manual) {
        QWidget* form = new AnalisePage;
        (void)co_await Nav::push(page, form);
    } else {
        // The overlay shows only when the reading outlasts the delay, and
        // never after it has ended.
        auto running = std::make_shared<bool>(true);
        // The shared flag lets the timer see the reading has ended; e.g. with 2000 ms a reading of
        // 500 ms never shows the overlay, one of 5 s shows it from 2 s on.
        QTimer::singleShot(overlayDelayMs(), this, [this, running] {
            if (!*running)
                return;
            carregando = true;
            emit changed();
        });
        const EnTipoPreenchimento chosen = *modo;
        const std::optional<AnaliseApi> lida = co_await importaAnalise(page, chosen);
        *running = false;
        if (!self || !alive)
            co_return;
        if (lida) {
            carregando = false;
            emit changed();
            QWidget* form = new AnalisePage(*lida);
            UnsavedEdits::markUnsaved(form); // what was read is not stored yet
            (void)co_await Nav::push(page, form);
        }
    }
    if (!self)
        co_return;
    carregando = false;
    emit changed();
    getAnalises();
}
