#pragma once

#include "farm/analise_api.h"
#include "kit/scaffold_app.h"

// The liming method picker for one soil analysis: one tile per method, in
// the methods' order; a tile opens its method's page over the picker.
class CalagemSelectPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CalagemSelectPage(AnaliseApi analise, QWidget* parent = nullptr);
    const AnaliseApi& analise() const { return m_analise; }

private:
    void render();
    AnaliseApi m_analise;
};
