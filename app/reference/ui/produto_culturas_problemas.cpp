/*
 * Shows a product's crops as collapsible tiles in a scrolled column, each opening onto its pests.
 * m_open holds one open flag per crop, sized from the crop list at construction; toggle flips a
 * flag and render tears down and rebuilds every tile, so the page's state lives only in m_open and
 * m_culturas, not in the widgets. An open tile sorts its crop's pests in place and lists their
 * common and scientific names. A tap on any pest starts a web search for a term built from the
 * product's brand, the same for every pest.
 */
#include "reference/ui/produto_culturas_problemas.h"

#include "common/url_launch_app.h"
#include "kit/app_bar_app.h"
#include "kit/material_icon.h"
#include "kit/plain_label.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {


// A 1 px rule in the divider colour, placed under each tile and under an open tile's header.
QFrame* line()
{
    auto* rule = new QFrame;
    rule->setFixedHeight(1);
    rule->setStyleSheet(u"background: %1; border: none;"_s.arg(Style::css(Style::divider)));
    return rule;
}

QLabel* dot()
{
    auto* label = new QLabel;
    label->setFixedSize(10, 10);
    // A 10 by 10 label with radius 5 is drawn as a filled circle.
    label->setStyleSheet(u"background: %1; border-radius: 5px;"_s.arg(Style::css(Style::divider)));
    return label;
}

} // namespace

// m_open is built from m_culturas.size(), which relies on m_culturas being declared first; every
// tile starts closed.
ProdutoCulturasProblemas::ProdutoCulturasProblemas(QList<CulturaPragas> culturas, QString marca, QWidget* parent)
    : ScaffoldApp(parent), m_culturas(std::move(culturas)), m_marca(std::move(marca)), m_open(m_culturas.size(), false)
{
    setObjectName(u"produtoCulturasProblemas"_s);
    setAppBar(new AppBarApp(m_marca));
    setBackgroundColor(Style::surface);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"culturasScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(u"QScrollArea#culturasScroll { background: transparent; }"_s);
    m_list = new QWidget;
    m_list->setObjectName(u"culturasLista"_s);
    m_list->setStyleSheet(u"QWidget#culturasLista { background: transparent; }"_s);
    m_column = new QVBoxLayout(m_list);
    m_column->setContentsMargins(0, 0, 0, 16);
    m_column->setSpacing(0);
    scroll->setWidget(m_list);
    setBody(scroll);
    render();
}

// value() returns false for an index outside the list instead of failing.
bool ProdutoCulturasProblemas::isOpen(int index) const { return m_open.value(index, false); }

void ProdutoCulturasProblemas::toggle(int index)
{
    // Indexes outside the crop list are ignored and nothing is redrawn.
    if (index < 0 || index >= m_open.size())
        return;
    m_open[index] = !m_open[index];
    render();
}

void ProdutoCulturasProblemas::render()
{
    // takeAt(0) until it returns null empties the layout, the old stretch included. Widgets are
    // freed with deleteLater because toggle runs from a header's tapped signal, and deleting that
    // header at once would destroy the sender while it is still emitting.
    while (QLayoutItem* item = m_column->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    for (int i = 0; i < m_culturas.size(); ++i) {
        m_column->addWidget(tile(i));
        m_column->addWidget(line());
    }
    // The stretch keeps the tiles at the top when they are shorter than the viewport.
    m_column->addStretch(1);
}

QWidget* ProdutoCulturasProblemas::tile(int index)
{
    // A non-const reference, because ordenar sorts this crop's pests in place and the sorted order
    // stays in m_culturas.
    CulturaPragas& cultura = m_culturas[index];
    const bool open = m_open.at(index);
    const QColor color = open ? Style::accent : Style::textMuted;
    auto* tile = new QWidget;
    tile->setObjectName(u"culturaTile"_s);
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new TapTarget;
    header->setObjectName(u"culturaCabecalho"_s);
    header->setCursor(Qt::PointingHandCursor);
    header->setMinimumHeight(52);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 8, 16, 8);
    QLabel* title = PlainLabel::make(cultura.cultura, 15, QFont::Bold, color);
    title->setObjectName(u"culturaTitulo"_s);
    row->addWidget(title, 1, Qt::AlignVCenter);
    auto* arrow = new QLabel;
    arrow->setPixmap(MaterialIcon::pixmap(open ? MaterialIcon::expandLess : MaterialIcon::expandMore, 24, color));
    row->addWidget(arrow);
    // The lambda captures only the index; the header is rebuilt on every render, so no widget
    // pointer is kept.
    connect(header, &TapTarget::tapped, this, [this, index] { toggle(index); });
    column->addWidget(header);
    if (!open)
        return tile;

    // Sorting happens only when the tile is open; a closed tile returns above before this point.
    ProdutoController::ordenar(cultura.pragas);
    column->addWidget(line());
    // Built once per tile from the brand, so every pest row below searches the same term.
    const QString termo = ProdutoController::termoBusca(m_marca);
    for (int i = 0; i < cultura.pragas.size(); ++i) {
        const PragaApi& praga = cultura.pragas.at(i);
        auto* pest = new TapTarget;
        pest->setObjectName(u"pragaLinha"_s);
        pest->setCursor(Qt::PointingHandCursor);
        auto* pestRow = new QHBoxLayout(pest);
        pestRow->setContentsMargins(24, 8, 16, 8);
        pestRow->setSpacing(10);
        pestRow->addWidget(dot(), 0, Qt::AlignVCenter);
        auto* names = new QVBoxLayout;
        names->setSpacing(2);
        QLabel* comum = PlainLabel::make(praga.nomeComum, 14, QFont::Medium, Style::textStrong);
        QFont underlined = comum->font();
        underlined.setUnderline(true);
        comum->setFont(underlined);
        names->addWidget(comum);
        QLabel* cientifico = PlainLabel::make(u"("_s + praga.nomeCientifico + u")"_s, 13, QFont::Normal, Style::textBody);
        QFont italic = cientifico->font();
        italic.setItalic(true);
        cientifico->setFont(italic);
        names->addWidget(cientifico);
        pestRow->addLayout(names, 1);
        auto* web = new QLabel;
        web->setPixmap(MaterialIcon::pixmap(MaterialIcon::publicIcon, 22, Style::infoStrong));
        pestRow->addWidget(web);
        connect(pest, &TapTarget::tapped, this, [termo] { UrlLaunchApp::instance().searchWeb(termo); });
        column->addWidget(pest);
        // Dividers go only between pests; after the last one a 5 px gap is left instead.
        if (i + 1 < cultura.pragas.size())
            column->addWidget(PlainLabel::divider());
        else
            column->addSpacing(5);
    }
    return tile;
}
