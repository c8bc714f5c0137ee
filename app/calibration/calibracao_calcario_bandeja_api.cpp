/*
 * Converts a tray calibration to and from its table row, and runs the calculation on the record's
 * own fields. The tray masses live in one text column as a JSON array, read by readPesos and
 * written by writePesos, while the other columns map one to one. calcular either copies all four
 * results from CalcarioBandejaCalculo or empties all four.
 */
#include "calibration/calibracao_calcario_bandeja_api.h"

#include "calibration/calcario_bandeja_calculo.h"
#include "common/app_error.h"
#include "common/json_text.h"
#include "common/record_values.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace RecordValues;

namespace {

QList<double> readPesos(const QVariantMap& row)
{
    QList<double> pesos;
    const QString texto = readText(row, u"pesos"_s);
    // NULL and blank text both read as no masses, not as an error.
    if (texto.trimmed().isEmpty())
        return pesos;
    const auto json = Json::parse(texto.toUtf8());
    if (!json || !json->is_array())
        throw AppError(u"Valor inválido na coluna pesos: "_s + texto);
    for (const JsonValue& item : *json) {
        // Each item must be a finite number; one bad item rejects the whole column, with the text
        // in the message.
        if (!item.is_number() || !std::isfinite(item.get<double>()))
            throw AppError(u"Valor inválido na coluna pesos: "_s + texto);
        pesos.append(item.get<double>());
    }
    return pesos;
}

QString writePesos(const QList<double>& pesos)
{
    // Starts as an array, so even no masses are written as an array.
    JsonValue lista = JsonValue::array();
    for (double m : pesos)
        lista.push_back(m);
    return Json::compact(lista);
}

} // namespace

bool CalibracaoCalcarioBandejaApi::calcular()
{
    const auto r = CalcarioBandejaCalculo::calcular(pesos, largura, comprimento, velocidade, dosagem);
    if (!r) {
        // Results from earlier inputs are dropped, so they never stand beside inputs that no
        // longer give them.
        limparResultado();
        return false;
    }
    dosagemAtual = r->dosagemAtual;
    diferenca = r->diferenca;
    velocidadeIdeal = r->velocidadeIdeal;
    porcentagem = r->porcentagem;
    return true;
}

void CalibracaoCalcarioBandejaApi::limparResultado()
{
    dosagemAtual.reset();
    diferenca.reset();
    velocidadeIdeal.reset();
    porcentagem.reset();
}

CalibracaoCalcarioBandejaApi CalibracaoCalcarioBandejaApi::fromMap(const QVariantMap& row)
{
    CalibracaoCalcarioBandejaApi c;
    c.readStored(row);
    c.equipamento = readText(row, u"equipamento"_s);
    c.largura = readReal(row, u"largura"_s);
    c.comprimento = readReal(row, u"comprimento"_s);
    c.velocidade = readReal(row, u"velocidade"_s);
    c.dosagem = readReal(row, u"dosagem"_s);
    // The results are read as stored, not recomputed from the inputs.
    c.dosagemAtual = readReal(row, u"dosagem_atual"_s);
    c.velocidadeIdeal = readReal(row, u"velocidade_ideal"_s);
    // proporcaoIdeal is only carried through: calcular never sets or clears it.
    c.proporcaoIdeal = readReal(row, u"proporcao_ideal"_s);
    c.diferenca = readReal(row, u"diferenca"_s);
    c.porcentagem = readReal(row, u"porcentagem"_s);
    c.pesos = readPesos(row);
    return c;
}

QVariantMap CalibracaoCalcarioBandejaApi::toMap() const
{
    QVariantMap row;
    row.insert(u"equipamento"_s, textValue(equipamento));
    row.insert(u"largura"_s, realValue(largura));
    row.insert(u"comprimento"_s, realValue(comprimento));
    row.insert(u"velocidade"_s, realValue(velocidade));
    row.insert(u"dosagem"_s, realValue(dosagem));
    row.insert(u"dosagem_atual"_s, realValue(dosagemAtual));
    row.insert(u"velocidade_ideal"_s, realValue(velocidadeIdeal));
    row.insert(u"proporcao_ideal"_s, realValue(proporcaoIdeal));
    row.insert(u"diferenca"_s, realValue(diferenca));
    row.insert(u"porcentagem"_s, realValue(porcentagem));
    row.insert(u"pesos"_s, writePesos(pesos));
    writeStored(row);
    return row;
}
