/*
 * Fills in the results of a complete fertilization from its inputs. `calculaNecessidades` is the
 * entry point: it runs the correction and production parts when their flags are on, adds them into
 * the total N, P2O5 and K2O needs, and then sizes the sources of each application mode that is on.
 * Each mode copies its share of the needs and its sources into a temporary `AdubacaoApi` and
 * passes it to `calcularDoseAdubos`. The doses come back from that copy into the record. The
 * totals must be written before the modes run, because the modes read them.
 */
#include "fertilization/adubacao_completa_formula.h"

#include "common/linear_system.h"
#include "fertilization/correcao_solo.h"
#include "fertilization/fertilization_log.h"

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Atomic masses passed to `getValormgdm3`, which converts mmolc and cmolc contents into mg/dm³.
constexpr double kMassaP = 30.973762;
constexpr double kMassaK = 39.0983;

// An absent number counts as 0.
double v(const std::optional<double>& value) { return value.value_or(0.0); }

// A division by a zero content gives inf or NaN. Such a value is stored as 0.
double finitoOuZero(double value) { return std::isfinite(value) ? value : 0.0; }

// One nutrient's column: its source, a pointer to the content field of that nutrient, where its
// dose is written, and its need in kg/ha.
struct Slot {
    const std::optional<AduboSimplesApi>* fonte;
    std::optional<double> AduboSimplesApi::*teor;
    std::optional<double>* dose;
    double necessidade;
};

// The content that `fonte`'s source has of `linha`'s nutrient. It is 0 when there is no source or
// no content.
double teorDe(const Slot& fonte, const Slot& linha)
{
    return *fonte.fonte ? ((**fonte.fonte).*linha.teor).value_or(0.0) : 0.0;
}

// The product dose is need × 100 / content. For example, 90 kg/ha of P2O5 from a 45% source gives
// 200 kg/ha. A missing source or a zero content gives 0.
double doseUnica(const Slot& slot) { return finitoOuZero(slot.necessidade * 100.0 / teorDe(slot, slot)); }

void calculaCorrecao(AdubacaoCompletaApi& a)
{
    // A missing content, or one in an unknown unit, counts as 0 mg/dm³.
    const double soloP = v(AdubacaoCompletaApi::getValormgdm3(a.teorFosforoSolo, a.unidadeFosforoSolo, kMassaP));
    const double desejadoP =
        v(AdubacaoCompletaApi::getValormgdm3(a.teorFosforoDesejado, a.unidadeFosforoDesejado, kMassaP));
    const double soloK = v(AdubacaoCompletaApi::getValormgdm3(a.teorPotassioSolo, a.unidadePotassioSolo, kMassaK));
    const double desejadoK =
        v(AdubacaoCompletaApi::getValormgdm3(a.teorPotassioDesejado, a.unidadePotassioDesejado, kMassaK));
    a.qtdFosforoCorrecao = CorrecaoSolo::p2o5(desejadoP, soloP);
    a.qtdPotassioCorrecao = CorrecaoSolo::k2o(desejadoK, soloK);
}

// `calculaNitrogenio` converts the export of any nutrient, so P and K use it too, each with its
// own unit.
void calculaManutencao(AdubacaoCompletaApi& a)
{
    const double y = a.getProducaoEstimada();
    a.qtdNitrogenioManutencao =
        AdubacaoCompletaFormula::calculaNitrogenio(a.unidadeExportacaoNitrogenio, a.exportacaoNitrogenio, y);
    a.qtdFosforoManutencao =
        AdubacaoCompletaFormula::calculaNitrogenio(a.unidadeExportacaoFosforo, a.exportacaoFosforo, y);
    a.qtdPotassioManutencao =
        AdubacaoCompletaFormula::calculaNitrogenio(a.unidadeExportacaoPotassio, a.exportacaoPotassio, y);
}

struct Modo {
    bool aplicarN, aplicarP, aplicarK;
    const std::optional<double>& porcentoN;
    const std::optional<double>& porcentoP;
    const std::optional<double>& porcentoK;
    const std::optional<AduboSimplesApi>& fonteN;
    const std::optional<AduboSimplesApi>& fonteP;
    const std::optional<AduboSimplesApi>& fonteK;
    std::optional<double>& totalN;
    std::optional<double>& totalP;
    std::optional<double>& totalK;
};

// A nutrient's share is total need × percent / 100, or 0 when that nutrient is not applied in this
// mode. For example, 120 kg/ha of P2O5 at 100% gives 120. A dose the solver leaves unwritten keeps
// the fresh carrier's value.
void calculaModo(const AdubacaoCompletaApi& a, const Modo& modo)
{
    AdubacaoApi carrier;
    carrier.n = modo.aplicarN ? v(a.qtdNitrogenio) * v(modo.porcentoN) / 100.0 : 0.0;
    carrier.p = modo.aplicarP ? v(a.qtdFosforo) * v(modo.porcentoP) / 100.0 : 0.0;
    carrier.k = modo.aplicarK ? v(a.qtdPotassio) * v(modo.porcentoK) / 100.0 : 0.0;
    carrier.aduboFonteN = modo.fonteN;
    carrier.aduboFonteP = modo.fonteP;
    carrier.aduboFonteK = modo.fonteK;
    AdubacaoCompletaFormula::calcularDoseAdubos(carrier);
    modo.totalN = carrier.qtdAduboFonteN;
    modo.totalP = carrier.qtdAduboFonteP;
    modo.totalK = carrier.qtdAduboFonteK;
}

} // namespace

