#pragma once

#include "catalogs/cultura_exportacao_api.h"
#include "kit/scaffold_app.h"

#include <optional>

class CulturaExportacaoController;

// The crop-export form: the crop and, for twelve nutrients, the amount its
// harvest removes with that amount's unit. Closes with the saved
// CulturaExportacaoApi.
class CulturaExportacaoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CulturaExportacaoPage(std::optional<CulturaExportacaoApi> exportacao = std::nullopt,
                                   QWidget* parent = nullptr);
    CulturaExportacaoController* controller() const { return m_controller; }

private:
    void render();
    CulturaExportacaoController* m_controller;
};
