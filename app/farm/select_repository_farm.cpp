/*
 * Builds the picker lists that the farm forms offer. Each select function reads records through
 * its repository, sorts them, and opens a list with a localized title, the selected id and the
 * list flag. It then copies the repository's leftOut value and turns each record into a row of id
 * text, title, subtitle and the record itself. Owners, properties, fields and requesters are
 * sorted by name, and analyses newest first. Both analysis lists share one row layout, and the
 * fertilization list also adds a warning to each row. Soil textures come from the EnTipoSoloOps
 * enumeration rather than from a table.
 */
#include "farm/select_repository_farm.h"

#include "common/date_time_format.h"
#include "common/double_format.h"
#include "common/en_tipo_solo.h"
#include "common/int_format.h"
#include "db/picker_rows.h"
#include "farm/analise_repository.h"
#include "farm/campo_repository.h"
#include "farm/propriedade_repository.h"
#include "farm/proprietario_repository.h"
#include "farm/solicitante_repository.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;
using namespace PickerRows;

namespace {

// The title is "#<id> - <field name>", with empty text where the id or the field is absent. The
// subtitle always has three lines: the date and time, the area with two decimals and "ha" (an
// empty line when there is no area), and the property's name.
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
    // Phosphorus counts as missing when its slot is absent or holds no value. This branch also
    // writes the heading line.
    if (!a.fosforo || !a.fosforo->valor)
        warning += texts.selectAnaliseNaoPossui() + u":\n"_s + u"- "_s + texts.selectAnaliseSemFosforo() + u"\n"_s;
    // The heading is added here only when phosphorus did not already add it, so both lacks fall
    // under one heading: "heading:\n- no phosphorus\n- no texture".
    if (!a.enTipoSolo()) {
        if (warning.isEmpty())
            warning += texts.selectAnaliseNaoPossui() + u":\n"_s;
        warning += u"- "_s + texts.selectAnaliseSemTipoSolo();
    }
    // An empty text means the analysis lacks nothing, and the row then carries no warning.
    return warning.isEmpty() ? std::nullopt : std::optional<QString>(warning);
}

// Newest analysis first.
void sortNewestFirst(QList<AnaliseApi>& analises)
{
    // The comparator swaps a and b, so later timestamp keys come first. The keys are compared as
    // UTF-16 text. Because the sort is stable, analyses with equal keys keep the order the
    // repository gave.
    std::stable_sort(analises.begin(), analises.end(), [](const AnaliseApi& a, const AnaliseApi& b) {
        return utf16Less(timestampKey(b.data), timestampKey(a.data));
    });
}

} // namespace

PickerList<PropriedadeApi> SelectRepository::selectPropriedade(const PropriedadeArgs& args)
{
    // The list is restricted to one owner's properties when idProprietario is set, and covers all
    // properties otherwise.
    RecordList<PropriedadeApi> propriedades = PropriedadeRepository(u"tb_propriedade"_s).selectApi(args.idProprietario);
    sortByText(propriedades, [](const PropriedadeApi& p) { return p.nome; });
    auto out = list<PropriedadeApi>(t().selectTituloPropriedade(), selectedId(args.idSelected), args.isList,
                                    PickerForm::propriedade);
    // leftOut is passed on from the repository's list unchanged.
    out.leftOut = propriedades.leftOut();
    for (const PropriedadeApi& p : propriedades)
        out.items.append(row<PropriedadeApi>(idText(p.id), nameOrDash(p.nome), p.cidade, p));
    return out;
}

PickerList<CampoApi> SelectRepository::selectCampo(const CampoArgs& args)
{
    // Both filters are optional and are passed to the repository as they come.
    RecordList<CampoApi> campos = CampoRepository(u"tb_campo"_s).selectApi(args.idPropriedade, args.idProprietario);
    sortByText(campos, [](const CampoApi& c) { return c.nome; });
    auto out = list<CampoApi>(t().campoTitulo(), selectedId(args.idSelected), args.isList, PickerForm::campo);
    out.leftOut = campos.leftOut();
    for (const CampoApi& c : campos) {
        std::optional<QString> subtitle;
        // A field without an area gets no subtitle at all, even when its property is known.
        // Otherwise the subtitle is the area with two decimals, then "ha - ", then the property
        // name (empty when there is no property).
        if (c.area)
            subtitle = DoubleFormat::toFormatWithTwoDecimals(*c.area) + u"ha - "_s +
                       (c.propriedade ? c.propriedade->nome : QString());
        out.items.append(row<CampoApi>(idText(c.id), nameOrDash(c.nome), subtitle, c));
    }
    return out;
}

