/*
 * Derives the nozzle count and the current collection of a sprayer calibration, and converts it to
 * and from a row. fromMap and toMap handle the calibration's own columns, and the speed record's
 * columns share the same row through Velocidade. The collections are not part of the row.
 */
#include "calibration/calibracao.h"

#include "common/record_values.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace RecordValues;

int Calibracao::numeroBicos() const
{
    const double faixa = faixaAplicacao.value_or(0);
    const double espaco = espacamento.value_or(0);
    // The comparisons are negated so that NaN fails as well as zero and negatives.
    if (!(faixa > 0) || !(espaco > 0))
        return 0;
    // Metres times 100 over centimetres keeps exact cases exact (21 m at 35 cm
    // is 60 nozzles, not 59.999...); the small margin absorbs the rounding of
    // decimal inputs such as 4.35 m before the whole number is taken.
    const double bicos = std::floor(faixa * 100 / espaco + 1e-9);
    // A huge band over a tiny spacing gives 0 rather than overflowing the int.
    if (!std::isfinite(bicos) || bicos > std::numeric_limits<int>::max())
        return 0;
    return int(bicos);
}

ColetaPtr Calibracao::coletaAtual() const
{
    ColetaPtr atual;
    for (const ColetaPtr& coleta : coletas)
        if (coleta && (!atual || !(coleta->dataAlteracao < atual->dataAlteracao)))
            atual = coleta;
    return atual;
}

Calibracao Calibracao::fromMap(const QVariantMap& row)
{
    Calibracao c;
    c.readStored(row, StoredColumns::camelCaseHeld());
    c.tipoCalibracao =
        EnumTipoCalibracaoOps::fromName(readText(row, u"tipoCalibracao"_s)).value_or(EnumTipoCalibracao::rapido);
    // The speed is read from the same row as the calibration.
    c.velocidade = std::make_shared<Velocidade>(Velocidade::fromMap(row));
    c.faixaAplicacao = readReal(row, u"faixaAplicacao"_s);
    c.espacamento = readReal(row, u"espacamento"_s);
    c.vazaoDesejada = readReal(row, u"vazaoDesejada"_s);
    c.pressaoAtual = readReal(row, u"pressaoAtual"_s);
    c.constante = readReal(row, u"constante"_s);
    c.tipoConstante = EnumTipoPorporcionalConstanteOps::fromName(readText(row, u"tipoConstante"_s))
                          .value_or(EnumTipoPorporcionalConstante::inversa);
    return c;
}

QVariantMap Calibracao::toMap() const
{
    QVariantMap m;
    writeStored(m, StoredColumns::camelCaseHeld());
    m.insert(u"tipoCalibracao"_s, tipoCalibracao ? QVariant(EnumTipoCalibracaoOps::name(*tipoCalibracao)) : QVariant());
    m.insert(u"faixaAplicacao"_s, realValue(faixaAplicacao));
    m.insert(u"espacamento"_s, realValue(espacamento));
    m.insert(u"vazaoDesejada"_s, realValue(vazaoDesejada));
    m.insert(u"pressaoAtual"_s, realValue(pressaoAtual));
    m.insert(u"constante"_s, realValue(constante));
    m.insert(u"tipoConstante"_s, EnumTipoPorporcionalConstanteOps::name(tipoConstante));
    // The speed's keys are merged into the calibration's own map.
    if (velocidade)
        m.insert(velocidade->toMap());
    return m;
}
