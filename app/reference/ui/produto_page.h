#pragma once

#include "kit/scaffold_app.h"
#include "reference/fitossanitario_api.h"

#include <qcoro/qcorotask.h>

class ProdutoController;
class QScrollArea;

// One product's sheet in the colour of its toxicological class; "Ver Culturas"
// lists its crops and pests once they are read.
class ProdutoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit ProdutoPage(FitossanitarioApi produto, QWidget* parent = nullptr);
    ProdutoController* controller() const { return m_controller; }

    // The skull badge: the asset when the build ships it, else a drawn stand-in.
    static QPixmap caveira(int size, const QColor& color);

private:
    void render();
    QCoro::Task<> verCulturas();

    ProdutoController* m_controller;
    QScrollArea* m_scroll;
};
