/*
 * Turns the form inputs of an Acre pasture fertilization into a result or a warning key. P and K
 * are read from the analysis in mg/dm³, and the P2O5 and K2O doses come from the Acre tables. The
 * source amounts are then solved by AdubacaoCorrecaoFormula::calcularDoseAdubos, through an
 * AdubacaoApi used only to carry the needs, the sources and the solved amounts.
 */
#include "fertilization/adubacao_pastagem_acre_calculo.h"

#include "fertilization/adubacao_correcao_formula.h"
#include "fertilization/adubacao_pastagem_acre_orientacao.h"
#include "fertilization/adubacao_pastagem_acre_tabelas.h"

#include <cmath>

using Key = AppLocalizations::Key;

namespace {

// None for an absent nutrient, an absent value, or a value that is NaN or infinite.
std::optional<double> mgdm3(const std::optional<Nutriente>& nutriente)
{
    const auto value = nutriente ? nutriente->valormgdm3() : std::nullopt;
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// Rejects an absent value, NaN, infinity, 0 and any negative value.
bool positivo(const std::optional<double>& value) { return value && std::isfinite(*value) && *value > 0; }

// Inclusive at both ends: 0 and 5000 pass, while 5000.1 and a kSemSolucao of -1 fail.
bool pratica(double dose) { return std::isfinite(dose) && dose >= 0 && dose <= AdubacaoPastagemAcreCalculo::kDoseMaxima; }

} // namespace

std::optional<AdubacaoApi> AdubacaoPastagemAcreCalculo::resolverSistemaAdubos(double doseK2O, double doseN,
                                                                              double doseP2O5,
                                                                              const AdubacaoPastagemAcreEntrada& entrada)
{
    AdubacaoApi carrier;
    // With no N dose the N source stays out, so the solver works on the P and K sources only; an N
    // amount it does not set reads 0 below.
    if (doseN > 0)
        carrier.aduboFonteN = entrada.fonteN;
    carrier.aduboFonteP = entrada.fonteP;
    carrier.aduboFonteK = entrada.fonteK;
    carrier.n = doseN;
    carrier.p = doseP2O5;
    carrier.k = doseK2O;
    if (AdubacaoCorrecaoFormula::calcularDoseAdubos(carrier))
        return std::nullopt; // a source lacks a content the system needs
    const double n = carrier.qtdAduboFonteN.value_or(0.0);
    const double p = carrier.qtdAduboFonteP.value_or(0.0);
    const double k = carrier.qtdAduboFonteK.value_or(0.0);
    if (!pratica(n) || !pratica(p) || !pratica(k))
        return std::nullopt;
    return carrier;
}

std::variant<AdubacaoPastagemAcreResultado, AppLocalizations::Key>
AdubacaoPastagemAcreCalculo::calcular(const AdubacaoPastagemAcreEntrada& entrada)
{
    if (!entrada.analise)
        return Key::adubacaoPastagemAcreErroAnalise;
    const auto pSolo = mgdm3(entrada.analise->fosforo);
    if (!pSolo)
        return Key::novaAdubacaoErroAnaliseSemFosforo;
    const auto kSolo = mgdm3(entrada.analise->potassio);
    if (!kSolo)
        return Key::novaAdubacaoErroAnaliseSemPotassio;
    // Only the one of P-rem and clay that usarPrem chooses is checked, so the other may be empty
    // or 0.
    if (entrada.usarPrem && !positivo(entrada.prem))
        return Key::adubacaoPastagemAcreErroPrem;
    if (!entrada.usarPrem && !positivo(entrada.teorArgila))
        return Key::adubacaoPastagemAcreErroArgila;
    // A NaN or infinite N dose counts 0 and so needs no N source.
    const double doseN = std::isfinite(entrada.doseN) ? entrada.doseN : 0.0;
    if (doseN > 0 && !entrada.fonteN)
        return Key::novaAdubacaoErroFonteNitrogenio;
    if (!entrada.fonteP)
        return Key::novaAdubacaoErroFonteFosforo;
    if (!entrada.fonteK)
        return Key::novaAdubacaoErroFontePotassio;

    // These dereferences are backed by the positivo checks above, made on whichever value usarPrem
    // selects.
    const double premUtilizado = entrada.usarPrem ? *entrada.prem
                                                  : AdubacaoPastagemAcreTabelas::premPorArgila(*entrada.teorArgila);
    const auto doseP2O5 = entrada.renovacao ? AdubacaoPastagemAcreTabelas::doseP2O5Renovacao(*pSolo, premUtilizado)
                                            : AdubacaoPastagemAcreTabelas::doseP2O5Manutencao(*pSolo, premUtilizado);
    // When the table gives no dose, the failure is blamed on the value that chose the P-rem: the
    // typed P-rem or the clay content.
    if (!doseP2O5)
        return entrada.usarPrem ? Key::adubacaoPastagemAcreErroPrem : Key::adubacaoPastagemAcreErroArgila;
    // The last argument is the intensification test, the same > 50 as
    // AdubacaoPastagemAcreEntrada::intensificacao: 60 kg/ha counts, 50 does not.
    const double doseK2O = AdubacaoPastagemAcreTabelas::doseK2O(*kSolo, entrada.renovacao, entrada.pastoConsorciado,
                                                                doseN > AdubacaoPastagemAcreEntrada::kDoseNReferencia);

    const auto solucao = resolverSistemaAdubos(doseK2O, doseN, *doseP2O5, entrada);
    if (!solucao)
        return Key::adubacaoPastagemAcreErroSistemaAdubos;

    AdubacaoPastagemAcreResultado r;
    r.renovacao = entrada.renovacao;
    r.pastoConsorciado = entrada.pastoConsorciado;
    r.usarPrem = entrada.usarPrem;
    r.premUtilizado = premUtilizado;
    r.pSolo = *pSolo;
    r.kSolo = *kSolo;
    r.doseP2O5 = *doseP2O5;
    r.doseK2O = doseK2O;
    r.doseN = doseN;
    r.fonteN = entrada.fonteN;
    r.fonteP = entrada.fonteP;
    r.fonteK = entrada.fonteK;
    // These amounts already passed pratica in resolverSistemaAdubos, so each lies between 0 and
    // 5000.
    r.doseFonteN = solucao->qtdAduboFonteN.value_or(0.0);
    r.doseFonteP = solucao->qtdAduboFonteP.value_or(0.0);
    r.doseFonteK = solucao->qtdAduboFonteK.value_or(0.0);
    r.aplicacaoN = AdubacaoPastagemAcreOrientacao::aplicacaoN(entrada.renovacao);
    r.aplicacaoP = AdubacaoPastagemAcreOrientacao::aplicacaoP(entrada.renovacao);
    r.aplicacaoK = AdubacaoPastagemAcreOrientacao::aplicacaoK(entrada.renovacao, entrada.analise);
    r.observacaoN = AdubacaoPastagemAcreOrientacao::observacaoN(entrada.renovacao, doseN);
    r.observacaoP = AdubacaoPastagemAcreOrientacao::observacaoP(entrada.renovacao);
    r.observacaoK = AdubacaoPastagemAcreOrientacao::observacaoK(entrada.renovacao);
    return r;
}
