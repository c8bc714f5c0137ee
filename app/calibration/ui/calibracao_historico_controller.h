#pragma once

#include "calibration/calibracao.h"
#include "db/record_list.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The sprayer calibration history: every stored calibration, newest first.
class CalibracaoHistoricoController : public QObject {
    Q_OBJECT
public:
    explicit CalibracaoHistoricoController(QObject* parent = nullptr);

    bool loading = false;
    RecordList<CalibracaoPtr> calibracoes;

    // Reloads the list. A read that fails clears the spinner, keeps the list
    // as it was and shows an error on the page.
    void getCalibracoes(QWidget* page);
    // Asks, deletes, then reloads; a delete that fails shows an error and
    // keeps the calibration listed.
    QCoro::Task<> onTapDelete(QWidget* page, std::optional<qint64> id);
    // Quick calibrations open their result page, the others the steps; the
    // list reloads when that page has closed.
    QCoro::Task<> openCalibracao(QWidget* page, CalibracaoPtr calibracao);
    // Asks for the mode, then opens the steps on a new, unsaved calibration.
    QCoro::Task<> addCalibracao(QWidget* page);

signals:
    void changed();
};
