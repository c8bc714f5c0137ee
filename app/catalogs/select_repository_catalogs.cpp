/*
 * Builds the picker lists of the catalogs. Each function reads its repository and may filter and
 * sort the records. It then opens a PickerList with list(), giving the localized title, the
 * selected key and the list flags, and copies the repository's leftOut value. Last, it appends one
 * row per record, built with row() from a key, a title, a subtitle and the record itself. The
 * helpers in the anonymous namespace format the subtitles.
 */
#include "catalogs/select_repository_catalogs.h"

#include "catalogs/adubo_simples_repository.h"
#include "catalogs/calcario_repository.h"
#include "catalogs/catalog_label_helper.h"
#include "catalogs/cultura_exportacao_repository.h"
#include "catalogs/cultura_repository.h"
#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/extrator_repository.h"
#include "catalogs/formulacao_adubo_repository.h"
#include "catalogs/grupo_tabela_interpretacao_repository.h"
#include "catalogs/tipo_adubacao_repository.h"
#include "catalogs/tipo_adubo_repository.h"
#include "common/double_format.h"
#include "db/picker_rows.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;
using namespace PickerRows;

namespace {

// "Padrão (46% CaO, 4% MgO) | PRNT: 100%".
QString composicaoCalcario(const CalcarioApi& c)
{
    // The text starts with the empresa field, then gives the CaO and MgO contents and the PRNT,
    // each formatted by threeDecimals.
    return c.empresa + u" ("_s + threeDecimals(c.cao) + u"% CaO, "_s + threeDecimals(c.mgo) + u"% MgO) | PRNT: "_s +
           threeDecimals(c.prnt) + u"%"_s;
}

// "45% de N - 46% de Pinf(2)Oinf(5)": the contents that are given and not zero.
QString nutrientesAdubo(const AduboSimplesApi& a)
{
    QStringList parts;
    // Zero and missing contents are both dropped, so dashes appear only between given parts; for
    // example N 45, P 0 and K absent give only the N part, with no dash.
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
    // The units come from the record's uN, uP and uK fields, not from the localizations; the
    // trailing dots are always appended.
    return u"N:"_s + twoDecimals(e.vN) + u" "_s + e.uN + u"  -  P: "_s + twoDecimals(e.vP) + u" "_s + e.uP +
           u"   -  K: "_s + twoDecimals(e.vK) + u" "_s + e.uK + u" ..."_s;
}

ItemModal<CulturaApi> culturaRow(const CulturaApi& c)
{
    // Used by both selectCultura and selectMultiCultura, so selected rows are built the same way
    // as listed ones; a missing name goes through nameOrDash.
    return row<CulturaApi>(idText(c.id), nameOrDash(c.nome), c.nomeCientifico, c);
}

} // namespace

PickerList<ExtratorApi> SelectRepository::selectExtrator()
{
    // The repository orders them by name.
    const RecordList<ExtratorApi> extratores = ExtratorRepository(u"tb_extrator"_s).select();
    // The title comes from the active localizations through t(), and no key is preselected.
    auto out = list<ExtratorApi>(t().selectTituloExtrator(), std::nullopt, false);
    out.leftOut = extratores.leftOut();
    for (const ExtratorApi& e : extratores)
        out.items.append(row<ExtratorApi>(idText(e.id), e.nome, e.descricao, e));
    return out;
}

PickerList<AduboSimplesApi> SelectRepository::selectAduboSimples(const AduboSimplesArgs& args)
{
    // A value of -1 counts as no kind, so the repository gets no type filter; idTipoAdubo -1 and
    // an absent idTipoAdubo give the same list.
    const std::optional<qint64> idTipo =
        args.idTipoAdubo && *args.idTipoAdubo != -1 ? args.idTipoAdubo : std::nullopt;
    // The repository orders them by name.
    const RecordList<AduboSimplesApi> adubos = AduboSimplesRepository(u"tb_adubo_simples"_s).select(args.fontes, idTipo);
    auto out = list<AduboSimplesApi>(t().selectTituloAduboSimples(), selectedId(args.selected), args.isList,
                                     PickerForm::aduboSimples);
    out.leftOut = adubos.leftOut();
    for (const AduboSimplesApi& a : adubos)
        out.items.append(row<AduboSimplesApi>(idText(a.id), a.nome, nutrientesAdubo(a), a));
    return out;
}

