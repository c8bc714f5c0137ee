/*
 * Drives the form of a complete fertilization. It holds the record being edited, m_adubacao,
 * alongside the text controllers the person types into. Each setter cleans its input, writes the
 * record and rewrites any text that must follow; it then either recalculates the needs through
 * AdubacaoCompletaFormula or only emits changed. Tabs move from the crop tab to the fertilizers
 * tab, guarded by what the record holds. Saving calculates and inserts a copy, and the copy
 * replaces the form's record only on success.
 */
#include "fertilization/nova_adubacao_completa_controller.h"

#include "catalogs/cultura_exportacao_repository.h"
#include "catalogs/cultura_repository.h"
#include "common/app_exception_logger.h"
#include "common/app_string.h"
#include "common/double_format.h"
#include "common/json_text.h"
#include "common/logging.h"
#include "common/repository_guard.h"
#include "common/uuid_generate.h"
#include "common/value_range.h"
#include "db/record_rows.h"
#include "fertilization/adubacao_completa_formula.h"
#include "fertilization/adubacao_completa_repository.h"
#include "l10n/localizations.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Texts the user edits again: in the interface language but without grouping,
// so that an edit reads back the number shown.
QString texto(const std::optional<double>& value, const char* pattern)
{
    if (!value || !std::isfinite(*value))
        return QString();
    // An absent, infinite or NaN value gives an empty text.
    return DoubleFormat::format(*value, pattern, t().localeName());
}

QString duasCasas(const std::optional<double>& v) { return texto(v, "0.##"); }
QString umaCasa(const std::optional<double>& v) { return texto(v, "0.#"); }
QString semCasas(const std::optional<double>& v) { return texto(v, "0"); }
QString semCasas(const std::optional<qint64>& v)
{
    // A count is shown through the double path, with no decimals.
    return v ? semCasas(std::optional<double>(double(*v))) : QString();
}

bool presente(const std::optional<double>& v) { return v.has_value(); }
bool naoZero(const std::optional<double>& v) { return v && *v != 0.0; }

// A population as a whole number of plants; none when the value has no
// sensible integer (not finite, negative or beyond what a count can hold).
std::optional<qint64> populacao(double value)
{
    const double inteira = std::trunc(value);
    // Truncates toward zero; the 9e15 cap keeps the conversion to qint64 within its range.
    if (!std::isfinite(inteira) || inteira < 0.0 || inteira > 9.0e15)
        return std::nullopt;
    return qint64(inteira);
}

// What a typed number is worth in a share: 0 to 100.
double parteValida(double share)
{
    // 130 gives 100; -5 and NaN give 0.
    if (!std::isfinite(share) || share < 0.0)
        return 0.0;
    return std::min(share, 100.0);
}

// A typed amount: the form never stores a negative or a non-number (it would
// turn into a negative dose).
double quantia(double v) { return std::isfinite(v) && v > 0.0 ? v : 0.0; }

} // namespace

NovaAdubacaoCompletaController::NovaAdubacaoCompletaController(QObject* parent) : QObject(parent)
{
    // The crops are read at construction, so the list is there before initController runs.
    getCulturas();
}

void NovaAdubacaoCompletaController::getCulturas()
{
    try {
        // A failed read is logged and leaves an empty list; changed is still emitted, so the view
        // redraws with what there is.
        m_culturas = CulturaRepository().select();
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao carregar culturas"_s);
        m_culturas.clear();
    }
    emit changed();
}

void NovaAdubacaoCompletaController::initController(std::optional<AdubacaoCompletaApi> adubacao)
{
    // A new record gets a fresh uuid here, before any save, and starts on the crop tab.
    if (!adubacao) {
        m_adubacao = AdubacaoCompletaApi();
        m_adubacao.uuid = UuidGenerate::newUuidV4();
        preencherTextos();
        setAba(abaCultura);
        emit changed();
        return;
    }
    // An edited record keeps its own uuid and values, and the texts are refilled from it.
    m_adubacao = std::move(*adubacao);
    preencherTextos();
    // Without its crop the fertilizers tab cannot be drawn: the crop comes first.
    setAba(m_adubacao.cultura ? abaAdubos : abaCultura);
    emit changed();
}

