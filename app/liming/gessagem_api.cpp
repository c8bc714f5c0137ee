/*
 * Computes a gypsum dose in kg/ha by whichever of four methods the record holds, and converts the
 * record to and from a database column map. getTotalGesso checks only the chosen method's inputs
 * with valido, applies that method's formula and clamps a negative result to 0.
 * semNecessidadeDeGesso builds on that result. toMap and fromColumns share the column names, and
 * StoredRecord's writeStored and readStored handle the stored id, uuid and dates.
 */
#include "liming/gessagem_api.h"

#include "common/record_values.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace RecordValues;

namespace {

// An input counts only when present, finite and not below 0.
bool valido(const std::optional<double>& v) { return v && std::isfinite(*v) && *v >= 0; }

} // namespace

std::optional<double> GessagemApi::getTotalGesso() const
{
    // Without a method there is no formula, so there is no dose.
    if (!metodo)
        return std::nullopt;
    double dose = 0;
    switch (metodo->idMetodoGessagem) {
    case 1:
    case 2:
        if (!valido(teorArgila))
            return std::nullopt;
        // Methods 1 and 2 share one formula and differ only in the factor. For example, clay 30
        // gives 30 × 50 = 1500 under method 1 and 30 × 75 = 2250 under method 2.
        dose = *teorArgila * (metodo->idMetodoGessagem == 1 ? 50.0 : 75.0);
        break;
    case 3:
        if (!valido(v1) || !valido(v2) || !valido(ctc))
            return std::nullopt;
        // For example, V1 40, V2 60 and CTC 5 give (60 − 40) × 5 / 50 × 1000 = 2000. V1 above V2
        // gives a negative value, which the clamp below turns into 0.
        dose = (*v2 - *v1) * *ctc / 50.0 * 1000.0;
        break;
    case 4:
        if (!valido(ctcE) || !valido(ca))
            return std::nullopt;
        // For example, CTCe 5 and Ca 2 give (5 × 0.6 − 2) × 6.4 × 1000 = 6400. Ca at or above 0.6
        // × CTCe goes negative and ends as 0.
        dose = (*ctcE * 0.6 - *ca) * 6.4 * 1000.0;
        break;
    default:
        return std::nullopt;
    }
    // Each input is finite, but large ones can still push the product to infinity.
    if (!std::isfinite(dose))
        return std::nullopt;
    return dose > 0 ? dose : 0.0;
}

bool GessagemApi::semNecessidadeDeGesso() const
{
    const std::optional<double> dose = getTotalGesso();
    // A missing dose is not "no need": only a computed 0 answers true.
    return dose && *dose <= 0;
}

QVariantMap GessagemApi::toMap() const
{
    QVariantMap row;
    writeStored(row);
    row.insert(u"idMetodoGessagem"_s, metodo ? QVariant(metodo->idMetodoGessagem) : QVariant());
    row.insert(u"idAnalise"_s, analise ? intValue(analise->id) : QVariant());
    row.insert(u"teorArgila"_s, realValue(teorArgila));
    row.insert(u"v1"_s, realValue(v1));
    row.insert(u"v2"_s, realValue(v2));
    row.insert(u"ctc"_s, realValue(ctc));
    row.insert(u"ctcE"_s, realValue(ctcE));
    row.insert(u"ca"_s, realValue(ca));
    return row;
}

GessagemApi GessagemApi::fromColumns(const QVariantMap& row)
{
    GessagemApi g;
    g.readStored(row);
    const std::optional<qint64> idMetodo = readInt(row, u"idMetodoGessagem"_s);
    // The range check keeps the int cast from truncating a 64-bit value. An out-of-range id leaves
    // metodo empty, the same as an unknown one.
    if (idMetodo && *idMetodo >= std::numeric_limits<int>::min() && *idMetodo <= std::numeric_limits<int>::max())
        g.metodo = MetodoGessagem::byId(int(*idMetodo));
    g.teorArgila = readReal(row, u"teorArgila"_s);
    g.v1 = readReal(row, u"v1"_s);
    g.v2 = readReal(row, u"v2"_s);
    g.ctc = readReal(row, u"ctc"_s);
    g.ctcE = readReal(row, u"ctcE"_s);
    g.ca = readReal(row, u"ca"_s);
    return g;
}
