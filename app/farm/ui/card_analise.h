#pragma once

#include "farm/analise_api.h"

#include <QFrame>
#include <qcoro/qcorotask.h>

#include <functional>

class PopupMenuButtonApp;

// One soil analysis in a list: its number and date, owner, property,
// requester, field and area, and (when asked for) the menu with edit,
// report, liming, gypsum and delete. `dataCompleta` shows the day with the
// time (otherwise the time only); `onAtualizar` runs after an edit or a
// delete.
class CardAnalise : public QFrame {
    Q_OBJECT
public:
    struct Args {
        AnaliseApi analise;
        bool dataCompleta = true;
        bool exibirMenu = true;
        std::function<void()> onAtualizar;
    };

    explicit CardAnalise(Args args, QWidget* parent = nullptr);

    const AnaliseApi& analise() const { return m_args.analise; }
    PopupMenuButtonApp* menu() const { return m_menu; }

    // "#0012", "#-" without an id.
    static QString numero(const AnaliseApi& analise);
    // The date as the card shows it (empty without one).
    static QString dataTexto(const AnaliseApi& analise, bool dataCompleta);

    // The menu's actions.
    QCoro::Task<> editar();
    QCoro::Task<> relatorio();
    void calagem();
    void gessagem();
    QCoro::Task<> excluir();

private:
    Args m_args;
    PopupMenuButtonApp* m_menu = nullptr;
};