void NovaAdubacaoCompletaController::preencherTextos()
{
    const AdubacaoCompletaApi& a = m_adubacao;
    // Contents, spacings and shares show up to two decimals; populations and formula grades are
    // shown whole.
    teorFosforoSolo.setText(duasCasas(a.teorFosforoSolo));
    teorFosforoDesejado.setText(duasCasas(a.teorFosforoDesejado));
    teorPotassioSolo.setText(duasCasas(a.teorPotassioSolo));
    teorPotassioDesejado.setText(duasCasas(a.teorPotassioDesejado));
    producaoEstimada.setText(duasCasas(a.producaoEstimada));
    exportacaoNitrogenio.setText(duasCasas(a.exportacaoNitrogenio));
    exportacaoFosforo.setText(duasCasas(a.exportacaoFosforo));
    exportacaoPotassio.setText(duasCasas(a.exportacaoPotassio));
    plantioPorcentoNitrogenio.setText(duasCasas(a.plantioPorcentoNitrogenio));
    plantioPorcentoFosforo.setText(duasCasas(a.plantioPorcentoFosforo));
    plantioPorcentoPotassio.setText(duasCasas(a.plantioPorcentoPotassio));
    covaEspacamento1.setText(duasCasas(a.covaEspacamento1));
    covaEspacamento2.setText(duasCasas(a.covaEspacamento2));
    covaPopulacao.setText(semCasas(a.covaPopulacao));
    linhaEspacamento.setText(duasCasas(a.linhaEspacamento));
    linhaPlantasMetro.setText(duasCasas(a.linhaPlantasMetro));
    linhaPopulacao.setText(semCasas(a.linhaPopulacao));
    lancoPorcentoNitrogenio.setText(duasCasas(a.lancoPorcentoNitrogenio));
    lancoPorcentoFosforo.setText(duasCasas(a.lancoPorcentoFosforo));
    lancoPorcentoPotassio.setText(duasCasas(a.lancoPorcentoPotassio));
    plantioFormuladoN.setText(semCasas(a.plantioFormuladoN));
    plantioFormuladoP.setText(semCasas(a.plantioFormuladoP));
    plantioFormuladoK.setText(semCasas(a.plantioFormuladoK));
}

void NovaAdubacaoCompletaController::setAba(int aba)
{
    // Emits only on a real change, unlike onTapAba.
    if (aba == m_aba)
        return;
    m_aba = aba;
    emit abaChanged(m_aba);
}

void NovaAdubacaoCompletaController::calculaNutrientes()
{
    AdubacaoCompletaFormula::calculaNecessidades(m_adubacao);
    emit changed();
}

void NovaAdubacaoCompletaController::setCultura(const CulturaApi& cultura)
{
    m_adubacao.cultura = cultura;
    // Moves one tab on, never past abaAdubos, then loads the crop's export values; changed is
    // emitted once for both steps.
    setAba(std::min(m_aba + 1, int(abaAdubos)));
    getCulturaExportacaoTabelas();
    emit changed();
}

void NovaAdubacaoCompletaController::getCulturaExportacaoTabelas()
{
    // A crop without an id has no export rows to look up, so the export values keep what they had.
    if (!m_adubacao.cultura || !m_adubacao.cultura->id)
        return;
    QList<CulturaExportacaoApi> linhas;
    try {
        // The crop's first row fills the form: one that cannot be read fills
        // nothing rather than giving way to the next.
        const RecordRows::Whole inteira;
        linhas = CulturaExportacaoRepository().select(*m_adubacao.cultura->id);
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao carregar exportação da cultura"_s);
        return;
    }
    if (linhas.isEmpty())
        return;
    const CulturaExportacaoApi& e = linhas.first();
    // An empty unit in the export row is stored as kKgT.
    const auto unidade = [](const QString& u) { return u.isEmpty() ? AdubacaoCompletaApi::kKgT : u; };
    m_adubacao.exportacaoNitrogenio = e.vN;
    m_adubacao.unidadeExportacaoNitrogenio = unidade(e.uN);
    m_adubacao.exportacaoFosforo = e.vP;
    m_adubacao.unidadeExportacaoFosforo = unidade(e.uP);
    m_adubacao.exportacaoPotassio = e.vK;
    m_adubacao.unidadeExportacaoPotassio = unidade(e.uK);
    // The texts are set here directly; the caller emits changed afterwards.
    exportacaoNitrogenio.setText(duasCasas(e.vN));
    exportacaoFosforo.setText(duasCasas(e.vP));
    exportacaoPotassio.setText(duasCasas(e.vK));
}

