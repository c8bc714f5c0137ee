/*
 * Shows how soil indicators change across up to five analyses, with one ChartEvolucao per
 * indicator stacked in a scrolling column under three titled section strips. The analyses are
 * sorted and trimmed once, at construction. render rebuilds the whole body on each change of
 * language, so translated titles are read again. Each chart gets the same dates, one value per
 * analysis, and the indicator's fixed axis maximum and ideal band.
 */
#include "farm/ui/evolucao_page.h"

#include "farm/relacao_k_raiz.h"
#include "farm/ui/chart_evolucao.h"
#include "kit/app_bar_app.h"
#include "kit/kit_metrics.h"
#include "kit/style.h"
#include "kit/unreadable_notice.h"
#include "l10n/localizations.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

EvolucaoPage::EvolucaoPage(RecordList<AnaliseApi> analises, QWidget* parent)
    : ScaffoldApp(parent), m_naoLidas(analises.leftOut()), m_analises(prepara(std::move(analises)))
{
    setObjectName(u"evolucaoPage"_s);
    setAppBar(new AppBarApp);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &EvolucaoPage::render);
    render();
}

QList<AnaliseApi> EvolucaoPage::prepara(QList<AnaliseApi> analises)
{
    // Undated analyses first, as the oldest.
    std::stable_sort(analises.begin(), analises.end(), [](const AnaliseApi& a, const AnaliseApi& b) {
        // When either date is invalid, a comes first only if a is undated and b is dated; two
        // undated analyses compare equal, and stable_sort keeps their input order.
        if (!a.data.isValid() || !b.data.isValid())
            return !a.data.isValid() && b.data.isValid();
        return a.data < b.data;
    });
    // Keeps the five most recent: with eight analyses, mid(3) keeps indexes 3 to 7.
    if (analises.size() > 5)
        analises = analises.mid(analises.size() - 5);
    return analises;
}

QList<EvolucaoPage::Indicador> EvolucaoPage::indicadores()
{
    // Wraps a fixed label in a function, so fixed and translated titles share one type; translated
    // titles call t() each time they are read.
    const auto fixed = [](const char* text) { return [s = QString::fromUtf8(text)] { return s; }; };
    // Each entry is the title, the value getter, the axis maximum, then the lower and upper band
    // limits; Ca/Mg, for example, plots 0 to 7 with its band from 3 to 4. render relies on this
    // order to place section strips before indexes 5 and 7.
    return {
        {fixed("Ca/Mg"), [](const AnaliseApi& a) { return a.getRelCaMg(); }, 7, 3, 4},
        {fixed("Ca/K"), [](const AnaliseApi& a) { return a.getRelCaK(); }, 24, 8, 16},
        {fixed("Mg/K"), [](const AnaliseApi& a) { return a.getRelMgK(); }, 9, 3, 6},
        {fixed("(Ca+Mg)/K"), [](const AnaliseApi& a) { return a.getRelCaMgK(); }, 42, 17, 25},
        {[] { return t().evolucaoLabelKRaizCaMg(); }, [](const AnaliseApi& a) { return a.getRelKRMgCa(); }, 0.42, RelacaoKRaiz::kDe,
         RelacaoKRaiz::kAte},
        {[] { return t().evolucaoLabelCtc(); }, [](const AnaliseApi& a) { return a.getCTC(); }, 35, 10, 25},
        {fixed("V%"), [](const AnaliseApi& a) { return a.getV(); }, 100, 65, 75},
        {fixed("%Ca"), [](const AnaliseApi& a) { return a.pCa(); }, 100, 50, 65},
        {fixed("%Mg"), [](const AnaliseApi& a) { return a.pMg(); }, 50, 10, 20},
        {fixed("%K"), [](const AnaliseApi& a) { return a.pK(); }, 20, 3, 5},
        {fixed("%H+Al"), [](const AnaliseApi& a) { return a.pHAl(); }, 70, 0, 30},
        {fixed("%Na"), [](const AnaliseApi& a) { return a.pNa(); }, 20, 0, 7},
    };
}

QList<ChartEvolucao*> EvolucaoPage::charts() const { return findChildren<ChartEvolucao*>(); }

void EvolucaoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Without a catalogue nothing is built, and the previous body stays.
    if (!texts)
        return;
    appBar()->setTitle(texts->evolucaoSoloTitulo());
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 100);
    column->setSpacing(0);
    column->addWidget(new UnreadableNotice(content, m_naoLidas));
    const auto band = [&](const QString& text) {
        auto* strip = new QLabel(text, content);
        strip->setObjectName(u"evolucaoSecao"_s);
        strip->setAlignment(Qt::AlignCenter);
        strip->setWordWrap(true);
        strip->setFont(KitMetrics::font(15, QFont::DemiBold));
        strip->setContentsMargins(16, 4, 16, 4);
        strip->setAttribute(Qt::WA_StyledBackground);
        strip->setStyleSheet(u"background: %1; color: %2;"_s.arg(Style::css(Style::Evolution::sectionBand),
                                                                 Style::css(Style::textDark)));
        column->addWidget(strip);
    };
    QList<QDateTime> datas;
    for (const AnaliseApi& a : m_analises)
        datas.append(a.data);
    const QList<Indicador> list = indicadores();
    for (qsizetype i = 0; i < list.size(); ++i) {
        // A strip opens the list. Indexes 5 and 7 get 32 px, their strip, then another 32 px from
        // the check below, since they are not index 0.
        if (i == 0)
            band(texts->evolucaoSecaoRelacaoNutrientes());
        if (i == 5 || i == 7) {
            column->addSpacing(32);
            band(i == 5 ? texts->relatorioSecaoCtcTotal() : texts->relatorioSecaoParticipacaoCtc());
        }
        if (i != 0)
            column->addSpacing(32);
        const Indicador& ind = list.at(i);
        ChartEvolucao::Args args;
        args.titulo = ind.titulo();
        args.datas = datas;
        // One value per analysis in sorted order, so valores matches datas column by column.
        for (const AnaliseApi& a : m_analises)
            args.valores.append(ind.valor(a));
        args.maximo = ind.maximo;
        args.inferior = ind.inferior;
        args.superior = ind.superior;
        column->addWidget(new ChartEvolucao(std::move(args), content));
    }
    scroll->setWidget(content);
    // The new scroll area replaces the previous body as a whole.
    setBody(scroll);
}
