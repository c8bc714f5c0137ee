#pragma once

#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "catalogs/teor_solo.h"

#include <QList>

#include <functional>

// The cell editor's view of a nutrient table: one card per range, each
// listing the cell of every class.
namespace InterpretacaoValores {

struct Cartao {
    TeorSolo teor;
    // Positions in the table's `valores`, in class order.
    QList<qsizetype> celulas;
};

// Sorts the classes and ranges by `ordem` (none counts as 0), adds a new
// empty cell (a uuid from `novoUuid`) for every class and range pair that
// has none, range by range, and answers the cards in range order. Cells of
// a class or range that is not the table's are kept but on no card.
QList<Cartao> preparar(NutrienteTabelaInterpretacaoApi& tabela, const std::function<QString()>& novoUuid);

} // namespace InterpretacaoValores
