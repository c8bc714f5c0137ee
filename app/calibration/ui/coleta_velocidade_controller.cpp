#include "calibration/ui/coleta_velocidade_controller.h"

#include "calibration/speed_cascade.h"
#include "common/double_format.h"

namespace {

QString fixed(const std::optional<double>& value)
{
    return value ? DoubleFormat::toFormatWithFixedTwoDecimals(*value) : QString();
}

} // namespace

ColetaVelocidadeController::ColetaVelocidadeController(QObject* parent) : QObject(parent) {}

void ColetaVelocidadeController::initController(std::shared_ptr<Velocidade> record)
{
    velocidadeApi = record ? std::move(record) : std::make_shared<Velocidade>();
    distancia.setText(fixed(velocidadeApi->distancia));
    tempo.setText(fixed(velocidadeApi->tempo));
    velocidade.setText(fixed(velocidadeApi->velocidade));
}

namespace {

void show(ColetaVelocidadeController& c, std::optional<SpeedCascade::Field> recomputed)
{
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
