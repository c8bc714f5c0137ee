#pragma once

#include "catalogs/adubo_simples_api.h"
#include "kit/scaffold_app.h"

#include <optional>

class AduboSimplesController;

// The simple fertilizer form: type, name, organic matter (organic ones only)
// and the six contents. Closes with the saved AduboSimplesApi.
class AduboSimplesPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit AduboSimplesPage(std::optional<AduboSimplesApi> adubo = std::nullopt, QWidget* parent = nullptr);
    AduboSimplesController* controller() const { return m_controller; }

private:
    void render();
    AduboSimplesController* m_controller;
};
