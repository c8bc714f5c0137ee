#pragma once

#include "catalogs/cultura_tabela_interpretacao_api.h"
#include "catalogs/grupo_tabela_interpretacao_api.h"
#include "db/record_list.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The group screen's state: the group and its crop tables, read deep.
class GrupoTabelaInterpretacaoController : public QObject {
    Q_OBJECT
public:
    explicit GrupoTabelaInterpretacaoController(QObject* parent = nullptr);

    GrupoTabelaInterpretacaoApi grupo;
    RecordList<CulturaTabelaInterpretacaoApi> tabelas;

    void initController(const GrupoTabelaInterpretacaoApi& record);
    void getTabelasInterpretacao();
    void reload() { getTabelasInterpretacao(); }

    // The phosphorus (2) or potassium (3) table of a crop table; one is
    // stored empty first when the crop table has none.
    QCoro::Task<> openNutrienteTabela(QWidget* page, CulturaTabelaInterpretacaoApi culturaTabela, qint64 nutriente);
    // The empty table made for a crop table that has none (stored).
    static std::optional<NutrienteTabelaInterpretacaoApi> novaTabela(const CulturaTabelaInterpretacaoApi& culturaTabela,
                                                                     qint64 nutriente);
    QCoro::Task<> editarCulturaTabela(QWidget* page, CulturaTabelaInterpretacaoApi culturaTabela);
    QCoro::Task<> copiarCulturaTabela(QWidget* page, CulturaTabelaInterpretacaoApi culturaTabela);
    QCoro::Task<> addCulturaTabela(QWidget* page);
    QCoro::Task<> editInterpretacaoDescricao(QWidget* page);
    // Asks, then removes the group row (its crop tables stay) and closes.
    QCoro::Task<> deleteInterpretacaoDescricao(QWidget* page);

signals:
    void changed();

private:
    QCoro::Task<> openThenReload(QWidget* page, QWidget* opened);
};