PickerList<ProprietarioApi> SelectRepository::selectProprietario(const RecordArgs& args)
{
    RecordList<ProprietarioApi> proprietarios = ProprietarioRepository(u"tb_proprietario"_s).selectApi();
    sortByText(proprietarios, [](const ProprietarioApi& p) { return p.nome; });
    auto out = list<ProprietarioApi>(t().selectTituloProprietario(), selectedId(args.idSelected), args.isList,
                                     PickerForm::proprietario);
    out.leftOut = proprietarios.leftOut();
    for (const ProprietarioApi& p : proprietarios)
        out.items.append(row<ProprietarioApi>(idText(p.id), p.nome, p.cidade, p));
    return out;
}

PickerList<SolicitanteApi> SelectRepository::selectSolicitante(const RecordArgs& args)
{
    RecordList<SolicitanteApi> solicitantes = SolicitanteRepository(u"tb_solicitante"_s).selectApi();
    sortByText(solicitantes, [](const SolicitanteApi& s) { return s.nome; });
    auto out = list<SolicitanteApi>(t().solicitanteTitulo(), selectedId(args.idSelected), args.isList,
                                    PickerForm::solicitante);
    out.leftOut = solicitantes.leftOut();
    for (const SolicitanteApi& s : solicitantes) {
        std::optional<QString> subtitle;
        // The record reads an absent function as the empty text.
        if (!s.funcao.isEmpty())
            subtitle = s.funcao + u"\n"_s + s.registro;
        // When the function is empty the row has no subtitle, even if a register number exists.
        out.items.append(row<SolicitanteApi>(idText(s.id), nameOrDash(s.nome), subtitle, s));
    }
    return out;
}

PickerList<QString> SelectRepository::selectTipoSolo(const std::optional<QString>& selected)
{
    // This list has no leftOut because its rows come from the enumeration and not from a query.
    auto out = list<QString>(t().selectTituloTiposSolo(), selected, true);
    for (const EnTipoSoloInfo& info : EnTipoSoloOps::all()) {
        // "1 - Textura arenosa - menos de 7% de argila": the clay range is the
        // row's title, the texture its second line, both kept as cut.
        const QString text = EnTipoSoloOps::textoArmazenado(info.member);
        // The full stored text is the row's id and the value returned, so a choice hands back the
        // exact text that the analysis stores in tipoSolo. section(u'-', 2) runs to the end of the
        // text, so any further '-' stays in the title.
        out.items.append(row<QString>(text, text.section(u'-', 2), text.section(u'-', 1, 1), text));
    }
    return out;
}

PickerList<AnaliseApi> SelectRepository::selectAnaliseSolo(std::optional<qint64> selected)
{
    // All analyses are listed, with no warnings.
    RecordList<AnaliseApi> analises = AnaliseRepository(u"tb_analise"_s).select();
    sortNewestFirst(analises);
    auto out = list<AnaliseApi>(t().selectTituloAnalises(), selectedId(selected), true);
    out.leftOut = analises.leftOut();
    for (const AnaliseApi& a : analises)
        out.items.append(analiseRow(a));
    return out;
}

PickerList<AnaliseApi> SelectRepository::selectAnaliseSoloAdubacao(std::optional<qint64> selected)
{
    // The repository decides which analyses qualify for fertilization, and each row is then
    // checked for phosphorus and texture.
    RecordList<AnaliseApi> analises = AnaliseRepository(u"tb_analise"_s).selectParaAdubacao();
    sortNewestFirst(analises);
    auto out = list<AnaliseApi>(t().selectTituloAnalises(), selectedId(selected), true);
    out.leftOut = analises.leftOut();
    for (const AnaliseApi& a : analises) {
        ItemModal<AnaliseApi> item = analiseRow(a);
        // The warning is set after the shared row is built, so both analysis lists keep the same
        // title and subtitle.
        item.warning = analiseWarning(a);
        out.items.append(std::move(item));
    }
    return out;
}
