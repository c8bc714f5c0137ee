#pragma once

#include "db/record_list.h"
#include "liming/calagem.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The saved limings, newest first: loading them, reopening one on its
// method's page, deleting one after a yes, and starting a new liming.
class HistoricoCalagemController : public QObject {
    Q_OBJECT
public:
    explicit HistoricoCalagemController(QObject* parent = nullptr);

    const RecordList<Calagem>& calagens() const { return m_calagens; }
    bool loading() const { return m_loading; }

    // Loading, the list, the pause; then the list shows. A list that cannot
    // be read says so and shows empty.
    QCoro::Task<> initController(QWidget* page);
    void getCalagens(QWidget* page);
    // A record whose method has a page opens it (with the record, not an
    // analysis) and waits until it closes; one whose analysis was deleted
    // says so and opens nothing; one without a method does nothing.
    QCoro::Task<> onTapAbrirCalagem(QWidget* page, Calagem calagem);
    QCoro::Task<> onTapDelete(QWidget* page, Calagem calagem);
    QCoro::Task<> addCalagem(QWidget* page);

signals:
    void changed();

private:
    RecordList<Calagem> m_calagens;
    bool m_loading = false;
};
