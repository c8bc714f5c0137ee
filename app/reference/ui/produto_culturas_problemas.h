#pragma once

#include "kit/scaffold_app.h"
#include "reference/produto_controller.h"

class QVBoxLayout;

// The crops a product is registered for, each opening onto its pests; every
// pest searches the web for the product's label.
class ProdutoCulturasProblemas : public ScaffoldApp {
    Q_OBJECT
public:
    ProdutoCulturasProblemas(QList<CulturaPragas> culturas, QString marca, QWidget* parent = nullptr);

    // Opens or closes the tile of the crop at `index`.
    void toggle(int index);
    bool isOpen(int index) const;

private:
    void render();
    QWidget* tile(int index);

    QList<CulturaPragas> m_culturas;
    QString m_marca;
    QList<bool> m_open;
    QWidget* m_list;
    QVBoxLayout* m_column;
};
