/*
 * Prepares the cell editor's cards. It sorts classes and ranges, then for each range and class
 * pair finds the first matching cell in valores or appends a new one. Each card records that
 * cell's index.
 */
#include "catalogs/interpretacao_valores.h"

#include <algorithm>

namespace InterpretacaoValores {

QList<Cartao> preparar(NutrienteTabelaInterpretacaoApi& tabela, const std::function<QString()>& novoUuid)
{
    // The stable sort keeps storage order among equal ordem values, and a missing ordem sorts as
    // 0, ahead of ordem 1.
    const auto byOrdem = [](const auto& a, const auto& b) { return a.ordem.value_or(0) < b.ordem.value_or(0); };
    std::stable_sort(tabela.niveis.begin(), tabela.niveis.end(), byOrdem);
    std::stable_sort(tabela.teores.begin(), tabela.teores.end(), byOrdem);

    QList<Cartao> cartoes;
    for (const TeorSolo& teor : tabela.teores) {
        Cartao cartao{teor, {}};
        for (const NivelSolo& nivel : tabela.niveis) {
            qsizetype found = -1;
            for (qsizetype i = 0; i < tabela.valores.size() && found < 0; ++i) {
                const NutrienteSolo& v = tabela.valores[i];
                // Both ids must be set, so a class or range without an id always gets a fresh
                // cell. Indexes stay valid while cells are appended, because positions are stored
                // rather than references.
                if (teor.id && nivel.id && v.idTeorSolo == teor.id && v.idNivelSolo == nivel.id)
                    found = i;
            }
            if (found < 0) {
                NutrienteSolo novo;
                novo.uuid = novoUuid ? novoUuid() : QString();
                novo.idNutrienteTabelaInterpretacao = tabela.id;
                novo.idNivelSolo = nivel.id;
                novo.idTeorSolo = teor.id;
                tabela.valores.append(novo);
                found = tabela.valores.size() - 1;
            }
            cartao.celulas.append(found);
        }
        cartoes.append(cartao);
    }
    return cartoes;
}

} // namespace InterpretacaoValores
