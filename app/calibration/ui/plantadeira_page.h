#pragma once

#include "calibration/plantadeira_api.h"
#include "kit/scaffold_app.h"

#include <optional>

class PlantadeiraController;

// The seeder form: name, maker and the two gear lists. Closes with true after a save.
class PlantadeiraPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit PlantadeiraPage(std::optional<PlantadeiraApi> plantadeira = std::nullopt, QWidget* parent = nullptr);
    PlantadeiraController* controller() const { return m_controller; }

private:
    void render();
    PlantadeiraController* m_controller;
};
