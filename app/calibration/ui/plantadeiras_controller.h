#pragma once

#include "calibration/plantadeira_api.h"
#include "db/record_list.h"

#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The seeder list: loaded when the page opens, after a delete and after the
// form closes.
class PlantadeirasController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    RecordList<PlantadeiraApi> plantadeiras;

    // False (list kept) when the seeders could not be read.
    bool getPlantadeiras();
    void initController() { getPlantadeiras(); }

    QCoro::Task<> addPlantadeira(QWidget* page);
    QCoro::Task<> onEditClick(QWidget* page, PlantadeiraApi plantadeira);
    QCoro::Task<> onDeleteClick(QWidget* page, PlantadeiraApi plantadeira);
    QCoro::Task<> onSelectPlantadeira(QWidget* page, PlantadeiraApi plantadeira);

signals:
    void changed();
    void falha(const QString& message);
};
