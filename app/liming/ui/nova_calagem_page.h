#pragma once

#include "kit/scaffold_app.h"

class NovaCalagemController;

// A new liming: the soil analyses to choose from, newest first; "+" adds
// an analysis.
class NovaCalagemPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit NovaCalagemPage(QWidget* parent = nullptr);
    NovaCalagemController* controller() const { return m_controller; }

private:
    void render();
    NovaCalagemController* m_controller;
};