bool NovaAdubacaoCompletaController::adubosDisponivel() const
{
    const AdubacaoCompletaApi& a = m_adubacao;
    if (!a.cultura)
        return false;
    // With neither correction nor production chosen, the fertilizers tab has nothing to size.
    if (!a.correcao && !a.producao)
        return false;
    if (a.correcao
        && !(presente(a.teorFosforoSolo) && presente(a.teorPotassioSolo) && presente(a.teorFosforoDesejado)
             && presente(a.teorPotassioDesejado)))
        return false;
    // Production needs the yield and the P and K exports; the N export is not required here.
    if (a.producao
        && !(presente(a.producaoEstimada) && presente(a.exportacaoFosforo) && presente(a.exportacaoPotassio)))
        return false;
    return true;
}

bool NovaAdubacaoCompletaController::abaDisponivel(int aba) const
{
    if (aba == abaCultura)
        return true;
    if (aba == abaAdubos)
        return adubosDisponivel();
    // Any tab other than these two needs only a crop.
    return m_adubacao.cultura.has_value();
}

int NovaAdubacaoCompletaController::onTapAba(int tocada, int anterior)
{
    int destino = tocada;
    // Without a crop, every tap lands on the crop tab. A tap on an unavailable fertilizers tab
    // sends the bar back to the tab it came from.
    if (!m_adubacao.cultura)
        destino = abaCultura;
    else if (tocada == abaAdubos && !adubosDisponivel())
        destino = anterior;
    // The tab bar already shows the tapped tab: say where it ends up even
    // when that is where the controller already was.
    m_aba = destino;
    emit abaChanged(m_aba);
    // Once a crop is set, the needs are recalculated on every tap, so the tab that opens shows
    // values from the current inputs.
    if (m_adubacao.cultura)
        calculaNutrientes();
    return destino;
}

// Correction.

void NovaAdubacaoCompletaController::setAdubacaoCorrecao(bool on)
{
    m_adubacao.correcao = on;
    emit changed();
}

void NovaAdubacaoCompletaController::setAnaliseSolo(const AnaliseApi& analise)
{
    m_adubacao.analiseSolo = analise;
    // The analysis' own units are kept, also one the unit selectors do not offer.
    m_adubacao.teorFosforoSolo = analise.fosforo ? analise.fosforo->valor : std::nullopt;
    m_adubacao.unidadeFosforoSolo =
        analise.fosforo && !analise.fosforo->unidade.isEmpty() ? analise.fosforo->unidade : Nutriente::kMgDm3;
    m_adubacao.teorPotassioSolo = analise.potassio ? analise.potassio->valor : std::nullopt;
    m_adubacao.unidadePotassioSolo =
        analise.potassio && !analise.potassio->unidade.isEmpty() ? analise.potassio->unidade : Nutriente::kCmolc;
    teorFosforoSolo.setText(duasCasas(m_adubacao.teorFosforoSolo));
    teorPotassioSolo.setText(duasCasas(m_adubacao.teorPotassioSolo));
    emit changed();
}

void NovaAdubacaoCompletaController::deleteAnaliseSolo()
{
    // Only the link to the analysis is dropped; the contents it filled stay in the record and in
    // the texts.
    m_adubacao.analiseSolo.reset();
    emit changed();
}

void NovaAdubacaoCompletaController::setQuantia(std::optional<double> AdubacaoCompletaApi::*campo, double v)
{
    // The field is chosen by a pointer to member, so one setter serves every amount; a negative or
    // non-numeric value is stored as 0.
    m_adubacao.*campo = quantia(v);
    emit changed();
}

void NovaAdubacaoCompletaController::setUnidade(QString AdubacaoCompletaApi::*campo, const QString& u)
{
    // An empty unit restores the value that a default-constructed record has for that field.
    m_adubacao.*campo = u.isEmpty() ? AdubacaoCompletaApi().*campo : u;
    emit changed();
}

// Production.

void NovaAdubacaoCompletaController::setAdubacaoProducao(bool on)
{
    m_adubacao.producao = on;
    emit changed();
}

// Application modes.

void NovaAdubacaoCompletaController::setAplicacaoCova(bool on)
{
    m_adubacao.aplicacaoCova = on;
    // Pit and row are exclusive: turning either one on or off clears the other. Broadcast is
    // independent of both.
    m_adubacao.aplicacaoLinha = false;
    emit changed();
}

