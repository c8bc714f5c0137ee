/*
 * Solves A·x = b on copies of A and b. Forward elimination brings the system to upper-triangular
 * form, then back substitution works from the last row up. An empty b, or a row count different
 * from b's size, gives an empty result.
 */
#include "common/linear_system.h"

#include <QLocale>
#include <QLoggingCategory>

namespace LinearSystem {

std::vector<double> solve(std::vector<std::vector<double>> a, std::vector<double> b, const QLoggingCategory* log)
{
    const size_t n = b.size();
    if (n == 0 || a.size() != n)
        return {};
    for (size_t j = 0; j + 1 < n; ++j) {
        for (size_t r = j + 1; r < n; ++r) {
            // The factor is taken before the row changes.
            const double factor = a[r][j] / a[j][j];
            // Columns left of j are already zero in the rows below j, so they are skipped.
            for (size_t c = j; c < n; ++c)
                a[r][c] -= a[j][c] * factor;
            b[r] -= factor * b[j];
        }
    }
    std::vector<double> x(n, 0.0);
    // Counting i down with "i-- > 0" reaches row 0 without the unsigned index wrapping around.
    for (size_t i = n; i-- > 0;) {
        double sum = 0.0;
        for (size_t c = i + 1; c < n; ++c)
            sum += a[i][c] * x[c];
        x[i] = (b[i] - sum) / a[i][i];
    }
    if (!log)
        return x;
    qCDebug((*log)).noquote() << QStringLiteral("Solução:");
    for (size_t i = 0; i < n; ++i)
        qCDebug((*log)).noquote() << QStringLiteral("x%1 = %2").arg(i + 1).arg(QString::number(x[i], 'g', QLocale::FloatingPointShortest));
    return x;
}

} // namespace LinearSystem
