/*
 * Holds the complete fertilization record and computes the doses derived from it. toMap and
 * fromColumns move the record to and from a row keyed by camelCase column names, with the two
 * dates in snake_case; fromMap goes through AdubacaoCompletaRepository, so referenced records are
 * resolved too. The getters split the total N, P2O5 and K2O needs between planting and broadcast
 * by their percentages, reduce them to a proportion and size a formulated product on the planting
 * phosphorus. semDoseFormuladoPlantio is the single gate for that sizing, consulted by both
 * getQtdFormuladoPlantio and the text reason.
 */
#include "fertilization/adubacao_completa_api.h"

#include "common/app_error.h"
#include "common/record_values.h"
#include "common/value_range.h"
#include "fertilization/adubacao_completa_repository.h"
#include "fertilization/fertilization_log.h"
#include "db/record_rows.h"
#include "l10n/localizations.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace RecordValues;

namespace {

// Absent values count as zero in every calculation below, so a missing input gives 0 rather than
// no result.
double v(const std::optional<double>& value) { return value.value_or(0.0); }

// The percentage of a total: total 120 at 40 % gives 120 * 40 / 100 = 48; either one absent gives
// 0.
double parte(const std::optional<double>& total, const std::optional<double>& porcento)
{
    return v(total) * v(porcento) / 100.0;
}

// Turns NaN and infinities, such as those from a division by zero, into 0 so a stored dose is
// always a finite number.
double finitoOuZero(double value) { return std::isfinite(value) ? value : 0.0; }

// Each non-zero amount over the smallest non-zero one; zeros stay 0.
NpkProportion proporcao(double n, double p, double k)
{
    // Finds the smallest non-zero amount: for n = 30, p = 60, k = 0 it is 30 and the answer is (1,
    // 2, 0); with all three zero the default NpkProportion is returned.
    double menor = 0.0;
    for (double amount : {n, p, k})
        if (amount != 0.0 && (menor == 0.0 || amount < menor))
            menor = amount;
    if (menor == 0.0)
        return {};
    auto escala = [menor](double amount) { return amount != 0.0 ? amount / menor : 0.0; };
    return {escala(n), escala(p), escala(k)};
}

// A present record contributes its id through intValue and an absent one a null QVariant.
template<typename R>
QVariant idOf(const std::optional<R>& record)
{
    return record ? intValue(record->id) : QVariant();
}

// The system always writes the units; a row without one is not a record it wrote.
QString unidade(const QVariantMap& row, const QString& column)
{
    const QString text = readText(row, column);
    // isNull separates a missing value from an empty one: an empty but non-null text is accepted
    // and returned.
    if (text.isNull())
        throw AppError(u"Unidade ausente na coluna "_s + column);
    return text;
}

} // namespace

