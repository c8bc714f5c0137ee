/*
 * Works out a collection's figures from its readings, makes the deep copy a page edits, and turns
 * the collection row into a map and back. Null entries in valores are skipped by both calculations
 * and by the copy.
 */
#include "calibration/coleta.h"

#include "calibration/calibracao.h"
#include "common/record_values.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace RecordValues;

double Coleta::getVazaoAtualLHa(const Calibracao& calibracao) const
{
    double soma = 0;
    int quantas = 0;
    for (const ValorColetaPtr& valor : valores) {
        if (!valor)
            continue;
        if (const std::optional<double> taxa = valor->getVazaoLitrosHectare(calibracao)) {
            soma += *taxa;
            ++quantas;
        }
    }
    const double media = quantas > 0 ? soma / quantas : 0;
    // A mean that is NaN or infinite, for example when a reading answers an infinite rate, reads
    // as 0, the same as a collection with no rates.
    return std::isfinite(media) ? media : 0;
}

QList<double> Coleta::vazoesBicosLMin() const
{
    QList<double> vazoes;
    for (const ValorColetaPtr& valor : valores)
        if (valor)
            if (const std::optional<double> vazao = valor->vazaoBicoLMin())
                vazoes.append(*vazao);
    return vazoes;
}

std::shared_ptr<Coleta> Coleta::copia() const
{
    auto out = std::make_shared<Coleta>(*this);
    // make_shared<Coleta>(*this) copies only the reading pointers, so each one is swapped for a
    // pointer to a copy of its reading; edits to the copy then leave the shared originals
    // unchanged.
    for (ValorColetaPtr& valor : out->valores)
        if (valor)
            valor = std::make_shared<ValorColeta>(*valor);
    return out;
}

Coleta Coleta::fromMap(const QVariantMap& row)
{
    Coleta c;
    c.readStored(row, StoredColumns::camelCaseHeld());
    c.idCalibracao = readInt(row, u"idCalibracao"_s);
    return c;
}

QVariantMap Coleta::toMap() const
{
    QVariantMap m;
    writeStored(m, StoredColumns::camelCaseHeld());
    m.insert(u"idCalibracao"_s, intValue(idCalibracao));
    return m;
}
