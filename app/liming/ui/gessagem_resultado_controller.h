#pragma once

#include "liming/gessagem_api.h"

#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The gypsum result screen's state: the record shown. Editing opens the form
// on a copy and shows what it hands back; a delete (only after a yes) closes
// the screen, and the screens that led to it close too.
class GessagemResultadoController : public QObject {
    Q_OBJECT
public:
    explicit GessagemResultadoController(GessagemApi gessagem, QObject* parent = nullptr);

    const GessagemApi& gessagem() const { return m_gessagem; }

    QCoro::Task<> deleteGessagem(QWidget* page);
    QCoro::Task<> editarGessagem(QWidget* page);

signals:
    void changed();
    // The record is gone: whoever opened this screen closes as well.
    void excluida();

private:
    GessagemApi m_gessagem;
};