// Referenced records are written as their ids only; cultura, analiseSolo and the six planting and
// broadcast sources each go under an id* key.
QVariantMap AdubacaoCompletaApi::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"uuid"_s, textValue(uuid));
    m.insert(u"idCultura"_s, idOf(cultura));
    m.insert(u"correcao"_s, flagValue(correcao));
    m.insert(u"producao"_s, flagValue(producao));
    m.insert(u"idAnaliseSolo"_s, idOf(analiseSolo));
    m.insert(u"teorFosforoSolo"_s, realValue(teorFosforoSolo));
    m.insert(u"unidadeFosforoSolo"_s, textValue(unidadeFosforoSolo));
    m.insert(u"teorFosforoDesejado"_s, realValue(teorFosforoDesejado));
    m.insert(u"unidadeFosforoDesejado"_s, textValue(unidadeFosforoDesejado));
    m.insert(u"teorPotassioSolo"_s, realValue(teorPotassioSolo));
    m.insert(u"unidadePotassioSolo"_s, textValue(unidadePotassioSolo));
    m.insert(u"teorPotassioDesejado"_s, realValue(teorPotassioDesejado));
    m.insert(u"unidadePotassioDesejado"_s, textValue(unidadePotassioDesejado));
    m.insert(u"producaoEstimada"_s, realValue(producaoEstimada));
    m.insert(u"unidadeProducaoEstimada"_s, textValue(unidadeProducaoEstimada));
    m.insert(u"exportacaoNitrogenio"_s, realValue(exportacaoNitrogenio));
    m.insert(u"unidadeExportacaoNitrogenio"_s, textValue(unidadeExportacaoNitrogenio));
    m.insert(u"exportacaoFosforo"_s, realValue(exportacaoFosforo));
    m.insert(u"unidadeExportacaoFosforo"_s, textValue(unidadeExportacaoFosforo));
    m.insert(u"exportacaoPotassio"_s, realValue(exportacaoPotassio));
    m.insert(u"unidadeExportacaoPotassio"_s, textValue(unidadeExportacaoPotassio));
    m.insert(u"aplicacaoCova"_s, flagValue(aplicacaoCova));
    m.insert(u"aplicacaoLinha"_s, flagValue(aplicacaoLinha));
    m.insert(u"aplicacaoLanco"_s, flagValue(aplicacaoLanco));
    m.insert(u"plantioPorcentoNitrogenio"_s, realValue(plantioPorcentoNitrogenio));
    m.insert(u"plantioPorcentoFosforo"_s, realValue(plantioPorcentoFosforo));
    m.insert(u"plantioPorcentoPotassio"_s, realValue(plantioPorcentoPotassio));
    m.insert(u"covaEspacamento1"_s, realValue(covaEspacamento1));
    m.insert(u"covaEspacamento2"_s, realValue(covaEspacamento2));
    m.insert(u"covaPopulacao"_s, intValue(covaPopulacao));
    m.insert(u"linhaEspacamento"_s, realValue(linhaEspacamento));
    m.insert(u"linhaPlantasMetro"_s, realValue(linhaPlantasMetro));
    m.insert(u"linhaPopulacao"_s, intValue(linhaPopulacao));
    m.insert(u"plantioTipoAdubacao"_s, textValue(plantioTipoAdubacao));
    m.insert(u"idPlantioFonteN"_s, idOf(plantioFonteN));
    m.insert(u"idPlantioFonteP"_s, idOf(plantioFonteP));
    m.insert(u"idPlantioFonteK"_s, idOf(plantioFonteK));
    m.insert(u"plantioTotalFonteNitrogenio"_s, realValue(plantioTotalFonteNitrogenio));
    m.insert(u"plantioTotalFonteFosforo"_s, realValue(plantioTotalFonteFosforo));
    m.insert(u"plantioTotalFontePotassio"_s, realValue(plantioTotalFontePotassio));
    m.insert(u"lancoTipoAdubacao"_s, textValue(lancoTipoAdubacao));
    m.insert(u"lancoPorcentoNitrogenio"_s, realValue(lancoPorcentoNitrogenio));
    m.insert(u"lancoPorcentoFosforo"_s, realValue(lancoPorcentoFosforo));
    m.insert(u"lancoPorcentoPotassio"_s, realValue(lancoPorcentoPotassio));
    m.insert(u"idLancoFonteN"_s, idOf(lancoFonteN));
    m.insert(u"idLancoFonteP"_s, idOf(lancoFonteP));
    m.insert(u"idLancoFonteK"_s, idOf(lancoFonteK));
    m.insert(u"lancoTotalFonteNitrogenio"_s, realValue(lancoTotalFonteNitrogenio));
    m.insert(u"lancoTotalFonteFosforo"_s, realValue(lancoTotalFonteFosforo));
    m.insert(u"lancoTotalFontePotassio"_s, realValue(lancoTotalFontePotassio));
    m.insert(u"qtdNitrogenio"_s, realValue(qtdNitrogenio));
    m.insert(u"qtdFosforo"_s, realValue(qtdFosforo));
    m.insert(u"qtdPotassio"_s, realValue(qtdPotassio));
    m.insert(u"qtdNitrogenioCorrecao"_s, realValue(qtdNitrogenioCorrecao));
    m.insert(u"qtdFosforoCorrecao"_s, realValue(qtdFosforoCorrecao));
    m.insert(u"qtdPotassioCorrecao"_s, realValue(qtdPotassioCorrecao));
    m.insert(u"qtdNitrogenioManutencao"_s, realValue(qtdNitrogenioManutencao));
    m.insert(u"qtdFosforoManutencao"_s, realValue(qtdFosforoManutencao));
    m.insert(u"qtdPotassioManutencao"_s, realValue(qtdPotassioManutencao));
    m.insert(u"plantioAplicarN"_s, flagValue(plantioAplicarN));
    m.insert(u"plantioAplicarP"_s, flagValue(plantioAplicarP));
    m.insert(u"plantioAplicarK"_s, flagValue(plantioAplicarK));
    m.insert(u"lancoAplicarN"_s, flagValue(lancoAplicarN));
    m.insert(u"lancoAplicarP"_s, flagValue(lancoAplicarP));
    m.insert(u"lancoAplicarK"_s, flagValue(lancoAplicarK));
    m.insert(u"plantioFormuladoN"_s, realValue(plantioFormuladoN));
    m.insert(u"plantioFormuladoP"_s, realValue(plantioFormuladoP));
    m.insert(u"plantioFormuladoK"_s, realValue(plantioFormuladoK));
    m.insert(u"lancoFormuladoN"_s, realValue(lancoFormuladoN));
    m.insert(u"lancoFormuladoP"_s, realValue(lancoFormuladoP));
    m.insert(u"lancoFormuladoK"_s, realValue(lancoFormuladoK));
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}

