/*
 * Computes the simple kind's soil correction. The targets are the P and K contents at the critical
 * level of the crop's interpretation tables, and the needs are what it takes to raise the analysis
 * contents to those targets. Then the needs are turned into doses of the simple sources. The
 * checks run in a fixed order, P before K at each step, and the first one that fails is returned
 * as a `CalculationFailure`. Results are built on a copy and written into the record only when
 * every step succeeds.
 */
#include "fertilization/adubacao_correcao_formula.h"

#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "common/linear_system.h"
#include "fertilization/correcao_solo.h"
#include "fertilization/fertilization_log.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Failure = CalculationFailure;
using Nutrient = CalculationFailure::Nutrient;
using Reason = CalculationFailure::Reason;

// Nutrient ids used to look up the phosphorus and potassium tables with `selectOne`.
constexpr qint64 kIdFosforo = 2;
constexpr qint64 kIdPotassio = 3;
// The source's content of one nutrient. `Nutrient::none` gives none.
std::optional<double> teor(const AduboSimplesApi& fonte, Nutrient nutrient)
{
    switch (nutrient) {
    case Nutrient::nitrogen:
        return fonte.teorN;
    case Nutrient::phosphorus:
        return fonte.teorP;
    case Nutrient::potassium:
        return fonte.teorK;
    case Nutrient::none:
        break;
    }
    return std::nullopt;
}

// One nutrient's source, where its dose is written and its need, all held as pointers into the
// record.
struct Slot {
    Nutrient nutrient;
    const std::optional<AduboSimplesApi>* fonte;
    std::optional<double>* dose;
    const std::optional<double>* necessidade;
};

} // namespace

// Loads the P and K tables of the record's crop and table, then delegates. The overload repeats
// the first checks because it can also be called with tables given directly.
std::optional<CalculationFailure> AdubacaoCorrecaoFormula::calculaNecessidades(AdubacaoApi& adubacao)
{
    if (!adubacao.culturaTabelaInterpretacao)
        return Failure{Reason::noCropTable};
    const auto& tabela = *adubacao.culturaTabelaInterpretacao;
    if (!tabela.cultura)
        return Failure{Reason::noCrop};
    const NutrienteTabelaInterpretacaoRepository repository;
    const auto tabFosforo = repository.selectOne(tabela.cultura->id, tabela.id, kIdFosforo);
    const auto tabPotassio = repository.selectOne(tabela.cultura->id, tabela.id, kIdPotassio);
    return calculaNecessidades(adubacao, tabFosforo, tabPotassio);
}

std::optional<CalculationFailure>
AdubacaoCorrecaoFormula::calculaNecessidades(AdubacaoApi& adubacao,
                                             const std::optional<NutrienteTabelaInterpretacaoApi>& tabFosforo,
                                             const std::optional<NutrienteTabelaInterpretacaoApi>& tabPotassio)
{
    if (!adubacao.culturaTabelaInterpretacao)
        return Failure{Reason::noCropTable};
    if (!adubacao.culturaTabelaInterpretacao->cultura)
        return Failure{Reason::noCrop};
    if (!tabFosforo)
        return Failure{Reason::noNutrientTable, Nutrient::phosphorus};
    if (!tabPotassio)
        return Failure{Reason::noNutrientTable, Nutrient::potassium};
    // A missing analysis is reported the same way as a missing texture class.
    const auto tipoSolo = adubacao.analise ? adubacao.analise->enTipoSolo() : std::nullopt;
    if (!tipoSolo)
        return Failure{Reason::noTextureClass};
    const AnaliseApi& analise = *adubacao.analise;

    // The range search runs for both nutrients before any soil content is read, so table faults
    // are reported first.
    const auto celulaP = nutrienteSearchNivelTeor(*tabFosforo, *tipoSolo, analise);
    if (const auto* reason = std::get_if<Reason>(&celulaP))
        return Failure{*reason, Nutrient::phosphorus};
    const auto celulaK = nutrienteSearchNivelTeor(*tabPotassio, *tipoSolo, analise);
    if (const auto* reason = std::get_if<Reason>(&celulaK))
        return Failure{*reason, Nutrient::potassium};

    const auto soloP = analise.fosforo ? analise.fosforo->valormgdm3() : std::nullopt;
    if (!soloP)
        return Failure{Reason::noSoilContent, Nutrient::phosphorus};
    const auto soloK = analise.potassio ? analise.potassio->valormgdm3() : std::nullopt;
    if (!soloK)
        return Failure{Reason::noSoilContent, Nutrient::potassium};

    // The target content is the upper bound (`ate`) of the cell at the critical level.
    const auto desejadoP = std::get<NutrienteSolo>(celulaP).ate;
    if (!desejadoP)
        return Failure{Reason::noTargetContent, Nutrient::phosphorus};
    const auto desejadoK = std::get<NutrienteSolo>(celulaK).ate;
    if (!desejadoK)
        return Failure{Reason::noTargetContent, Nutrient::potassium};

    // Worked on a copy: a solver that stops leaves the record as it was.
    AdubacaoApi resultado = adubacao;
    resultado.desejadoP = desejadoP;
    resultado.desejadoK = desejadoK;
    resultado.p = CorrecaoSolo::p2o5(*desejadoP, *soloP);
    resultado.k = CorrecaoSolo::k2o(*desejadoK, *soloK);
    // A formulated product keeps the doses the user gave it.
    const bool formulado = resultado.tipoAdubo && resultado.tipoAdubo->isFormulado();
    if (!formulado) {
        // A solver failure returns before the copy is written back.
        if (auto failure = calcularDoseAdubos(resultado))
            return failure;
    }
    adubacao = std::move(resultado);
    return std::nullopt;
}

