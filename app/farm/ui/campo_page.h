#pragma once

#include "farm/campo_api.h"
#include "kit/scaffold_app.h"

#include <optional>

class AppLocalizations;
class CampoController;

// The field editor: owner, property, name, perimeter and area. Closes with
// the saved CampoApi.
class CampoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CampoPage(std::optional<CampoApi> campo = std::nullopt, QWidget* parent = nullptr);
    CampoController* controller() const { return m_controller; }

private:
    void render();
    QWidget* perimeterBlock(const AppLocalizations& texts);
    CampoController* m_controller;
};