void NovaAdubacaoCompletaController::setAplicacaoLinha(bool on)
{
    m_adubacao.aplicacaoLinha = on;
    m_adubacao.aplicacaoCova = false;
    emit changed();
}

void NovaAdubacaoCompletaController::setAplicacaoLanco(bool on)
{
    m_adubacao.aplicacaoLanco = on;
    emit changed();
}

bool NovaAdubacaoCompletaController::mostraCova() const
{
    if (m_adubacao.aplicacaoCova)
        return true;
    // Once pits are chosen, or while there is no crop, the pit section is shown.
    if (!m_adubacao.cultura)
        return true;
    static const QStringList semCovaCodigos{u"CULTURA_1"_s, u"CULTURA_2"_s, u"CULTURA_3"_s, u"CULTURA_4"_s,
                                            u"CULTURA_5"_s, u"CULTURA_6"_s, u"CULTURA_7"_s, u"CULTURA_21"_s,
                                            u"CULTURA_23"_s, u"CULTURA_24"_s};
    static const QStringList semCovaNomes{u"soja"_s,    u"aveia"_s, u"cenoura"_s, u"rabanete"_s,       u"milho"_s,
                                          u"trigo"_s,   u"feijao"_s, u"algodao"_s, u"arroz irrigado"_s, u"arroz"_s};
    const CulturaApi& c = *m_adubacao.cultura;
    // A crop whose base code starts with CULTURA_ is judged by its code alone. Any other crop is
    // judged by its name, with accents removed, lower-cased and trimmed, looked up in the name
    // list.
    if (!c.baseCode.isEmpty() && c.baseCode.startsWith(u"CULTURA_"_s))
        return !semCovaCodigos.contains(c.baseCode);
    return !semCovaNomes.contains(AppString::toRemoveAccents(c.nome).toLower().trimmed());
}

void NovaAdubacaoCompletaController::setCovaTipoAdubo(const QString& tipo)
{
    // Any value other than kFormulado is stored as kSimples.
    m_adubacao.plantioTipoAdubacao =
        tipo == AdubacaoCompletaApi::kFormulado ? AdubacaoCompletaApi::kFormulado : AdubacaoCompletaApi::kSimples;
    emit changed();
}

void NovaAdubacaoCompletaController::setLancoTipoAdubo()
{
    // Broadcast always uses simple sources.
    m_adubacao.lancoTipoAdubacao = AdubacaoCompletaApi::kSimples;
    calculaNutrientes();
}

void NovaAdubacaoCompletaController::setAplicar(Modo modo, char nutriente)
{
    AdubacaoCompletaApi& a = m_adubacao;
    const bool plantio = modo == Modo::plantio;
    // Any letter other than 'N' or 'P' selects K. The flag is toggled, not set.
    bool& flag = nutriente == 'N' ? (plantio ? a.plantioAplicarN : a.lancoAplicarN)
               : nutriente == 'P' ? (plantio ? a.plantioAplicarP : a.lancoAplicarP)
                                  : (plantio ? a.plantioAplicarK : a.lancoAplicarK);
    flag = !flag;
    calculaNutrientes();
}

TextEditingController& NovaAdubacaoCompletaController::textoPorcentagem(Modo modo, char nutriente)
{
    if (modo == Modo::plantio)
        return nutriente == 'N' ? plantioPorcentoNitrogenio
             : nutriente == 'P' ? plantioPorcentoFosforo
                                : plantioPorcentoPotassio;
    return nutriente == 'N' ? lancoPorcentoNitrogenio : nutriente == 'P' ? lancoPorcentoFosforo : lancoPorcentoPotassio;
}

