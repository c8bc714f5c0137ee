#pragma once

#include "farm/propriedade_api.h"
#include "kit/scaffold_app.h"

#include <optional>

class PropriedadeController;

// The property form: owner, name and city. Closes with the saved
// PropriedadeApi.
class PropriedadePage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit PropriedadePage(std::optional<PropriedadeApi> propriedade = std::nullopt, QWidget* parent = nullptr);
    PropriedadeController* controller() const { return m_controller; }

private:
    void render();
    PropriedadeController* m_controller;
};
