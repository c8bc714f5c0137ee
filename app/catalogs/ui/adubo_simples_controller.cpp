/*
 * Holds and validates the simple fertilizer form. initController starts from either a fresh record
 * (new UUID, not default, all six contents 0) or a copy of the given one, whose numbers are shown
 * with two decimals. The page's inputs call the setters, which write straight into `adubo`, so
 * `adubo` is what firstFailure checks and save writes. Choosing or clearing a type always resets
 * the organic matter. save validates, turns the record into an ordinary row without i18n key or
 * base code, inserts it, and closes the page with it.
 */
#include "catalogs/ui/adubo_simples_controller.h"

#include "catalogs/adubo_simples_repository.h"
#include "catalogs/select_repository_catalogs.h"
#include "common/double_format.h"
#include "common/uuid_generate.h"
#include "common/value_range.h"
#include "db/select_repository.h"
#include "db/ui/select_picker.h"
#include "kit/form_flow.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

namespace {

QString shown(const std::optional<double>& value)
{
    // An absent value shows as empty text instead of a formatted zero.
    return value ? DoubleFormat::toFormatWithTwoDecimals(*value) : QString();
}

} // namespace

AduboSimplesController::AduboSimplesController(QObject* parent) : QObject(parent) {}

void AduboSimplesController::initController(const std::optional<AduboSimplesApi>& record)
{
    // The new-record path sets no text and emits no `changed`, so the page's own first render
    // draws it.
    if (!record) {
        adubo = AduboSimplesApi();
        adubo.uuid = UuidGenerate::newUuidV4();
        adubo.isDefault = false;
        adubo.teorN = adubo.teorP = adubo.teorK = adubo.teorCa = adubo.teorMg = adubo.teorS = 0.0;
        return;
    }
    adubo = *record;
    nome.setText(adubo.nome);
    materiaOrganica.setText(shown(adubo.materiaOrganica));
    teorN.setText(shown(adubo.teorN));
    teorP.setText(shown(adubo.teorP));
    teorK.setText(shown(adubo.teorK));
    teorCa.setText(shown(adubo.teorCa));
    teorMg.setText(shown(adubo.teorMg));
    teorS.setText(shown(adubo.teorS));
    emit changed();
}

QCoro::Task<> AduboSimplesController::setTipoAdubo(QWidget* page)
{
    // The guard lets the coroutine drop the choice if the controller is destroyed while the picker
    // is open.
    QPointer<AduboSimplesController> self(this);
    PickerList<TipoAduboApi> list = SelectRepository::selectTipoAdubo(std::nullopt);
    const std::optional<TipoAduboApi> chosen = co_await pickOne<TipoAduboApi>(page, std::move(list));
    if (!self || !chosen)
        co_return;
    chooseTipo(*chosen);
}

void AduboSimplesController::chooseTipo(const std::optional<TipoAduboApi>& tipo)
{
    adubo.tipoAdubo = tipo;
    // The value is cleared both in the record and in its text, so neither keeps a stale organic
    // matter after the input is hidden or shown again.
    adubo.materiaOrganica.reset();
    materiaOrganica.clear();
    emit changed();
}

bool AduboSimplesController::showsMateriaOrganica() const
{
    return adubo.tipoAdubo && adubo.tipoAdubo->id == 3;
}

// The checks run in a fixed order: type, then name, then each present content in the listed order.
// The first failure wins, and nullopt means the form passes.
std::optional<QString> AduboSimplesController::firstFailure(const AppLocalizations& texts) const
{
    if (!adubo.tipoAdubo)
        return texts.aduboSimplesErroInformeTipo();
    if (adubo.nome.isEmpty())
        return texts.informeONome();
    // Every content is a share of the product.
    const std::pair<const std::optional<double>&, QString> contents[] = {
        {adubo.materiaOrganica, texts.aduboSimplesMateriaOrganica()},
        {adubo.teorN, texts.aduboSimplesPercentN()},
        {adubo.teorP, texts.aduboSimplesPercentP()},
        {adubo.teorK, texts.aduboSimplesPercentK()},
        {adubo.teorCa, texts.aduboSimplesPercentCa()},
        {adubo.teorMg, texts.aduboSimplesPercentMg()},
        {adubo.teorS, texts.aduboSimplesPercentS()},
    };
    // Absent contents are skipped, so an organic matter that was never entered or was reset does
    // not fail. Each present value is range-checked as a percent.
    for (const auto& [value, label] : contents)
        if (value)
            if (auto failure = ValueRanges::failure(texts, label, *value, Quantity::percent))
                return failure;
    return std::nullopt;
}

QCoro::Task<> AduboSimplesController::save(QWidget* page)
{
    QPointer<QWidget> shownPage(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts || !FormFlow::passes(page, firstFailure(*texts)))
        co_return;
    // These fields are set only after validation passes, so a failed check leaves the record as
    // the user left it.
    adubo.isDefault = false;
    adubo.i18nKey = QString();
    adubo.baseCode = QString();
    if (!AduboSimplesRepository().insertApi(adubo)) {
        FormFlow::writeFailed(page); // logged by the repository; the form stays as it is
        co_return;
    }
    // The guarded pointer is passed so closing does nothing if the page is already gone.
    FormFlow::closeWith(shownPage, adubo);
}
