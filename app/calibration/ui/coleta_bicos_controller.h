#pragma once

#include "calibration/calibracao.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// The collections of a calibration, on its own list. The readings page
// stores a collection when it is saved there, and a collection's delete
// writes at once after the question, so the list shows what is stored.
class ColetaBicosController : public QObject {
    Q_OBJECT
public:
    explicit ColetaBicosController(QObject* parent = nullptr);

    CalibracaoPtr calibracao;

    // Sorts the calibration's own list, newest change first (once).
    void initController(CalibracaoPtr record);
    // A new collection (no index) or the one at that position, on the
    // readings page, which stores it in the calibration only on its SALVAR.
    QCoro::Task<> addEditColeta(QWidget* page, std::optional<int> index);
    // Asks first. A stored collection's readings and row go in one
    // transaction; when that fails it stays listed and an error shows. True
    // when the collection is gone.
    QCoro::Task<bool> deleteColeta(QWidget* page, int index);

    // "3 bicos coletados de 36": readings with volume and time, and the
    // calibration's nozzle count.
    static int coletados(const Coleta& coleta);
    QString resumo(const Coleta& coleta) const;

signals:
    void changed();
};
