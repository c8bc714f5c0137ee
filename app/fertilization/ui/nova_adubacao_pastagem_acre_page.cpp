/*
 * Builds the Acre pasture fertilization page as a scroll area whose column is thrown away and
 * rebuilt by render whenever the controller reports a change or the language changes. The
 * controller owns the inputs (entrada) and the result. The page only reads them and wires every
 * tap, clear and number edit back to controller methods, most of them coroutines started through
 * Async::start. renderResultado swaps just the result card, inserted under the input card, and
 * shows or hides the save button, so it runs both at the end of render and on resultadoChanged.
 * calcular asks the controller to compute and, on success, scrolls down toward the result.
 */
#include "fertilization/ui/nova_adubacao_pastagem_acre_page.h"

#include "common/async.h"
#include "common/double_format.h"
#include "fertilization/ui/nova_adubacao_pastagem_acre_controller.h"
#include "kit/action_button.h"
#include "kit/app_bar_app.h"
#include "kit/input_item.h"
#include "kit/input_number.h"
#include "kit/plain_label.h"
#include "kit/form_card.h"
#include "kit/save_button.h"
#include "kit/style.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QEasingCurve>
#include <QGridLayout>
#include <QLabel>
#include <QVariantAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Turns empty text into an absent value, so InputItem shows no value or subtitle line at all
// rather than an empty one.
std::optional<QString> valor(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// A NaN or infinite value prints as zero with two decimals instead of passing the non-finite value
// to the formatter.
QString numero(double v) { return DoubleFormat::toFormatWithTwoDecimals(std::isfinite(v) ? v : 0.0); }

// A negative weight, the default, keeps the style's own weight; titulo passes QFont::Bold to
// override it.
QLabel* texto(const QString& text, const Style::TextStyle& style, int weight = -1)
{
    return PlainLabel::make(text, style.px, weight < 0 ? int(style.weight) : weight, style.color);
}

QLabel* titulo(const QString& text) { return texto(text, Style::Text::body, QFont::Bold); }

} // namespace

NovaAdubacaoPastagemAcrePage::NovaAdubacaoPastagemAcrePage(std::optional<AdubacaoPastagemAcreApi> adubacao,
                                                           QWidget* parent)
    : ScaffoldApp(parent), m_controller(new NovaAdubacaoPastagemAcreController(this)), m_scroll(new QScrollArea)
{
    setObjectName(u"novaAdubacaoPastagemAcrePage"_s);
    setAppBar(new AppBarApp);
    m_scroll->setObjectName(u"pastagemConteudo"_s);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    setBody(m_scroll);
    // The controller is loaded before the snapshot watcher and the first render, so both start
    // from the record passed in (or the empty form).
    m_controller->initController(std::move(adubacao));
    // The snapshot reduces the inputs to plain values. Records enter only through their id, and an
    // absent record or one without an id gives an invalid QVariant.
    UnsavedEdits::watch(this, [c = m_controller] {
        const AdubacaoPastagemAcreEntrada& e = c->entrada();
        const auto id = [](const auto& record) { return record && record->id ? QVariant(*record->id) : QVariant(); };
        return QVariantList{id(e.analise), e.renovacao, e.pastoConsorciado, e.usarPrem,
                            e.prem ? QVariant(*e.prem) : QVariant(), e.teorArgila ? QVariant(*e.teorArgila) : QVariant(),
                            e.doseN, id(e.fonteN), id(e.fonteP), id(e.fonteK)};
    });
    connect(m_controller, &NovaAdubacaoPastagemAcreController::changed, this, &NovaAdubacaoPastagemAcrePage::render);
    connect(m_controller, &NovaAdubacaoPastagemAcreController::resultadoChanged, this,
            &NovaAdubacaoPastagemAcrePage::renderResultado);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &NovaAdubacaoPastagemAcrePage::render);
    // First build; later builds come only from the three connections above.
    render();
}

