/*
 * Lays out the regulation screen for one seeder. A card of inputs (desired and collected rates,
 * and the driving and driven gears fitted now) sits above a lower area that holds either the
 * Calcular button or the result card. build makes the whole body at construction and again on each
 * language change. render runs queued after each changed signal; it only refreshes the gear values
 * and swaps the lower area, so the rate fields keep their focus. The result card shows the chosen
 * gears, then the ideal, current and calculated ratios with their rates, then a table of the gear
 * pairs in the result with the chosen pair highlighted.
 */
#include "calibration/ui/regulagem_plantadeira_page.h"

#include "common/async.h"
#include "common/double_format.h"
#include "kit/action_button.h"
#include "kit/app_bar_app.h"
#include "kit/input_item.h"
#include "kit/input_number.h"
#include "kit/kit_metrics.h"
#include "kit/plain_label.h"
#include "kit/material_icon.h"
#include "kit/form_card.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using PlainLabel::divider;

// Two fixed decimals, used for every ratio and rate on the result card.
QString fixed2(double v) { return DoubleFormat::toFormatWithFixedTwoDecimals(v); }

// A gear of the result: a big cog with the tooth count in a dark-green badge.
QWidget* cardEngrenagem(const QString& caption, int dentes)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setSpacing(4);
    column->addWidget(PlainLabel::make(caption, 14, QFont::Medium, Style::textFaint, Qt::AlignCenter));
    auto* cog = new QLabel;
    cog->setAlignment(Qt::AlignCenter);
    cog->setPixmap(MaterialIcon::pixmap(MaterialIcon::settings, 64, Style::iconQuiet));
    column->addWidget(cog);
    // A 44 px square with a 22 px corner radius, which draws as a circle.
    auto* badge = PlainLabel::make(QString::number(dentes), 18, QFont::Bold, Style::onAccent, Qt::AlignCenter);
    badge->setObjectName(u"cardEngrenagemDentes"_s);
    badge->setFixedSize(44, 44);
    badge->setStyleSheet(u"color: %1; background: %2; border-radius: 22px;"_s.arg(
        Style::css(Style::surface), Style::css(Style::accentDark)));
    column->addWidget(badge, 0, Qt::AlignHCenter);
    return box;
}

// One column of the three result lines: the caption, then the ratio in large type, then the rate
// with its unit below.
QWidget* itemLineResult(const QString& caption, double relacao, double taxa, const QString& unidade)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setSpacing(2);
    column->addWidget(PlainLabel::make(caption, 13, QFont::Normal, Style::textFaint, Qt::AlignCenter));
    column->addWidget(PlainLabel::make(fixed2(relacao), 20, QFont::Bold, Style::textDark, Qt::AlignCenter));
    column->addWidget(PlainLabel::make(fixed2(taxa) + u" "_s + unidade, 13, QFont::Normal, Style::textDark, Qt::AlignCenter));
    return box;
}

} // namespace

RegulagemPlantadeiraPage::RegulagemPlantadeiraPage(RegulagemPlantadeiraController::Tipo tipo,
                                                   const PlantadeiraApi& plantadeira, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new RegulagemPlantadeiraController(tipo, this))
{
    // The object name tells the seed page from the fertilizer page.
    setObjectName(tipo == RegulagemPlantadeiraController::Tipo::semente ? u"regulagemSementePage"_s
                                                                        : u"regulagemAduboPage"_s);
    setAppBar(new AppBarApp);
    // The seeder is stored before anything is built, so the gear pickers later read its gear
    // lists.
    m_controller->initController(plantadeira);
    // build ends by calling render, so the first fill does not need the changed connection made
    // below.
    build();
    // Rebuilt after the sender (a clear icon, a field) has finished its event.
    connect(m_controller, &RegulagemPlantadeiraController::changed, this, &RegulagemPlantadeiraPage::render,
            Qt::QueuedConnection);
    // A language change rebuilds the whole body from new widgets; the rate texts and the gears
    // stay in the controller, so no values are lost.
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &RegulagemPlantadeiraPage::build);
}

