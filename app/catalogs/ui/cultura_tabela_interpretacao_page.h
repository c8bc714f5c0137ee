#pragma once

#include "catalogs/cultura_tabela_interpretacao_api.h"
#include "kit/scaffold_app.h"

class CulturaTabelaInterpretacaoController;

// The crop-table form: the crop (several crops for a new one) and the
// description.
class CulturaTabelaInterpretacaoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CulturaTabelaInterpretacaoPage(const CulturaTabelaInterpretacaoApi& tabela, QWidget* parent = nullptr);
    CulturaTabelaInterpretacaoController* controller() const { return m_controller; }

private:
    void render();
    CulturaTabelaInterpretacaoController* m_controller;
};
