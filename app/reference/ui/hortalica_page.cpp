/*
 * Builds one vegetable's sheet as a scrolled column of headings, small cards and label rows, all
 * drawn from the stored record. render reads the current localization catalogue, sets the bar
 * title, then lays out the planting window per region as a two-column grid, the two spacings side
 * by side, and the general rows with dividers between them. A section whose optional data is
 * missing keeps its heading but shows nothing under it. Each call makes a fresh content widget and
 * scroll area and passes the scroll area to setBody, and the constructor ties render to the
 * catalogue's changed signal so a language switch redraws the sheet.
 */
#include "reference/ui/hortalica_page.h"

#include "kit/app_bar_app.h"
#include "kit/asset_picture.h"
#include "kit/kit_metrics.h"
#include "kit/plain_label.h"
#include "kit/form_card.h"
#include "kit/style.h"
#include "l10n/localizations.h"
#include "reference/hortalica_textos.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using PlainLabel::divider;

// A small card: the caption in grey, an optional picture, the value in bold.
FormCard* cardInfo(const QString& nome, const QString& valor, const std::optional<QString>& imagem)
{
    // The value label gets its own object name so it can be found apart from the caption; without
    // a picture the card holds only the two labels.
    auto* card = new FormCard(nullptr, 10);
    card->setObjectName(u"cardInfo"_s);
    card->addField(PlainLabel::make(nome, 13, QFont::Normal, Style::textFaint, Qt::AlignCenter));
    if (imagem) {
        auto* picture = new AssetPictureView(*imagem, MaterialIcon::map, AssetPictureView::Fit::contain);
        picture->setFixedSize(35, 35);
        card->addField(picture, Qt::AlignHCenter);
    }
    auto* value = PlainLabel::make(valor, 15, QFont::Bold, Style::textDark, Qt::AlignCenter);
    value->setObjectName(u"cardInfoValor"_s);
    card->addField(value);
    return card;
}

// A one-line row: the caption at the left and the value with stretch factor 1, right-aligned, so
// the value takes the remaining width and ends at the right edge.
QWidget* rowInfo(const QString& nome, const QString& valor)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(PlainLabel::make(nome, 14, QFont::Normal, Style::textFaint));
    auto* value = PlainLabel::make(valor, 14, QFont::Bold, Style::textDark, Qt::AlignRight | Qt::AlignVCenter);
    value->setObjectName(u"rowInfoValor"_s);
    layout->addWidget(value, 1);
    return row;
}

} // namespace

HortalicaPage::HortalicaPage(EpocaPlantioHortalica hortalica, QWidget* parent)
    : ScaffoldApp(parent), m_hortalica(std::move(hortalica))
{
    setObjectName(u"hortalicaPage"_s);
    setAppBar(new AppBarApp);
    setBackgroundColor(Style::surface);
    // Connected before the first render, so every later catalogue change rebuilds the whole sheet
    // from m_hortalica.
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &HortalicaPage::render);
    render();
}

void HortalicaPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // With no catalogue loaded, render leaves the page as it is; nothing is drawn until a later
    // call finds one, such as one made through the changed connection.
    if (!texts)
        return;
    appBar()->setTitle(texts->hortalicaTituloPagina());
    appBar()->titleLabel()->setAlignment(Qt::AlignCenter);
    const EpocaPlantioHortalica& h = m_hortalica;

    auto* content = new QWidget;
    content->setObjectName(u"hortalicaContent"_s);
    content->setStyleSheet(u"QWidget#hortalicaContent { background: transparent; }"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);

    // A record without a crop name shows the generic crop caption instead.
    auto* nome = PlainLabel::make(h.cultura.value_or(texts->hortalicaCultura()), 24, QFont::Bold, Style::textDark);
    nome->setObjectName(u"hortalicaNome"_s);
    column->addWidget(nome);
    auto* header = new AssetPictureView(HortalicaTextos::imagemCultura(h.cultura), MaterialIcon::spa,
                                           AssetPictureView::Fit::contain);
    header->setFixedHeight(100);
    column->addWidget(header);

    const auto titulo = [&](const QString& text) { column->addWidget(PlainLabel::make(text, 18, QFont::Bold, Style::accent)); };

    titulo(texts->hortalicaEpocaPlantio());
    if (h.epocaPlantio) {
        const EpocaPlantio& e = *h.epocaPlantio;
        // Each caption is paired with a pointer to that region's optional window; the order here
        // must match the picture names in the loop below, since both are read by the same index.
        const std::pair<QString, const std::optional<RegiaoPlantio>*> regioes[] = {
            {texts->hortalicaRegiaoSul(), &e.sul},
            {texts->hortalicaRegiaoSudeste(), &e.sudeste},
            {texts->hortalicaRegiaoNordeste(), &e.nordeste},
            {texts->hortalicaRegiaoCentroOeste(), &e.centroOeste},
            {texts->hortalicaRegiaoNorte(), &e.norte},
        };
        auto* grid = new QGridLayout;
        grid->setSpacing(8);
        // Cards go to row i / 2, column i % 2: for the five regions that is (0,0), (0,1), (1,0),
        // (1,1), (2,0), leaving the fifth card alone on the left of a third row.
        for (int i = 0; i < 5; ++i) {
            // The picture's name is the Portuguese caption, whatever the language.
            static const QString files[] = {u"Sul"_s, u"Sudeste"_s, u"Nordeste"_s, u"Centro-Oeste"_s, u"Norte"_s};
            // janela receives the optional itself, so a region with no window is still given a
            // card and the helper chooses its text.
            grid->addWidget(cardInfo(regioes[i].first, HortalicaTextos::janela(*regioes[i].second, *texts),
                                     HortalicaTextos::imagemRegiao(files[i])),
                            i / 2, i % 2);
        }
        // Equal stretch makes both grid columns take half the width each.
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        column->addLayout(grid);
    }

    titulo(texts->hortalicaEspacamento());
    if (h.espacamento) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        // Both spacing cards get stretch 1, so they split the row evenly.
        row->addWidget(cardInfo(texts->hortalicaEntreLinhas(), HortalicaTextos::metros(h.espacamento->entreLinhas, *texts),
                                std::nullopt),
                       1);
        row->addWidget(cardInfo(texts->hortalicaEntrePlantas(),
                                HortalicaTextos::metros(h.espacamento->entrePlantas, *texts), std::nullopt),
                       1);
        column->addLayout(row);
    }

    titulo(texts->hortalicaInformacoesGerais());
    // The planting type lives inside the spacing record, so it shows only when spacing data exists
    // too.
    if (h.espacamento && h.espacamento->tipoPlantio)
        column->addWidget(rowInfo(texts->hortalicaTipoPlantio(), *h.espacamento->tipoPlantio));
    if (h.colheita) {
        column->addWidget(divider());
        column->addWidget(rowInfo(texts->hortalicaColheita(), HortalicaTextos::colheita(*h.colheita, *texts)));
    }
    if (h.producaoM2) {
        column->addWidget(divider());
        column->addWidget(rowInfo(texts->hortalicaProducao(), HortalicaTextos::producao(*h.producaoM2, *texts)));
    }
    // Leaves 100 px of blank space after the last row; the stretch then keeps the content at the
    // top when it is shorter than the viewport.
    column->addSpacing(100);
    column->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"hortalicaScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // With widgetResizable the content is resized to the viewport's width, so the column follows
    // the page width.
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(u"QScrollArea#hortalicaScroll { background: transparent; }"_s);
    scroll->setWidget(content);
    setBody(scroll);
}