void RegulagemPlantadeiraPage::build()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    RegulagemPlantadeiraController* c = m_controller;
    // The kind picks the title, the field unit, the headings and the table description throughout.
    const bool semente = c->tipo == RegulagemPlantadeiraController::Tipo::semente;
    appBar()->setTitle(semente ? texts->regulagemSementeTitulo() : texts->regulagemAduboTitulo());

    auto* content = new QWidget;
    content->setObjectName(u"regulagemContent"_s);
    content->setStyleSheet(u"QWidget#regulagemContent { background: transparent; }"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    // The inputs are built once: a rebuild would take the focus from the field being typed in.
    auto* entrada = new FormCard;
    auto* heading = PlainLabel::make(semente ? texts->regulagemSementeDadosCalculoTitulo() : texts->regulagemAduboDadosCalculoTitulo(),
                          18, QFont::Bold, Style::emphasis);
    // The heading is underlined by changing a copy of its own font, so the size and weight given
    // to make are kept.
    QFont underlined = heading->font();
    underlined.setUnderline(true);
    heading->setFont(underlined);
    entrada->addField(heading);
    // Both rate fields share one label: seeds per metre for seed, grams per metre for fertilizer.
    const QString fieldLabel = semente ? texts->regulagemSementeUnidadeMetro() : texts->regulagemAduboGramasMetro();
    entrada->addField(PlainLabel::make(texts->regulagemDadosDesejados(), 15, QFont::Bold, Style::textDark));
    // Every edit goes to setDesejado, which clears any shown result; c is the controller the page
    // owns as a child.
    auto* desejado = new InputNumber({&c->desejadoTexto, fieldLabel, [c](double v) { c->setDesejado(v); }});
    desejado->setObjectName(u"regulagemDesejado"_s);
    entrada->addField(desejado);
    entrada->addField(PlainLabel::make(texts->regulagemDadosColetados(), 15, QFont::Bold, Style::textDark));
    auto* atual = new InputNumber({&c->atualTexto, fieldLabel, [c](double v) { c->setAtual(v); }});
    atual->setObjectName(u"regulagemAtual"_s);
    entrada->addField(atual);
    entrada->addField(PlainLabel::make(texts->regulagemEngrenagensAtuais(), 15, QFont::Bold, Style::textDark));
    auto* gears = new QHBoxLayout;
    gears->setSpacing(16);
    // Tapping the item starts the driving-gear picker as a detached task; the clear action drops
    // the gear fitted now and always triggers a redraw.
    m_motora = new InputItem({texts->regulagemMotora(), std::nullopt, std::nullopt,
                              [this] { Async::start(m_controller->selectEngrenagemAtual(this, true)); },
                              [this] { m_controller->cleanMotoraAtual(); },
                              {}});
    m_motora->setObjectName(u"regulagemMotoraAtual"_s);
    // The same as the driving gear, for the driven side.
    m_movida = new InputItem({texts->regulagemMovida(), std::nullopt, std::nullopt,
                              [this] { Async::start(m_controller->selectEngrenagemAtual(this, false)); },
                              [this] { m_controller->cleanMovidaAtual(); },
                              {}});
    m_movida->setObjectName(u"regulagemMovidaAtual"_s);
    gears->addWidget(m_motora, 1);
    gears->addWidget(m_movida, 1);
    entrada->column()->addLayout(gears);
    column->addWidget(entrada);

    // m_lower is the slot that render refills.
    m_lower = new QVBoxLayout;
    m_lower->setSpacing(12);
    column->addLayout(m_lower);
    column->addSpacing(60);
    column->addStretch(1);
    // m_lowerContent is cleared because the old widget belonged to the previous body's layout and
    // not to this new m_lower.
    m_lowerContent = nullptr;

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"regulagemScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(u"QScrollArea#regulagemScroll { background: transparent; }"_s);
    scroll->setWidget(content);
    setBody(scroll);
    render();
}

void RegulagemPlantadeiraPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // m_lower is null until a build has succeeded.
    if (!texts || !m_lower)
        return;
    RegulagemPlantadeiraController* c = m_controller;
    // A gear not given shows as an empty item.
    const auto number = [](std::optional<int> v) { return v ? std::optional(QString::number(*v)) : std::nullopt; };
    m_motora->setValue(number(c->motoraAtual));
    m_movida->setValue(number(c->movidaAtual));

    if (m_lowerContent) {
        m_lower->removeWidget(m_lowerContent);
        // The old lower widget is taken out of the layout and deleted through the event loop
        // rather than at once.
        m_lowerContent->deleteLater();
        m_lowerContent = nullptr;
    }
    // With a result, the result card takes the slot; without one, the Calcular button does, and
    // pressing it validates and computes.
    if (c->temResultado()) {
        m_lowerContent = resultCard(*texts);
    } else {
        auto* calcular = new ActionButton(texts->calcular(), [this] { m_controller->calcularRegulagem(this); });
        calcular->setObjectName(u"regulagemCalcular"_s);
        m_lowerContent = calcular;
    }
    m_lower->addWidget(m_lowerContent);
}