// None of the id* columns is read, so cultura, analiseSolo and the sources stay empty; only
// fromMap fills them.
AdubacaoCompletaApi AdubacaoCompletaApi::fromColumns(const QVariantMap& row)
{
    AdubacaoCompletaApi a;
    a.id = readInt(row, u"id"_s);
    a.uuid = readText(row, u"uuid"_s);
    a.correcao = readFlag(row, u"correcao"_s);
    a.producao = readFlag(row, u"producao"_s);
    a.teorFosforoSolo = readReal(row, u"teorFosforoSolo"_s);
    // Each of the eight unit columns goes through unidade, so one missing unit throws AppError and
    // no record is returned at all.
    a.unidadeFosforoSolo = unidade(row, u"unidadeFosforoSolo"_s);
    a.teorFosforoDesejado = readReal(row, u"teorFosforoDesejado"_s);
    a.unidadeFosforoDesejado = unidade(row, u"unidadeFosforoDesejado"_s);
    a.teorPotassioSolo = readReal(row, u"teorPotassioSolo"_s);
    a.unidadePotassioSolo = unidade(row, u"unidadePotassioSolo"_s);
    a.teorPotassioDesejado = readReal(row, u"teorPotassioDesejado"_s);
    a.unidadePotassioDesejado = unidade(row, u"unidadePotassioDesejado"_s);
    a.producaoEstimada = readReal(row, u"producaoEstimada"_s);
    a.unidadeProducaoEstimada = unidade(row, u"unidadeProducaoEstimada"_s);
    a.exportacaoNitrogenio = readReal(row, u"exportacaoNitrogenio"_s);
    a.unidadeExportacaoNitrogenio = unidade(row, u"unidadeExportacaoNitrogenio"_s);
    a.exportacaoFosforo = readReal(row, u"exportacaoFosforo"_s);
    a.unidadeExportacaoFosforo = unidade(row, u"unidadeExportacaoFosforo"_s);
    a.exportacaoPotassio = readReal(row, u"exportacaoPotassio"_s);
    a.unidadeExportacaoPotassio = unidade(row, u"unidadeExportacaoPotassio"_s);
    a.aplicacaoCova = readFlag(row, u"aplicacaoCova"_s);
    a.aplicacaoLinha = readFlag(row, u"aplicacaoLinha"_s);
    a.aplicacaoLanco = readFlag(row, u"aplicacaoLanco"_s);
    a.plantioPorcentoNitrogenio = readReal(row, u"plantioPorcentoNitrogenio"_s);
    a.plantioPorcentoFosforo = readReal(row, u"plantioPorcentoFosforo"_s);
    a.plantioPorcentoPotassio = readReal(row, u"plantioPorcentoPotassio"_s);
    a.covaEspacamento1 = readReal(row, u"covaEspacamento1"_s);
    a.covaEspacamento2 = readReal(row, u"covaEspacamento2"_s);
    a.covaPopulacao = readInt(row, u"covaPopulacao"_s);
    a.linhaEspacamento = readReal(row, u"linhaEspacamento"_s);
    a.linhaPlantasMetro = readReal(row, u"linhaPlantasMetro"_s);
    a.linhaPopulacao = readInt(row, u"linhaPopulacao"_s);
    // The two application type texts are read as they are, with no presence check, unlike the
    // units.
    a.plantioTipoAdubacao = readText(row, u"plantioTipoAdubacao"_s);
    a.plantioTotalFonteNitrogenio = readReal(row, u"plantioTotalFonteNitrogenio"_s);
    a.plantioTotalFonteFosforo = readReal(row, u"plantioTotalFonteFosforo"_s);
    a.plantioTotalFontePotassio = readReal(row, u"plantioTotalFontePotassio"_s);
    a.lancoTipoAdubacao = readText(row, u"lancoTipoAdubacao"_s);
    a.lancoPorcentoNitrogenio = readReal(row, u"lancoPorcentoNitrogenio"_s);
    a.lancoPorcentoFosforo = readReal(row, u"lancoPorcentoFosforo"_s);
    a.lancoPorcentoPotassio = readReal(row, u"lancoPorcentoPotassio"_s);
    a.lancoTotalFonteNitrogenio = readReal(row, u"lancoTotalFonteNitrogenio"_s);
    a.lancoTotalFonteFosforo = readReal(row, u"lancoTotalFonteFosforo"_s);
    a.lancoTotalFontePotassio = readReal(row, u"lancoTotalFontePotassio"_s);
    a.qtdNitrogenio = readReal(row, u"qtdNitrogenio"_s);
    a.qtdFosforo = readReal(row, u"qtdFosforo"_s);
    a.qtdPotassio = readReal(row, u"qtdPotassio"_s);
    a.qtdNitrogenioCorrecao = readReal(row, u"qtdNitrogenioCorrecao"_s);
    a.qtdFosforoCorrecao = readReal(row, u"qtdFosforoCorrecao"_s);
    a.qtdPotassioCorrecao = readReal(row, u"qtdPotassioCorrecao"_s);
    a.qtdNitrogenioManutencao = readReal(row, u"qtdNitrogenioManutencao"_s);
    a.qtdFosforoManutencao = readReal(row, u"qtdFosforoManutencao"_s);
    a.qtdPotassioManutencao = readReal(row, u"qtdPotassioManutencao"_s);
    a.plantioAplicarN = readFlag(row, u"plantioAplicarN"_s);
    a.plantioAplicarP = readFlag(row, u"plantioAplicarP"_s);
    a.plantioAplicarK = readFlag(row, u"plantioAplicarK"_s);
    a.lancoAplicarN = readFlag(row, u"lancoAplicarN"_s);
    a.lancoAplicarP = readFlag(row, u"lancoAplicarP"_s);
    a.lancoAplicarK = readFlag(row, u"lancoAplicarK"_s);
    a.plantioFormuladoN = readReal(row, u"plantioFormuladoN"_s);
    a.plantioFormuladoP = readReal(row, u"plantioFormuladoP"_s);
    a.plantioFormuladoK = readReal(row, u"plantioFormuladoK"_s);
    a.lancoFormuladoN = readReal(row, u"lancoFormuladoN"_s);
    a.lancoFormuladoP = readReal(row, u"lancoFormuladoP"_s);
    a.lancoFormuladoK = readReal(row, u"lancoFormuladoK"_s);
    a.dataCriacao = readDateOrNone(row, u"data_criacao"_s);
    a.dataAlteracao = readDateOrNone(row, u"data_alteracao"_s);
    return a;
}

