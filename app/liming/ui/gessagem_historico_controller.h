#pragma once

#include "db/record_list.h"
#include "liming/gessagem_api.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The gypsum history: every record, newest creation first, read again after
// each screen opened from it closes.
class GessagemHistoricoController : public QObject {
    Q_OBJECT
public:
    explicit GessagemHistoricoController(QObject* parent = nullptr);

    RecordList<GessagemApi> gessagens;

    // Reads the records; a failure keeps the list as it was and says so.
    void getGessagens();
    QCoro::Task<> verGessagem(QWidget* page, GessagemApi gessagem);
    QCoro::Task<> novaGessagem(QWidget* page);

signals:
    void changed();
    void falha(const QString& message);
};
