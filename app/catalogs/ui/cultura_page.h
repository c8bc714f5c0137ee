#pragma once

#include "catalogs/cultura_api.h"
#include "kit/scaffold_app.h"

#include <optional>

class CulturaController;

// The crop form: name and scientific name. Closes with the saved CulturaApi.
class CulturaPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CulturaPage(std::optional<CulturaApi> cultura = std::nullopt, QWidget* parent = nullptr);
    CulturaController* controller() const { return m_controller; }

private:
    void render();
    CulturaController* m_controller;
};
