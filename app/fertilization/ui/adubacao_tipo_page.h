#pragma once

#include "kit/scaffold_app.h"

class QVBoxLayout;

// The kinds of a new fertilization: the table-based kind (only under the
// Brazilian locale rule), the advanced kind and the pasture kind in Acre.
// The chosen form opens; when it closes, saved or not, the chooser closes too.
class AdubacaoTipoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit AdubacaoTipoPage(QWidget* parent = nullptr);

private:
    void render();
    QVBoxLayout* m_column;
};
