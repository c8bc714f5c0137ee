#include "db/select_repository.h"

#include "catalogs/adubo_simples_repository.h"
#include "catalogs/calcario_repository.h"
#include "catalogs/catalog_label_helper.h"
#include "catalogs/cultura.h"
#include "catalogs/cultura_exportacao_repository.h"
#include "catalogs/cultura_repository.h"
#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/extrator_repository.h"
#include "catalogs/formulacao_adubo_repository.h"
#include "catalogs/grupo_tabela_interpretacao_repository.h"
#include "catalogs/tipo_adubacao_repository.h"
#include "catalogs/tipo_adubo_repository.h"
#include "common/date_time_format.h"
#include "common/double_format.h"
#include "common/en_tipo_solo.h"
#include "common/int_format.h"
#include "farm/analise_repository.h"
#include "farm/campo_repository.h"
#include "farm/propriedade_repository.h"
#include "farm/proprietario_repository.h"
#include "farm/solicitante_repository.h"
#include "l10n/localizations.h"
#include "liming/usa_buffer_ph_const.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

const QString SelectRepository::kOutro = u"Outro"_s;
const QString SelectRepository::kTituloUsaBufferProfile = u"Tabela de calibracao (Buffer pH)"_s;

namespace {

QString idText(const std::optional<qint64>& id) { return id ? QString::number(*id) : QString(); }

std::optional<QString> selectedId(const std::optional<qint64>& id)
{
    return id ? std::optional<QString>(QString::number(*id)) : std::nullopt;
}

// The name, or "-" for a record without one.
QString nameOrDash(const QString& nome) { return nome.isEmpty() ? u"-"_s : nome; }

// A number of a subtitle; the empty text when absent.
QString twoDecimals(const std::optional<double>& value)
{
    return value ? DoubleFormat::toFormatWithTwoDecimals(*value) : QString();
}
QString threeDecimals(const std::optional<double>& value)
{
    return value ? DoubleFormat::toFormatWithThreeDecimals(*value) : QString();
}

// A timestamp as its standard text (year to milliseconds, zero-padded), which
// orders chronologically; an absent one as the empty text, before any other.
QString timestampKey(const QDateTime& value)
{
    return value.isValid() ? value.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s) : QString();
}

// Stable sort of records by a text, in UTF-16 code-unit order.
template<typename R, typename Key>
void sortByText(QList<R>& records, Key key)
{
    std::stable_sort(records.begin(), records.end(),
                     [&key](const R& a, const R& b) { return utf16Less(key(a), key(b)); });
}

template<typename T>
ItemModal<T> row(QString id, QString title, std::optional<QString> subtitle, T value)
{
    ItemModal<T> item;
    item.id = std::move(id);
    item.title = std::move(title);
    item.subtitle = std::move(subtitle);
    item.value = std::move(value);
    return item;
}

template<typename T>
PickerList<T> list(QString title, std::optional<QString> idSelected, bool isList,
                   std::optional<PickerForm> insertForm = std::nullopt)
{
    PickerList<T> out;
    out.title = std::move(title);
    out.idSelected = std::move(idSelected);
    out.isList = isList;
    out.insertForm = insertForm;
    return out;
}

// "Padrão (46% CaO, 4% MgO) | PRNT: 100%".
QString composicaoCalcario(const CalcarioApi& c)
{
    return c.empresa + u" ("_s + threeDecimals(c.cao) + u"% CaO, "_s + threeDecimals(c.mgo) + u"% MgO) | PRNT: "_s +
           threeDecimals(c.prnt) + u"%"_s;
}

// "45% de N - 46% de Pinf(2)Oinf(5)": the contents that are given and not zero.
QString nutrientesAdubo(const AduboSimplesApi& a)
{
    QStringList parts;
    const auto add = [&parts](const std::optional<double>& teor, const QString& suffix) {
        if (teor && *teor != 0)
            parts << DoubleFormat::toFormatWithTwoDecimals(*teor) + suffix;
    };
    add(a.teorN, u"% de N"_s);
    add(a.teorP, u"% de Pinf(2)Oinf(5)"_s);
    add(a.teorK, u"% de Kinf(2)O"_s);
    return parts.join(u" - "_s);
}

