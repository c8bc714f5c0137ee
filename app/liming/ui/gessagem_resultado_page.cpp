/*
 * Builds the gypsum result screen from the controller's record and rebuilds it whole each time the
 * record or the language changes. render replaces the app bar action and the body. The new body
 * holds a delete tap target, the method name, the inputs that method uses, the dose band and, when
 * no gypsum is needed, a note. Edit and delete hand off to the controller's coroutines. After an
 * edit, those coroutines report back through changed, which calls render again.
 */
#include "liming/ui/gessagem_resultado_page.h"

#include "common/async.h"
#include "common/double_format.h"
#include "kit/app_bar_app.h"
#include "kit/formula_text.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"
#include "liming/ui/gessagem_resultado_controller.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Makes a wrapped label of the given size, weight and color on a transparent ground. Text holding
// inf( or sup( goes through FormulaText as HTML; anything else stays plain text, so its spaces are
// kept.
QLabel* texto(const QString& markup, double px, QFont::Weight weight, const QColor& color, QWidget* parent = nullptr)
{
    auto* label = new QLabel(parent);
    // Rich text only for the formula markup: plain text keeps its spaces.
    if (markup.contains(u"inf("_s) || markup.contains(u"sup("_s)) {
        label->setTextFormat(Qt::RichText);
        label->setText(FormulaText::toHtml(markup));
    } else {
        label->setTextFormat(Qt::PlainText);
        label->setText(markup);
    }
    label->setWordWrap(true);
    label->setFont(KitMetrics::font(px, weight));
    label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(color)));
    return label;
}

// Two fixed decimals for a value; an empty string without one.
QString dois(const std::optional<double>& v)
{
    return v ? DoubleFormat::toFormatWithFixedTwoDecimals(*v) : QString();
}

} // namespace

GessagemResultadoPage::GessagemResultadoPage(GessagemApi gessagem, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new GessagemResultadoController(std::move(gessagem), this))
{
    setObjectName(u"gessagemResultadoPage"_s);
    setAppBar(new AppBarApp);
    setBackgroundColor(Style::accent);
    // Both connections call render again, so an edit that saves and a language switch redraw the
    // whole screen.
    connect(m_controller, &GessagemResultadoController::changed, this, &GessagemResultadoPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &GessagemResultadoPage::render);
    // If the catalogue is not loaded yet, this first render draws nothing and waits for
    // LocalizationScope::changed.
    render();
}

QString GessagemResultadoPage::textoDose(const GessagemApi& gessagem)
{
    // A total gets zero decimals; a record without a total shows DoubleFormat::kNoValue.
    const std::optional<double> dose = gessagem.getTotalGesso();
    return dose ? DoubleFormat::toFormatWithZeroDecimal(*dose) : DoubleFormat::kNoValue;
}

void GessagemResultadoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Without a catalogue the screen keeps what it had; the language connection calls render again
    // once a catalogue is there.
    if (!texts)
        return;
    const GessagemApi& g = m_controller->gessagem();
    appBar()->setTitle(texts->gessagemResultadoTitulo());
    // Each render adds a fresh edit button, so the old actions must go first or the buttons would
    // pile up.
    appBar()->clearActions();
    auto* editar = new QToolButton;
    editar->setObjectName(u"gessagemEditar"_s);
    editar->setText(texts->editar().toUpper());
    editar->setCursor(Qt::PointingHandCursor);
    editar->setAutoRaise(true);
    editar->setFont(KitMetrics::font(15, QFont::DemiBold));
    editar->setStyleSheet(u"QToolButton { color: %1; background: transparent; border: none; padding: 6px 12px; }"
                          "QToolButton:hover { background: %2; border-radius: 4px; }"_s.arg(
                              Style::css(Style::onAccent), Style::cssAlpha(Style::onAccent, 0.15)));
    // The edit coroutine runs detached through Async::start, with this page as the one the form is
    // pushed from.
    connect(editar, &QToolButton::clicked, this, [this] { Async::start(m_controller->editarGessagem(this)); });
    appBar()->addActionWidget(editar);

    auto* content = new QWidget;
    content->setObjectName(u"gessagemResultadoConteudo"_s);
    content->setStyleSheet(u"QWidget#gessagemResultadoConteudo { background: transparent; }"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 16, 24, 24);
    column->setSpacing(10);

    // Delete, at the right.
    auto* excluir = new TapTarget;
    excluir->setObjectName(u"gessagemExcluir"_s);
    excluir->setCursor(Qt::PointingHandCursor);
    excluir->setStyleSheet(u"TapTarget { background: transparent; border: none; }"_s);
    auto* excluirRow = new QHBoxLayout(excluir);
    excluirRow->setContentsMargins(6, 4, 6, 4);
    excluirRow->setSpacing(4);
    QLabel* excluirTexto = texto(texts->excluir(), 15, QFont::Normal, Style::onAccent);
    excluirTexto->setWordWrap(false);
    // Text and icon let mouse events through, so a click on either reaches the TapTarget and fires
    // tapped.
    excluirTexto->setAttribute(Qt::WA_TransparentForMouseEvents);
    excluirRow->addWidget(excluirTexto);
    auto* excluirIcone = new QLabel;
    excluirIcone->setPixmap(MaterialIcon::pixmap(MaterialIcon::deleteIcon, 22, Style::onAccent));
    excluirIcone->setAttribute(Qt::WA_TransparentForMouseEvents);
    excluirRow->addWidget(excluirIcone);
    connect(excluir, &TapTarget::tapped, this, [this] { Async::start(m_controller->deleteGessagem(this)); });
    column->addWidget(excluir, 0, Qt::AlignRight);

    // The method, then its inputs.
    QLabel* metodo = texto(g.metodo ? g.metodo->nome : QString(), 20, QFont::Bold, Style::onAccent);
    metodo->setObjectName(u"gessagemResultadoMetodo"_s);
    column->addWidget(metodo);
    auto* divisor = new QFrame;
    divisor->setFixedHeight(1);
    divisor->setStyleSheet(u"background: %1; border: none;"_s.arg(Style::cssAlpha(Style::onAccent, 0.6)));
    column->addWidget(divisor);
    column->addSpacing(6);

    const QString cmolc = texts->gessagemResultadoUnidadeCmolc();
    const QString pct = texts->unidadePercentual();
    // Adds one input row: the label on the left and the value with its unit on the right, on a
    // shared baseline. The object name makes the value findable by name. A missing value leaves
    // the value label empty. For example, a present v2 becomes its two-decimal text followed by
    // the percent unit text.
    const auto entrada = [&](const char* nome, const QString& rotulo, const std::optional<double>& valor,
                             const QString& unidade) {
        auto* linha = new QWidget;
        auto* row = new QHBoxLayout(linha);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        QLabel* r = texto(rotulo, 15, QFont::Normal, Style::onAccent);
        r->setWordWrap(false);
        row->addWidget(r, 0, Qt::AlignBaseline);
        row->addSpacing(8);
        QLabel* v = texto(valor ? dois(valor) + unidade : QString(), 22, QFont::Bold, Style::onAccent);
        v->setObjectName(QString::fromLatin1(nome));
        row->addWidget(v, 1, Qt::AlignBaseline);
        column->addWidget(linha);
    };
    // The method id picks the rows. Ids 1 and 2 show the clay content. Id 3 shows the current
    // saturation, the desired saturation and the CTC. Id 4 shows the effective CTC and the
    // calcium. A record without a method counts as 0 and, like any other id, shows no rows.
    switch (g.metodo ? g.metodo->idMetodoGessagem : 0) {
    case 1:
    case 2:
        entrada("gessagemResultadoArgila", texts->gessagemResultadoTeorArgila(), g.teorArgila, pct);
        break;
    case 3:
        entrada("gessagemResultadoV1", texts->gessagemResultadoSaturacaoAtual(), g.v1, pct);
        entrada("gessagemResultadoV2", texts->gessagemResultadoSaturacaoDesejada(), g.v2, pct);
        entrada("gessagemResultadoCtc", texts->gessagemResultadoCtc(), g.ctc, cmolc);
        break;
    case 4:
        entrada("gessagemResultadoCtcEfetiva", texts->gessagemResultadoCtcEfetiva(), g.ctcE, cmolc);
        entrada("gessagemResultadoCa", texts->gessagemResultadoTeorCalcio(), g.ca, cmolc);
        break;
    default:
        break;
    }
    column->addSpacing(16);

    // The dose on its light band.
    column->addWidget(texto(texts->resultado(), 18, QFont::Normal, Style::onAccent));
    auto* banda = new QFrame;
    banda->setObjectName(u"gessagemResultadoBanda"_s);
    banda->setStyleSheet(u"QFrame#gessagemResultadoBanda { background: %1; border-radius: 6px; }"_s.arg(
        Style::cssAlpha(Style::onAccent, 0.15)));
    auto* bandaRow = new QHBoxLayout(banda);
    bandaRow->setContentsMargins(20, 12, 20, 12);
    bandaRow->setSpacing(0);
    // The dose at 40 px sits beside its unit at 20 px on one baseline, and the trailing stretch
    // keeps the pair at the left of the band.
    QLabel* dose = texto(textoDose(g), 40, QFont::Bold, Style::onAccent);
    dose->setObjectName(u"gessagemResultadoDose"_s);
    dose->setWordWrap(false);
    bandaRow->addWidget(dose, 0, Qt::AlignBaseline);
    QLabel* kgHa = texto(texts->gessagemResultadoKgHa(), 20, QFont::Normal, Style::surfaceSunken);
    kgHa->setObjectName(u"gessagemResultadoUnidade"_s);
    kgHa->setWordWrap(false);
    bandaRow->addWidget(kgHa, 0, Qt::AlignBaseline);
    bandaRow->addStretch(1);
    column->addWidget(banda);
    column->addWidget(texto(texts->gessagemResultadoDeGessoAgricola(), 16, QFont::Normal, Style::onAccent));
    // The no-gypsum note is added under the dose line only when the record says no gypsum is
    // needed; the dose itself is still shown.
    if (g.semNecessidadeDeGesso()) {
        QLabel* semGesso = texto(texts->gessagemResultadoSemGesso(), 18, QFont::Bold, Style::onAccent);
        semGesso->setObjectName(u"gessagemResultadoSemGesso"_s);
        column->addSpacing(8);
        column->addWidget(semGesso);
    }
    column->addStretch(1);

    // The scroll area is resizable and transparent, so the accent background shows through.
    // setBody swaps in the freshly built content on every render.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(u"QScrollArea { background: transparent; }"_s);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(content);
    setBody(scroll);
}
