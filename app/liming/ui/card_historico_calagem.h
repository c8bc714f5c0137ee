#pragma once

#include "kit/record_card.h"
#include "liming/calagem.h"

#include <functional>

// One saved liming in the history: a timeline mark (a dot with a line above
// unless it is the first card and below unless it is the last, so the cards
// read as one line), the change date, the method and the dose texts, and a
// menu with "Excluir". A tap opens the liming.
namespace CardHistoricoCalagem {

// Which lines of the mark a card at this position of a list of this length draws.
struct Linhas {
    bool acima = false;
    bool abaixo = false;
};
Linhas linhas(int index, int length);

RecordCard card(const Calagem& calagem, int index, int length, std::function<void()> onAbrir,
                std::function<void()> onExcluir);

} // namespace CardHistoricoCalagem
