#pragma once

#include "catalogs/calcario_api.h"
#include "kit/scaffold_app.h"

#include <optional>

class CalcarioController;

// The lime form: kind, company, CaO, MgO and PRNT. Opened empty, on a stored
// lime or on a new pre-typed one; closes with the saved CalcarioApi.
class CalcarioPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CalcarioPage(std::optional<CalcarioApi> calcario = std::nullopt, QWidget* parent = nullptr);
    CalcarioController* controller() const { return m_controller; }

private:
    void render();
    CalcarioController* m_controller;
};
