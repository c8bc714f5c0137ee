#pragma once

#include "reference/epoca_plantio_hortalica.h"

#include <QObject>

class QWidget;

// The vegetable list: the built-in table, read once when the page starts.
class HortalicasController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QList<EpocaPlantioHortalica> hortalicas;

    void initController();
    // Opens the vegetable's sheet without waiting for it.
    void onTapHortalica(QWidget* context, const EpocaPlantioHortalica& hortalica);
};
