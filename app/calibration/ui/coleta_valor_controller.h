#pragma once

#include "calibration/calibracao.h"
#include "calibration/stopwatch.h"

#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// One collection as its 60 nozzle slots. The page works on a copy: the
// calibration, its lists and the store keep what was saved until SALVAR
// commits the copy, so a page left by "back" changes nothing.
class ColetaValorController : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlots = 60;

    explicit ColetaValorController(QObject* parent = nullptr);

    CalibracaoPtr calibracao;
    // The copy being edited.
    ColetaPtr coleta;
    // The clock the measurement page's stopwatch reads (tests drive it).
    Stopwatch::Clock clock;

    // Copies the collection and builds exactly 60 slots: slot k is the first
    // reading of nozzle k, or a new empty reading; they become the copy's
    // reading list.
    void initController(CalibracaoPtr record, ColetaPtr collection);
    // Opens the measurement page on a copy of slot k (1 to 60); the slot
    // takes the reading only when that page answers it.
    QCoro::Task<> editarColeta(QWidget* page, int k);
    // Slot k loses its volume and time (it keeps its id and uuid).
    void deleteColeta(int k);
    ValorColetaPtr slot(int k) const;
    // Puts the copy into the calibration, in place of the collection it was
    // opened on (a new one at the end), and stores the calibration. A failed
    // write puts the calibration back as it was and says so on the page.
    bool salvar(QWidget* page);
    // What the slots hold (volume and time of each), for telling an edit
    // from the state last saved.
    QVariantList estado() const;

signals:
    void changed();

private:
    ColetaPtr m_original;
};
