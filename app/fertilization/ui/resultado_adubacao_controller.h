#pragma once

#include "fertilization/adubacao_api.h"

#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The controller of both simplified result pages: it owns the record shown,
// opens the form to edit it (the page then shows the record the form hands
// back; leaving the form without saving changes nothing) and the report.
class ResultadoAdubacaoController : public QObject {
    Q_OBJECT
public:
    enum class Tipo { correcao, manutencao };
    ResultadoAdubacaoController(Tipo tipo, AdubacaoApi adubacao, QObject* parent = nullptr);

    const AdubacaoApi& adubacao() const { return m_adubacao; }
    Tipo tipo() const { return m_tipo; }
    bool podeEditar() const;

    // The correction report opens with the default application on the
    // desktop and in the preview elsewhere; the maintenance report always in
    // the preview. A failure says so and leaves the page as it was.
    QCoro::Task<> gerarPdf(QWidget* page);
    QCoro::Task<> editarAdubacao(QWidget* page);

signals:
    void changed();

private:
    Tipo m_tipo;
    AdubacaoApi m_adubacao;
};
