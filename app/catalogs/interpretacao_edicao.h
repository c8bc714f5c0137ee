#pragma once

#include "catalogs/nivel_solo.h"
#include "catalogs/nutriente_solo.h"
#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "catalogs/teor_solo.h"

#include <QList>
#include <QString>

// The writes of the interpretation matrix editors. Each is all or nothing:
// a failure leaves every table as it was (logged under "app.exceptions")
// and the records passed in with the ids they had.
namespace InterpretacaoEdicao {

// The classes in the order given: each belongs to the table and takes its
// position (1, 2, 3 ...) as `ordem`; new ones receive their ids.
bool salvarNiveis(qint64 idTabela, QList<NivelSolo>& niveis);

// The ranges of one kind ("ARGILA", "CTC" or "UNICO"). A "UNICO" table
// gets exactly one range (min 0, open, `ordem` 1) that keeps the id of a
// stored "UNICO" range when there is one; the other kinds store the rows in
// the order given with their positions. Every stored range of the table
// that is not kept is deleted. `teores` answers what was stored.
bool salvarTeores(qint64 idTabela, const QString& tipo, QList<TeorSolo>& teores);

// The cells in the order given; new ones receive their ids.
bool salvarValores(QList<NutrienteSolo>& valores);

// Every stored cell of the table, also those of classes or ranges gone.
bool limparValores(qint64 idTabela);

// The table with everything stored under it: cells, classes, ranges, row.
bool excluirTabela(qint64 idTabela);

} // namespace InterpretacaoEdicao
