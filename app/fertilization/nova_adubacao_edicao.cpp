/*
 * Implements the simplified fertilization form's rules over a private copy of an AdubacaoApi
 * record. The constructor seeds that copy. The setters store a choice and clear whatever depends
 * on it. The mostra and podeSalvar predicates read only the copy's kind, fertilizer type and
 * fields. salvar takes the correction path, which first checks the crop table's extractors against
 * the analysis, or else the maintenance path. It runs the formula and the insert on a second copy,
 * and adopts that copy only after both succeed.
 */
#include "fertilization/nova_adubacao_edicao.h"

#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "common/app_exception_logger.h"
#include "common/repository_guard.h"
#include "common/uuid_generate.h"
#include "fertilization/adubacao_correcao_formula.h"
#include "fertilization/adubacao_manutencao_formula.h"
#include "fertilization/adubacao_repository.h"

#include <cmath>

using namespace Qt::StringLiterals;
using Key = AppLocalizations::Key;

namespace {

// True only for a present record whose id is set; generic so one helper serves the analysis, the
// group and the crop table.
bool temId(const auto& record) { return record && record->id; }

// Answers nullopt when no kind is chosen, so comparisons such as == 2 or != 1 against it take the
// no-kind case into account.
std::optional<qint64> tipoId(const std::optional<TipoAdubacaoApi>& t) { return t ? t->id : std::nullopt; }

bool temValor(const std::optional<Nutriente>& n) { return n && n->valor; }

// Two missing extractors are equal; so are two with the same id.
bool mesmoExtrator(const std::optional<ExtratorApi>& a, const std::optional<ExtratorApi>& b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

} // namespace

NovaAdubacaoEdicao::NovaAdubacaoEdicao(std::optional<AdubacaoApi> adubacao)
{
    if (adubacao) {
        m_adubacao = std::move(*adubacao);
    } else {
        m_adubacao.uuid = UuidGenerate::newUuidV4();
    }
    // Missing complements become 0 for new and opened records alike, so the formulas always read
    // numbers; complements already set are kept.
    for (std::optional<double>* c : {&m_adubacao.complementacaoN, &m_adubacao.complementacaoP, &m_adubacao.complementacaoK})
        if (!*c)
            *c = 0;
}

void NovaAdubacaoEdicao::setTipoAdubacao(const std::optional<TipoAdubacaoApi>& tipo)
{
    // The crop table and the export row stay; everything that depends on the kind goes.
    m_adubacao.tipoAdubacao = tipo;
    m_adubacao.analise.reset();
    m_adubacao.grupoTabelaInterpretacao.reset();
    m_adubacao.tipoAdubo.reset();
    m_adubacao.aduboFonteN.reset();
    m_adubacao.aduboFonteP.reset();
    m_adubacao.aduboFonteK.reset();
    m_adubacao.producaoEstimada.reset();
}

std::optional<Key> NovaAdubacaoEdicao::setAnaliseSolo(const AnaliseApi& analise)
{
    if (!temValor(analise.fosforo))
        return Key::novaAdubacaoErroAnaliseSemFosforo;
    if (!temValor(analise.potassio))
        return Key::novaAdubacaoErroAnaliseSemPotassio;
    m_adubacao.analise = analise;
    return std::nullopt;
}

void NovaAdubacaoEdicao::setGrupoTabelaInterpretacao(const std::optional<GrupoTabelaInterpretacaoApi>& grupo)
{
    m_adubacao.grupoTabelaInterpretacao = grupo;
    // A new group drops the crop table, while setting a table leaves the group alone, so the group
    // must be chosen before the table.
    m_adubacao.culturaTabelaInterpretacao.reset();
}

void NovaAdubacaoEdicao::setTipoAdubo(const std::optional<TipoAduboApi>& tipo)
{
    m_adubacao.tipoAdubo = tipo;
    m_adubacao.aduboFonteN.reset();
    m_adubacao.aduboFonteP.reset();
    m_adubacao.aduboFonteK.reset();
}

bool NovaAdubacaoEdicao::mostraCorrecao() const
{
    const auto id = tipoId(m_adubacao.tipoAdubacao);
    // Kinds 1 and 3 show the correction inputs and kinds 2 and 3 show the export; kind 3 shows
    // both, and no kind shows neither.
    return id && (*id == 1 || *id == 3);
}

bool NovaAdubacaoEdicao::mostraExportacao() const
{
    const auto id = tipoId(m_adubacao.tipoAdubacao);
    return id && (*id == 2 || *id == 3);
}

bool NovaAdubacaoEdicao::mostraProducao() const { return tipoId(m_adubacao.tipoAdubacao) == 2; }

bool NovaAdubacaoEdicao::mostraTipoAdubo() const { return tipoId(m_adubacao.tipoAdubacao).has_value(); }

bool NovaAdubacaoEdicao::mostraFontes() const
{
    // Sources show only for a chosen fertilizer type whose id is set and is not 1; a type without
    // an id hides them.
    return mostraTipoAdubo() && m_adubacao.tipoAdubo && m_adubacao.tipoAdubo->id && *m_adubacao.tipoAdubo->id != 1;
}

// Under kind 1 the N source stays hidden even while the P and K sources show.
bool NovaAdubacaoEdicao::mostraFonteN() const { return mostraFontes() && tipoId(m_adubacao.tipoAdubacao) != 1; }

bool NovaAdubacaoEdicao::podeSalvarCorrecao() const
{
    const AdubacaoApi& a = m_adubacao;
    if (!(a.tipoAdubacao && a.tipoAdubacao->isCorrecao() && temId(a.analise) && temId(a.grupoTabelaInterpretacao) &&
          temId(a.culturaTabelaInterpretacao) && a.tipoAdubo && !a.tipoAdubo->nome.isEmpty()))
        return false;
    // A formulated type saves without sources; any other type needs named P and K sources, while
    // the N source is never required here.
    if (a.tipoAdubo->isFormulado())
        return true;
    return a.aduboFonteP && !a.aduboFonteP->nome.isEmpty() && a.aduboFonteK && !a.aduboFonteK->nome.isEmpty();
}

bool NovaAdubacaoEdicao::podeSalvarManutencao() const
{
    const AdubacaoApi& a = m_adubacao;
    // A yield that is zero, NaN or infinite blocks the maintenance save, just as a missing one
    // does.
    return a.tipoAdubacao && a.tipoAdubacao->isManutencao() && temId(a.culturaExportacao) && a.producaoEstimada &&
           std::isfinite(*a.producaoEstimada) && *a.producaoEstimada != 0;
}

std::variant<AdubacaoApi, Key, NovaAdubacaoEdicao::Falha> NovaAdubacaoEdicao::salvar()
{
    // The formulas and the write work on a copy: a failure leaves the form's record as it was.
    AdubacaoApi trabalho = m_adubacao;
    try {
        std::optional<CalculationFailure> falha;
        // The correction check runs first, so a record passing both checks is computed as a
        // correction.
        if (podeSalvarCorrecao()) {
            const qint64 idTabela = *trabalho.culturaTabelaInterpretacao->id;
            const auto fosforo = NutrienteTabelaInterpretacaoRepository().selectOne(std::nullopt, idTabela, 2);
            const auto potassio = NutrienteTabelaInterpretacaoRepository().selectOne(std::nullopt, idTabela, 3);
            const AnaliseApi& analise = *trabalho.analise;
            // A missing table row and a missing analysis nutrient count as a match; exactly one
            // missing is a mismatch, and K is checked before P.
            if (!mesmoExtrator(potassio ? potassio->extrator : std::nullopt,
                               analise.potassio ? analise.potassio->extrator : std::nullopt))
                return Key::novaAdubacaoErroExtratorPotassio;
            if (!mesmoExtrator(fosforo ? fosforo->extrator : std::nullopt,
                               analise.fosforo ? analise.fosforo->extrator : std::nullopt))
                return Key::novaAdubacaoErroExtratorFosforo;
            falha = AdubacaoCorrecaoFormula::calculaNecessidades(trabalho, fosforo, potassio);
        } else if (podeSalvarManutencao()) {
            falha = AdubacaoManutencaoFormula::calculaNecessidades(trabalho);
        } else {
            return Falha::calculo;
        }
        if (falha)
            return Falha::calculo;
        AdubacaoRepository().insertApi(trabalho);
    } catch (...) {
        // Kept so the page can tell a full disk from any other failure.
        RepositoryGuard::lastFailure() = std::current_exception();
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao salvar adubação"_s);
        return Falha::gravacao;
    }
    // The form's record takes the computed copy only here, after the insert returned without
    // throwing.
    m_adubacao = trabalho;
    return trabalho;
}
