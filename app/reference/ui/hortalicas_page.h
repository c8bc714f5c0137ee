#pragma once

#include "kit/scaffold_app.h"

class HortalicasController;
class QListWidget;

// The 48 vegetables of the planting-season table, each with its picture; a
// tap opens the vegetable's sheet.
class HortalicasPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit HortalicasPage(QWidget* parent = nullptr);
    HortalicasController* controller() const { return m_controller; }
    QListWidget* list() const { return m_list; }

private:
    HortalicasController* m_controller;
    QListWidget* m_list;
};