// "N:1,5 kg/t  -  P: 0,8 kg/t   -  K: 2 kg/t ...": the closing dots stand for
// the nutrients left out.
QString exportacaoCultura(const CulturaExportacaoApi& e)
{
    return u"N:"_s + twoDecimals(e.vN) + u" "_s + e.uN + u"  -  P: "_s + twoDecimals(e.vP) + u" "_s + e.uP +
           u"   -  K: "_s + twoDecimals(e.vK) + u" "_s + e.uK + u" ..."_s;
}

ItemModal<AnaliseApi> analiseRow(const AnaliseApi& a)
{
    const QString title = u"#"_s + (a.id ? IntFormat::toCountFormatNumber(*a.id) : QString()) + u" - "_s +
                          (a.campo ? a.campo->nome : QString());
    const QString area = a.area ? DoubleFormat::toFormatWithTwoDecimals(*a.area) + u"ha"_s : QString();
    const QString subtitle = DateTimeFormat::toFormatddMMyyyyHHmm(a.data) + u"\n"_s + area + u"\n"_s +
                             (a.propriedade ? a.propriedade->nome : QString());
    return row<AnaliseApi>(idText(a.id), title, subtitle, a);
}

// What an analysis lacks for a fertilization, or nothing.
std::optional<QString> analiseWarning(const AnaliseApi& a)
{
    const AppLocalizations& texts = t();
    QString warning;
    if (!a.fosforo || !a.fosforo->valor)
        warning += texts.selectAnaliseNaoPossui() + u":\n"_s + u"- "_s + texts.selectAnaliseSemFosforo() + u"\n"_s;
    if (!a.enTipoSolo()) {
        if (warning.isEmpty())
            warning += texts.selectAnaliseNaoPossui() + u":\n"_s;
        warning += u"- "_s + texts.selectAnaliseSemTipoSolo();
    }
    return warning.isEmpty() ? std::nullopt : std::optional<QString>(warning);
}

// Newest analysis first.
void sortNewestFirst(QList<AnaliseApi>& analises)
{
    std::stable_sort(analises.begin(), analises.end(), [](const AnaliseApi& a, const AnaliseApi& b) {
        return utf16Less(timestampKey(b.data), timestampKey(a.data));
    });
}

template<typename R>
void sortOldestCreatedFirst(QList<R>& records)
{
    std::stable_sort(records.begin(), records.end(), [](const R& a, const R& b) {
        return utf16Less(timestampKey(a.dataCriacao), timestampKey(b.dataCriacao));
    });
}

ItemModal<CulturaApi> culturaRow(const CulturaApi& c)
{
    return row<CulturaApi>(idText(c.id), nameOrDash(c.nome), c.nomeCientifico, c);
}

} // namespace

QString SelectRepository::realId(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += u".0"_s;
    return text;
}

PickerList<ExtratorApi> SelectRepository::selectExtrator()
{
    // The repository orders them by name.
    const QList<ExtratorApi> extratores = ExtratorRepository(u"tb_extrator"_s).select();
    auto out = list<ExtratorApi>(t().selectTituloExtrator(), std::nullopt, false);
    for (const ExtratorApi& e : extratores)
        out.items.append(row<ExtratorApi>(idText(e.id), e.nome, e.descricao, e));
    return out;
}

PickerList<PropriedadeApi> SelectRepository::selectPropriedade(const PropriedadeArgs& args)
{
    QList<PropriedadeApi> propriedades = PropriedadeRepository(u"tb_propriedade"_s).selectApi(args.idProprietario);
    sortByText(propriedades, [](const PropriedadeApi& p) { return p.nome; });
    auto out = list<PropriedadeApi>(t().selectTituloPropriedade(), selectedId(args.idSelected), args.isList,
                                    PickerForm::propriedade);
    for (const PropriedadeApi& p : propriedades)
        out.items.append(row<PropriedadeApi>(idText(p.id), nameOrDash(p.nome), p.cidade, p));
    return out;
}

