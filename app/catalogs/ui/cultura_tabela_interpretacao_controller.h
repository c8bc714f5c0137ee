#pragma once

#include "catalogs/cultura_api.h"
#include "catalogs/cultura_tabela_interpretacao_api.h"
#include "common/text_editing_controller.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

class AppLocalizations;
class QWidget;

// The crop-table form's state: the crop table, its description as typed
// and, for a new one, the crops it is made for.
class CulturaTabelaInterpretacaoController : public QObject {
    Q_OBJECT
public:
    explicit CulturaTabelaInterpretacaoController(QObject* parent = nullptr);

    CulturaTabelaInterpretacaoApi culturaTabela;
    TextEditingController descricao;
    QList<CulturaApi> culturas;

    void initController(const CulturaTabelaInterpretacaoApi& tabela);
    bool nova() const { return !culturaTabela.id; }
    // What the crop field shows: the crop, or the chosen crops joined by ", ".
    QString culturasTexto() const;

    // A new crop table takes several crops, a stored one a single crop.
    QCoro::Task<> setCultura(QWidget* page);
    void chooseCulturas(const QList<CulturaApi>& chosen);
    void chooseCultura(const CulturaApi& chosen);
    void deleteCultura();
    void setDescricao(const QString& text) { culturaTabela.descricao = text; }

    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    // New: one crop table per chosen crop, all at once, closing without a
    // result. Stored: the row replaced, closing with it.
    QCoro::Task<> saveTabela(QWidget* page);
    // Asks; a stored crop table's row goes (its nutrient tables stay).
    QCoro::Task<> deleteTable(QWidget* page);

signals:
    void changed();
};
