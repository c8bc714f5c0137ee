#pragma once

#include <vector>

class QLoggingCategory;

// A square system A·x = b solved by Gaussian elimination without row
// exchanges, the way the dose tables were worked by hand. A zero pivot is not
// avoided: it yields values that are not finite, and each caller decides what
// to store in their place. With a log category, writes "Solução:" and one
// "x<i> = <value>" debug line per variable to it.
namespace LinearSystem {

std::vector<double> solve(std::vector<std::vector<double>> a, std::vector<double> b,
                          const QLoggingCategory* log = nullptr);

} // namespace LinearSystem