PickerList<CampoApi> SelectRepository::selectCampo(const CampoArgs& args)
{
    QList<CampoApi> campos = CampoRepository(u"tb_campo"_s).selectApi(args.idPropriedade, args.idProprietario);
    sortByText(campos, [](const CampoApi& c) { return c.nome; });
    auto out = list<CampoApi>(t().campoTitulo(), selectedId(args.idSelected), args.isList, PickerForm::campo);
    for (const CampoApi& c : campos) {
        std::optional<QString> subtitle;
        if (c.area)
            subtitle = DoubleFormat::toFormatWithTwoDecimals(*c.area) + u"ha - "_s +
                       (c.propriedade ? c.propriedade->nome : QString());
        out.items.append(row<CampoApi>(idText(c.id), nameOrDash(c.nome), subtitle, c));
    }
    return out;
}

PickerList<ProprietarioApi> SelectRepository::selectProprietario(const RecordArgs& args)
{
    QList<ProprietarioApi> proprietarios = ProprietarioRepository(u"tb_proprietario"_s).selectApi();
    sortByText(proprietarios, [](const ProprietarioApi& p) { return p.nome; });
    auto out = list<ProprietarioApi>(t().selectTituloProprietario(), selectedId(args.idSelected), args.isList,
                                     PickerForm::proprietario);
    for (const ProprietarioApi& p : proprietarios)
        out.items.append(row<ProprietarioApi>(idText(p.id), p.nome, p.cidade, p));
    return out;
}

PickerList<AduboSimplesApi> SelectRepository::selectAduboSimples(const AduboSimplesArgs& args)
{
    const std::optional<qint64> idTipo =
        args.idTipoAdubo && *args.idTipoAdubo != -1 ? args.idTipoAdubo : std::nullopt;
    // The repository orders them by name.
    const QList<AduboSimplesApi> adubos = AduboSimplesRepository(u"tb_adubo_simples"_s).select(args.fontes, idTipo);
    auto out = list<AduboSimplesApi>(t().selectTituloAduboSimples(), selectedId(args.selected), args.isList,
                                     PickerForm::aduboSimples);
    for (const AduboSimplesApi& a : adubos)
        out.items.append(row<AduboSimplesApi>(idText(a.id), a.nome, nutrientesAdubo(a), a));
    return out;
}

PickerList<QString> SelectRepository::selectString(const QStringList& texts, const QString& title)
{
    auto out = list<QString>(title, std::nullopt, true);
    for (const QString& text : texts)
        out.items.append(row<QString>(text, text, std::nullopt, text));
    return out;
}

PickerList<TipoAduboApi> SelectRepository::selectTipoAdubo(std::optional<qint64> idSelected)
{
    const AppLocalizations& texts = t();
    auto out = list<TipoAduboApi>(texts.selectTituloTipoAdubo(), selectedId(idSelected), true);
    for (const TipoAduboApi& tipo : TipoAduboRepository(u"tb_tipo_adubo"_s).select())
        if (tipo.isSimplesMineral())
            out.items.append(
                row<TipoAduboApi>(idText(tipo.id), CatalogLabelHelper::tipoAduboLabel(texts, tipo), std::nullopt, tipo));
    return out;
}

PickerList<QString> SelectRepository::selectTipoSolo(const std::optional<QString>& selected)
{
    auto out = list<QString>(t().selectTituloTiposSolo(), selected, true);
    for (const EnTipoSoloInfo& info : EnTipoSoloOps::all()) {
        // "1 - Textura arenosa - menos de 7% de argila": the clay range is the
        // row's title, the texture its second line, both kept as cut.
        const QString text = EnTipoSoloOps::textoArmazenado(info.member);
        out.items.append(row<QString>(text, text.section(u'-', 2), text.section(u'-', 1, 1), text));
    }
    return out;
}

