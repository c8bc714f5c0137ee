/*
 * Parses soil classes from nested maps and picks the class for a clay content. getParametro
 * rebuilds the list from parametrosSolos() on every call. It returns the first ranged class that
 * holds the content, or else the general class.
 */
#include "catalogs/parametro_solo.h"

#include "catalogs/parametros_solos.h"

#include <cmath>

using namespace Qt::StringLiterals;

ParametroSolo ParametroSolo::fromMap(const QVariantMap& map)
{
    ParametroSolo p;
    if (map.contains(u"teorArgila"_s))
        p.teorArgila = Teor::fromMap(map.value(u"teorArgila"_s).toMap());
    if (map.contains(u"parametros"_s))
        p.parametros = Parametros::fromMap(map.value(u"parametros"_s).toMap());
    return p;
}

namespace {
// A class is general when it has no clay range, or a range with neither end; such classes are
// skipped when matching.
bool semFaixa(const ParametroSolo& p) { return !p.teorArgila || (!p.teorArgila->de && !p.teorArgila->ate); }
} // namespace

ParametroSolo ParametroSolo::getParametro(std::optional<double> teorArgila) const
{
    QList<ParametroSolo> classes;
    for (const QVariant& entry : parametrosSolos())
        classes.append(fromMap(entry.toMap()));

    const auto geral = [&] {
        for (const ParametroSolo& p : classes)
            if (semFaixa(p))
                return p;
        return ParametroSolo();
    };
    if (!teorArgila || !std::isfinite(*teorArgila))
        return geral();
    const double clay = *teorArgila;
    for (const ParametroSolo& p : classes) {
        if (semFaixa(p))
            continue;
        const Teor& faixa = *p.teorArgila;
        // For a content of 20, arenoso (0..15) fails and medio (15..35) is returned.
        if (faixa.de && faixa.ate && *faixa.de <= clay && clay <= *faixa.ate)
            return p;
    }
    return geral();
}
