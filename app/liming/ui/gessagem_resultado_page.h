#pragma once

#include "kit/scaffold_app.h"
#include "liming/gessagem_api.h"

class GessagemResultadoController;

// A gypsum calculation's result on the green ground: the method, its inputs
// and the dose in kg/ha (or that no gypsum is needed), with EDIT and delete.
// Closes with a GessagemDesfecho when the record was deleted.
class GessagemResultadoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit GessagemResultadoPage(GessagemApi gessagem, QWidget* parent = nullptr);
    GessagemResultadoController* controller() const { return m_controller; }

    // The dose as the screen writes it ("#,##0"), a dash without one.
    static QString textoDose(const GessagemApi& gessagem);

private:
    void render();
    GessagemResultadoController* m_controller;
};
