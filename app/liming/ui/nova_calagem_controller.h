#pragma once

#include "db/record_list.h"
#include "farm/analise_api.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The choice of the soil analysis a new liming is calculated for.
class NovaCalagemController : public QObject {
    Q_OBJECT
public:
    explicit NovaCalagemController(QObject* parent = nullptr);

    const RecordList<AnaliseApi>& analises() const { return m_analises; }
    bool loading() const { return m_loading; }

    // Every analysis, newest id first (one without an id counts 0); the
    // pause; then the list shows.
    QCoro::Task<> initController(QWidget* page);
    QCoro::Task<> openAnalise(QWidget* page, AnaliseApi analise);
    // The empty analysis form; the list is read again once it closes.
    QCoro::Task<> addAnalise(QWidget* page);

    static RecordList<AnaliseApi> ordenadas(RecordList<AnaliseApi> analises);

signals:
    void changed();

private:
    RecordList<AnaliseApi> m_analises;
    bool m_loading = true;
};