void NovaAdubacaoPastagemAcrePage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Without a catalogue nothing is built; the LocalizationScope::changed connection calls render
    // again once one is set.
    if (!texts)
        return;
    appBar()->setTitle(texts->adubacaoPastagemAcreTitulo());
    NovaAdubacaoPastagemAcreController* c = m_controller;
    const AdubacaoPastagemAcreEntrada& e = c->entrada();
    // The new content widget starts at the top, so the position is kept here and restored after
    // the result card is back in place.
    const int rolagem = m_scroll->verticalScrollBar()->value();

    // Each render builds a new column; setWidget below hands it to the scroll area, which deletes
    // the previous content together with every widget built last time.
    auto* content = new QWidget;
    content->setObjectName(u"pastagemColuna"_s);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(16, 16, 16, 16);
    m_column->setSpacing(16);

    auto* card = new FormCard;
    card->setObjectName(u"pastagemEntrada"_s);
    card->addField(titulo(texts->dadosParaCalculo()));
    card->addField(texto(texts->adubacaoPastagemAcreSubtitulo(), Style::Text::subtitle));
    // Shared shape of the tappable rows: tap opens a chooser through the controller, clear (when
    // given) drops the choice, and empty texts become absent lines.
    const auto item = [&](const QString& label, const QString& value, const QString& subtitle,
                          std::function<void()> tap, std::function<void()> clear) {
        card->addField(new InputItem({label, valor(value), valor(subtitle), std::move(tap), std::move(clear), {}}));
    };
    item(texts->novaAdubacaoAnaliseSolo(), e.analise ? e.analise->getTitle() : QString(),
         e.analise ? e.analise->getDescricao() : QString(), [this] { Async::start(m_controller->setAnaliseSolo(this)); },
         [c] { c->deleteAnaliseSolo(); });
    // Phase and pasture type have no clear action; they always hold one of two choices.
    item(texts->adubacaoPastagemAcreFaseTitulo(),
         e.renovacao ? texts->adubacaoPastagemAcreFaseRenovacao() : texts->adubacaoPastagemAcreFaseManutencao(), {},
         [this] { Async::start(m_controller->selectFase(this)); }, {});
    item(texts->adubacaoPastagemAcreTipoPastoTitulo(),
         e.pastoConsorciado ? texts->adubacaoPastagemAcrePastoConsorciado() : texts->adubacaoPastagemAcrePastoGramineas(),
         {}, [this] { Async::start(m_controller->selectTipoPasto(this)); }, {});
    // The typed text lives in the controller (nText), so it survives the rebuild; each parsed
    // value goes to setDoseN.
    auto* doseN = new InputNumber({&c->nText, texts->adubacaoPastagemAcreDoseNTitulo(), [c](double v) { c->setDoseN(v); }});
    doseN->setObjectName(u"pastagemDoseN"_s);
    card->addField(doseN);
    // The hint under the dose follows the phase, renovation or maintenance.
    QLabel* dica = texto(e.renovacao ? texts->adubacaoPastagemAcreDoseNSubtituloRenovacao()
                                     : texts->adubacaoPastagemAcreDoseNSubtituloManutencao(),
                         Style::Text::caption);
    dica->setStyleSheet(Style::textColorCss(Style::textSecondary));
    card->addField(dica);
    // The source rows pass the nutrient as a character key, 'N', 'P' or 'K', to the same setFonte
    // and deleteFonte.
    item(texts->novaAdubacaoFonteN(), e.fonteN ? e.fonteN->nome : QString(), {},
         [this] { Async::start(m_controller->setFonte(this, 'N')); }, [c] { c->deleteFonte('N'); });
    item(texts->novaAdubacaoFonteP(), e.fonteP ? e.fonteP->nome : QString(), {},
         [this] { Async::start(m_controller->setFonte(this, 'P')); }, [c] { c->deleteFonte('P'); });
    item(texts->novaAdubacaoFonteK(), e.fonteK ? e.fonteK->nome : QString(), {},
         [this] { Async::start(m_controller->setFonte(this, 'K')); }, [c] { c->deleteFonte('K'); });
    item(texts->adubacaoPastagemAcreCriterioTitulo(),
         e.usarPrem ? texts->adubacaoPastagemAcreCriterioPrem() : texts->adubacaoPastagemAcreCriterioArgila(),
         texts->adubacaoPastagemAcreCriterioSubtitulo(), [this] { Async::start(m_controller->selectCriterio(this)); },
         {});
    // Only the input for the chosen criterion is shown: P-rem when usarPrem is set, clay content
    // otherwise. The other keeps its text in the controller.
    InputNumber* criterio =
        e.usarPrem
            ? new InputNumber({&c->premText, texts->adubacaoPastagemAcrePrem(), [c](double v) { c->setPrem(v); }})
            : new InputNumber(
                  {&c->argilaText, texts->adubacaoPastagemAcreTeorArgila(), [c](double v) { c->setTeorArgila(v); }});
    criterio->setObjectName(e.usarPrem ? u"pastagemPrem"_s : u"pastagemArgila"_s);
    card->addField(criterio);
    auto* calcularBotao = new ActionButton(texts->calcular(), [this] { calcular(); });
    calcularBotao->setObjectName(u"pastagemCalcular"_s);
    card->addField(calcularBotao);
    // The coroutine takes a QPointer, so it ends at once if the page is gone. The salvar outcome
    // is discarded and the page stays open.
    m_salvar = new SaveButton([this] { Async::start([](QPointer<NovaAdubacaoPastagemAcrePage> page) -> QCoro::Task<> {
        if (!page)
            co_return;
        QWidget* alvo = page.data();
        QCoro::Task<bool> salvar = page->m_controller->salvar(alvo);
        (void)co_await salvar;
    }(this)); });
    m_salvar->setObjectName(u"pastagemSalvar"_s);
    card->addField(m_salvar);
    m_column->addWidget(card);
    // Cleared before the old content is deleted, so renderResultado builds a fresh card in this
    // column instead of trying to remove the old one.
    m_resultado = nullptr;
    // The stretch stays last; the result card is inserted at index 1, between the input card and
    // the stretch.
    m_column->addStretch(1);
    m_scroll->setWidget(content);
    // Restores the result card, since the rebuild dropped it.
    renderResultado();
    m_scroll->verticalScrollBar()->setValue(rolagem);
}

