/*
 * Holds, fills and validates the lime form. A new lime gets a fresh UUID, is marked not default
 * and has PRNT 100 shown in its text. A given lime is copied, gets a base code derived from its
 * type when it has none, and has its numbers shown with three decimals. Choosing a kind replaces
 * CaO and MgO with the kind's preset, and clearing the kind empties them. firstFailure requires
 * every value; saveCalcario inserts the lime as an ordinary row without i18n key and closes the
 * page with it.
 */
#include "catalogs/ui/calcario_controller.h"

#include "catalogs/calcario_preset.h"
#include "catalogs/calcario_repository.h"
#include "catalogs/select_repository_catalogs.h"
#include "common/double_format.h"
#include "common/uuid_generate.h"
#include "common/value_range.h"
#include "db/ui/select_picker.h"
#include "kit/form_flow.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

QString shown(const std::optional<double>& value)
{
    return value ? DoubleFormat::toFormatWithThreeDecimals(*value) : QString();
}

// Zero counts as not entered, so a CaO of 0 fails with the "inform" message and never reaches the
// range check.
bool missing(const std::optional<double>& value) { return !value || *value == 0.0; }

} // namespace

CalcarioController::CalcarioController(QObject* parent) : QObject(parent) {}

void CalcarioController::initController(const std::optional<CalcarioApi>& record)
{
    // This path emits no `changed`; the page renders after init.
    if (!record) {
        calcario = CalcarioApi();
        calcario.uuid = UuidGenerate::newUuidV4();
        calcario.isDefault = false;
        calcario.prnt = 100.0;
        prnt.setText(shown(calcario.prnt));
        return;
    }
    calcario = *record;
    if (calcario.baseCode.isEmpty())
        calcario.baseCode = CalcarioApi::baseCodeFromTipo(calcario.tipo);
    empresa.setText(calcario.empresa);
    // The texts are set before the preset check. When the preset applies, setAutoCaMg rewrites CaO
    // and MgO and emits `changed`, which is then emitted a second time below.
    showNumbers();
    // A stored lime keeps what was stored for it; the preset only fills a
    // lime that arrives without CaO and MgO.
    if (!calcario.cao && !calcario.mgo)
        setAutoCaMg();
    emit changed();
}

void CalcarioController::showNumbers()
{
    cao.setText(shown(calcario.cao));
    mgo.setText(shown(calcario.mgo));
    prnt.setText(shown(calcario.prnt));
}

QCoro::Task<> CalcarioController::setTipoCalcario(QWidget* page)
{
    QPointer<CalcarioController> self(this);
    PickerList<SelectCalcarioTipoOption> list =
        SelectRepository::selectTipoCalcario(calcario.baseCode.isEmpty() ? std::nullopt
                                                                          : std::optional<QString>(calcario.baseCode));
    const std::optional<SelectCalcarioTipoOption> chosen =
        co_await pickOne<SelectCalcarioTipoOption>(page, std::move(list));
    // A dismissed picker, or a controller destroyed meanwhile, leaves the lime untouched.
    if (!self || !chosen)
        co_return;
    chooseTipo(*chosen);
}

void CalcarioController::chooseTipo(const SelectCalcarioTipoOption& option)
{
    // The option's label becomes the stored type text, and the i18n key is dropped so that label
    // is what shows. setAutoCaMg emits `changed`, so this method needs no emit of its own.
    calcario.tipo = option.label;
    calcario.baseCode = option.baseCode;
    calcario.i18nKey = QString();
    calcario.isDefault = false;
    setAutoCaMg();
}

void CalcarioController::deleteTipoCalcario()
{
    calcario.tipo = QString();
    calcario.baseCode = QString();
    calcario.i18nKey = QString();
    calcario.isDefault = false;
    // CaO and MgO are emptied with the kind because they came from its preset.
    calcario.cao.reset();
    calcario.mgo.reset();
    cao.clear();
    mgo.clear();
    emit changed();
}

void CalcarioController::setAutoCaMg()
{
    // The preset is read after tipo and baseCode are set, so it follows the newly chosen kind.
    const CalcarioPreset preset = CalcarioPreset::forCalcario(calcario);
    calcario.cao = preset.cao;
    calcario.mgo = preset.mgo;
    cao.setText(shown(calcario.cao));
    mgo.setText(shown(calcario.mgo));
    emit changed();
}

// Presence is checked first (type, CaO, MgO, PRNT) and ranges second, so each value can be
// dereferenced below. Example: CaO 30 and MgO 20 pass as percents, and their sum of 50 is checked
// against 100.
std::optional<QString> CalcarioController::firstFailure(const AppLocalizations& texts) const
{
    if (calcario.tipo.isEmpty())
        return texts.calcarioErroInformeTipo();
    if (missing(calcario.cao))
        return texts.calcarioErroInformeCao();
    if (missing(calcario.mgo))
        return texts.calcarioErroInformeMgo();
    if (missing(calcario.prnt))
        return texts.calcarioErroInformePrnt();
    const ValueRange percent = ValueRanges::of(Quantity::percent);
    if (auto failure = ValueRanges::failure(texts, texts.calcarioCao(), *calcario.cao, percent))
        return failure;
    if (auto failure = ValueRanges::failure(texts, texts.calcarioMgo(), *calcario.mgo, percent))
        return failure;
    if (auto failure = ValueRanges::sumFailure(texts, u"CaO + MgO"_s, *calcario.cao + *calcario.mgo, 100, u"%"_s))
        return failure;
    // PRNT is checked against its own quantity range, and a passing value yields nullopt.
    return ValueRanges::failure(texts, texts.calcarioPrnt(), *calcario.prnt, Quantity::prnt);
}

QCoro::Task<> CalcarioController::saveCalcario(QWidget* page)
{
    QPointer<QWidget> shownPage(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts || !FormFlow::passes(page, firstFailure(*texts)))
        co_return;
    // These fields change only after validation passes; baseCode is kept.
    calcario.isDefault = false;
    calcario.i18nKey = QString();
    if (!CalcarioRepository().insertApi(calcario)) {
        FormFlow::writeFailed(page); // logged by the repository; the form stays as it is
        co_return;
    }
    FormFlow::closeWith(shownPage, calcario);
}
