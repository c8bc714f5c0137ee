#pragma once

#include "farm/solicitante_api.h"
#include "kit/scaffold_app.h"

#include <optional>

class SolicitanteController;

// The requester form: name, role and registration. Closes with the saved
// SolicitanteApi.
class SolicitantePage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit SolicitantePage(std::optional<SolicitanteApi> solicitante = std::nullopt, QWidget* parent = nullptr);
    SolicitanteController* controller() const { return m_controller; }

private:
    void render();
    SolicitanteController* m_controller;
};
