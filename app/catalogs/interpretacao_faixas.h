#pragma once

#include <QList>

#include <optional>
#include <utility>

// Intervals of an interpretation table (the ranges of a soil variable, the
// contents of the classes under one range), and whether two of them overlap.
namespace InterpretacaoFaixas {

struct Intervalo {
    double de = 0;
    std::optional<double> ate; // empty: open upwards
};

// The first pair (i < j, in list order) whose intervals overlap. Sharing an end
// is not overlapping: published tables write "15 a 25" and "25 a 35".
std::optional<std::pair<qsizetype, qsizetype>> sobreposicao(const QList<Intervalo>& intervalos);

} // namespace InterpretacaoFaixas
