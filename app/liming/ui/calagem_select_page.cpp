/*
 * Shows the liming method picker for one soil analysis. render builds the body from the current
 * localization catalogue, and it runs again on every language change. A tile's tap asks
 * CalagemNavegacao for that method's page, opened with the stored analysis and no saved record,
 * and pushes it over the picker. A tile whose method has no page is drawn disabled, with greyed
 * texts and arrow and no hand cursor.
 */
#include "liming/ui/calagem_select_page.h"

#include "common/async.h"
#include "common/ui/nav.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"
#include "liming/ui/calagem_navegacao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One row of the picker: the method and its localized title and subtitle.
struct Tile {
    EnumMetodoCalagem metodo;
    QString titulo;
    QString subtitulo;
};

// The order of this list is the order of the tiles on screen; the texts come from the catalogue
// passed in, so they follow its language.
QList<Tile> tiles(const AppLocalizations& t)
{
    using M = EnumMetodoCalagem;
    return {
        {M::EQUILIBRIO_BASES, t.calagemMetodoEquilibrioBasesTitulo(), t.calagemMetodoEquilibrioBasesSubtitulo()},
        {M::SATURACAO_BASES, t.calagemMetodoSaturacaoBasesTitulo(), t.calagemMetodoSaturacaoBasesSubtitulo()},
        {M::SMP, t.calagemMetodoSmpTitulo(), t.calagemMetodoSmpSubtitulo()},
        {M::USA_BUFFER_PH, t.calagemMetodoUsaBufferTitulo(), t.calagemMetodoUsaBufferSubtitulo()},
        {M::ALUMINIO_TROCAVEL, t.calagemMetodoAluminioTrocavelTitulo(), t.calagemMetodoAluminioTrocavelSubtitulo()},
        {M::NEUTRALIZACAO_ALUMINIO, t.calagemMetodoNeutralizacaoAluminioTitulo(),
         t.calagemMetodoNeutralizacaoAluminioSubtitulo()},
        {M::ACRE_CA_MG, t.calagemMetodoAcreCaMgTitulo(), t.calagemMetodoAcreCaMgSubtitulo()},
    };
}

} // namespace

CalagemSelectPage::CalagemSelectPage(AnaliseApi analise, QWidget* parent)
    : ScaffoldApp(parent), m_analise(std::move(analise))
{
    setObjectName(u"calagemSelectPage"_s);
    setAppBar(new AppBarApp);
    setBackgroundColor(Style::surface);
    // A language change rebuilds the title and every tile with the new texts.
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CalagemSelectPage::render);
    render();
}

void CalagemSelectPage::render()
{
    // With no catalogue loaded yet, nothing is built and the body stays as it was; the next
    // changed signal renders again.
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->calagemMetodoTitulo());
    // Each call builds a fresh scroll area and content and hands them to setBody.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"calagemSelectLista"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The selectors match by object name, so only the scroll area and its content become
    // transparent, not the tiles inside them.
    scroll->setStyleSheet(u"QScrollArea#calagemSelectLista, QWidget#calagemSelectConteudo { background: transparent; }"_s);
    auto* content = new QWidget;
    content->setObjectName(u"calagemSelectConteudo"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);
    for (const Tile& tile : tiles(*texts)) {
        const bool ativo = CalagemNavegacao::temPagina(tile.metodo);
        auto* tap = new TapTarget(content);
        // Joining "metodo_" with the method's name gives each tile its own object name.
        tap->setObjectName(u"metodo_"_s + EnumMetodoCalagemOps::name(tile.metodo));
        tap->setEnabled(ativo);
        if (ativo)
            tap->setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(tap);
        row->setContentsMargins(20, 14, 16, 14);
        auto* textos = new QVBoxLayout;
        textos->setSpacing(2);
        auto* titulo = new QLabel(tile.titulo, tap);
        titulo->setWordWrap(true);
        titulo->setFont(KitMetrics::font(16, QFont::Medium));
        titulo->setStyleSheet(Style::textColorCss(ativo ? Style::textStrong : Style::textDisabled));
        auto* subtitulo = new QLabel(tile.subtitulo, tap);
        subtitulo->setWordWrap(true);
        subtitulo->setFont(KitMetrics::font(13));
        subtitulo->setStyleSheet(Style::textColorCss(ativo ? Style::textMuted : Style::textDisabled));
        textos->addWidget(titulo);
        textos->addWidget(subtitulo);
        row->addLayout(textos, 1);
        auto* seta = new QLabel(tap);
        seta->setPixmap(MaterialIcon::pixmap(MaterialIcon::chevronRight, 24, ativo ? Style::textHint : Style::textDisabled));
        row->addWidget(seta);
        // The method is copied into a local so the lambda holds its own value rather than a
        // reference into the temporary tiles list.
        const EnumMetodoCalagem metodo = tile.metodo;
        connect(tap, &TapTarget::tapped, this, [this, metodo] {
            // The analysis is copied into each new page, and the empty record means a new liming;
            // a null page pushes nothing.
            if (QWidget* page = CalagemNavegacao::paginaMetodo(metodo, m_analise, std::nullopt))
                Async::start(Nav::push(this, page));
        });
        column->addWidget(tap);
        auto* divider = new QFrame(content);
        divider->setFixedHeight(1);
        // A one-pixel divider follows every tile, the last one included.
        divider->setStyleSheet(u"background: %1; border: none;"_s.arg(Style::css(Style::dividerFaint)));
        column->addWidget(divider);
    }
    // The stretch keeps the tiles at the top when the list is shorter than the view.
    column->addStretch(1);
    scroll->setWidget(content);
    setBody(scroll);
}
