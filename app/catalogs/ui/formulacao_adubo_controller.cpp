/*
 * Keeps the fertiliser formulation record and the text of its four inputs. It converts typed
 * grades to whole numbers, validates, saves and deletes. initController either starts a fresh
 * record with a new UUID or copies a stored one into the text inputs. The page's numeric inputs
 * call the setters, which store the truncated grade in the record.
 */
#include "catalogs/ui/formulacao_adubo_controller.h"

#include "catalogs/formulacao_adubo_repository.h"
#include "common/uuid_generate.h"
#include "common/value_range.h"
#include "kit/form_flow.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Gives empty text for an absent grade, so a missing value shows as a blank input rather than 0.
QString shown(const std::optional<qint64>& value) { return value ? QString::number(*value) : QString(); }

} // namespace

FormulacaoAduboController::FormulacaoAduboController(QObject* parent) : QObject(parent) {}

void FormulacaoAduboController::initController(const std::optional<FormulacaoAduboApi>& record)
{
    opened = record.has_value();
    // For a new record the text inputs keep their initial contents and no changed is emitted; only
    // the stored case signals.
    if (!record) {
        formulacao = FormulacaoAduboApi();
        formulacao.uuid = UuidGenerate::newUuidV4();
        return;
    }
    formulacao = *record;
    fabricante.setText(formulacao.fabricante);
    nitrogenio.setText(shown(formulacao.vN));
    fosforo.setText(shown(formulacao.vP));
    potassio.setText(shown(formulacao.vK));
    emit changed();
}

// Non-finite input (NaN or infinity) becomes 0. Other values are clamped to plus or minus 1e15,
// then cut toward zero: 12.9 gives 12, -3.7 gives -3 and 1e20 gives 1000000000000000.
qint64 FormulacaoAduboController::whole(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Typed grades are small; the bound only keeps the conversion defined.
    constexpr double limit = 1e15;
    return qint64(std::trunc(std::clamp(value, -limit, limit)));
}

std::optional<QString> FormulacaoAduboController::firstFailure(const AppLocalizations& texts) const
{
    if (formulacao.fabricante.isEmpty())
        return texts.formulacaoAduboErroInformeFabricante();
    if (!formulacao.vN)
        return texts.formulacaoAduboErroInformeNitrogenio();
    if (!formulacao.vP)
        return texts.formulacaoAduboErroInformeFosforo();
    if (!formulacao.vK)
        return texts.formulacaoAduboErroInformePotassio();
    // All three grades are known to be present at this point. Their range checks go to ValueRanges
    // as doubles.
    return ValueRanges::gradesFailure(texts, double(*formulacao.vN), double(*formulacao.vP), double(*formulacao.vK));
}

QCoro::Task<> FormulacaoAduboController::saveFormulacao(QWidget* page)
{
    QPointer<QWidget> shownPage(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts || !FormFlow::passes(page, firstFailure(*texts)))
        co_return;
    if (!FormulacaoAduboRepository().insertApi(formulacao)) {
        // No await has happened yet, so the raw page pointer is still valid here.
        FormFlow::writeFailed(page); // logged by the repository; the form stays as it is
        co_return;
    }
    FormFlow::closeWith(shownPage, formulacao);
}

QCoro::Task<> FormulacaoAduboController::deleteFormulacao(QWidget* page)
{
    QPointer<QWidget> shownPage(page);
    FormFlow::Deletion deletion;
    // Captures a copy of the record, so changes made while the confirmation is open do not alter
    // what gets removed.
    deletion.remove = [record = formulacao] { return FormulacaoAduboRepository().deleteApi(record); };
    if (co_await FormFlow::confirmThenDelete(page, std::move(deletion)))
        FormFlow::close(shownPage);
}
