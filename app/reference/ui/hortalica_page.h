#pragma once

#include "kit/scaffold_app.h"
#include "reference/epoca_plantio_hortalica.h"

class QVBoxLayout;

// One vegetable's sheet: its planting window in each region, its spacing,
// way of planting, harvest window and production per square metre. The
// words are fixed Portuguese texts; the numbers follow the interface language.
class HortalicaPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit HortalicaPage(EpocaPlantioHortalica hortalica, QWidget* parent = nullptr);

private:
    void render();

    EpocaPlantioHortalica m_hortalica;
};
