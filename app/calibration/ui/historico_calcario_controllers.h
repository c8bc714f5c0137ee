#pragma once

#include "calibration/calibracao_calcario_bandeja_api.h"
#include "calibration/calibracao_calcario_total_api.h"
#include "db/record_list.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The list of saved tray calibrations, in storage order. A failed load says
// so on the page and leaves the list as it was.
class HistoricoCalcarioBandejaController : public QObject {
    Q_OBJECT
public:
    explicit HistoricoCalcarioBandejaController(QObject* parent = nullptr) : QObject(parent) {}

    RecordList<CalibracaoCalcarioBandejaApi> itens;

    void initController(QWidget* page) { getItens(page); }
    void getItens(QWidget* page);
    // Opens the calibration; the list reloads once it closes.
    QCoro::Task<> navToCalibracao(QWidget* page, CalibracaoCalcarioBandejaApi calibracao);
    // Opens a new calibration; "Salvo com sucesso" when it was saved.
    QCoro::Task<> addCalibracao(QWidget* page);

signals:
    void changed();
};

// The same for the total-collection calibrations.
class HistoricoCalcarioTotalController : public QObject {
    Q_OBJECT
public:
    explicit HistoricoCalcarioTotalController(QObject* parent = nullptr) : QObject(parent) {}

    RecordList<CalibracaoCalcarioTotalApi> itens;

    void initController(QWidget* page) { getItens(page); }
    void getItens(QWidget* page);
    QCoro::Task<> navToCalibracao(QWidget* page, CalibracaoCalcarioTotalApi calibracao);
    QCoro::Task<> addCalibracao(QWidget* page);

signals:
    void changed();
};
