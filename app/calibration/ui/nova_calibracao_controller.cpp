/*
 * Holds the quick calibration form's state: a working copy of the record, and the steps that read,
 * ask for, check and store each item. initController copies the record and its speed record, so
 * edits leave the original alone until calcular saves. setItem asks through the replaceable ask
 * function and checks the answer with failure; store then writes it and emits changed so the page
 * redraws. Speed and collection time live in the nested speed record, and the collected volume is
 * never stored here. calcular saves the copy, writes it back into the original shared record and
 * pops the page.
 */
#include "calibration/ui/nova_calibracao_controller.h"

#include "calibration/calibracao_repository.h"
#include "calibration/ui/keypad_dialog.h"
#include "common/double_format.h"
#include "common/repository_guard.h"
#include "common/ui/nav.h"
#include "common/value_range.h"
#include "kit/form_flow.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;
using Item = NovaCalibracaoController::Item;

namespace {

struct ItemTexts {
    QString title;
    QString unit;
};

// Returns the title and unit used for the keypad and for the value text. The collected volume has
// neither, so both come back empty.
ItemTexts textsOf(Item item, const AppLocalizations& texts)
{
    switch (item) {
    case Item::vazaoDesejada:
        return {texts.novaCalibracaoModalVazaoDesejada(), texts.novaCalibracaoUnidadeLitroHa()};
    case Item::velocidade:
        return {texts.novaCalibracaoModalVelocidadeEquipamento(), texts.novaCalibracaoUnidadeKmH()};
    case Item::espacamento:
        return {texts.novaCalibracaoModalDistanciaEntreBicos(), texts.novaCalibracaoUnidadeCm()};
    case Item::pressaoAtual:
        return {texts.novaCalibracaoModalPressaoAtual(), texts.novaCalibracaoUnidadePsi()};
    case Item::tempoColeta:
        return {texts.novaCalibracaoModalTempoColeta(), texts.novaCalibracaoUnidadeSegundo()};
    case Item::volumeColetado:
        return {};
    }
    return {};
}

} // namespace

NovaCalibracaoController::NovaCalibracaoController(QObject* parent)
    : QObject(parent), calibracao(std::make_shared<Calibracao>()), ask(&KeypadDialog::ask)
{
}

void NovaCalibracaoController::initController(CalibracaoPtr record)
{
    m_original = std::move(record);
    if (m_original) {
        // Copying Calibracao copies its speed pointer, which would leave speed edits writing into
        // the original's speed record. The speed record is therefore copied on its own as well.
        calibracao = std::make_shared<Calibracao>(*m_original);
        if (calibracao->velocidade)
            calibracao->velocidade = std::make_shared<Velocidade>(*calibracao->velocidade);
    }
    // A speed record from the start, so a typed speed or time is never dropped.
    if (!calibracao->velocidade)
        calibracao->velocidade = std::make_shared<Velocidade>();
    emit changed();
}

std::optional<double> NovaCalibracaoController::value(Item item) const
{
    switch (item) {
    case Item::vazaoDesejada:
        return calibracao->vazaoDesejada;
    case Item::velocidade:
        // Speed and time are read from the nested speed record, and are empty when there is none.
        return calibracao->velocidade ? calibracao->velocidade->velocidade : std::nullopt;
    case Item::espacamento:
        return calibracao->espacamento;
    case Item::pressaoAtual:
        return calibracao->pressaoAtual;
    case Item::tempoColeta:
        return calibracao->velocidade ? calibracao->velocidade->tempo : std::nullopt;
    case Item::volumeColetado:
        return std::nullopt;
    }
    return std::nullopt;
}

QString NovaCalibracaoController::valueText(Item item, const AppLocalizations& texts) const
{
    if (item == Item::volumeColetado)
        return QString();
    const std::optional<double> v = value(item);
    // An empty item shows "_" followed by its unit. A value of 12.5 with the unit text "km/h"
    // shows 12.5 formatted to two decimals, a space, then "km/h".
    const QString number = v ? DoubleFormat::toFormatWithFixedTwoDecimals(*v) : u"_"_s;
    return number + u' ' + textsOf(item, texts).unit;
}

void NovaCalibracaoController::store(Item item, std::optional<double> v)
{
    switch (item) {
    case Item::vazaoDesejada:
        calibracao->vazaoDesejada = v;
        break;
    case Item::velocidade:
        // Without a speed record the typed value would be dropped; initController always creates
        // one, so this branch always stores.
        if (calibracao->velocidade)
            calibracao->velocidade->velocidade = v;
        break;
    case Item::espacamento:
        calibracao->espacamento = v;
        break;
    case Item::pressaoAtual:
        calibracao->pressaoAtual = v;
        break;
    case Item::tempoColeta:
        if (calibracao->velocidade)
            calibracao->velocidade->tempo = v;
        break;
    case Item::volumeColetado:
        break;
    }
    // changed is emitted for every item, the volume included, so the page redraws even when
    // nothing was stored.
    emit changed();
}

QCoro::Task<> NovaCalibracaoController::setItem(QWidget* page, Item item)
{
    // The volume opens no keypad; it only triggers a redraw.
    if (item == Item::volumeColetado) {
        emit changed();
        co_return;
    }
    // The controller may be destroyed while the keypad is open, so after the await nothing runs
    // unless self is still alive.
    QPointer<NovaCalibracaoController> self(this);
    const ItemTexts texts = textsOf(item, t());
    const std::optional<double> atual = value(item);
    // The asker is copied first, so replacing ask during the await does not affect the running
    // call.
    const Ask asker = ask;
    // A nullopt answer skips the range check and goes straight to store, which clears the item.
    const std::optional<double> back = co_await asker(page, atual, texts.title, texts.unit);
    if (!self)
        co_return;
    // A value outside its range is not stored: the message says why.
    if (back && !FormFlow::passes(page, failure(item, *back, t())))
        co_return;
    store(item, back);
}

std::optional<QString> NovaCalibracaoController::failure(Item item, double value, const AppLocalizations& texts)
{
    // The default quantity, rateLHa, serves the desired flow rate; each other item switches to its
    // own quantity.
    Quantity quantity = Quantity::rateLHa;
    switch (item) {
    case Item::vazaoDesejada:
        break;
    case Item::velocidade:
        quantity = Quantity::speedKmH;
        break;
    case Item::espacamento:
        quantity = Quantity::lengthCm;
        break;
    case Item::pressaoAtual:
        quantity = Quantity::pressurePsi;
        break;
    case Item::tempoColeta:
        quantity = Quantity::timeS;
        break;
    case Item::volumeColetado:
        return std::nullopt;
    }
    const ItemTexts named = textsOf(item, texts);
    return ValueRanges::failure(texts, named.title, value, quantity, named.unit);
}

bool NovaCalibracaoController::calcular(QWidget* page)
{
    // On a failed save the error is shown, m_original is left untouched and the page stays open.
    if (!CalibracaoRepository().save(*calibracao)) {
        FormFlow::writeFailed(page, RepositoryGuard::lastFailure(), t().calibracaoErroSalvar());
        return false;
    }
    // The saved values are written into the original record in place, so other pages that hold the
    // same pointer see them.
    if (m_original)
        *m_original = *calibracao;
    // With a null page the record is still saved and written back; only the navigation is skipped.
    if (page)
        Nav::pop(page);
    return true;
}
