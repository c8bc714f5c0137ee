#pragma once

#include "calibration/calibracao.h"
#include "calibration/stopwatch.h"

#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// One collection as its 60 nozzle slots, edited in place.
class ColetaValorController : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlots = 60;

    explicit ColetaValorController(QObject* parent = nullptr);

    CalibracaoPtr calibracao;
    ColetaPtr coleta;
    // The clock the measurement page's stopwatch reads (tests drive it).
    Stopwatch::Clock clock;

    // Builds exactly 60 slots: slot k is the first reading of nozzle k, or a
    // new empty reading; they become the collection's reading list.
    void initController(CalibracaoPtr record, ColetaPtr collection);
    // Opens the measurement page on slot k (1 to 60).
    QCoro::Task<> editarColeta(QWidget* page, int k);
    // Slot k loses its volume and time (it keeps its id and uuid).
    void deleteColeta(int k);
    ValorColetaPtr slot(int k) const;

signals:
    void changed();
};
