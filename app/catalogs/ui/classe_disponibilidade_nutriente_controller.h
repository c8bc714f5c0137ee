#pragma once

#include "catalogs/nutriente_tabela_interpretacao_api.h"

#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The matrix screen's state: the nutrient table as last read from the store.
class ClasseDisponibilidadeNutrienteController : public QObject {
    Q_OBJECT
public:
    explicit ClasseDisponibilidadeNutrienteController(QObject* parent = nullptr);

    NutrienteTabelaInterpretacaoApi nutrienteTabela;
    bool loading = true;

    void initController(const NutrienteTabelaInterpretacaoApi& tabela);
    // Reads the table again; a table no longer stored stays as shown, and one
    // that cannot be read stays as shown with `falha`.
    void getNutriente();
    bool temValores() const;

    // The class and range editors; the table is read again when they close.
    QCoro::Task<> cadastrarNiveisSolo(QWidget* page);
    QCoro::Task<> cadastrarTeoresSolo(QWidget* page);
    // The extractor picker; a choice is stored at once.
    QCoro::Task<> setExtrator(QWidget* page);
    // Clears the stored extractor at once; a failed write says so on the page.
    void cleanExtrator(QWidget* page);
    // The cell editor, after asking for an extractor when there is none.
    QCoro::Task<> addGValorClasseDisponibilidade(QWidget* page);
    // Asks, then removes the table with its cells, classes and ranges, and
    // closes the screen.
    QCoro::Task<> deleteTabela(QWidget* page);

signals:
    void changed();
    // The table could not be read again: the message to show.
    void falha(const QString& mensagem);

private:
    // Picks an extractor and stores it; false when the picker was dismissed.
    QCoro::Task<bool> escolherExtrator(QWidget* page);
    QCoro::Task<> openThenReload(QWidget* page, QWidget* editor);
};
