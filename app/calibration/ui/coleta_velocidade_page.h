#pragma once

#include "calibration/velocidade.h"
#include "kit/scaffold_app.h"

#include <memory>

class ColetaVelocidadeController;
class InputNumber;
class SaveButton;

// The travel speed: distance, time and speed kept consistent. Edits the
// record it is given and closes with that same record (a VelocidadePtr)
// when Salvar is pressed; "back" gives nothing (the edits stay in the record).
class ColetaVelocidadePage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit ColetaVelocidadePage(std::shared_ptr<Velocidade> velocidade, QWidget* parent = nullptr);

    ColetaVelocidadeController* controller() const { return m_controller; }
    InputNumber* distanciaInput() const { return m_distancia; }
    InputNumber* tempoInput() const { return m_tempo; }
    InputNumber* velocidadeInput() const { return m_velocidade; }
    SaveButton* saveButton() const { return m_save; }

    // Closes the page with the record.
    void calculate();

private:
    void build();

    ColetaVelocidadeController* m_controller;
    InputNumber* m_distancia = nullptr;
    InputNumber* m_tempo = nullptr;
    InputNumber* m_velocidade = nullptr;
    SaveButton* m_save = nullptr;
};
