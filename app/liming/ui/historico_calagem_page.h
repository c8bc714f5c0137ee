#pragma once

#include "kit/scaffold_app.h"

class HistoricoCalagemController;

// The liming history (the home screen's liming card): the saved limings as
// one timeline, newest first; "+" starts a new liming.
class HistoricoCalagemPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit HistoricoCalagemPage(QWidget* parent = nullptr);
    HistoricoCalagemController* controller() const { return m_controller; }

private:
    void render();
    HistoricoCalagemController* m_controller;
};