void NovaAdubacaoPastagemAcrePage::renderResultado()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // m_column is null until render has built the column the card goes into.
    if (!texts || !m_column)
        return;
    const std::optional<AdubacaoPastagemAcreResultado>& r = m_controller->resultado();
    // Saving is offered only while there is a result, including after each recalculation.
    if (m_salvar)
        m_salvar->setVisible(bool(r));
    // The old card is hidden at once and deleted later, since this can run while one of its own
    // buttons is handling a click. m_relatorio lived in that card.
    if (m_resultado) {
        m_resultado->hide();
        m_resultado->deleteLater();
        m_resultado = nullptr;
        m_relatorio = nullptr;
    }
    // No card at all when nothing has been calculated; an uncalculable result still gets a card
    // holding only the notice.
    if (!r && !m_controller->resultadoNaoCalculavel())
        return;

    auto* card = new FormCard;
    card->setObjectName(u"pastagemResultado"_s);
    card->addField(titulo(texts->resultado()));
    if (!r) {
        // A stored dose below 0 is shown as no dose, never as a number.
        QLabel* aviso = texto(texts->adubacaoResultadoMisturaNaoCalculavel(), Style::Text::body);
        aviso->setObjectName(u"pastagemNaoCalculavel"_s);
        card->addField(aviso);
        m_resultado = card;
        m_column->insertWidget(1, card);
        return;
    }
    const QString mg = u" mg/dm³"_s;
    // The soil values the calculation used, each printed with two decimals and mg/dm³.
    card->addField(texto(u"P-rem: "_s + numero(r->premUtilizado) + mg, Style::Text::body));
    card->addField(texto(u"P (solo): "_s + numero(r->pSolo) + mg, Style::Text::body));
    card->addField(texto(u"K (solo): "_s + numero(r->kSolo) + mg, Style::Text::body));

    card->addField(titulo(u"Fertilizantes"_s));
    auto* tabela = new QWidget;
    tabela->setObjectName(u"pastagemFontes"_s);
    auto* grid = new QGridLayout(tabela);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    grid->addWidget(texto(u"Nome"_s, Style::Text::body, QFont::Bold), 0, 0);
    grid->addWidget(texto(u"Quantidade"_s, Style::Text::body, QFont::Bold), 0, 1);
    // One table row per source: the fertilizer's name, or the generic source label when none was
    // chosen, with its dose in kg/ha.
    const auto linha = [&](int row, const std::optional<AduboSimplesApi>& fonte, const QString& rotulo, double dose) {
        grid->addWidget(texto(fonte ? fonte->nome : rotulo, Style::Text::body), row, 0);
        grid->addWidget(texto(numero(dose) + u" kg/ha"_s, Style::Text::body), row, 1);
    };
    linha(1, r->fonteN, texts->novaAdubacaoFonteN(), r->doseFonteN);
    linha(2, r->fonteP, texts->novaAdubacaoFonteP(), r->doseFonteP);
    linha(3, r->fonteK, texts->novaAdubacaoFonteK(), r->doseFonteK);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    card->addField(tabela);

    card->addField(titulo(u"Recomendação"_s));
    // The scenario is read from the current inputs in entrada, not from the result.
    const QString cenario = u"Cenário: "_s + (m_controller->entrada().renovacao ? u"Renovação"_s : u"Manutenção"_s);
    // Four lines per nutrient: the dose in bold, the scenario, how to apply it and the remark.
    const auto nutriente = [&](const QString& rotulo, double dose, const QString& aplicacao, const QString& observacao) {
        auto* bloco = new QWidget;
        auto* coluna = new QVBoxLayout(bloco);
        coluna->setContentsMargins(0, 4, 0, 4);
        coluna->setSpacing(2);
        coluna->addWidget(texto(rotulo + u": "_s + numero(dose) + u" kg/ha"_s, Style::Text::body, QFont::Bold));
        coluna->addWidget(texto(cenario, Style::Text::body));
        coluna->addWidget(texto(u"Aplicação: "_s + aplicacao, Style::Text::body));
        coluna->addWidget(texto(u"Observação: "_s + observacao, Style::Text::body));
        card->addField(bloco);
    };
    nutriente(u"N"_s, r->doseN, r->aplicacaoN, r->observacaoN);
    card->addField(PlainLabel::divider());
    nutriente(u"P₂O₅"_s, r->doseP2O5, r->aplicacaoP, r->observacaoP);
    card->addField(PlainLabel::divider());
    nutriente(u"K₂O"_s, r->doseK2O, r->aplicacaoK, r->observacaoK);
    // Built with each result card; it is disabled if the controller is busy when the card is
    // built.
    m_relatorio = new ActionButton(texts->adubacaoResultadoGerarRelatorio(),
                                   [this] { Async::start(m_controller->gerarPdf(this)); });
    m_relatorio->setObjectName(u"pastagemRelatorio"_s);
    m_relatorio->setEnabled(!m_controller->ocupado());
    card->addField(m_relatorio);
    m_resultado = card;
    // Under the input card, above the stretch.
    m_column->insertWidget(1, card);
}

