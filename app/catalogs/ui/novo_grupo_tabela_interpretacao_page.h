/*
 * The form page for an interpretation group: with no group it opens blank, and with one it fills
 * the form from it.
 */
#pragma once

#include "catalogs/grupo_tabela_interpretacao_api.h"
#include "kit/scaffold_app.h"

#include <optional>

class NovoGrupoTabelaInterpretacaoController;

// The interpretation group form: name and description. Closes with the
// saved GrupoTabelaInterpretacaoApi.
class NovoGrupoTabelaInterpretacaoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit NovoGrupoTabelaInterpretacaoPage(std::optional<GrupoTabelaInterpretacaoApi> grupo = std::nullopt,
                                              QWidget* parent = nullptr);
    NovoGrupoTabelaInterpretacaoController* controller() const { return m_controller; }

private:
    void render();
    // A Qt child of the page, created in its constructor.
    NovoGrupoTabelaInterpretacaoController* m_controller;
};
