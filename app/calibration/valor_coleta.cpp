/*
 * Computes a nozzle reading's flows and moves the reading to and from a stored row. The per-nozzle
 * flow in L/min comes from millilitres over seconds, and the L/ha rate builds on it with the
 * calibration's nozzle count, speed and band. Each result is empty, never zero or infinite, when
 * an input is missing, not positive or not finite. fromMap and toMap pass the shared stored
 * columns through SprayerRecord in their camel-case form.
 */
#include "calibration/valor_coleta.h"

#include "calibration/calibracao.h"
#include "common/record_values.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace RecordValues;

namespace {
// Passes only finite values, so a quotient that overflows to infinity or turns into NaN gives no
// value.
std::optional<double> ifFinite(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}
} // namespace

ValorColeta::ValorColeta(int numeroBico, std::optional<double> quantidade, std::optional<double> tempo)
    : numeroBico(numeroBico), quantidade(quantidade), tempo(tempo)
{
}

std::optional<double> ValorColeta::getVazaoTotalLMin(int n) const
{
    const double q = quantidade.value_or(0);
    const double t = tempo.value_or(0);
    // The negated comparisons also reject NaN, which compares false to everything. Example: 500 mL
    // in 30 s with n = 1 gives 0.5 L / 0.5 min = 1 L/min.
    if (!(q > 0) || !(t > 0))
        return std::nullopt;
    return ifFinite((q / 1000) / (t / 60) * n);
}

std::optional<double> ValorColeta::getVazaoLitrosHectare(const Calibracao& calibracao) const
{
    const int n = calibracao.numeroBicos();
    if (n <= 0)
        return std::nullopt;
    const std::optional<double> q = getVazaoTotalLMin(n);
    if (!q)
        return std::nullopt;
    // A calibration with no speed measurement counts as speed zero, so it gives no rate.
    const double v = calibracao.velocidade ? calibracao.velocidade->velocidade.value_or(0) : 0;
    const double b = calibracao.faixaAplicacao.value_or(0);
    // Example: 20 nozzles at 1 L/min give 20 L/min; at 6 km/h over a 10 m band that is 20 · 600 /
    // 60 = 200 L/ha.
    if (!(v > 0) || !(b > 0))
        return std::nullopt;
    // L/min over a band b metres wide at v km/h: 600 turns m·km/h per minute into hectares.
    return ifFinite(*q * 600 / (v * b));
}

ValorColeta ValorColeta::fromMap(const QVariantMap& row)
{
    // A row without a nozzle number reads as slot 0.
    ValorColeta v(int(readInt(row, u"numeroBico"_s).value_or(0)), readReal(row, u"quantidade"_s),
                  readReal(row, u"tempo"_s));
    v.readStored(row, StoredColumns::camelCaseHeld());
    v.idColeta = readInt(row, u"idColeta"_s);
    return v;
}

QVariantMap ValorColeta::toMap() const
{
    QVariantMap m;
    writeStored(m, StoredColumns::camelCaseHeld());
    m.insert(u"idColeta"_s, intValue(idColeta));
    m.insert(u"numeroBico"_s, numeroBico);
    m.insert(u"quantidade"_s, realValue(quantidade));
    m.insert(u"tempo"_s, realValue(tempo));
    return m;
}
