#pragma once

#include "db/record_list.h"
#include "farm/analise_api.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The analyses list's state: every stored analysis (newest first) and
// whether the reading overlay is shown.
class AnalisesController : public QObject {
    Q_OBJECT
public:
    explicit AnalisesController(QObject* parent = nullptr);

    RecordList<AnaliseApi> analises;
    bool carregando = false;

    // How long a reading runs before the overlay shows (tests shorten it).
    static int overlayDelayMs();
    static void setOverlayDelayMs(int ms);

    void getAnalises();
    // Asks how to enter the analysis, then reads the report or opens the
    // empty form; the read analysis opens in the form; then reloads.
    QCoro::Task<> navAddAnalise(QWidget* page);

signals:
    void changed();
};