PickerList<SolicitanteApi> SelectRepository::selectSolicitante(const RecordArgs& args)
{
    QList<SolicitanteApi> solicitantes = SolicitanteRepository(u"tb_solicitante"_s).selectApi();
    sortByText(solicitantes, [](const SolicitanteApi& s) { return s.nome; });
    auto out = list<SolicitanteApi>(t().solicitanteTitulo(), selectedId(args.idSelected), args.isList,
                                    PickerForm::solicitante);
    for (const SolicitanteApi& s : solicitantes) {
        std::optional<QString> subtitle;
        // The record reads an absent function as the empty text.
        if (!s.funcao.isEmpty())
            subtitle = s.funcao + u"\n"_s + s.registro;
        out.items.append(row<SolicitanteApi>(idText(s.id), nameOrDash(s.nome), subtitle, s));
    }
    return out;
}

PickerList<CalcarioApi> SelectRepository::selectCalcario(const CalcarioArgs& args)
{
    QList<CalcarioApi> calcarios;
    for (const CalcarioApi& c : CalcarioRepository(u"tb_calcario"_s).selectApi()) {
        if (!args.baseCodes.isEmpty()) {
            const QString code = c.baseCode.isEmpty() ? CalcarioApi::baseCodeFromTipo(c.tipo) : c.baseCode;
            if (code.isEmpty() || !args.baseCodes.contains(code))
                continue;
        }
        calcarios.append(c);
    }
    sortByText(calcarios, [](const CalcarioApi& c) { return c.tipo; });
    const AppLocalizations& texts = t();
    auto out = list<CalcarioApi>(texts.selectTituloCalcarios(), selectedId(args.selected), args.isList,
                                 PickerForm::calcario);
    for (const CalcarioApi& c : calcarios)
        out.items.append(
            row<CalcarioApi>(idText(c.id), CatalogLabelHelper::calcarioTipoLabel(texts, c), composicaoCalcario(c), c));
    return out;
}

PickerList<SelectCalcarioTipoOption> SelectRepository::selectTipoCalcario(const std::optional<QString>& selectedBaseCode)
{
    const AppLocalizations& texts = t();
    auto out = list<SelectCalcarioTipoOption>(texts.selectTituloTiposCalcario(), selectedBaseCode, true);
    const auto add = [&out](const QString& code, const QString& title, const QString& subtitle) {
        out.items.append(row<SelectCalcarioTipoOption>(code, title, subtitle, SelectCalcarioTipoOption{title, code}));
    };
    add(u"CALCARIO_CALCITICO"_s, texts.catalogCalcarioCalcitico(), texts.catalogCalcarioFaixaCalcitico());
    add(u"CALCARIO_DOLOMITICO"_s, texts.catalogCalcarioDolomitico(), texts.catalogCalcarioFaixaDolomitico());
    add(u"CALCARIO_MAGNESIANO"_s, texts.catalogCalcarioMagnesiano(), texts.catalogCalcarioFaixaMagnesiano());
    return out;
}

PickerList<CulturaApi> SelectRepository::selectCultura(const RecordArgs& args)
{
    // The repository orders them by name.
    const QList<CulturaApi> culturas = CulturaRepository(u"tb_cultura"_s).select();
    auto out = list<CulturaApi>(t().selectTituloCulturas(), selectedId(args.idSelected), args.isList,
                                PickerForm::cultura);
    for (const CulturaApi& c : culturas)
        out.items.append(culturaRow(c));
    return out;
}

MultiPickerList<CulturaApi> SelectRepository::selectMultiCultura(const QList<CulturaApi>& selected)
{
    const PickerList<CulturaApi> all = selectCultura();
    MultiPickerList<CulturaApi> out;
    out.title = all.title;
    out.items = all.items;
    for (const CulturaApi& c : selected)
        out.selection.append(culturaRow(c));
    return out;
}

PickerList<GrupoTabelaInterpretacaoApi> SelectRepository::selectGrupoInterpretacao(const RecordArgs& args)
{
    QList<GrupoTabelaInterpretacaoApi> grupos =
        GrupoTabelaInterpretacaoRepository(u"tb_grupo_tabela_interpretacao"_s).select();
    sortOldestCreatedFirst(grupos);
    auto out = list<GrupoTabelaInterpretacaoApi>(t().selectTituloGruposTabelasInterpretacoes(),
                                                 selectedId(args.idSelected), args.isList,
                                                 PickerForm::grupoInterpretacao);
    for (const GrupoTabelaInterpretacaoApi& g : grupos)
        out.items.append(row<GrupoTabelaInterpretacaoApi>(idText(g.id), g.nome, g.descricao, g));
    return out;
}

