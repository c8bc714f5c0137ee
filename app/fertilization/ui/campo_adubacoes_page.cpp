/*
 * Shows one field's fertilizations as a list of cards, filled by a HistoricoAdubacaoController
 * owned by the page. The controller loads as soon as it is initialised and emits changed. Each
 * changed signal resets the app bar title and, once loading has ended, the list. A change of
 * language makes the controller rebuild its items. That emits changed again and redraws the cards
 * in the new language.
 */
#include "fertilization/ui/campo_adubacoes_page.h"

#include "catalogs/cultura_asset_helper.h"
#include "common/date_time_format.h"
#include "fertilization/ui/historico_adubacao_controller.h"
#include "kit/app_bar_app.h"
#include "kit/asset_picture.h"
#include "kit/record_list_view.h"
#include "kit/style.h"
#include "l10n/localizations.h"


using namespace Qt::StringLiterals;

namespace {

constexpr int kImagem = 48;

// Wraps one caption and value as a single-field card line, with a small faint caption and a
// medium-weight value.
RecordCard::Line rotuloValor(const QString& rotulo, const QString& valor)
{
    RecordCard::Field campo;
    campo.caption = rotulo;
    campo.value = valor;
    campo.captionStyle = {Style::Text::caption.px, QFont::Normal, Style::textFaint};
    campo.valueStyle = {Style::Text::body.px, QFont::Medium, Style::textDark};
    return RecordCard::fields({campo});
}

// One fertilization: the crop's picture and name when known, the date and the kind.
RecordCard cartao(const ItemAdubcao& item, const AppLocalizations& texts)
{
    RecordCard c;
    c.padding = {16, 12, 16, 12};
    c.lineSpacing = 8;
    c.hover.reset();
    c.onTap = item.onTap;
    // The picture and name lines are added only when the crop name is present. A missing base code
    // gives the path helper an empty string.
    if (item.nomeCultura) {
        const QPixmap imagem =
            AssetPictureView::render(CulturaAssetHelper::path(item.baseCodeCultura.value_or(QString()), *item.nomeCultura),
                                     MaterialIcon::spa, AssetPictureView::Fit::contain, QSize(kImagem, kImagem));
        c.lines << RecordCard::spans({RecordCard::picture(imagem, QSize(kImagem, kImagem))});
        c.lines << RecordCard::spans(
            {RecordCard::text(*item.nomeCultura, {Style::Text::body.px + 1, QFont::Bold, Style::textStrong}, 1)});
    }
    c.lines << rotuloValor(texts.campoAdubacoesCardData(), DateTimeFormat::toFormatddMMyyyy(item.data));
    c.lines << rotuloValor(texts.campoAdubacoesCardTipo(), item.tipo);
    return c;
}

} // namespace

CampoAdubacoesPage::CampoAdubacoesPage(CampoApi campo, QWidget* parent)
    : ScaffoldApp(parent), m_campo(std::move(campo)), m_controller(new HistoricoAdubacaoController(this)),
      m_list(new RecordListView)
{
    setObjectName(u"campoAdubacoesPage"_s);
    setAppBar(new AppBarApp);
    m_list->setObjectName(u"campoAdubacoesLista"_s);
    // A crop's picture and name show only when the crop is known.
    m_list->setUniformHeights(false);
    setBody(m_list);
    connect(m_controller, &HistoricoAdubacaoController::changed, this, &CampoAdubacoesPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, [this] { m_controller->montar(); });
    // A field never saved has no fertilizations: no row has id -1.
    m_controller->initController(this, m_campo.id.value_or(-1));
}

void CampoAdubacoesPage::render()
{
    // Without a loaded catalogue nothing is drawn. The next changed signal tries again.
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->campoAdubacoesTitulo(m_campo.nome));
    // While loading, only the title is updated and the list keeps its previous records.
    if (m_controller->carregando)
        return;
    m_list->setEmptyMessage(texts->campoAdubacoesListaVazia());
    // The items are copied into the card builder, so cards built later still read this snapshot
    // even after the controller rebuilds its list.
    const QList<ItemAdubcao> itens = m_controller->itens;
    m_list->setRecords(int(itens.size()), [itens](int i) { return cartao(itens.at(i), t()); }, m_controller->naoLidas());
}
