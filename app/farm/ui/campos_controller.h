#pragma once

#include "db/record_list.h"
#include "farm/campo_api.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The field list: every field, by name in code-unit order (upper case
// before lower case, accented letters after the plain ones).
class CamposController : public QObject {
    Q_OBJECT
public:
    explicit CamposController(QObject* parent = nullptr);

    RecordList<CampoApi> campos;

    void initController();
    // Both reload the list once the page they open has closed.
    QCoro::Task<> addCampo(QWidget* page);
    QCoro::Task<> onTapNavCampo(QWidget* page, const CampoApi& campo);

signals:
    void changed();
};
