/*
 * Turns stored doses and contents into what the result pages print: a check for unusable doses, a
 * nutrient shortfall, and a crop's export scaled to the yield with its per-hectare unit.
 */
#include "fertilization/adubacao_resultado.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace AdubacaoResultado {

namespace {
// An absent dose does not count as a failure. A present dose fails when it is negative, infinite
// or not a number.
bool negativa(const std::optional<double>& dose) { return dose && !(std::isfinite(*dose) && *dose >= 0); }
} // namespace

bool naoCalculavel(const AdubacaoApi& a)
{
    return negativa(a.qtdAduboFonteN) || negativa(a.qtdAduboFonteP) || negativa(a.qtdAduboFonteK);
}

bool naoCalculavelCorrecao(const AdubacaoApi& a) { return negativa(a.qtdAduboFonteP) || negativa(a.qtdAduboFonteK); }

double deficit(std::optional<double> desejado, const std::optional<Nutriente>& analise)
{
    const double alvo = desejado && std::isfinite(*desejado) ? *desejado : 0;
    const std::optional<double> teor = analise ? analise->valormgdm3() : std::nullopt;
    const double d = alvo - (teor && std::isfinite(*teor) ? *teor : 0);
    // With a target of 12 and a content of 8 the deficit is 4; with a content of 15 it is 0, not
    // -3.
    return d > 0 ? d : 0;
}

QString unidadePorHectare(const QString& unidade)
{
    const QString u = unidade.trimmed();
    if (u == u"kg/t"_s || u == u"g/kg"_s)
        return u"kg/ha"_s;
    if (u == u"g/t"_s || u == u"mg/kg"_s)
        return u"g/ha"_s;
    // "L/t" gives "L/ha"; a unit without "/" is kept whole, with "/ha" added.
    return u.section(u'/', 0, 0) + u"/ha"_s;
}

TotalExportado totalExportado(std::optional<double> valor, const QString& unidade, std::optional<double> producaoKgHa)
{
    TotalExportado t;
    t.unidade = unidadePorHectare(unidade);
    if (valor && producaoKgHa && std::isfinite(*valor) && std::isfinite(*producaoKgHa)) {
        // 20 kg/t with 3000 kg/ha gives 20 × 3 = 60 kg/ha. A product that overflows leaves no
        // value.
        const double total = *valor * (*producaoKgHa / 1000.0);
        if (std::isfinite(total))
            t.valor = total;
    }
    return t;
}

} // namespace AdubacaoResultado
