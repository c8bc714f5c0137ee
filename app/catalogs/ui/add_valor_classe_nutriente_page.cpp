/*
 * Builds the cell editor for one nutrient table as a scroll of cards, one per entry of the
 * controller's `cartoes`, followed by a centred save button. Each card lists the classes of its
 * cells; every class gets a "de" input, and every class except the card's last also gets an "ate"
 * input. Both the controller's `changed` signal and a language change call render, which builds a
 * fresh body each time. The typed text therefore lives only in the controller's `campos` editing
 * controllers, which the inputs are bound to. Clearing and saving run as async controller tasks
 * that are given this page.
 */
#include "catalogs/ui/add_valor_classe_nutriente_page.h"

#include "catalogs/interpretacao_matriz.h"
#include "catalogs/ui/add_valor_classe_nutriente_controller.h"
#include "catalogs/ui/interpretacao_widgets.h"
#include "common/async.h"
#include "kit/input_number.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/save_button.h"
#include "kit/style.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AddValorClasseNutrientePage::AddValorClasseNutrientePage(const NutrienteTabelaInterpretacaoApi& tabela, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new AddValorClasseNutrienteController(this))
{
    setObjectName(u"addValorClasseNutrientePage"_s);
    setAppBar(new AppBarApp);
    // These connections are made before initController, so any `changed` emitted while the table
    // loads already reaches render.
    connect(m_controller, &AddValorClasseNutrienteController::changed, this, &AddValorClasseNutrientePage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &AddValorClasseNutrientePage::render);
    m_controller->initController(tabela);
    // The lambda captures the controller pointer, not the page. It returns the typed text of every
    // field as de, ate pairs in `campos` order, so unsaved edits are judged by text as typed
    // rather than by parsed value.
    UnsavedEdits::watch(this, [c = m_controller] {
        QVariantList typed;
        for (const AddValorClasseNutrienteController::Campos& campo : c->campos)
            typed << campo.de->text() << campo.ate->text();
        return typed;
    });
    // Called directly so the first state is drawn even if initController emitted nothing.
    render();
}

// Builds the range text with " a " between its bounds. It then adds a localized class suffix only
// when the class is exactly "CTC" or "ARGILA", each with its own suffix text. Any other class,
// including an empty one, gets the bare range.
QString AddValorClasseNutrientePage::tituloCartao(const AppLocalizations& texts, const TeorSolo& teor)
{
    const QString faixa = InterpretacaoMatriz::faixa(teor, u" a "_s);
    if (teor.classe == u"CTC"_s)
        return faixa + texts.interpretacaoClasseDa(teor.classe);
    if (teor.classe == u"ARGILA"_s)
        return faixa + texts.interpretacaoClasseDe(teor.classe);
    return faixa;
}

void AddValorClasseNutrientePage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // With no catalogue loaded nothing is drawn; the localization `changed` signal calls render
    // again once one is.
    if (!texts)
        return;
    AddValorClasseNutrienteController* c = m_controller;
    const auto& nutriente = c->nutrienteTabela.nutriente;
    // The subtitle is the nutrient name, plus the abbreviation in parentheses when it is not
    // empty: name "N1" with abbreviation "A" gives "N1 (A)". Without a nutrient the subtitle is
    // empty.
    QString segunda = nutriente ? nutriente->nome : QString();
    if (nutriente && !nutriente->abreviacao.isEmpty())
        segunda += u" ("_s + nutriente->abreviacao + u")"_s;
    InterpretacaoWidgets::setTwoLineTitle(appBar(), texts->interpretacaoValoresTabela(), segunda, true);
    // render runs on every change, so the bar's actions are cleared first; otherwise a new delete
    // action would be added each time.
    appBar()->clearActions();
    appBar()->addAction(MaterialIcon::deleteIcon, texts->interpretacaoLimparRegistrosTabela(),
                        [this] { Async::start(m_controller->limpar(this)); });

    // A new scroll area and content are built on every render and handed to setBody at the end,
    // which replaces the previous body.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"addValorScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(u"QScrollArea#addValorScroll, QWidget#addValorContent { background: transparent; }"_s);
    auto* content = new QWidget;
    content->setObjectName(u"addValorContent"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    for (const InterpretacaoValores::Cartao& cartao : c->cartoes) {
        QWidget* card = InterpretacaoWidgets::card();
        card->setObjectName(u"valorCartao"_s);
        auto* cardColumn = new QVBoxLayout(card);
        cardColumn->setContentsMargins(16, 12, 16, 12);
        cardColumn->setSpacing(4);
        auto* heading = new QLabel(tituloCartao(*texts, cartao.teor), card);
        heading->setObjectName(u"valorCartaoTitulo"_s);
        heading->setTextFormat(Qt::PlainText);
        heading->setFont(KitMetrics::font(17, QFont::Bold));
        heading->setStyleSheet(u"color: %1; background: transparent; border: none;"_s.arg(Style::css(Style::emphasis)));
        cardColumn->addWidget(heading);
        // `celulas` holds indices that are used both into the table's `valores` and into the
        // controller's `campos`, so one index ties a stored cell to its pair of inputs.
        for (qsizetype k = 0; k < cartao.celulas.size(); ++k) {
            const qsizetype i = cartao.celulas[k];
            // nivelDe may return null; the label is then built from an empty class name and gets
            // no critical suffix.
            const NivelSolo* nivel = c->nivelDe(c->nutrienteTabela.valores[i]);
            QString nome = texts->interpretacaoClasseLabel(nivel ? nivel->nivel : QString());
            if (nivel && nivel->nivelCritico)
                nome += texts->interpretacaoNivelCriticoSufixo();
            auto* label = new QLabel(nome, card);
            label->setObjectName(u"valorClasse"_s);
            label->setTextFormat(Qt::PlainText);
            label->setFont(KitMetrics::font(15, QFont::DemiBold));
            label->setStyleSheet(u"color: %1; background: transparent; border: none; padding-top: 8px;"_s.arg(
                Style::css(Style::accentDark)));
            cardColumn->addWidget(label);
            // The "de" input writes through setMin for cell i. The lambda captures the controller
            // and the index, so it stays valid across renders.
            auto* de = new InputNumber({c->campos[i].de.get(), texts->interpretacaoDeMgDm3(),
                                        [c, i](double v) { c->setMin(i, v); }});
            de->setObjectName(u"valorDe"_s);
            cardColumn->addWidget(de);
            // The last cell of a card has no "ate" input: with three cells, k = 0 and 1 get one
            // and k = 2 does not.
            if (k + 1 < cartao.celulas.size()) {
                auto* ate = new InputNumber({c->campos[i].ate.get(), texts->interpretacaoAteMgDm3(),
                                             [c, i](double v) { c->setMax(i, v); }});
                ate->setObjectName(u"valorAte"_s);
                cardColumn->addWidget(ate);
            }
        }
        column->addWidget(card);
    }
    column->addSpacing(16);
    column->addWidget(new SaveButton([this] { Async::start(m_controller->salvar(this)); }), 0, Qt::AlignHCenter);
    // The trailing stretch keeps the cards and the button at the top when the content is shorter
    // than the viewport.
    column->addStretch(1);
    scroll->setWidget(content);
    setBody(scroll);
}
