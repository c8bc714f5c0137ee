#pragma once

#include "fertilization/adubacao_completa_api.h"

#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The record the complete fertilization's result page shows; editing opens
// the form on it and shows what the form stored.
class AdubacaoCompletaResultadoController : public QObject {
    Q_OBJECT
public:
    explicit AdubacaoCompletaResultadoController(QObject* parent = nullptr);

    void initController(const AdubacaoCompletaApi& adubacao);
    const AdubacaoCompletaApi& adubacao() const { return m_adubacao; }

    // Opens the form on the record: the record it stores replaces the one
    // shown; left without storing, nothing changes.
    QCoro::Task<> editarCalculo(QWidget* page);

signals:
    void changed();

private:
    AdubacaoCompletaApi m_adubacao;
};
