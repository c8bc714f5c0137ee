/*
 * Holds the calibration whose collections are listed, sorts them once on init, and runs the
 * add/edit and delete flows. addEditColeta pushes the readings page and emits changed when the
 * page returns a result. deleteColeta confirms through FormFlow, deletes by id through
 * ColetaRepository, then drops the entry from the calibration's list. The list belongs to the
 * shared Calibracao, so anything else holding that calibration sees these changes.
 */
#include "calibration/ui/coleta_bicos_controller.h"

#include "calibration/coleta_repository.h"
#include "calibration/ui/coleta_valor_page.h"
#include "calibration/ui/step_results.h"
#include "common/ui/nav.h"
#include "kit/form_flow.h"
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
    // Newest dataAlteracao first; the sort is stable, so collections with equal dates keep their
    // relative order.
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
    // For example, 3 counted readings and 36 nozzles give "3 bicos coletados de 36".
    return QString::number(coletados(coleta)) + u" bicos coletados de "_s + QString::number(calibracao->numeroBicos());
}

QCoro::Task<> ColetaBicosController::addEditColeta(QWidget* page, std::optional<int> index)
{
    QPointer<ColetaBicosController> self(this);
    CalibracaoPtr c = calibracao;
    ColetaPtr coleta;
    // A negative or out-of-range index is treated like no index and opens a new collection.
    if (index && *index >= 0 && *index < c->coletas.size())
        coleta = c->coletas[*index];
    else {
        index.reset();
        coleta = std::make_shared<Coleta>();
    }
    // The readings page puts its copy into the calibration itself when it saves.
    QWidget* next = new ColetaValorPage(c, coleta);
    const std::optional<ColetaPtr> back = co_await Nav::push<ColetaPtr>(page, next);
    // back is empty when the page was left without saving, and then no re-render is triggered.
    if (self && back)
        emit changed();
}

QCoro::Task<bool> ColetaBicosController::deleteColeta(QWidget* page, int index)
{
    // A bad index returns false at once, without asking.
    if (index < 0 || index >= calibracao->coletas.size())
        co_return false;
    QPointer<ColetaBicosController> self(this);
    const CalibracaoPtr c = calibracao;
    const ColetaPtr coleta = c->coletas[index];
    const std::optional<qint64> id = coleta ? coleta->id : std::nullopt;
    FormFlow::Deletion deletion;
    deletion.remove = [id] { return ColetaRepository().deleteColeta(id); };
    deletion.failureText = t().calibracaoColetaErroExcluir();
    const bool deleted = co_await FormFlow::confirmThenDelete(page, std::move(deletion));
    if (!deleted)
        co_return false;
    // removeAll drops every entry holding this pointer. This runs even if the controller was
    // destroyed, since c keeps the calibration alive.
    c->coletas.removeAll(coleta);
    if (self)
        emit changed();
    co_return true;
}
