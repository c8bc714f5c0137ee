#pragma once

#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "common/text_editing_controller.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class AppLocalizations;
class QWidget;

// One class row of the class editor.
struct NivelSoloInput {
    std::optional<qint64> id;
    std::shared_ptr<TextEditingController> nome = std::make_shared<TextEditingController>();
    bool critico = false;
};

// The class editor's state: the table's classes as rows, in order.
class AddNivelSoloController : public QObject {
    Q_OBJECT
public:
    explicit AddNivelSoloController(QObject* parent = nullptr);

    NutrienteTabelaInterpretacaoApi nutrienteTabela;
    QList<NivelSoloInput> niveis;
    // The row whose name field takes the focus when shown (a new row).
    std::optional<qsizetype> focoEm;

    void initController(const NutrienteTabelaInterpretacaoApi& tabela);
    void addNivel();
    // Only this row is critical.
    void setNivelCritico(qsizetype index);
    // A stored class is deleted from the store at once, once the person
    // confirms; a failed delete says so and keeps its row. A new row just goes.
    QCoro::Task<> deleteNivel(QWidget* page, qsizetype index);

    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    // Stores the rows as the table's classes, positions as order, all at
    // once; closes the editor.
    QCoro::Task<> salvar(QWidget* page);

signals:
    void changed();
};