// Unlike fromColumns, the row passes through the repository, which also reads the records that the
// id columns refer to.
AdubacaoCompletaApi AdubacaoCompletaApi::fromMap(const QVariantMap& row)
{
    // One row and no list to leave it out of: a value that cannot be read fails the record.
    return *RecordRows::one([&] { return AdubacaoCompletaRepository().fromRows({row}); });
}

// Scales the estimated yield by its unit: 50 in kSacas60KgHa gives 50 * 60 = 3000, and 200 in
// kArrobasHa gives 200 * 15 = 3000. Any other unit keeps the value as it is, and no yield gives 0.
double AdubacaoCompletaApi::getProducaoEstimada() const
{
    double fator = 1.0;
    if (unidadeProducaoEstimada == kSacas60KgHa)
        fator = 60.0;
    else if (unidadeProducaoEstimada == kArrobasHa)
        fator = 15.0;
    return v(producaoEstimada) * fator;
}

// Planting and broadcast shares of each total need, through parte: a total of 100 with 30 % at
// planting gives 30. The two percentages of a nutrient are not checked to add up to 100.
double AdubacaoCompletaApi::getNitrogenioPlantio() const { return parte(qtdNitrogenio, plantioPorcentoNitrogenio); }
double AdubacaoCompletaApi::getFosforoPlantio() const { return parte(qtdFosforo, plantioPorcentoFosforo); }
double AdubacaoCompletaApi::getPotassioPlantio() const { return parte(qtdPotassio, plantioPorcentoPotassio); }
double AdubacaoCompletaApi::getNitrogenioLanco() const { return parte(qtdNitrogenio, lancoPorcentoNitrogenio); }
double AdubacaoCompletaApi::getFosforoLanco() const { return parte(qtdFosforo, lancoPorcentoFosforo); }
double AdubacaoCompletaApi::getPotassioLanco() const { return parte(qtdPotassio, lancoPorcentoPotassio); }

