#pragma once

#include "kit/tap_target.h"
#include "liming/calagem.h"

#include <functional>

class PopupMenuButtonApp;
class QLabel;

// One saved liming in the history: a timeline mark (a dot with a line above
// unless it is the first card and below unless it is the last, so the cards
// read as one line), the change date, the method and the dose texts, and a
// menu with "Excluir". A tap opens the liming.
class CardHistoricoCalagem : public TapTarget {
    Q_OBJECT
public:
    CardHistoricoCalagem(const Calagem& calagem, int index, int length, std::function<void()> onAbrir,
                         std::function<void()> onExcluir, QWidget* parent = nullptr);

    bool linhaAcima() const { return m_acima; }
    bool linhaAbaixo() const { return m_abaixo; }
    PopupMenuButtonApp* menu() const { return m_menu; }
    // The texts shown, in order (date, method, doses).
    QStringList textos() const;

private:
    bool m_acima;
    bool m_abaixo;
    PopupMenuButtonApp* m_menu;
    QList<QLabel*> m_labels;
};
