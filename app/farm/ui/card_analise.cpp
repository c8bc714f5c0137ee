/*
 * Builds the record card for one soil analysis and the actions of its menu. card lays out a number
 * badge with the date, a rule and four icon lines. When exibirMenu is set, it also adds a menu
 * whose edit, report, liming and gypsum entries first reread the analysis through inteira, while
 * delete works on the listed copy. mostra fills a RecordListView by index from a copy of the list.
 * editar and excluir call onAtualizar afterwards so the caller can reload.
 */
#include "farm/ui/card_analise.h"

#include "common/async.h"
#include "common/date_time_format.h"
#include "common/double_format.h"
#include "common/int_format.h"
#include "report/ui/report_action.h"
#include "common/ui/destinations.h"
#include "common/ui/nav.h"
#include "farm/analise_repository.h"
#include "farm/relatorio_analise.h"
#include "farm/ui/analise_page.h"
#include "kit/form_flow.h"
#include "kit/read_whole.h"
#include "kit/material_icon.h"
#include "kit/record_list_view.h"
#include "kit/snack_bar_app.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace CardAnalise {

namespace {

// Runs `acao` on the analysis read whole, as stored now: the analyses list
// holds them with fields that lack their outlines, and what it opens may be
// saved. One that is gone reads the list again (`onAtualizar`); a read that
// fails says so.
void inteira(QWidget* context, const AnaliseApi& listada, const std::function<void()>& onAtualizar,
             const std::function<void(const AnaliseApi&)>& acao)
{
    // The read is keyed by the listed record's id. acao runs only when an analysis comes back; the
    // gone and failed cases are left to the two callbacks.
    const std::optional<AnaliseApi> lida = ReadWhole::opened(
        listada, [](qint64 id) { return AnaliseRepository().selectById(id); },
        [onAtualizar] {
            // onAtualizar may be an empty std::function, and calling an empty one would throw, so
            // it is checked first.
            if (onAtualizar)
                onAtualizar();
        },
        ReadWhole::reported(context, u"Erro ao ler análise"_s, t().calagemNovaErroCarregar()));
    if (lida)
        acao(*lida);
}

RecordCard::Line linha(MaterialIcon::Code icon, const QString& value)
{
    // An empty value is shown as "-". Each line is an 18-pixel quiet icon followed by one line of
    // text, with 10 between them and 4 above.
    RecordCard::Line l = RecordCard::spans({RecordCard::icon(icon, 18, Style::iconQuiet),
                                            RecordCard::text(value.isEmpty() ? u"-"_s : value,
                                                             {15, QFont::Normal, Style::textDark}, 1)},
                                           10);
    l.above = 4;
    return l;
}

} // namespace

QString numero(const AnaliseApi& analise)
{
    // An analysis without an id gets "#-". Otherwise the id is formatted with IntFormat and
    // prefixed with "#".
    return analise.id ? u"#"_s + IntFormat::toCountFormatNumber(*analise.id) : u"#-"_s;
}

QString dataTexto(const AnaliseApi& analise, bool dataCompleta)
{
    if (!analise.data.isValid())
        return QString();
    // An invalid date yields an empty string. dataCompleta chooses between the day with the time
    // and the time alone.
    return dataCompleta ? DateTimeFormat::toFormatddMMyyyyHHmm(analise.data) : DateTimeFormat::toFormatHHmm(analise.data);
}

