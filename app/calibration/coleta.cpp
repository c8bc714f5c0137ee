#include "calibration/coleta.h"

#include "calibration/calibracao.h"
#include "common/record_values.h"
#include "common/uuid_generate.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace RecordValues;

Coleta::Coleta()
    : uuid(UuidGenerate::newUuidV4()), dataCriacao(QDateTime::currentDateTime()), dataAlteracao(dataCriacao)
{
}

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

Coleta Coleta::fromMap(const QVariantMap& row)
{
    Coleta c;
    c.id = readInt(row, u"id"_s);
    const QString uuid = readText(row, u"uuid"_s);
    if (!uuid.isEmpty())
        c.uuid = uuid;
    c.idCalibracao = readInt(row, u"idCalibracao"_s);
    c.dataCriacao = readDate(row, u"dataCriacao"_s);
    c.dataAlteracao = readDate(row, u"dataAlteracao"_s);
    if (!c.dataCriacao.isValid())
        c.dataCriacao = QDateTime::currentDateTime();
    if (!c.dataAlteracao.isValid())
        c.dataAlteracao = QDateTime::currentDateTime();
    return c;
}

QVariantMap Coleta::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"uuid"_s, uuid.isEmpty() ? UuidGenerate::newUuidV4() : uuid);
    m.insert(u"idCalibracao"_s, intValue(idCalibracao));
    m.insert(u"dataCriacao"_s, dateOrNow(dataCriacao));
    m.insert(u"dataAlteracao"_s, dateOrNow(dataAlteracao));
    return m;
}
