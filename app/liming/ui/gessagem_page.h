#pragma once

#include "kit/save_button.h"
#include "kit/scaffold_app.h"
#include "liming/gessagem_api.h"

#include <QPointer>

#include <optional>

class GessagemController;

// The gypsum form: the method, the optional analysis (the 20-40 cm layer),
// the chosen method's inputs and "Calcular", which saves and shows the
// result. Closes with a GessagemDesfecho once its result screen has closed.
class GessagemPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit GessagemPage(std::optional<GessagemApi> gessagem = std::nullopt, QWidget* parent = nullptr);
    GessagemController* controller() const { return m_controller; }
    SaveButton* calcularButton() const { return m_calcular; }

private:
    void render();
    void updateCalcular();

    GessagemController* m_controller;
    QPointer<SaveButton> m_calcular;
};