AdubacaoCompletaApi& AdubacaoCompletaFormula::calculaNecessidades(AdubacaoCompletaApi& a)
{
    // The results are reset first, so that a part which is off gives 0 and not an earlier run's
    // value.
    a.qtdFosforoCorrecao = 0.0;
    a.qtdPotassioCorrecao = 0.0;
    a.qtdNitrogenioManutencao = 0.0;
    a.qtdFosforoManutencao = 0.0;
    a.qtdPotassioManutencao = 0.0;
    if (a.correcao)
        calculaCorrecao(a);
    if (a.producao)
        calculaManutencao(a);
    // Correction adds no N, so the N need comes only from production.
    a.qtdNitrogenio = v(a.qtdNitrogenioManutencao);
    a.qtdFosforo = v(a.qtdFosforoCorrecao) + v(a.qtdFosforoManutencao);
    a.qtdPotassio = v(a.qtdPotassioCorrecao) + v(a.qtdPotassioManutencao);

    // Pits and row share one set of planting fields.
    if (a.aplicacaoCova || a.aplicacaoLinha) {
        calculaModo(a, {a.plantioAplicarN, a.plantioAplicarP, a.plantioAplicarK, a.plantioPorcentoNitrogenio,
                        a.plantioPorcentoFosforo, a.plantioPorcentoPotassio, a.plantioFonteN, a.plantioFonteP,
                        a.plantioFonteK, a.plantioTotalFonteNitrogenio, a.plantioTotalFonteFosforo,
                        a.plantioTotalFontePotassio});
    }
    // A mode that is off keeps the doses it had.
    if (a.aplicacaoLanco) {
        calculaModo(a, {a.lancoAplicarN, a.lancoAplicarP, a.lancoAplicarK, a.lancoPorcentoNitrogenio,
                        a.lancoPorcentoFosforo, a.lancoPorcentoPotassio, a.lancoFonteN, a.lancoFonteP, a.lancoFonteK,
                        a.lancoTotalFonteNitrogenio, a.lancoTotalFonteFosforo, a.lancoTotalFontePotassio});
    }
    return a;
}

double AdubacaoCompletaFormula::calculaNitrogenio(const QString& unidade, std::optional<double> exportacao,
                                                 double producao)
{
    const double e = v(exportacao);
    // kg/t × t/ha. For example, 3 kg/t at 5000 kg/ha gives 15 kg/ha.
    if (unidade == u"kg/t"_s)
        return e * (producao / 1000.0);
    if (unidade == u"g/kg"_s)
        return e * producao / 1000.0;
    if (unidade == u"mg/kg"_s)
        return e * producao / 1000000.0;
    // g/t × t/ha gives g/ha, and a further /1000 turns it into kg/ha.
    if (unidade == u"g/t"_s)
        return e * (producao / 1000.0) / 1000.0;
    return 0.0;
}

AdubacaoApi& AdubacaoCompletaFormula::calcularDoseAdubos(AdubacaoApi& carrier)
{
    const Slot slotN{&carrier.aduboFonteN, &AduboSimplesApi::teorN, &carrier.qtdAduboFonteN, v(carrier.n)};
    const Slot slotP{&carrier.aduboFonteP, &AduboSimplesApi::teorP, &carrier.qtdAduboFonteP, v(carrier.p)};
    const Slot slotK{&carrier.aduboFonteK, &AduboSimplesApi::teorK, &carrier.qtdAduboFonteK, v(carrier.k)};
    const Slot all[] = {slotN, slotP, slotK};

    std::vector<Slot> chosen;
    for (const Slot& slot : all)
        if (slot.fonte->has_value())
            chosen.push_back(slot);
    // Without sources, no dose is touched.
    if (chosen.empty())
        return carrier;
    if (chosen.size() == 1) {
        *chosen.front().dose = doseUnica(chosen.front());
        return carrier;
    }

    // The non-zero needs are counted over all three nutrients, whether or not a source serves
    // them.
    std::vector<Slot> needed;
    for (const Slot& slot : all)
        if (slot.necessidade != 0.0)
            needed.push_back(slot);
    if (needed.empty())
        return carrier;
    if (needed.size() == 1) {
        // Only that nutrient's source gets a dose (0 when it has none).
        *needed.front().dose = doseUnica(needed.front());
        return carrier;
    }

    // Rows are the nutrients of the chosen sources; a need whose nutrient has
    // no chosen source is not served.
    const size_t size = chosen.size();
    // Column c is source c, and row r is the nutrient of source r. For example, P and K sources of
    // 45% P2O5 and 60% K2O with needs of 90 and 60 give 200 and 100 kg/ha. A chosen source whose
    // nutrient has no need gives a row with b = 0.
    std::vector<std::vector<double>> a(size, std::vector<double>(size, 0.0));
    std::vector<double> b(size, 0.0);
    for (size_t r = 0; r < size; ++r) {
        for (size_t c = 0; c < size; ++c)
            a[r][c] = teorDe(chosen[c], chosen[r]) / 100.0;
        b[r] = chosen[r].necessidade;
    }
    const std::vector<double> x = LinearSystem::solve(std::move(a), std::move(b), &lcSolucao());
    // Any entry of the solution that is not finite is stored as 0.
    for (size_t i = 0; i < size; ++i)
        *chosen[i].dose = finitoOuZero(x[i]);
    return carrier;
}