PickerList<TipoAduboApi> SelectRepository::selectTipoAdubo(std::optional<qint64> idSelected)
{
    const AppLocalizations& texts = t();
    // The list is opened before the read, and always with the list flag set, whatever the caller
    // wants.
    auto out = list<TipoAduboApi>(texts.selectTituloTipoAdubo(), selectedId(idSelected), true);
    const RecordList<TipoAduboApi> tipos = TipoAduboRepository(u"tb_tipo_adubo"_s).select();
    out.leftOut = tipos.leftOut();
    // Only simple mineral types become rows; the other types are dropped, while leftOut still
    // comes from the full read.
    for (const TipoAduboApi& tipo : tipos)
        if (tipo.isSimplesMineral())
            out.items.append(
                row<TipoAduboApi>(idText(tipo.id), CatalogLabelHelper::tipoAduboLabel(texts, tipo), std::nullopt, tipo));
    return out;
}

PickerList<CalcarioApi> SelectRepository::selectCalcario(const CalcarioArgs& args)
{
    QList<CalcarioApi> calcarios;
    const RecordList<CalcarioApi> lidos = CalcarioRepository(u"tb_calcario"_s).selectApi();
    for (const CalcarioApi& c : lidos) {
        // An empty baseCodes means no filter. Otherwise, a lime with no stored base code falls
        // back to the code derived from its tipo text, and a lime with no code either way is left
        // out.
        if (!args.baseCodes.isEmpty()) {
            const QString code = c.baseCode.isEmpty() ? CalcarioApi::baseCodeFromTipo(c.tipo) : c.baseCode;
            if (code.isEmpty() || !args.baseCodes.contains(code))
                continue;
        }
        calcarios.append(c);
    }
    // Sorted by the tipo text after filtering; the rows follow this order.
    sortByText(calcarios, [](const CalcarioApi& c) { return c.tipo; });
    const AppLocalizations& texts = t();
    auto out = list<CalcarioApi>(texts.selectTituloCalcarios(), selectedId(args.selected), args.isList,
                                 PickerForm::calcario);
    // leftOut is taken from the unfiltered read, not from the filtered list.
    out.leftOut = lidos.leftOut();
    for (const CalcarioApi& c : calcarios)
        out.items.append(
            row<CalcarioApi>(idText(c.id), CatalogLabelHelper::calcarioTipoLabel(texts, c), composicaoCalcario(c), c));
    return out;
}

