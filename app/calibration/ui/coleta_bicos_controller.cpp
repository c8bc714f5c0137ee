#include "calibration/ui/coleta_bicos_controller.h"

#include "calibration/coleta_repository.h"
#include "calibration/ui/coleta_valor_page.h"
#include "calibration/ui/step_results.h"
#include "common/ui/nav.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

ColetaBicosController::ColetaBicosController(QObject* parent) : QObject(parent) {}

void ColetaBicosController::initController(CalibracaoPtr record)
{
    calibracao = record ? std::move(record) : std::make_shared<Calibracao>();
    std::stable_sort(calibracao->coletas.begin(), calibracao->coletas.end(), [](const ColetaPtr& a, const ColetaPtr& b) {
        return a && b && b->dataAlteracao < a->dataAlteracao;
    });
    emit changed();
}

int ColetaBicosController::coletados(const Coleta& coleta)
{
    int n = 0;
    for (const ValorColetaPtr& v : coleta.valores)
        if (v && v->quantidade.value_or(0) > 0 && v->tempo.value_or(0) > 0)
            ++n;
    return n;
}

QString ColetaBicosController::resumo(const Coleta& coleta) const
{
    return QString::number(coletados(coleta)) + u" bicos coletados de "_s + QString::number(calibracao->numeroBicos());
}

QCoro::Task<> ColetaBicosController::addEditColeta(QWidget* page, std::optional<int> index)
{
    QPointer<ColetaBicosController> self(this);
    CalibracaoPtr c = calibracao;
    ColetaPtr coleta;
    if (index && *index >= 0 && *index < c->coletas.size())
        coleta = c->coletas[*index];
    else {
        index.reset();
        coleta = std::make_shared<Coleta>();
    }
    QWidget* next = new ColetaValorPage(c, coleta);
    const std::optional<ColetaPtr> back = co_await Nav::push<ColetaPtr>(page, next);
    if (!self || !back || !*back)
        co_return;
    if (!index)
        c->coletas.append(*back);
    else if (*index < c->coletas.size())
        c->coletas[*index] = *back;
    emit changed();
}

bool ColetaBicosController::deleteColeta(QWidget* page, int index)
{
    if (index < 0 || index >= calibracao->coletas.size())
        return false;
    const ColetaPtr coleta = calibracao->coletas[index];
    if (coleta && coleta->id && !ColetaRepository().deleteColeta(coleta->id)) {
        if (page)
            SnackBarApp::show(page, t().calibracaoColetaErroExcluir(), Status::error);
        return false;
    }
    calibracao->coletas.removeAt(index);
    emit changed();
    return true;
}
