#pragma once

#include "kit/scaffold_app.h"

class PlantadeirasController;
class RecordListView;

// The seeder registry: one card per seeder; "+" adds one, a card's buttons
// edit or delete it, a tap on a card regulates it.
class PlantadeirasPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit PlantadeirasPage(QWidget* parent = nullptr);
    PlantadeirasController* controller() const { return m_controller; }
    RecordListView* list() const { return m_list; }

private:
    void render();
    PlantadeirasController* m_controller;
    RecordListView* m_list;
};