void NovaAdubacaoCompletaController::setPorcentagem(Modo modo, char nutriente, double share)
{
    AdubacaoCompletaApi& a = m_adubacao;
    const double x = parteValida(share);
    // Typing 130 clamps to 100 and rewrites the field, and the other mode then gets 0. A NaN share
    // also rewrites the field, since NaN never equals the clamped 0.
    if (x != share)
        textoPorcentagem(modo, nutriente).setText(umaCasa(x));
    const Modo outro = modo == Modo::plantio ? Modo::lanco : Modo::plantio;
    std::optional<double>& plantio = nutriente == 'N' ? a.plantioPorcentoNitrogenio
                                   : nutriente == 'P' ? a.plantioPorcentoFosforo
                                                      : a.plantioPorcentoPotassio;
    std::optional<double>& lanco = nutriente == 'N' ? a.lancoPorcentoNitrogenio
                                 : nutriente == 'P' ? a.lancoPorcentoFosforo
                                                    : a.lancoPorcentoPotassio;
    (modo == Modo::plantio ? plantio : lanco) = x;
    (modo == Modo::plantio ? lanco : plantio) = 100.0 - x;
    // The two modes of one nutrient always add up to 100: 30 at planting leaves 70 for broadcast.
    textoPorcentagem(outro, nutriente).setText(umaCasa(100.0 - x));
    calculaNutrientes();
}

void NovaAdubacaoCompletaController::setPlantioFormulado(char nutriente, double v)
{
    std::optional<double>& grade = nutriente == 'N'   ? m_adubacao.plantioFormuladoN
                                   : nutriente == 'P' ? m_adubacao.plantioFormuladoP
                                                      : m_adubacao.plantioFormuladoK;
    // Grades go through quantia, so a negative grade becomes 0 before the needs are recalculated.
    grade = quantia(v);
    calculaNutrientes();
}

bool NovaAdubacaoCompletaController::mostraGrades() const
{
    const QString tipo = m_adubacao.plantioTipoAdubacao.toLower();
    // The test ignores case, and a type that names both kinds hides the grades.
    return m_adubacao.aplicacaoLinha && !tipo.contains(u"simples"_s) && tipo.contains(u"formulado"_s);
}

// Sources.

std::optional<AduboSimplesApi>& NovaAdubacaoCompletaController::fonteDe(Modo modo, char nutriente)
{
    AdubacaoCompletaApi& a = m_adubacao;
    if (modo == Modo::plantio)
        return nutriente == 'N' ? a.plantioFonteN : nutriente == 'P' ? a.plantioFonteP : a.plantioFonteK;
    return nutriente == 'N' ? a.lancoFonteN : nutriente == 'P' ? a.lancoFonteP : a.lancoFonteK;
}

const std::optional<AduboSimplesApi>& NovaAdubacaoCompletaController::fonte(Modo modo, char nutriente) const
{
    // fonteDe only picks and returns a reference to a field; the const overload reuses that choice
    // and returns the reference as const.
    return const_cast<NovaAdubacaoCompletaController*>(this)->fonteDe(modo, nutriente);
}

qint64 NovaAdubacaoCompletaController::tipoFonteOferecido(Modo modo, char nutriente) const
{
    constexpr qint64 kSimplesOrganico = 3;
    constexpr qint64 kSimplesMineral = 2;
    for (char outro : {'N', 'P', 'K'}) {
        if (outro == nutriente)
            continue;
        const std::optional<AduboSimplesApi>& f = fonte(modo, outro);
        // When another nutrient's source in the same mode has tipoAdubo id kSimplesOrganico,
        // kSimplesMineral is offered; otherwise the result is -1.
        if (f && f->tipoAdubo && f->tipoAdubo->id == kSimplesOrganico)
            return kSimplesMineral;
    }
    return -1;
}

void NovaAdubacaoCompletaController::setFonte(Modo modo, char nutriente, const AduboSimplesApi& escolhida)
{
    fonteDe(modo, nutriente) = escolhida;
    calculaNutrientes();
}

void NovaAdubacaoCompletaController::cleanFonte(Modo modo, char nutriente)
{
    fonteDe(modo, nutriente).reset();
    calculaNutrientes();
}

// Spacings and populations.

void NovaAdubacaoCompletaController::atualizaPopulacaoCova()
{
    const AdubacaoCompletaApi& a = m_adubacao;
    if (!naoZero(a.covaEspacamento1) || !naoZero(a.covaEspacamento2)) {
        covaPopulacao.clear(); // the last population stays in the record
        return;
    }
    // Spacings of 3 m by 0.7 m give 10000 / 2.1 = 4761.9, stored as 4761 plants.
    m_adubacao.covaPopulacao = populacao(10000.0 / (*a.covaEspacamento1 * *a.covaEspacamento2));
    covaPopulacao.setText(semCasas(m_adubacao.covaPopulacao));
}