double AdubacaoCompletaApi::getMetrosLineares() const
{
    const double espacamento = v(linhaEspacamento);
    // A zero or absent spacing returns 0 instead of dividing by zero.
    if (espacamento == 0.0)
        return 0.0;
    // With spacing 50 this gives 100 / 0.5 * 100 = 20000.
    return 100.0 / (espacamento / 100.0) * 100.0;
}

NpkProportion AdubacaoCompletaApi::getProporcaoFormuladoPlantio() const
{
    // With no nutrient chosen for planting the proportion is empty before any share is computed; a
    // nutrient left out counts as 0 and so stays 0 in the proportion.
    if (!plantioAplicarN && !plantioAplicarP && !plantioAplicarK)
        return {};
    const double n = plantioAplicarN ? getNitrogenioPlantio() : 0.0;
    const double p = plantioAplicarP ? getFosforoPlantio() : 0.0;
    const double k = plantioAplicarK ? getPotassioPlantio() : 0.0;
    return proporcao(n, p, k);
}

NpkProportion AdubacaoCompletaApi::getProporcaoFormuladoLanco() const
{
    const double n = lancoAplicarN ? getNitrogenioLanco() : 0.0;
    const double p = lancoAplicarP ? getFosforoLanco() : 0.0;
    const double k = lancoAplicarK ? getPotassioLanco() : 0.0;
    // The broadcast version tests the sum of the shares instead of the flags, so chosen nutrients
    // whose shares are all 0 also give an empty proportion.
    if (n + p + k == 0.0)
        return {};
    // The three broadcast amounts are logged under lcSolucao before the proportion is taken.
    qCDebug(lcSolucao) << "N:" << n << "P2O5:" << p << "K2O:" << k;
    return proporcao(n, p, k);
}

// Checks run in order and the first failure is the answer: grades outside ValueRanges, then a
// formula with no phosphorus, then no planting phosphorus need.
std::optional<SemDoseFormulado> AdubacaoCompletaApi::semDoseFormuladoPlantio() const
{
    if (!ValueRanges::gradesContain(v(plantioFormuladoN), v(plantioFormuladoP), v(plantioFormuladoK)))
        return SemDoseFormulado::gradesForaDaRegra;
    // A dose sized on nothing would read 0 kg/ha and the P2O5 100 % supplied.
    if (!(v(plantioFormuladoP) > 0.0))
        return SemDoseFormulado::formulaSemFosforo;
    const double fosforo = getFosforoPlantio();
    // The negated comparison also catches NaN, which fails every comparison; an infinite share is
    // refused too, since a dose sized on it would not be finite.
    if (!(fosforo > 0.0) || !std::isfinite(fosforo))
        return SemDoseFormulado::plantioSemFosforo;
    return std::nullopt;
}

