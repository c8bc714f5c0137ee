/*
 * Draws a field's detail: its name and three rows leading to its analyses, its fertilizations and
 * its soil evolution, each wired to a CampoDetalheController method. The whole body is rebuilt on
 * each `changed` from the controller and on each language change, so no row widget outlives a
 * render, and rows are found again by object name through linha and adicionar. A row opens
 * something only when there is something to open: the analyses and evolution rows need at least
 * one analysis, and the fertilizations row needs a registered record page.
 */
#include "farm/ui/campo_detalhe_page.h"

#include "common/async.h"
#include "common/ui/destinations.h"
#include "farm/ui/campo_detalhe_controller.h"
#include "kit/app_bar_app.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Object names of the rows; linha looks rows up by these, so each must stay distinct and match
// what render assigns.
const char* nomeLinha(CampoDetalhePage::Linha linha)
{
    switch (linha) {
    case CampoDetalhePage::Linha::analises:
        return "campoDetalheAnalises";
    case CampoDetalhePage::Linha::adubacoes:
        return "campoDetalheAdubacoes";
    case CampoDetalhePage::Linha::evolucao:
        return "campoDetalheEvolucao";
    }
    // Reached only for a value outside the enum.
    return "";
}

QFrame* divider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(u"background: %1; border: none;"_s.arg(Style::css(Style::dividerFaint)));
    return line;
}

// A row: icon, text and, at the right, the "+" (kept invisible without an
// add action so the texts line up). Without a tap action the row is inert.
TapTarget* cardItem(QWidget* parent, const char* name, MaterialIcon::Code icon, const QString& text,
                    std::function<void()> onTap, std::function<void()> onAdd)
{
    auto* row = new TapTarget(parent);
    row->setObjectName(QString::fromLatin1(name));
    // A row with only an add action must stay enabled, since a disabled row would disable its "+"
    // as well.
    row->setEnabled(bool(onTap) || bool(onAdd));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(4, 14, 4, 14);
    line->setSpacing(14);
    auto* mark = new QLabel(row);
    mark->setPixmap(MaterialIcon::pixmap(icon, 25, Style::iconDark));
    line->addWidget(mark);
    auto* label = new QLabel(text, row);
    label->setObjectName(u"texto"_s);
    label->setFont(KitMetrics::font(16));
    label->setStyleSheet(u"color: %1;"_s.arg(Style::css(Style::textDark)));
    line->addWidget(label, 1);
    auto* add = new QToolButton(row);
    add->setObjectName(u"adicionar"_s);
    add->setAutoRaise(true);
    add->setIcon(MaterialIcon::icon(MaterialIcon::add, 26, Style::accent));
    add->setIconSize(QSize(26, 26));
    add->setCursor(Qt::PointingHandCursor);
    if (onAdd)
        QObject::connect(add, &QToolButton::clicked, row, [onAdd] { onAdd(); });
    else
        add->setEnabled(false);
    // Retaining the size when hidden keeps the hidden "+" taking its place, so the texts of rows
    // with and without it line up.
    QSizePolicy keep = add->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    add->setSizePolicy(keep);
    add->setVisible(bool(onAdd));
    line->addWidget(add);
    if (onTap) {
        row->setCursor(Qt::PointingHandCursor);
        // The lambda holds a copy of onTap, so the callback lives as long as the row's connection.
        QObject::connect(row, &TapTarget::tapped, row, [onTap] { onTap(); });
    }
    return row;
}

} // namespace

CampoDetalhePage::CampoDetalhePage(CampoApi campo, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new CampoDetalheController(this))
{
    setObjectName(u"campoDetalhePage"_s);
    setAppBar(new AppBarApp);
    connect(m_controller, &CampoDetalheController::changed, this, &CampoDetalhePage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CampoDetalhePage::render);
    m_controller->initController(campo);
}

TapTarget* CampoDetalhePage::linha(Linha l) const { return findChild<TapTarget*>(QString::fromLatin1(nomeLinha(l))); }

// Returns the "+" only when it is visible, that is for rows built with an add action; the
// evolution row always gives null.
QToolButton* CampoDetalhePage::adicionar(Linha l) const
{
    TapTarget* row = linha(l);
    QToolButton* add = row ? row->findChild<QToolButton*>(u"adicionar"_s) : nullptr;
    return add && add->isVisible() ? add : nullptr;
}

void CampoDetalhePage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Nothing is drawn before the catalogue exists or before initController has set the field.
    if (!texts || !m_controller->campo)
        return;
    CampoDetalheController* c = m_controller;
    appBar()->setTitle(texts->campoDetalheTitulo());
    // Cleared first so each render leaves a single edit action instead of adding another.
    appBar()->clearActions();
    appBar()->addAction(MaterialIcon::edit, texts->campoTitulo(), [this] { Async::start(m_controller->onTapEditCampo(this)); });

    // The body is built anew on each render and handed to setBody.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);
    auto* caption = new QLabel(texts->filtroDinamicoCampoCampo(), content);
    caption->setFont(KitMetrics::font(14));
    caption->setStyleSheet(u"color: %1;"_s.arg(Style::css(Style::textFaint)));
    column->addWidget(caption);
    auto* name = new QLabel(c->campo->nome, content);
    name->setObjectName(u"campoDetalheNome"_s);
    name->setFont(KitMetrics::font(22, QFont::DemiBold));
    name->setStyleSheet(u"color: %1;"_s.arg(Style::css(Style::textDark)));
    column->addWidget(name);
    column->addSpacing(10);
    column->addWidget(divider(content));

    // Example: with no analyses the row reads a count of 0, has no tap action but keeps its "+",
    // and the evolution row below is inert.
    const bool temAnalises = !c->analises.isEmpty();
    std::function<void()> none;
    column->addWidget(cardItem(content, nomeLinha(Linha::analises), MaterialIcon::science,
                               texts->campoDetalheCardAnalises(QString::number(c->analises.size())),
                               temAnalises ? std::function<void()>([this] { Async::start(m_controller->onTapNavAnalises(this)); }) : none,
                               [this] { Async::start(m_controller->onTapAddAnalise(this)); }));
    column->addWidget(divider(content));
    // Listing fertilizations is offered only when a record page for campoAdubacoes exists; adding
    // one is always offered.
    const bool adubacoes = Destinations::hasRecordPage<Destination::campoAdubacoes>();
    column->addWidget(cardItem(content, nomeLinha(Linha::adubacoes), MaterialIcon::grass, texts->campoDetalheCardAdubacoes(),
                               adubacoes ? std::function<void()>([this] { Async::start(m_controller->onTapNavAdubacoes(this)); }) : none,
                               [this] { Async::start(m_controller->onTapAdubacao(this)); }));
    column->addWidget(divider(content));
    // Evolution has no add action: `none` for onAdd hides its "+" while keeping its space.
    column->addWidget(cardItem(content, nomeLinha(Linha::evolucao), MaterialIcon::showChart, texts->evolucaoSoloTitulo(),
                               temAnalises ? std::function<void()>([this] { m_controller->onTapNavEvolucao(this); }) : none, none));
    column->addWidget(divider(content));
    column->addStretch(1);
    scroll->setWidget(content);
    setBody(scroll);
}