PickerList<CulturaExportacaoApi> SelectRepository::selectCulturaExportacao(const RecordArgs& args)
{
    QList<CulturaExportacaoApi> exportacoes;
    for (const CulturaExportacaoApi& e : CulturaExportacaoRepository(u"tb_cultura_exportacao"_s).select())
        if (e.cultura)
            exportacoes.append(e);
    sortByText(exportacoes, [](const CulturaExportacaoApi& e) { return e.cultura->nome; });
    auto out = list<CulturaExportacaoApi>(t().selectTituloReposicaoNutrientesCulturas(),
                                          selectedId(args.idSelected), args.isList, PickerForm::culturaExportacao);
    for (const CulturaExportacaoApi& e : exportacoes)
        out.items.append(row<CulturaExportacaoApi>(idText(e.id), nameOrDash(e.cultura->nome), exportacaoCultura(e), e));
    return out;
}

PickerList<FormulacaoAduboApi> SelectRepository::selectFormulacaoAdubo()
{
    QList<FormulacaoAduboApi> formulacoes = FormulacaoAduboRepository(u"tb_formulacao_adubo"_s).select();
    sortOldestCreatedFirst(formulacoes);
    const AppLocalizations& texts = t();
    auto out = list<FormulacaoAduboApi>(texts.selectTituloFormulacao(), std::nullopt, false,
                                        PickerForm::formulacaoAdubo);
    const auto whole = [](const std::optional<qint64>& v) { return v ? QString::number(*v) : QString(); };
    for (const FormulacaoAduboApi& f : formulacoes) {
        const QString title = texts.selectPrefixoNpk() + u":   "_s + whole(f.vN) + u" - "_s + whole(f.vP) + u" - "_s +
                              whole(f.vK);
        out.items.append(row<FormulacaoAduboApi>(idText(f.id), title, f.fabricante, f));
    }
    return out;
}

PickerList<AnaliseApi> SelectRepository::selectAnaliseSoloAdubacao(std::optional<qint64> selected)
{
    QList<AnaliseApi> analises = AnaliseRepository(u"tb_analise"_s).selectParaAdubacao();
    sortNewestFirst(analises);
    auto out = list<AnaliseApi>(t().selectTituloAnalises(), selectedId(selected), true);
    for (const AnaliseApi& a : analises) {
        ItemModal<AnaliseApi> item = analiseRow(a);
        item.warning = analiseWarning(a);
        out.items.append(std::move(item));
    }
    return out;
}

PickerList<CulturaTabelaInterpretacaoApi> SelectRepository::selectTabelaInterpretacao(std::optional<qint64> idGrupo,
                                                                                      std::optional<qint64> selected)
{
    QList<CulturaTabelaInterpretacaoApi> tabelas;
    for (const CulturaTabelaInterpretacaoApi& tabela :
         CulturaTabelaInterpretacaoRepository(u"tb_cultura_tabela_interpretacao"_s).select(idGrupo))
        if (tabela.possuiTabFosforo() && tabela.possuiTabPotassio())
            tabelas.append(tabela);
    sortOldestCreatedFirst(tabelas);
    auto out = list<CulturaTabelaInterpretacaoApi>(t().selectTituloTabelasInterpretacoes(), selectedId(selected), true);
    for (const CulturaTabelaInterpretacaoApi& tabela : tabelas)
        out.items.append(row<CulturaTabelaInterpretacaoApi>(
            idText(tabela.id), tabela.cultura ? tabela.cultura->nome : QString(), tabela.descricao, tabela));
    return out;
}