// Turns the reason into user text from texts; no reason gives no text, so a caller can show the
// message exactly when getQtdFormuladoPlantio returns nothing.
std::optional<QString> AdubacaoCompletaApi::motivoSemDoseFormuladoPlantio(const AppLocalizations& texts) const
{
    const std::optional<SemDoseFormulado> motivo = semDoseFormuladoPlantio();
    if (!motivo)
        return std::nullopt;
    switch (*motivo) {
    case SemDoseFormulado::gradesForaDaRegra:
        return ValueRanges::gradesFailure(texts, v(plantioFormuladoN), v(plantioFormuladoP), v(plantioFormuladoK));
    case SemDoseFormulado::formulaSemFosforo:
        return texts.adubosFormulaSemFosforo();
    case SemDoseFormulado::plantioSemFosforo:
        return texts.adubosPlantioSemFosforo();
    }
    // Reached only by a value outside the three listed reasons.
    return std::nullopt;
}

// Sizes the formulated product so its phosphorus meets the planting P2O5 share, then reports the N
// and K2O that this dose carries alongside.
std::optional<FormulatedDose> AdubacaoCompletaApi::getQtdFormuladoPlantio() const
{
    // Any reason from the gate means no dose, which also keeps the division below off a zero or
    // non-positive P grade.
    if (semDoseFormuladoPlantio())
        return std::nullopt;
    // Example: a planting P2O5 share of 60 and a formula with P 20 give 60 * 100 / 20 = 300; with
    // N 10 and K 10 that dose carries 300 * 10 / 100 = 30 of each.
    const double qtdFormulado = getFosforoPlantio() * 100.0 / v(plantioFormuladoP);
    const double nFornecido = qtdFormulado * v(plantioFormuladoN) / 100.0;
    const double kFornecido = qtdFormulado * v(plantioFormuladoK) / 100.0;
    // A share of a planting need, none where there is no need to share.
    const auto percentual = [](double fornecido, double necessidade) -> std::optional<double> {
        if (!(necessidade > 0.0) || !std::isfinite(necessidade))
            return std::nullopt;
        return finitoOuZero(fornecido * 100.0 / necessidade);
    };
    FormulatedDose dose;
    dose.qtdFormulado = finitoOuZero(qtdFormulado);
    dose.nFornecido = finitoOuZero(nFornecido);
    dose.kFornecido = finitoOuZero(kFornecido);
    // With a planting N share of 40, the 30 supplied is 75 %; a zero or absent share leaves the
    // percentage empty.
    dose.percentualN = percentual(nFornecido, getNitrogenioPlantio());
    // The dose is sized on phosphorus, so the planting P2O5 share is met exactly.
    dose.percentualP = 100.0;
    dose.percentualK = percentual(kFornecido, getPotassioPlantio());
    // These adjustments relate the supplied amounts to the whole qtdNitrogenio and qtdPotassio,
    // not to their planting shares: 30 supplied of a total 100 gives 30.
    dose.ajusteN = nFornecido * 100.0 / v(qtdNitrogenio);
    dose.ajusteK = kFornecido * 100.0 / v(qtdPotassio);
    return dose;
}

// Converts a soil content to mg/dm³ by its unit; an absent value stays absent and a unit not
// listed passes the value through unchanged.
std::optional<double> AdubacaoCompletaApi::getValormgdm3(std::optional<double> valor, const QString& unidade,
                                                         double massaAtomica)
{
    if (!valor)
        return std::nullopt;
    // With value 2 and massaAtomica 40: 2 / 10 * (40 / 100 * 1000) = 80.
    if (unidade == Nutriente::kMmolc)
        return *valor / 10.0 * (massaAtomica / 100.0 * 1000.0);
    // Ten times the mmolc factor: value 0.2 and massaAtomica 40 give 0.2 * 40 / 100 * 1000 = 80,
    // the same content as 2 mmolc.
    if (unidade == Nutriente::kCmolc)
        return *valor * massaAtomica / 100.0 * 1000.0;
    // g/dm³ to mg/dm³ is a plain factor of 1000, with no atomic mass involved.
    if (unidade == Nutriente::kGDm3)
        return *valor * 1000.0;
    return *valor;
}
