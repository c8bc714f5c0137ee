#pragma once

#include "farm/campo_api.h"
#include "kit/scaffold_app.h"

class CampoDetalheController;
class TapTarget;
class QToolButton;

// One field: its name and the rows of its analyses (with their count and
// "+"), its fertilizations (with "+") and the evolution charts.
class CampoDetalhePage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CampoDetalhePage(CampoApi campo, QWidget* parent = nullptr);
    CampoDetalheController* controller() const { return m_controller; }

    enum class Linha { analises, adubacoes, evolucao };
    TapTarget* linha(Linha linha) const;
    // The row's "+" (null for the evolution row).
    QToolButton* adicionar(Linha linha) const;

private:
    void render();
    CampoDetalheController* m_controller;
};