PickerList<TipoAdubacaoApi> SelectRepository::selectTipoAdubacao(const std::optional<TipoAdubacaoApi>& selected)
{
    const AppLocalizations& texts = t();
    auto out = list<TipoAdubacaoApi>(texts.selectTituloTipoAdubacao(),
                                     selected ? std::optional<QString>(selected->uuid) : std::nullopt, true);
    for (const TipoAdubacaoApi& tipo : TipoAdubacaoRepository(u"tb_tipo_adubacao"_s).select())
        if (!tipo.isCorrecaoManutencao())
            out.items.append(row<TipoAdubacaoApi>(tipo.uuid, CatalogLabelHelper::tipoAdubacaoLabel(texts, tipo),
                                                  tipo.descricao, tipo));
    return out;
}

PickerList<QString> SelectRepository::selectCulturaCalagem(const std::optional<QString>& selected)
{
    auto out = list<QString>(t().selectTituloCulturas(), selected, true);
    for (const QString& entry : Cultura::listCalagemSuprimento())
        out.items.append(row<QString>(entry, entry.section(u';', 0, 0), std::nullopt, entry));
    return out;
}

PickerList<double> SelectRepository::selectpHdesejado(std::optional<double> selected)
{
    return selectDoubleList({5.5, 6.0, 6.5}, selected, t().selectTituloPhDesejado());
}

PickerList<double> SelectRepository::selectDoubleList(const QList<double>& values, std::optional<double> selected,
                                                      const QString& title)
{
    auto out = list<double>(title, selected ? std::optional<QString>(realId(*selected)) : std::nullopt, true);
    for (double v : values)
        out.items.append(row<double>(realId(v), DoubleFormat::toFormatWithFixedOneDecimal(v), std::nullopt, v));
    return out;
}

PickerList<UsaBufferPhCalibrationProfile> SelectRepository::selectUsaBufferCalibrationProfile(
    const std::optional<QString>& selectedKey)
{
    auto out = list<UsaBufferPhCalibrationProfile>(kTituloUsaBufferProfile, selectedKey, true);
    for (const UsaBufferPhCalibrationProfile& p : UsaBufferPhConst::profiles()) {
        QStringList targets;
        for (double target : p.targetPhs)
            targets << DoubleFormat::toFormatWithFixedOneDecimal(target);
        out.items.append(row<UsaBufferPhCalibrationProfile>(
            p.key, p.label, p.description + u"\nTargets: "_s + targets.join(u" / "_s), p));
    }
    return out;
}

PickerList<AnaliseApi> SelectRepository::selectAnaliseSolo(std::optional<qint64> selected)
{
    QList<AnaliseApi> analises = AnaliseRepository(u"tb_analise"_s).select();
    sortNewestFirst(analises);
    auto out = list<AnaliseApi>(t().selectTituloAnalises(), selectedId(selected), true);
    for (const AnaliseApi& a : analises)
        out.items.append(analiseRow(a));
    return out;
}

PickerList<MetodoGessagem> SelectRepository::selectMetodoGessagem(std::optional<int> selected)
{
    auto out = list<MetodoGessagem>(t().selectTituloMetodoGessagem(), selectedId(selected), true);
    for (const MetodoGessagem& m : MetodoGessagem::metodos())
        out.items.append(row<MetodoGessagem>(QString::number(m.idMetodoGessagem), m.nome, m.referencia, m));
    return out;
}

