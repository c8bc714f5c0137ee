#pragma once

#include "db/record_list.h"
#include "farm/analise_api.h"
#include "kit/record_card.h"

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;
class RecordListView;

// One soil analysis in a list: its number and date, owner, property,
// requester, field and area, and (when asked for) the menu with edit,
// report, liming, gypsum and delete. `dataCompleta` shows the day with the
// time (otherwise the time only); `onAtualizar` runs after an edit or a
// delete. The menu's pages and messages start from the list's page.
namespace CardAnalise {

struct Args {
    AnaliseApi analise;
    bool dataCompleta = true;
    bool exibirMenu = true;
    std::function<void()> onAtualizar;
};

// "#0012", "#-" without an id.
QString numero(const AnaliseApi& analise);
// The date as the card shows it (empty without one).
QString dataTexto(const AnaliseApi& analise, bool dataCompleta);

// The card; a tap runs `onTap` (the new-liming choice), otherwise nothing.
RecordCard card(const Args& args, QWidget* context, std::function<void()> onTap = {});

// The column of cards of the analyses list and of a field's analyses.
RecordListView* coluna(QWidget* parent = nullptr);
// Shows the analyses in the column, each card with its menu, which acts from
// `context` and runs `onAtualizar` after an edit or a delete.
void mostra(RecordListView* coluna, const RecordList<AnaliseApi>& analises, QWidget* context, bool dataCompleta,
            std::function<void()> onAtualizar);

// The menu's actions.
QCoro::Task<> editar(QWidget* context, AnaliseApi analise, std::function<void()> onAtualizar);
QCoro::Task<> relatorio(QWidget* context, AnaliseApi analise);
void calagem(QWidget* context, const AnaliseApi& analise);
void gessagem(QWidget* context, const AnaliseApi& analise);
QCoro::Task<> excluir(QWidget* context, AnaliseApi analise, std::function<void()> onAtualizar);

} // namespace CardAnalise