PickerList<SelectCalcarioTipoOption> SelectRepository::selectTipoCalcario(const std::optional<QString>& selectedBaseCode)
{
    const AppLocalizations& texts = t();
    // Three fixed options that are not read from the database; each row key is a base code, the
    // same kind of value as selectedBaseCode.
    auto out = list<SelectCalcarioTipoOption>(texts.selectTituloTiposCalcario(), selectedBaseCode, true);
    const auto add = [&out](const QString& code, const QString& title, const QString& subtitle) {
        // Each option carries the localized title together with its code, so the caller gets both.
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
    const RecordList<CulturaApi> culturas = CulturaRepository(u"tb_cultura"_s).select();
    auto out = list<CulturaApi>(t().selectTituloCulturas(), selectedId(args.idSelected), args.isList,
                                PickerForm::cultura);
    out.leftOut = culturas.leftOut();
    for (const CulturaApi& c : culturas)
        out.items.append(culturaRow(c));
    return out;
}

MultiPickerList<CulturaApi> SelectRepository::selectMultiCultura(const QList<CulturaApi>& selected)
{
    // Reuses the single-crop list, built with default arguments, for its title, items and leftOut;
    // the chosen crops go into selection as rows built by culturaRow.
    const PickerList<CulturaApi> all = selectCultura();
    MultiPickerList<CulturaApi> out;
    out.title = all.title;
    out.items = all.items;
    out.leftOut = all.leftOut;
    for (const CulturaApi& c : selected)
        out.selection.append(culturaRow(c));
    return out;
}

PickerList<GrupoTabelaInterpretacaoApi> SelectRepository::selectGrupoInterpretacao(const RecordArgs& args)
{
    RecordList<GrupoTabelaInterpretacaoApi> grupos =
        GrupoTabelaInterpretacaoRepository(u"tb_grupo_tabela_interpretacao"_s).select();
    // Sorted oldest created first, replacing the order the repository returned.
    sortOldestCreatedFirst(grupos);
    auto out = list<GrupoTabelaInterpretacaoApi>(t().selectTituloGruposTabelasInterpretacoes(),
                                                 selectedId(args.idSelected), args.isList,
                                                 PickerForm::grupoInterpretacao);
    out.leftOut = grupos.leftOut();
    for (const GrupoTabelaInterpretacaoApi& g : grupos)
        out.items.append(row<GrupoTabelaInterpretacaoApi>(idText(g.id), g.nome, g.descricao, g));
    return out;
}

PickerList<CulturaExportacaoApi> SelectRepository::selectCulturaExportacao(const RecordArgs& args)
{
    QList<CulturaExportacaoApi> exportacoes;
    const RecordList<CulturaExportacaoApi> lidas = CulturaExportacaoRepository(u"tb_cultura_exportacao"_s).select();
    // Exports without a linked cultura are dropped before sorting, because both the sort key and
    // the row title dereference cultura.
    for (const CulturaExportacaoApi& e : lidas)
        if (e.cultura)
            exportacoes.append(e);
    sortByText(exportacoes, [](const CulturaExportacaoApi& e) { return e.cultura->nome; });
    auto out = list<CulturaExportacaoApi>(t().selectTituloReposicaoNutrientesCulturas(),
                                          selectedId(args.idSelected), args.isList, PickerForm::culturaExportacao);
    out.leftOut = lidas.leftOut();
    for (const CulturaExportacaoApi& e : exportacoes)
        out.items.append(row<CulturaExportacaoApi>(idText(e.id), nameOrDash(e.cultura->nome), exportacaoCultura(e), e));
    return out;
}

PickerList<FormulacaoAduboApi> SelectRepository::selectFormulacaoAdubo()
{
    RecordList<FormulacaoAduboApi> formulacoes = FormulacaoAduboRepository(u"tb_formulacao_adubo"_s).select();
    sortOldestCreatedFirst(formulacoes);
    const AppLocalizations& texts = t();
    auto out = list<FormulacaoAduboApi>(texts.selectTituloFormulacao(), std::nullopt, false,
                                        PickerForm::formulacaoAdubo);
    out.leftOut = formulacoes.leftOut();
    // A missing N, P or K value becomes an empty part; for example vN 4, vP 14 and vK absent give
    // the prefix followed by ":   4 - 14 - ".
    const auto whole = [](const std::optional<qint64>& v) { return v ? QString::number(*v) : QString(); };
    for (const FormulacaoAduboApi& f : formulacoes) {
        const QString title = texts.selectPrefixoNpk() + u":   "_s + whole(f.vN) + u" - "_s + whole(f.vP) + u" - "_s +
                              whole(f.vK);
        out.items.append(row<FormulacaoAduboApi>(idText(f.id), title, f.fabricante, f));
    }
    return out;
}

PickerList<CulturaTabelaInterpretacaoApi> SelectRepository::selectTabelaInterpretacao(std::optional<qint64> idGrupo,
                                                                                      std::optional<qint64> selected)
{
    QList<CulturaTabelaInterpretacaoApi> tabelas;
    const RecordList<CulturaTabelaInterpretacaoApi> lidas =
        CulturaTabelaInterpretacaoRepository(u"tb_cultura_tabela_interpretacao"_s).select(idGrupo);
    // Only tables for which both possuiTabFosforo and possuiTabPotassio hold are offered.
    for (const CulturaTabelaInterpretacaoApi& tabela : lidas)
        if (tabela.possuiTabFosforo() && tabela.possuiTabPotassio())
            tabelas.append(tabela);
    sortOldestCreatedFirst(tabelas);
    auto out = list<CulturaTabelaInterpretacaoApi>(t().selectTituloTabelasInterpretacoes(), selectedId(selected), true);
    out.leftOut = lidas.leftOut();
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
    const RecordList<TipoAdubacaoApi> tipos = TipoAdubacaoRepository(u"tb_tipo_adubacao"_s).select();
    out.leftOut = tipos.leftOut();
    // Types for which isCorrecaoManutencao holds are left out; that test also matches by seed id 3
    // or by name, not only by base code.
    for (const TipoAdubacaoApi& tipo : tipos)
        if (!tipo.isCorrecaoManutencao())
            out.items.append(row<TipoAdubacaoApi>(tipo.uuid, CatalogLabelHelper::tipoAdubacaoLabel(texts, tipo),
                                                  tipo.descricao, tipo));
    return out;
}