void NovaAdubacaoCompletaController::atualizaPopulacaoLinha()
{
    const AdubacaoCompletaApi& a = m_adubacao;
    if (!naoZero(a.linhaEspacamento) || !naoZero(a.linhaPlantasMetro)) {
        linhaPopulacao.clear();
        return;
    }
    // Metres of row per hectare from a row spacing in centimetres: 50 cm gives 100 / 0.5 × 100 =
    // 20000 m, and 5 plants a metre then give 100000 plants.
    const double metros = 100.0 / (*a.linhaEspacamento / 100.0) * 100.0;
    m_adubacao.linhaPopulacao = populacao(metros * *a.linhaPlantasMetro);
    linhaPopulacao.setText(semCasas(m_adubacao.linhaPopulacao));
}

void NovaAdubacaoCompletaController::setCovaEspacamento1(double metros)
{
    m_adubacao.covaEspacamento1 = quantia(metros);
    atualizaPopulacaoCova();
}

void NovaAdubacaoCompletaController::setCovaEspacamento2(double metros)
{
    m_adubacao.covaEspacamento2 = quantia(metros);
    atualizaPopulacaoCova();
}

void NovaAdubacaoCompletaController::setLinhaEspacamento(double centimetros)
{
    m_adubacao.linhaEspacamento = quantia(centimetros);
    atualizaPopulacaoLinha();
}

void NovaAdubacaoCompletaController::setLinhaPlantasMetro(double plantas)
{
    m_adubacao.linhaPlantasMetro = quantia(plantas);
    atualizaPopulacaoLinha();
}

namespace {
// A typed population counts only as a whole number; anything else is 0.
qint64 populacaoDigitada(double plantas)
{
    // A fractional or non-finite count is rejected as 0, not rounded: 2.5 plants gives 0.
    if (!std::isfinite(plantas) || plantas != std::trunc(plantas))
        return 0;
    return populacao(plantas).value_or(0);
}
} // namespace

void NovaAdubacaoCompletaController::setCovaPopulacao(double plantas)
{
    m_adubacao.covaPopulacao = populacaoDigitada(plantas);
    // A typed population replaces the spacings, so they are cleared in both the record and the
    // form, and the two cannot disagree.
    m_adubacao.covaEspacamento1.reset();
    m_adubacao.covaEspacamento2.reset();
    covaEspacamento1.clear();
    covaEspacamento2.clear();
    emit changed();
}

void NovaAdubacaoCompletaController::setLinhaPopulacao(double plantas)
{
    m_adubacao.linhaPopulacao = populacaoDigitada(plantas);
    m_adubacao.linhaEspacamento.reset();
    m_adubacao.linhaPlantasMetro.reset();
    linhaEspacamento.clear();
    linhaPlantasMetro.clear();
    emit changed();
}

// Saving.

std::optional<QString> NovaAdubacaoCompletaController::firstFailure(const AppLocalizations& texts) const
{
    // Grades the person cannot see (pits, simple sources) are not judged: they
    // size nothing and could not be mended there.
    if (!mostraGrades())
        return std::nullopt;
    const AdubacaoCompletaApi& a = m_adubacao;
    // Absent grades are judged as 0.
    return ValueRanges::gradesFailure(texts, a.plantioFormuladoN.value_or(0.0), a.plantioFormuladoP.value_or(0.0),
                                      a.plantioFormuladoK.value_or(0.0));
}

std::optional<AdubacaoCompletaApi> NovaAdubacaoCompletaController::salvarAdubacao()
{
    // The write works on a copy: a failure leaves the form's record as it was.
    AdubacaoCompletaApi trabalho = m_adubacao;
    try {
        // The needs are recalculated on the copy, so the stored record matches its inputs even
        // when no tab tap has done it.
        AdubacaoCompletaFormula::calculaNecessidades(trabalho);
        qCDebug(lcApp).noquote() << Json::compact(Json::fromVariant(trabalho.toMap()));
        AdubacaoCompletaRepository().insertApi(trabalho);
    } catch (...) {
        // Kept so the page can tell a full disk from any other failure.
        RepositoryGuard::lastFailure() = std::current_exception();
        AppExceptionLogger::logError(std::current_exception(), u"Erro ao salvar adubação completa"_s);
        return std::nullopt;
    }
    // Only after the insert returns does the copy, with whatever the insert wrote into it, replace
    // the form's record.
    m_adubacao = trabalho;
    emit changed();
    return trabalho;
}
