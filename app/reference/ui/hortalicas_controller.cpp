/*
 * Reads the vegetable table once into the public list, logging and emptying it if reading fails,
 * and opens a tapped vegetable's sheet by starting the page push asynchronously, without waiting
 * for it.
 */
#include "reference/ui/hortalicas_controller.h"

#include "common/app_error.h"
#include "common/async.h"
#include "common/logging.h"
#include "common/ui/nav.h"
#include "reference/ui/hortalica_page.h"

void HortalicasController::initController()
{
    try {
        hortalicas = EpocaPlantioHortalica::getTabelas();
    } catch (const AppError& e) {
        // The built-in table always reads; a fault here leaves the list empty.
        qCWarning(lcExceptions).noquote() << "Hortaliças:" << e.message();
        hortalicas.clear();
    }
}

void HortalicasController::onTapHortalica(QWidget* context, const EpocaPlantioHortalica& hortalica)
{
    Async::start(Nav::push(context, new HortalicaPage(hortalica)));
}
