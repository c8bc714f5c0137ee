/*
 * Keeps a Velocidade record and the three text fields shown for it in step. initController loads
 * the texts from the record. Each setter hands the typed value to SpeedCascade, which writes it
 * into the record and may report one recomputed field; only that field's text is then rewritten.
 * failure checks the three stored values against their ranges before the page may close.
 */
#include "calibration/ui/coleta_velocidade_controller.h"

#include "calibration/speed_cascade.h"
#include "common/double_format.h"
#include "common/value_range.h"
#include "l10n/localizations.h"

#include <tuple>

namespace {

QString fixed(const std::optional<double>& value)
{
    // A missing value shows as empty text rather than a dash.
    return value ? DoubleFormat::toFormatWithFixedTwoDecimals(*value) : QString();
}

} // namespace

ColetaVelocidadeController::ColetaVelocidadeController(QObject* parent) : QObject(parent) {}

void ColetaVelocidadeController::initController(std::shared_ptr<Velocidade> record)
{
    // A null record starts a new one, so the setters and texts always have a record to work on.
    velocidadeApi = record ? std::move(record) : std::make_shared<Velocidade>();
    distancia.setText(fixed(velocidadeApi->distancia));
    tempo.setText(fixed(velocidadeApi->tempo));
    velocidade.setText(fixed(velocidadeApi->velocidade));
}

namespace {

void show(ColetaVelocidadeController& c, std::optional<SpeedCascade::Field> recomputed)
{
    // When the cascade reports no recomputed field, every text stays as typed.
    if (!recomputed)
        return;
    switch (*recomputed) {
    case SpeedCascade::Field::distancia:
        c.distancia.setText(fixed(c.velocidadeApi->distancia));
        break;
    case SpeedCascade::Field::tempo:
        c.tempo.setText(fixed(c.velocidadeApi->tempo));
        break;
    case SpeedCascade::Field::velocidade:
        c.velocidade.setText(fixed(c.velocidadeApi->velocidade));
        break;
    }
}

} // namespace

void ColetaVelocidadeController::setDistancia(double value)
{
    show(*this, SpeedCascade::setDistancia(*velocidadeApi, value));
}

void ColetaVelocidadeController::setTempo(double value)
{
    show(*this, SpeedCascade::setTempo(*velocidadeApi, value));
}

void ColetaVelocidadeController::setVelocidade(double value)
{
    show(*this, SpeedCascade::setVelocidade(*velocidadeApi, value));
}

std::optional<QString> ColetaVelocidadeController::failure(const AppLocalizations& texts) const
{
    // Without a record there is nothing to check, so there is no failure.
    if (!velocidadeApi)
        return std::nullopt;
    const Velocidade& v = *velocidadeApi;
    // The values are checked in the order distance, time, speed, and only the first message is
    // returned. For example, a negative distance together with an out-of-range speed reports only
    // the distance.
    const std::tuple<std::optional<double>, QString, Quantity> values[] = {
        {v.distancia, texts.coletaVelocidadeDistanciaMetros(), Quantity::distanceM},
        {v.tempo, texts.coletaVelocidadeTempoSegundos(), Quantity::timeS},
        {v.velocidade, texts.velocidadeKmH(), Quantity::speedKmH},
    };
    for (const auto& [value, label, quantity] : values)
        if (auto message = ValueRanges::failureIfGiven(texts, label, value, quantity))
            return message;
    return std::nullopt;
}
