/*
 * Lists the products that match a filter. The constructor gives the filter to a
 * ProdutosController, started through Async::start, and rebuilds the body on its changed signal or
 * on a language change. render shows the controller's chips, then either a spinner while
 * carregando or one card per product. card() wraps each product in a tappable, shadowed TapTarget
 * whose tap pushes a ProdutoPage for a copy of that product.
 */
#include "reference/ui/produtos_page.h"

#include "common/async.h"
#include "common/ui/nav.h"
#include "kit/app_bar_app.h"
#include "kit/plain_label.h"
#include "kit/progress_spinner.h"
#include "kit/snack_bar_app.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"
#include "reference/produtos_controller.h"
#include "reference/ui/chip_app.h"
#include "reference/ui/elided_text.h"
#include "reference/ui/produto_page.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ProdutosPage::ProdutosPage(FitossanitarioApi filtro, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new ProdutosController(this)), m_scroll(new QScrollArea)
{
    setObjectName(u"produtosPage"_s);
    setAppBar(new AppBarApp);
    setBackgroundColor(Style::background);
    m_scroll->setObjectName(u"produtosScroll"_s);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setStyleSheet(u"QScrollArea#produtosScroll { background: transparent; }"_s);
    setBody(m_scroll);
    connect(m_controller, &ProdutosController::changed, this, &ProdutosPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &ProdutosPage::render);
    connect(m_controller, &ProdutosController::falha, this, [this] {
        if (const AppLocalizations* t = LocalizationScope::instance().catalogue().get())
            SnackBarApp::show(this, t->fitossanitarioErroConsulta(), Status::error, 6);
    });
    // No render here: the body stays empty until the controller or the localization scope emits
    // changed.
    Async::start(m_controller->initController(std::move(filtro)));
}

void ProdutosPage::render()
{
    const AppLocalizations* t = LocalizationScope::instance().catalogue().get();
    if (!t)
        return;
    appBar()->setTitle(t->fitossanitarioProdutosTitulo());
    const ProdutosController& c = *m_controller;

    auto* content = new QWidget;
    content->setObjectName(u"produtosContent"_s);
    content->setStyleSheet(u"QWidget#produtosContent { background: transparent; }"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 8, 0, 16);
    column->setSpacing(0);
    // The chips are built on every render, also while loading, so the filter stays visible above
    // the spinner.
    auto* chips = new ChipWrap(c.chips());
    chips->setObjectName(u"produtosChips"_s);
    auto* chipsRow = new QHBoxLayout;
    chipsRow->setContentsMargins(10, 0, 10, 4);
    chipsRow->addWidget(chips);
    column->addLayout(chipsRow);
    if (c.carregando) {
        column->addSpacing(24);
        column->addWidget(new ProgressSpinner, 0, Qt::AlignHCenter);
    } else {
        // An empty result leaves just the chips and the stretch.
        for (const FitossanitarioApi& produto : c.produtos)
            column->addWidget(card(produto));
    }
    column->addStretch(1);
    // Deletion is deferred to the event loop, as a widget of the old body may still be handling an
    // event.
    if (QWidget* old = m_scroll->takeWidget())
        old->deleteLater();
    m_scroll->setWidget(content);
}

QWidget* ProdutosPage::card(const FitossanitarioApi& produto)
{
    // The holder carries the outer margins, so the cards stand 10px from the sides and 10px apart
    // (5 below one plus 5 above the next).
    auto* holder = new QWidget;
    auto* margins = new QVBoxLayout(holder);
    margins->setContentsMargins(10, 5, 10, 5);
    auto* card = new TapTarget;
    card->setObjectName(u"produtoCard"_s);
    card->setCursor(Qt::PointingHandCursor);
    card->setStyleSheet(u"TapTarget#produtoCard { background: %1; border-radius: 4px; }"_s.arg(Style::css(Style::surface)));
    // The effect is parented to the card and then owned by it through setGraphicsEffect: a 3px
    // blur offset 1px down.
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(3);
    shadow->setOffset(0, 1);
    shadow->setColor(Style::shade(50));
    card->setGraphicsEffect(shadow);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(6);

    auto* first = new QHBoxLayout;
    first->setSpacing(12);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    // The brand is drawn in the product's own colour, after passing through
    // ProdutosController::marca.
    QLabel* marca = PlainLabel::make(ProdutosController::marca(produto.MARCA_COMERCIAL), 16, QFont::Black, produto.color());
    marca->setObjectName(u"produtoMarca"_s);
    names->addWidget(marca);
    names->addWidget(PlainLabel::make(produto.FORMULACAO, 11, QFont::Medium, Style::textBody));
    first->addLayout(names, 1);
    QLabel* classe = PlainLabel::make(produto.CLASSE, 11, QFont::Medium, Style::textBody, Qt::AlignRight | Qt::AlignTop);
    classe->setObjectName(u"produtoClasse"_s);
    // The class sits at the top right in at most 320px, while the names column takes the rest of
    // the width (stretch 1).
    classe->setMaximumWidth(320);
    first->addWidget(classe, 0, Qt::AlignTop);
    column->addLayout(first);
    column->addWidget(PlainLabel::divider());
    auto* ingrediente = new ElidedText(produto.INGREDIENTE_ATIVO, 11, QFont::Medium, Style::textBody);
    ingrediente->setObjectName(u"produtoIngrediente"_s);
    column->addWidget(ingrediente);
    // The product is captured by value, so the lambda keeps its own copy after render replaces the
    // list and this card.
    connect(card, &TapTarget::tapped, this, [this, produto] { Async::start(abrir(produto)); });
    margins->addWidget(card);
    return holder;
}

QCoro::Task<> ProdutosPage::abrir(FitossanitarioApi produto)
{
    QWidget* context = this;
    // The copy moves into the new page, which starts its own ProdutoController from it.
    QWidget* page = new ProdutoPage(std::move(produto));
    co_await Nav::push(context, page);
}
