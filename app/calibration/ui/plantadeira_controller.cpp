/*
 * Keeps the seeder form's record and runs its dialogs: the maker picker, the repeated gear-tooth
 * entry for each side, and the save. Every change to the record emits changed, so the page can
 * redraw. The name field's text controller is filled only by initController; typed text reaches
 * the record through setNome. savePlantadeira checks firstFailure, stores a copy through the
 * repository inside an Operation, copies the assigned id back and closes the page.
 */
#include "calibration/ui/plantadeira_controller.h"

#include "calibration/plantadeira_repository.h"
#include "calibration/select_repository_calibration.h"
#include "common/uuid_generate.h"
#include "common/value_range.h"
#include "db/select_repository.h"
#include "db/ui/select_picker.h"
#include "kit/form_flow.h"
#include "kit/modal_input_number.h"
#include "kit/operation.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

#include <cmath>

using namespace Qt::StringLiterals;

PlantadeiraController::PlantadeiraController(QObject* parent) : QObject(parent) {}

void PlantadeiraController::initController(const std::optional<PlantadeiraApi>& record)
{
    // A new record gets a fresh UUID; the name field is not cleared here.
    if (!record) {
        plantadeira = PlantadeiraApi();
        plantadeira.uuid = UuidGenerate::newUuidV4();
    } else {
        plantadeira = *record;
        nome.setText(plantadeira.nome.value_or(QString()));
    }
    emit changed();
}

void PlantadeiraController::setFabricante(const std::optional<QString>& fabricante)
{
    // A null answer, such as a closed picker, keeps the current maker; cleanFabricante is the only
    // way to clear it.
    if (!fabricante)
        return;
    plantadeira.fabricante = fabricante;
    emit changed();
}

void PlantadeiraController::cleanFabricante()
{
    plantadeira.fabricante.reset();
    emit changed();
}

bool PlantadeiraController::adicionaEngrenagem(Lado lado, std::optional<double> typed)
{
    // No answer, NaN or an infinite value ends the entry loop.
    if (!typed || !std::isfinite(*typed))
        return false;
    // Truncation is toward zero: 12.7 gives 12, and -0.5 gives 0, which then fails the range
    // check.
    const double truncated = std::trunc(*typed);
    // A gear has at least one tooth, and no more than a gear can carry.
    if (!ValueRanges::of(Quantity::teeth).contains(truncated))
        return false;
    const int dentes = int(truncated);
    QList<int>& list = lista(lado);
    // A tooth count already in the list is refused, which also ends the dialog loop.
    if (list.contains(dentes))
        return false;
    list.append(dentes);
    emit changed();
    return true;
}

void PlantadeiraController::removeEngrenagem(Lado lado, int dentes)
{
    // removeAll drops every occurrence of the count, although adicionaEngrenagem keeps the list
    // free of duplicates.
    lista(lado).removeAll(dentes);
    emit changed();
}

std::optional<QString> PlantadeiraController::firstFailure(const AppLocalizations& texts) const
{
    // An empty name fails the check in the same way as a missing one.
    if (!plantadeira.nome || plantadeira.nome->isEmpty())
        return texts.plantadeiraInformeNome();
    if (!plantadeira.fabricante)
        return texts.plantadeiraInformeFabricante();
    if (plantadeira.motora.isEmpty())
        return texts.plantadeiraInformeEngrenagensMotoras();
    if (plantadeira.movida.isEmpty())
        return texts.plantadeiraInformeEngrenagensMovidas();
    return std::nullopt;
}

QCoro::Task<> PlantadeiraController::setEngrenagens(QWidget* page, Lado lado)
{
    QPointer<QWidget> shown(page);
    QPointer<PlantadeiraController> self(this);
    // The dialog reopens after each accepted count. The loop ends when adicionaEngrenagem refuses
    // an answer (no value, out of range or a duplicate) or when the page or the controller is
    // gone.
    for (;;) {
        // The texts are read again on each pass, so a language change between dialogs is
        // reflected.
        const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
        if (!texts || !shown || !self)
            co_return;
        QWidget* context = page;
        const QString label = texts->plantadeiraDentes();
        const QString title =
            lado == Lado::motora ? texts->plantadeiraEngrenagemMotora() : texts->plantadeiraEngrenagemMovida();
        const std::optional<Qt::InputMethodHints> keyboard = Qt::ImhDigitsOnly;
        const QList<double> added;
        const std::optional<QString> subtitle = texts->plantadeiraInformeDentesEngrenagem();
        // The dialog answers the whole number typed ("12,7" gives 12); one outside
        // the range of a gear is refused there, naming the range.
        const InputNumberCheck check = [label](double v) {
            return ValueRanges::failure(t(), label, v, Quantity::teeth);
        };
        const std::optional<double> typed =
            co_await modalInputNumber(context, label, title, keyboard, added, subtitle, check);
        // The page or the controller may have been destroyed while the dialog was open.
        if (!shown || !self)
            co_return;
        if (!adicionaEngrenagem(lado, typed))
            co_return;
    }
}

QCoro::Task<> PlantadeiraController::setFabricante(QWidget* page)
{
    QPointer<QWidget> shown(page);
    QPointer<PlantadeiraController> self(this);
    // The picker list is built with the current maker.
    PickerList<QString> list = SelectRepository::selectFabricanteSemeadoras(plantadeira.fabricante);
    QWidget* context = page;
    PickerInsert noInsert;
    const std::optional<QString> chosen = co_await pickOne<QString>(context, std::move(list), std::move(noInsert));
    if (!shown || !self)
        co_return;
    // A null choice goes through setFabricante, which leaves the maker unchanged.
    setFabricante(chosen);
}

QCoro::Task<> PlantadeiraController::savePlantadeira(QWidget* page)
{
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts || !FormFlow::passes(page, firstFailure(*texts)))
        co_return;
    // A copy is inserted, and only the id the insert assigns is brought back into the record.
    PlantadeiraApi saved = plantadeira;
    Operation op(this, page, {}, u"Plantadeira não salva"_s, Operation::saying(texts->plantadeiraErroSalvar()));
    // When the operation fails the page stays open with the record unchanged.
    if (!op.run([&saved] { PlantadeiraRepository().insertApi(saved); }))
        co_return;
    plantadeira.id = saved.id;
    // The page is reached through the QPointer and closed with a result of true.
    FormFlow::closeWith(shown, true);
}
