#pragma once

#include "kit/scaffold_app.h"

// The help text of the soil analysis form.
class HelpAnalisePage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit HelpAnalisePage(QWidget* parent = nullptr);

private:
    void render();
};