void NovaAdubacaoPastagemAcrePage::calcular()
{
    // A false return from the controller leaves the page and its scroll position as they are.
    if (!m_controller->calcular(this))
        return;
    QPointer<NovaAdubacaoPastagemAcrePage> self(this);
    // The short delay lets the new card enter the layout first. The QPointer and the visibility
    // check cover a page that was closed or hidden in the meantime.
    QTimer::singleShot(80, this, [self] {
        if (!self || !self->isVisible())
            return;
        QScrollBar* bar = self->m_scroll->verticalScrollBar();
        // Towards the end as it is at each step: the result card may still be
        // growing while its layout settles.
        auto* animacao = new QVariantAnimation(bar);
        // The animation runs a progress from 0 to 1 over 450 ms, easing out.
        animacao->setDuration(450);
        animacao->setEasingCurve(QEasingCurve::OutCubic);
        animacao->setStartValue(0.0);
        animacao->setEndValue(1.0);
        // The start is fixed and the target is the current maximum at every frame. From 100 with a
        // maximum of 900, progress 0.5 gives 100 + 800 × 0.5 = 500.
        const int inicio = bar->value();
        QObject::connect(animacao, &QVariantAnimation::valueChanged, bar, [bar, inicio](const QVariant& v) {
            bar->setValue(inicio + qRound((bar->maximum() - inicio) * v.toDouble()));
        });
        // The animation deletes itself when done; the scroll bar as its parent also removes it if
        // the bar goes first.
        animacao->start(QAbstractAnimation::DeleteWhenStopped);
    });
}
