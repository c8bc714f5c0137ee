#pragma once

#include "kit/scaffold_app.h"

// The manual fertilization: its title and, for now, nothing under it.
class AdubacaoManualPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit AdubacaoManualPage(QWidget* parent = nullptr);

private:
    void render();
};
