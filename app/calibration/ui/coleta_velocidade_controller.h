#pragma once

#include "calibration/velocidade.h"
#include "common/text_editing_controller.h"

#include <QObject>

#include <memory>
#include <optional>

class AppLocalizations;

// The travel-speed page's state: the record it edits in place and the three
// typed texts. A typed value goes into the record at once; the value it
// makes the cascade recompute goes into the record and into that field's
// text (two decimals). The field being typed is never rewritten.
class ColetaVelocidadeController : public QObject {
    Q_OBJECT
public:
    explicit ColetaVelocidadeController(QObject* parent = nullptr);

    std::shared_ptr<Velocidade> velocidadeApi;
    TextEditingController distancia;
    TextEditingController tempo;
    TextEditingController velocidade;

    void initController(std::shared_ptr<Velocidade> record);
    void setDistancia(double value);
    void setTempo(double value);
    void setVelocidade(double value);

    // The first value given outside its range (a negative time, a speed of
    // 10^9 km/h); 0 is a value not given.
    std::optional<QString> failure(const AppLocalizations& texts) const;
};
