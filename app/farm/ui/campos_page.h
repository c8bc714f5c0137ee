#pragma once

#include "kit/scaffold_app.h"

class CamposController;
class RecordListView;

// The field list, with the floating "+" that opens a new field.
class CamposPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CamposPage(QWidget* parent = nullptr);
    CamposController* controller() const { return m_controller; }
    RecordListView* list() const { return m_list; }

private:
    void render();
    CamposController* m_controller;
    RecordListView* m_list;
};