std::variant<NutrienteSolo, CalculationFailure::Reason>
AdubacaoCorrecaoFormula::nutrienteSearchNivelTeor(const NutrienteTabelaInterpretacaoApi& tabela, EnTipoSolo tipoSolo,
                                                  const AnaliseApi& analise)
{
    // The first range's class decides how a range is chosen, and an empty class counts as no
    // range.
    if (tabela.teores.isEmpty() || tabela.teores.first().classe.isEmpty())
        return Reason::noRange;
    const QString classe = tabela.teores.first().classe;

    std::optional<TeorSolo> faixa;
    // ARGILA compares the middle of the texture class's clay range, CTC the analysis CTC. Both
    // ends of a range are inclusive, a missing min counts as 0 and a missing max as 100, and the
    // first match wins. For example, 35 with ranges 15–35 and 35–60 falls in 15–35.
    if (classe == u"ARGILA"_s || classe == u"CTC"_s) {
        const std::optional<double> valor =
            classe == u"ARGILA"_s ? std::optional<double>(EnTipoSoloOps::meioFaixaArgila(tipoSolo)) : analise.getCTC();
        if (valor) {
            for (const TeorSolo& teor : tabela.teores) {
                if (teor.min.value_or(0.0) <= *valor && *valor <= teor.max.value_or(100.0)) {
                    faixa = teor;
                    break;
                }
            }
        }
    } else {
        // Any other class takes the first range without comparing.
        faixa = tabela.teores.first();
    }
    if (!faixa)
        return Reason::noRange;

    std::optional<NivelSolo> critico;
    // The first level flagged critical is used.
    for (const NivelSolo& nivel : tabela.niveis) {
        if (nivel.nivelCritico) {
            critico = nivel;
            break;
        }
    }
    if (!critico)
        return Reason::noCriticalClass;

    // The cell must carry both the critical level's id and the range's id.
    for (const NutrienteSolo& celula : tabela.valores) {
        if (celula.idNivelSolo && celula.idNivelSolo == critico->id && celula.idTeorSolo &&
            celula.idTeorSolo == faixa->id)
            return celula;
    }
    return Reason::noCell;
}

std::optional<CalculationFailure> AdubacaoCorrecaoFormula::calcularDoseAdubos(AdubacaoApi& adubacao)
{
    const Slot slotN{Nutrient::nitrogen, &adubacao.aduboFonteN, &adubacao.qtdAduboFonteN, &adubacao.n};
    const Slot slotP{Nutrient::phosphorus, &adubacao.aduboFonteP, &adubacao.qtdAduboFonteP, &adubacao.p};
    const Slot slotK{Nutrient::potassium, &adubacao.aduboFonteK, &adubacao.qtdAduboFonteK, &adubacao.k};
    const bool comN = adubacao.aduboFonteN.has_value();
    const bool comP = adubacao.aduboFonteP.has_value();
    const bool comK = adubacao.aduboFonteK.has_value();

    // The sources present are the variables; their nutrients are the rows.
    std::vector<Slot> variaveis;
    // Only these four combinations of sources form a system. Any other mix, such as N and P
    // without K, or no source at all, leaves the doses unchanged.
    if (comN && comP && comK)
        variaveis = {slotN, slotP, slotK};
    else if (!comN && comP && comK)
        variaveis = {slotP, slotK};
    else if (!comN && !comP && comK)
        variaveis = {slotK};
    else if (!comN && comP && !comK)
        variaveis = {slotP};
    else
        return std::nullopt; // no system: the doses stay as they were

    const size_t size = variaveis.size();
    std::vector<std::vector<double>> a(size, std::vector<double>(size, 0.0));
    std::vector<double> b(size, 0.0);
    for (size_t r = 0; r < size; ++r) {
        for (size_t c = 0; c < size; ++c) {
            // Every chosen source needs a stated content for every chosen nutrient, zero included.
            // An absent content stops the calculation before solving.
            const auto value = teor(**variaveis[c].fonte, variaveis[r].nutrient);
            if (!value)
                return Failure{Reason::noSourceContent, variaveis[r].nutrient};
            a[r][c] = *value / 100.0;
        }
        if (!*variaveis[r].necessidade)
            return Failure{Reason::noNeed, variaveis[r].nutrient};
        b[r] = **variaveis[r].necessidade;
    }

    // For an organic simple product, every chosen source must have its organic matter before
    // anything is solved.
    const bool organico = adubacao.tipoAdubo && adubacao.tipoAdubo->isSimplesOrganico();
    if (organico) {
        for (const Slot& slot : variaveis) {
            if (!(*slot.fonte)->materiaOrganica)
                return Failure{Reason::noOrganicMatter, slot.nutrient};
        }
    }

    std::vector<double> x = LinearSystem::solve(std::move(a), std::move(b), &lcSolucao());
    for (size_t i = 0; i < size; ++i) {
        double dose = x[i];
        // The dose is scaled by 100 / organic matter. For example, 200 kg/ha at 40 gives 500
        // kg/ha.
        if (organico)
            dose = dose * 100.0 / *(*variaveis[i].fonte)->materiaOrganica;
        *variaveis[i].dose = std::isfinite(dose) ? dose : kSemSolucao;
    }
    return std::nullopt;
}
