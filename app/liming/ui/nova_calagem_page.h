#pragma once

#include "kit/scaffold_app.h"

class NovaCalagemController;
class RecordListView;

// A new liming: the soil analyses to choose from, newest first; "+" adds
// an analysis.
class NovaCalagemPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit NovaCalagemPage(QWidget* parent = nullptr);
    NovaCalagemController* controller() const { return m_controller; }
    // The analyses to choose from (a tap opens the method picker).
    RecordListView* list() const { return m_list; }

private:
    void render();
    NovaCalagemController* m_controller;
    RecordListView* m_list = nullptr;
};