QWidget* RegulagemPlantadeiraPage::resultCard(const AppLocalizations& texts) const
{
    const RegulagemPlantadeiraController* c = m_controller;
    // The dereference relies on render calling this only while temResultado holds.
    const RelacaoPlantadeiraCalculo::Resultado r = *c->vista();
    const bool semente = c->tipo == RegulagemPlantadeiraController::Tipo::semente;
    const QString unidade = c->unidade(texts);

    auto* card = new FormCard;
    card->setObjectName(u"regulagemResultado"_s);
    // An out-of-tolerance result gets a warning line, and its heading names the closest ratio
    // instead of the indicated one.
    if (c->foraDaTolerancia()) {
        auto* aviso = PlainLabel::make(texts.regulagemAvisoForaTolerancia(), 14, QFont::Bold, Style::alert);
        aviso->setObjectName(u"regulagemAviso"_s);
        card->addField(aviso);
    }
    auto* heading = PlainLabel::make(c->foraDaTolerancia() ? texts.regulagemRelacaoMaisProxima() : texts.regulagemRelacaoIndicada(),
                          18, QFont::Bold, Style::textDark, Qt::AlignCenter);
    heading->setObjectName(u"regulagemTituloResultado"_s);
    card->addField(heading);

    auto* gearRow = new QHBoxLayout;
    gearRow->addWidget(cardEngrenagem(texts.regulagemMotora(), r.motora), 1);
    gearRow->addWidget(cardEngrenagem(texts.regulagemMovida(), r.movida), 1);
    card->column()->addLayout(gearRow);

    auto* lines = new QHBoxLayout;
    // Each line pairs a ratio with its rate: ideal with desired, current with collected, and
    // calculated with the rate the formula predicts.
    lines->addWidget(itemLineResult(texts.regulagemRelacaoIdeal(), r.relacaoIdeal, r.desejado, unidade), 1);
    lines->addWidget(itemLineResult(texts.regulagemRelacaoAtual(), r.relacaoAtual, r.atual, unidade), 1);
    lines->addWidget(itemLineResult(texts.regulagemRelacaoCalculada(), r.relacaoCalculada, r.calculado, unidade), 1);
    card->column()->addLayout(lines);

    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(u"background: %1;"_s.arg(Style::css(Style::dividerFaint)));
    card->addField(line);
    card->addField(PlainLabel::make(semente ? texts.regulagemSementeTabelaDescricao() : texts.regulagemAduboTabelaDescricao(), 13,
                    QFont::Normal, Style::textDark, Qt::AlignJustify));

    auto* table = new QWidget;
    table->setObjectName(u"regulagemTabela"_s);
    auto* grid = new QGridLayout(table);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // Builds one table cell; the header cells get a border and the data cells do not.
    const auto cell = [&](int row, int col, const QString& text, const QColor& fg, const QColor& bg, bool bold,
                          bool border) {
        auto* l = new QLabel(text);
        // Plain text, so translated headers and numbers are never read as rich text.
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(KitMetrics::font(13, bold ? QFont::Bold : QFont::Normal));
        l->setContentsMargins(4, 6, 4, 6);
        l->setStyleSheet(u"color: %1; background: %2; %3"_s.arg(
            KitMetrics::css(fg), KitMetrics::css(bg),
            border ? u"border: 1px solid %1;"_s.arg(Style::css(Style::textFaint)) : QString()));
        grid->addWidget(l, row, col);
    };
    // Four columns: driving gear, driven gear, ratio, and the rate in the kind's short unit.
    const QStringList header{texts.regulagemMotora(), texts.regulagemMovida(), texts.regulagemRelacao(), unidade};
    for (int col = 0; col < 4; ++col) {
        cell(0, col, header[col], Style::textDark, Style::surface, true, true);
        grid->setColumnStretch(col, 1);
    }
    for (int i = 0; i < r.itens.size(); ++i) {
        const auto& item = r.itens[i];
        // The row with the same gear pair as the result is the chosen one; it is drawn bold on the
        // accent color.
        const bool chosen = item.motora == r.motora && item.movida == r.movida;
        // The other rows alternate: odd indexes (the second, fourth and so on) get the faint
        // divider background.
        const QColor bg = chosen ? Style::accent : (i % 2 == 1 ? Style::dividerFaint : Style::surface);
        const QColor fg = chosen ? Style::onAccent : Style::textStrong;
        const QStringList values{QString::number(item.motora), QString::number(item.movida),
                                 fixed2(double(item.motora) / double(item.movida)), fixed2(item.valor)};
        for (int col = 0; col < 4; ++col)
            cell(i + 1, col, values[col], fg, bg, chosen, false);
    }
    card->addField(table);
    return card;
}
