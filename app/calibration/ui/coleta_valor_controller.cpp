/*
 * Keeps an editable copy of one collection laid out as fixed nozzle slots, lets the page edit or
 * clear single slots, and commits the copy into the calibration on save. initController must run
 * first, because it sets calibracao and coleta, which the other methods dereference. Edits touch
 * only the copy and emit changed so the page rebuilds. salvar swaps the copy into the
 * calibration's list, writes it through the repository and rolls the list back on failure. estado
 * gives the snapshot the page's unsaved-edit watch compares.
 */
#include "calibration/ui/coleta_valor_controller.h"

#include "calibration/calibracao_repository.h"
#include "calibration/ui/quantidade_tempo_page.h"
#include "common/repository_guard.h"
#include "kit/form_flow.h"
#include "l10n/localizations.h"
#include "calibration/ui/step_results.h"
#include "common/ui/nav.h"

#include <QPointer>
#include <QWidget>

ColetaValorController::ColetaValorController(QObject* parent) : QObject(parent) {}

void ColetaValorController::initController(CalibracaoPtr record, ColetaPtr collection)
{
    // A null record or collection starts from a new one, so later methods always have a
    // calibration and a copy to work on.
    calibracao = record ? std::move(record) : std::make_shared<Calibracao>();
    // The pointer the calibration itself holds, kept so salvar can find the entry to replace.
    m_original = collection;
    coleta = collection ? collection->copia() : std::make_shared<Coleta>();
    QList<ValorColetaPtr> vagas;
    vagas.reserve(kSlots);
    // Slot k takes the first reading whose numeroBico is k. Readings for a nozzle outside 1 to 60,
    // or a second reading of the same nozzle, are dropped from the copy. For example, readings for
    // nozzles 3, 3 and 75 give slot 3 the first one and leave 59 empty slots.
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

QVariantList ColetaValorController::estado() const
{
    QVariantList out;
    for (const ValorColetaPtr& v : coleta->valores)
        out << (v && v->quantidade ? QVariant(*v->quantidade) : QVariant())
            << (v && v->tempo ? QVariant(*v->tempo) : QVariant());
    return out;
}

bool ColetaValorController::salvar(QWidget* page)
{
    QList<ColetaPtr>& coletas = calibracao->coletas;
    const QList<ColetaPtr> antes = coletas;
    // The collection is found by pointer identity. A new collection (no original), or one no
    // longer in the list, is appended instead.
    const qsizetype at = m_original ? coletas.indexOf(m_original) : -1;
    if (at >= 0)
        coletas[at] = coleta;
    else
        coletas.append(coleta);
    if (!CalibracaoRepository().save(*calibracao)) {
        // Restores the list, so a failed write leaves the in-memory calibration matching what is
        // stored.
        coletas = antes;
        FormFlow::writeFailed(page, RepositoryGuard::lastFailure(), t().calibracaoErroSalvar());
        return false;
    }
    // The saved copy is now what the calibration holds, so a second save replaces it in place
    // rather than appending it again.
    m_original = coleta;
    return true;
}

ValorColetaPtr ColetaValorController::slot(int k) const
{
    if (!coleta || k < 1 || k > coleta->valores.size())
        return nullptr;
    // Slots are 1-based: slot 1 is valores[0].
    return coleta->valores[k - 1];
}

QCoro::Task<> ColetaValorController::editarColeta(QWidget* page, int k)
{
    // self detects the controller being destroyed while the measurement page is open. c keeps the
    // collection that was being edited when that page opened.
    QPointer<ColetaValorController> self(this);
    ColetaPtr c = coleta;
    const ValorColetaPtr valor = slot(k);
    if (!valor)
        co_return;
    // The measurement page gets a copy of the reading, so leaving it without an answer leaves the
    // slot untouched.
    QWidget* next = new QuantidadeTempoPage(std::make_shared<ValorColeta>(*valor), clock);
    const std::optional<ValorColetaPtr> back = co_await Nav::push<ValorColetaPtr>(page, next);
    if (!self)
        co_return;
    // A back press gives no value and a null answer is ignored. The size check guards the index
    // into the collection kept in c.
    if (back && *back && k <= c->valores.size())
        c->valores[k - 1] = *back;
    emit changed();
}

void ColetaValorController::deleteColeta(int k)
{
    // An out-of-range k changes nothing, but changed is still emitted.
    if (const ValorColetaPtr valor = slot(k)) {
        valor->quantidade.reset();
        valor->tempo.reset();
    }
    emit changed();
}
