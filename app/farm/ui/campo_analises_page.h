#pragma once

#include "db/record_list.h"
#include "farm/analise_api.h"
#include "farm/campo_api.h"
#include "kit/scaffold_app.h"

#include <QList>
#include <qcoro/qcorotask.h>

class RecordListView;

// A field's soil analyses as cards, newest first, and the "+" that adds one
// prefilled with the field.
class CampoAnalisesPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CampoAnalisesPage(CampoApi campo, QWidget* parent = nullptr);

    const RecordList<AnaliseApi>& analises() const { return m_analises; }
    RecordListView* list() const { return m_list; }
    void getAnalises();
    QCoro::Task<> onTapAddAnalise();

private:
    void render();
    CampoApi m_campo;
    RecordList<AnaliseApi> m_analises;
    RecordListView* m_list;
};
