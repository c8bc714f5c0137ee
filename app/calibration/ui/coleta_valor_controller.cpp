#include "calibration/ui/coleta_valor_controller.h"

#include "calibration/ui/quantidade_tempo_page.h"
#include "calibration/ui/step_results.h"
#include "common/ui/nav.h"

#include <QPointer>
#include <QWidget>

ColetaValorController::ColetaValorController(QObject* parent) : QObject(parent) {}

void ColetaValorController::initController(CalibracaoPtr record, ColetaPtr collection)
{
    calibracao = record ? std::move(record) : std::make_shared<Calibracao>();
    coleta = collection ? std::move(collection) : std::make_shared<Coleta>();
    QList<ValorColetaPtr> vagas;
    vagas.reserve(kSlots);
    for (int k = 1; k <= kSlots; ++k) {
        ValorColetaPtr found;
        for (const ValorColetaPtr& v : coleta->valores)
            if (v && v->numeroBico == k) {
                found = v;
                break;
            }
        vagas.append(found ? found : std::make_shared<ValorColeta>(k));
    }
    coleta->valores = vagas;
    emit changed();
}

ValorColetaPtr ColetaValorController::slot(int k) const
{
    if (!coleta || k < 1 || k > coleta->valores.size())
        return nullptr;
    return coleta->valores[k - 1];
}

QCoro::Task<> ColetaValorController::editarColeta(QWidget* page, int k)
{
    QPointer<ColetaValorController> self(this);
    ColetaPtr c = coleta;
    const ValorColetaPtr valor = slot(k);
    if (!valor)
        co_return;
    QWidget* next = new QuantidadeTempoPage(valor, clock);
    const std::optional<ValorColetaPtr> back = co_await Nav::push<ValorColetaPtr>(page, next);
    if (!self)
        co_return;
    if (back && *back && k <= c->valores.size())
        c->valores[k - 1] = *back;
    emit changed();
}

void ColetaValorController::deleteColeta(int k)
{
    if (const ValorColetaPtr valor = slot(k)) {
        valor->quantidade.reset();
        valor->tempo.reset();
    }
    emit changed();
}
