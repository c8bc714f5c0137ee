/*
 * Checks every pair of intervals once, in list order, treating an open end as infinity. Two
 * intervals overlap when the larger start lies strictly below the smaller end.
 */
#include "catalogs/interpretacao_faixas.h"

#include <algorithm>
#include <limits>

namespace InterpretacaoFaixas {

std::optional<std::pair<qsizetype, qsizetype>> sobreposicao(const QList<Intervalo>& intervalos)
{
    constexpr double aberto = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < intervalos.size(); ++i)
        for (qsizetype j = i + 1; j < intervalos.size(); ++j) {
            const Intervalo& a = intervalos[i];
            const Intervalo& b = intervalos[j];
            // Example: 15–25 and 20–open give 20 < 25, which is an overlap.
            if (std::max(a.de, b.de) < std::min(a.ate.value_or(aberto), b.ate.value_or(aberto)))
                return std::pair{i, j};
        }
    return std::nullopt;
}

} // namespace InterpretacaoFaixas
