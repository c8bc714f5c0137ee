#pragma once

#include "catalogs/cultura_api.h"
#include "catalogs/cultura_tabela_interpretacao_api.h"
#include "catalogs/grupo_tabela_interpretacao_api.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The copy screen's state: the crop table copied, the group it goes to
// (its own at first) and the crops it is copied for.
class CopiarCulturaTabelaController : public QObject {
    Q_OBJECT
public:
    explicit CopiarCulturaTabelaController(QObject* parent = nullptr);

    CulturaTabelaInterpretacaoApi culturaTabela;
    GrupoTabelaInterpretacaoApi grupoTabela;
    QList<CulturaApi> culturas;

    void initController(const CulturaTabelaInterpretacaoApi& fonte);
    QString culturasTexto() const;
    QCoro::Task<> selectCulturas(QWidget* page);
    QCoro::Task<> selectGrupo(QWidget* page);
    // The copy for every chosen crop, all at once; the screen closes after it.
    QCoro::Task<> salvar(QWidget* page);

signals:
    void changed();
};