QList<Fabricante> SelectRepository::fabricantesSemeadoras()
{
    static const QList<Fabricante> makers = [] {
        QList<Fabricante> list{
            {u"Semeato"_s, u"Passo Fundo - RS"_s},
            {u"Jumil"_s, u"Santa Rosa - RS"_s},
            {u"Stara"_s, u"Não-Me-Toque - RS"_s},
            {u"John Deere"_s, u"Horizontina - RS"_s},
            {u"Valtra"_s, u"Sorocaba - SP"_s},
            {u"New Holland Agriculture"_s, u"Curitiba - PR"_s},
            {u"Case IH"_s, u"Curitiba - PR"_s},
            {u"Massey Ferguson"_s, u"Canoas - RS"_s},
            {u"Tatu Marchesan"_s, u"Marília - SP"_s},
            {u"KF"_s, u"Cândido Godói - RS"_s},
            {u"Kuhn"_s, u"Sertãozinho - SP"_s},
            {u"Vence Tudo"_s, u"Santa Rosa - RS"_s},
            {u"Kverneland"_s, u"Jaboticabal - SP"_s},
            {u"Baldan"_s, u"Matão - SP"_s},
            {u"Sulcador"_s, u"Concórdia - SC"_s},
            {u"Tatu Implementos Agrícolas"_s, u"Marília - SP"_s},
            {u"Cadioli"_s, u"Maringá - PR"_s},
            {u"Cremasco"_s, u"Matão - SP"_s},
            {u"Imasa"_s, u"Dourados - MS"_s},
            {u"Civemasa"_s, u"Palotina - PR"_s},
            {u"JF Máquinas Agrícolas"_s, u"Santa Maria - RS"_s},
            {u"Knapik"_s, u"Pato Branco - PR"_s},
            {u"Jan"_s, u"Colombo - PR"_s},
            {u"Tatu Agro"_s, u"Marília - SP"_s},
            {u"Vence Tudo Agro"_s, u"Santa Rosa - RS"_s},
            {u"Metasa"_s, u"Não-Me-Toque - RS"_s},
            {u"Sfil"_s, u"São Miguel do Oeste - SC"_s},
            {u"JF Equipamentos Agrícolas"_s, u"Itapira - SP"_s},
            {u"Kamaq"_s, u"Cascavel - PR"_s},
            {u"Maqterra"_s, u"Sertãozinho - SP"_s},
            {u"Santa Izabel"_s, u"Ibirubá - RS"_s},
            {u"Civemag"_s, u"Maringá - PR"_s},
            {u"Semeadeira MaqTronic"_s, u"Passo Fundo - RS"_s},
            {u"Caiçara"_s, u"Santa Rosa - RS"_s},
            {u"Buffalo"_s, u"Horizontina - RS"_s},
            {u"Montana"_s, u"Santa Rosa - RS"_s},
            {u"Semagril"_s, u"São Miguel do Oeste - SC"_s},
            {u"Fabrisul"_s, u"Não-Me-Toque - RS"_s},
            {u"Terra Forte"_s, u"Santa Rosa - RS"_s},
            {u"Kercheval"_s, u"Porto Alegre - RS"_s},
            {u"Titan"_s, u"Passo Fundo - RS"_s},
            {u"Piccin"_s, u"Espumoso - RS"_s},
            {u"Plantei"_s, u"Não-Me-Toque - RS"_s},
            {u"JF Indústria e Comércio"_s, u"Itapira - SP"_s},
            {u"Farmtech"_s, u"Panambi - RS"_s},
            {u"Nogueira"_s, u"Itapira - SP"_s},
            {u"IPACOL"_s, u"Tupanciretã - RS"_s},
            {u"Imasa Implementos Agrícolas"_s, u"Dourados - MS"_s},
            {u"JF Fenix"_s, u"Santa Maria - RS"_s},
            {u"Jan Implementos Agrícolas"_s, u"Colombo - PR"_s},
            {u"Külzer e Kliemann"_s, u"Toledo - PR"_s},
        };
        sortByText(list, [](const Fabricante& f) { return f.nome; });
        list.append(Fabricante{SelectRepository::kOutro, u"-"_s});
        return list;
    }();
    return makers;
}

PickerList<QString> SelectRepository::selectFabricanteSemeadoras(const std::optional<QString>& selected)
{
    auto out = list<QString>(t().selectTituloFabricantesSemeadoras(), selected, true);
    for (const Fabricante& f : fabricantesSemeadoras())
        out.items.append(row<QString>(f.nome, f.nome, f.cidade, f.nome));
    return out;
}

PickerList<int> SelectRepository::selectIntList(const QList<int>& values, std::optional<int> selected,
                                                const QString& title)
{
    auto out = list<int>(title, selectedId(selected), true);
    for (int v : values)
        out.items.append(row<int>(QString::number(v), QString::number(v), std::nullopt, v));
    return out;
}
