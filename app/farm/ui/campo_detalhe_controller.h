#pragma once

#include "db/record_list.h"
#include "farm/analise_api.h"
#include "farm/campo_api.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// A field's detail: the field and its analyses, and where its rows lead.
class CampoDetalheController : public QObject {
    Q_OBJECT
public:
    explicit CampoDetalheController(QObject* parent = nullptr);

    std::optional<CampoApi> campo;
    RecordList<AnaliseApi> analises;

    void initController(const CampoApi& campo);

    // A new, unsaved analysis of the field: its property and the field, now,
    // Na 0 cmolc/dm³, P in mg/dm³; with `comArea` the field's area too.
    static AnaliseApi novaAnalise(const CampoApi& campo, bool comArea);
    // The field's analyses, newest first.
    static RecordList<AnaliseApi> analisesDoCampo(const CampoApi& campo);

    QCoro::Task<> onTapNavAnalises(QWidget* page);
    QCoro::Task<> onTapNavAdubacoes(QWidget* page);
    void onTapNavEvolucao(QWidget* page);
    QCoro::Task<> onTapAddAnalise(QWidget* page);
    // Starts a new fertilization: in Brazil the kind chooser first, elsewhere
    // the complete fertilization; then reloads.
    QCoro::Task<> onTapAdubacao(QWidget* page);
    QCoro::Task<> onTapEditCampo(QWidget* page);

signals:
    void changed();
};
