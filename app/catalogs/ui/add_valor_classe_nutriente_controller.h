#pragma once

#include "catalogs/interpretacao_valores.h"
#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "common/text_editing_controller.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

#include <memory>

class AppLocalizations;
class QWidget;

// The cell editor's state: the table (its new cells included), one card per
// range and a "de" and "ate" text per cell.
class AddValorClasseNutrienteController : public QObject {
    Q_OBJECT
public:
    struct Campos {
        std::shared_ptr<TextEditingController> de = std::make_shared<TextEditingController>();
        std::shared_ptr<TextEditingController> ate = std::make_shared<TextEditingController>();
    };

    explicit AddValorClasseNutrienteController(QObject* parent = nullptr);

    NutrienteTabelaInterpretacaoApi nutrienteTabela;
    QList<InterpretacaoValores::Cartao> cartoes;
    // By position in the table's `valores`.
    QList<Campos> campos;

    void initController(const NutrienteTabelaInterpretacaoApi& tabela);
    // A typed bound of the cell at that position of `valores` (0 when erased).
    void setMin(qsizetype celula, double value);
    void setMax(qsizetype celula, double value);
    // The class of a cell, when it is one of the table's.
    const NivelSolo* nivelDe(const NutrienteSolo& valor) const;

    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    // Stores the cells on the cards, all at once, and closes the editor.
    QCoro::Task<> salvar(QWidget* page);
    // Asks, then removes every stored cell of the table and closes the editor.
    QCoro::Task<> limpar(QWidget* page);

signals:
    void changed();
};
