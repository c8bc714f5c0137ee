#pragma once

#include "farm/proprietario.h"
#include "kit/scaffold_app.h"

#include <optional>

class ProprietarioController;

// The owner form: name and city. Closes with the saved ProprietarioApi.
class ProprietarioPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit ProprietarioPage(std::optional<Proprietario> proprietario = std::nullopt, QWidget* parent = nullptr);
    ProprietarioController* controller() const { return m_controller; }

private:
    void render();
    ProprietarioController* m_controller;
};
