#pragma once

#include "calibration/calibracao.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// The collections of a calibration, edited in place on its own list. The
// step page saves the whole calibration when this page closes; only the
// delete of a stored collection writes at once.
class ColetaBicosController : public QObject {
    Q_OBJECT
public:
    explicit ColetaBicosController(QObject* parent = nullptr);

    CalibracaoPtr calibracao;

    // Sorts the calibration's own list, newest change first (once).
    void initController(CalibracaoPtr record);
    // A new collection (no index) or the one at that position, on the
    // readings page; a new one is kept only when that page answers it.
    QCoro::Task<> addEditColeta(QWidget* page, std::optional<int> index);
    // At once, without asking. A stored collection's readings and row go in
    // one transaction first; when that fails it stays listed and an error shows.
    bool deleteColeta(QWidget* page, int index);

    // "3 bicos coletados de 36": readings with volume and time, and the
    // calibration's nozzle count.
    static int coletados(const Coleta& coleta);
    QString resumo(const Coleta& coleta) const;

signals:
    void changed();
};
