#pragma once

#include "kit/scaffold_app.h"
#include "reference/fitossanitario_api.h"

#include <qcoro/qcorotask.h>

class ProdutosController;
class QScrollArea;

// The products that match the search's filter: the filter's chips, then one
// card per product in its toxicity colour; a card opens the product's sheet.
class ProdutosPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit ProdutosPage(FitossanitarioApi filtro, QWidget* parent = nullptr);
    ProdutosController* controller() const { return m_controller; }

private:
    void render();
    QWidget* card(const FitossanitarioApi& produto);
    QCoro::Task<> abrir(FitossanitarioApi produto);

    ProdutosController* m_controller;
    QScrollArea* m_scroll;
};