RecordCard card(const Args& args, QWidget* context, std::function<void()> onTap)
{
    const AnaliseApi& a = args.analise;
    RecordCard c;
    c.frame = RecordCard::Frame::raised;
    c.padding = {15, 12, 15, 12};
    c.lineSpacing = 6;
    c.onTap = std::move(onTap);
    c.buttonsOnFirstLine = true;

    QColor wash = Style::emphasis;
    // The badge background is the emphasis colour at alpha 40 out of 255, a pale wash behind the
    // bold number.
    wash.setAlpha(40);
    c.lines << RecordCard::spans({RecordCard::badge(numero(a), {14, QFont::Bold, Style::emphasis}, wash),
                                  RecordCard::text(dataTexto(a, args.dataCompleta), {15, QFont::DemiBold, Style::accent}),
                                  RecordCard::fill()},
                                 10);
    c.lines << RecordCard::rule();
    const QString owner = a.propriedade && a.propriedade->proprietario ? a.propriedade->proprietario->nome : QString();
    const QString property = a.propriedade ? a.propriedade->nome : QString();
    const QString requester = a.solicitante ? a.solicitante->nome : QString();
    // The name falls back to "-" and the area to "0", giving "- - 0ha" for an analysis with
    // neither. An area is written with two fixed decimals before "ha".
    const QString field = (a.campo && !a.campo->nome.isEmpty() ? a.campo->nome : u"-"_s) + u" - "_s +
                          (a.area ? DoubleFormat::toFormatWithFixedTwoDecimals(*a.area) : u"0"_s) + u"ha"_s;
    c.lines << linha(MaterialIcon::person, owner) << linha(MaterialIcon::home, property)
            << linha(MaterialIcon::badge, requester) << linha(MaterialIcon::locationOn, field);

    if (args.exibirMenu) {
        const AppLocalizations& texts = t();
        // The page is held weakly and the analysis is copied, so menu actions that fire later
        // neither touch a closed page nor depend on args.
        const QPointer<QWidget> ctx(context);
        const AnaliseApi record = a;
        const std::function<void()> after = args.onAtualizar;
        RecordCard::Button menu;
        menu.name = u"cardAnaliseMenu"_s;
        // Each action but the delete works on the analysis read whole.
        const auto sobre = [ctx, record, after](std::function<void(QWidget*, const AnaliseApi&)> acao) {
            return [ctx, record, after, acao] {
                if (ctx)
                    inteira(ctx, record, after, [ctx, acao](const AnaliseApi& a) { acao(ctx, a); });
            };
        };
        menu.menu = {
            {texts.adubacaoResultadoEditar(),
             sobre([after](QWidget* c, const AnaliseApi& a) { Async::start(editar(c, a, after)); }), MaterialIcon::edit},
            {texts.cardAnaliseRelatorio(), sobre([](QWidget* c, const AnaliseApi& a) { Async::start(relatorio(c, a)); }),
             MaterialIcon::assessment},
            // Liming and gypsum are offered once their pages are installed.
            {texts.cardAnaliseCalcularCalagem(), sobre(&calagem), MaterialIcon::calculate,
             Destinations::hasRecordPage<Destination::calagemSelect>()},
            {texts.cardAnaliseCalcularGessagem(), sobre(&gessagem), MaterialIcon::calculate,
             Destinations::hasRecordPage<Destination::gessagemNova>()},
            {texts.excluir(), [ctx, record, after] { if (ctx) Async::start(excluir(ctx, record, after)); },
             MaterialIcon::deleteIcon},
        };
        c.buttons << menu;
    }
    return c;
}

RecordListView* coluna(QWidget* parent)
{
    auto* list = new RecordListView(parent);
    list->setTopRoom(11); // 16 above the first card, which keeps 5 of its own
    return list;
}

void mostra(RecordListView* coluna, const RecordList<AnaliseApi>& analises, QWidget* context, bool dataCompleta,
            std::function<void()> onAtualizar)
{
    // The copy keeps the rows alive for the card builder, which receives only an index.
    const QList<AnaliseApi> lista = analises;
    coluna->setRecords(int(lista.size()), [lista, context, dataCompleta, onAtualizar](int i) {
        Args args;
        args.analise = lista.at(i);
        args.dataCompleta = dataCompleta;
        args.onAtualizar = onAtualizar;
        return card(args, context);
    }, analises.leftOut());
}

QCoro::Task<> editar(QWidget* context, AnaliseApi analise, std::function<void()> onAtualizar)
{
    // The result of the pushed page is discarded; onAtualizar runs whenever the page returns.
    QWidget* form = new AnalisePage(analise);
    (void)co_await Nav::push(context, form);
    if (onAtualizar)
        onAtualizar();
}

QCoro::Task<> relatorio(QWidget* context, AnaliseApi analise)
{
    QPointer<QWidget> page(context);
    // Nothing is generated if the page closed before the report started. The generator captures
    // its own copy of the analysis.
    if (!page)
        co_return;
    const ReportAction::Generator gerar = [analise] { return RelatorioAnalise::gerar(analise); };
    QCoro::Task<bool> acao =
        ReportAction::run(page, gerar, t().relatorioErroGerar(), u"Erro ao gerar relatório de análise"_s);
    co_await acao;
}

void calagem(QWidget* context, const AnaliseApi& analise)
{
    // makeRecordPage can return null, and in that case nothing is opened.
    if (QWidget* page = Destinations::makeRecordPage<Destination::calagemSelect>(analise))
        Async::start(Nav::push(context, page));
}

void gessagem(QWidget* context, const AnaliseApi& analise)
{
    if (QWidget* page = Destinations::makeRecordPage<Destination::gessagemNova>(analise))
        Async::start(Nav::push(context, page));
}

QCoro::Task<> excluir(QWidget* context, AnaliseApi analise, std::function<void()> onAtualizar)
{
    QPointer<QWidget> self(context);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    const QString subtitle = texts ? texts->modalConfirmDeleteSubtitle() : QString();
    // The confirmation is awaited, so the page may close in the meantime. self is checked
    // afterwards, together with the answer.
    const bool confirmed = co_await FormFlow::confirmDelete(context, subtitle);
    if (!self || !confirmed)
        co_return;
    if (!AnaliseRepository().deleteApi(analise)) {
        FormFlow::writeFailed(self); // logged by the repository; the card stays
        co_return;
    }
    // After a successful delete, a snack bar confirms it and the caller reloads.
    SnackBarApp::show(self, t().cardAnaliseExcluidaSucesso());
    if (onAtualizar)
        onAtualizar();
}

} // namespace CardAnalise
