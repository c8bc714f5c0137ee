#pragma once

#include "fertilization/adubacao_api.h"
#include "kit/scaffold_app.h"

#include <QPointer>

#include <optional>

class NovaAdubacaoController;
class SaveButton;

// The simplified fertilization form: a correction or a maintenance, new or
// edited; it closes with the saved record, or with nothing when left.
class NovaAdubacaoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit NovaAdubacaoPage(std::optional<AdubacaoApi> adubacao = std::nullopt, QWidget* parent = nullptr);
    NovaAdubacaoController* controller() const { return m_controller; }

private:
    void render();
    void updateSave();
    NovaAdubacaoController* m_controller;
    QPointer<SaveButton> m_save;
};
