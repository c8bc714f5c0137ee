#include "fertilization/ui/campo_adubacoes_page.h"

#include "catalogs/cultura_asset_helper.h"
#include "common/date_time_format.h"
#include "fertilization/ui/historico_adubacao_controller.h"
#include "kit/app_bar_app.h"
#include "kit/asset_image.h"
#include "kit/plain_label.h"
#include "kit/record_list_view.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget* rotuloValor(const QString& rotulo, const QString& valor)
{
    auto* w = new QWidget;
    auto* coluna = new QVBoxLayout(w);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    coluna->addWidget(PlainLabel::make(rotulo, Style::Text::caption.px, QFont::Normal, Style::textFaint));
    coluna->addWidget(PlainLabel::make(valor, Style::Text::body.px, QFont::Medium, Style::textDark));
    return w;
}

// One fertilization: the crop's picture and name when known, the date and the kind.
QWidget* cartao(const ItemAdubcao& item, const AppLocalizations& texts)
{
    auto* corpo = new TapTarget;
    corpo->setCursor(Qt::PointingHandCursor);
    auto* coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(16, 12, 16, 12);
    coluna->setSpacing(8);
    if (item.nomeCultura) {
        auto* imagem = new AssetImage(CulturaAssetHelper::path(item.baseCodeCultura.value_or(QString()), *item.nomeCultura),
                                      MaterialIcon::spa, AssetImage::Fit::contain);
        imagem->setFixedSize(48, 48);
        coluna->addWidget(imagem);
        coluna->addWidget(PlainLabel::make(*item.nomeCultura, Style::Text::body.px + 1, QFont::Bold, Style::textStrong));
    }
    coluna->addWidget(rotuloValor(texts.campoAdubacoesCardData(), DateTimeFormat::toFormatddMMyyyy(item.data)));
    coluna->addWidget(rotuloValor(texts.campoAdubacoesCardTipo(), item.tipo));
    for (QWidget* w : corpo->findChildren<QWidget*>())
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    QObject::connect(corpo, &TapTarget::tapped, corpo, [tap = item.onTap] {
        if (tap)
            tap();
    });
    return corpo;
}

} // namespace

CampoAdubacoesPage::CampoAdubacoesPage(CampoApi campo, QWidget* parent)
    : ScaffoldApp(parent), m_campo(std::move(campo)), m_controller(new HistoricoAdubacaoController(this)),
      m_list(new RecordListView)
{
    setObjectName(u"campoAdubacoesPage"_s);
    setAppBar(new AppBarApp);
    m_list->setObjectName(u"campoAdubacoesLista"_s);
    setBody(m_list);
    connect(m_controller, &HistoricoAdubacaoController::changed, this, &CampoAdubacoesPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, [this] { m_controller->montar(); });
    // A field never saved has no fertilizations: no row has id -1.
    m_controller->initController(this, m_campo.id.value_or(-1));
}

void CampoAdubacoesPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->campoAdubacoesTitulo(m_campo.nome));
    if (m_controller->carregando)
        return;
    QList<QWidget*> cards;
    for (const ItemAdubcao& item : m_controller->itens)
        cards.append(cartao(item, *texts));
    m_list->setCards(cards, texts->campoAdubacoesListaVazia());
}
