#include "liming/ui/gessagem_historico_page.h"

#include "common/async.h"
#include "common/date_time_format.h"
#include "kit/app_bar_app.h"
#include "kit/asset_picture.h"
#include "kit/floating_action_button_app.h"
#include "kit/formula_elided_label.h"
#include "kit/kit_metrics.h"
#include "kit/record_list_view.h"
#include "kit/snack_bar_app.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"
#include "liming/ui/gessagem_historico_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kIcone = 45;
constexpr MaterialIcon::Code kTerrain = 0xe564; // stands in for the gypsum picture

// One record of the history: the gypsum picture, the creation time and the
// method's name.
class CardHistoricoGessagem : public TapTarget {
public:
    CardHistoricoGessagem(const GessagemApi& g, std::function<void()> onTap)
    {
        setObjectName(u"cardHistoricoGessagem"_s);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(u"TapTarget#cardHistoricoGessagem { background: transparent; border: none; }"
                      "TapTarget#cardHistoricoGessagem:hover { background: %1; }"_s.arg(Style::css(Style::thumbnailGround)));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 10, 16, 10);
        row->setSpacing(14);
        auto* icone = new QLabel;
        icone->setPixmap(AssetPicture::pixmap(u"icon-gessagem"_s, kIcone, kTerrain, Style::textFaint));
        icone->setFixedSize(kIcone, kIcone);
        icone->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(icone, 0, Qt::AlignVCenter);

        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        auto* data = new QLabel(DateTimeFormat::toFormatddMMyyyyHHmm(g.dataCriacao));
        data->setObjectName(u"cardHistoricoGessagemData"_s);
        data->setTextFormat(Qt::PlainText);
        data->setFont(KitMetrics::font(16, QFont::Bold));
        data->setStyleSheet(Style::textColorCss(Style::accent));
        data->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(data);
        auto* metodo = new FormulaElidedLabel(g.metodo ? g.metodo->nome : QString());
        metodo->setObjectName(u"cardHistoricoGessagemMetodo"_s);
        metodo->setPlain(true);
        metodo->setFont(KitMetrics::font(14, QFont::Bold));
        metodo->setStyleSheet(Style::textColorCss(Style::emphasis));
        metodo->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(metodo);
        row->addLayout(column, 1);
        connect(this, &TapTarget::tapped, this, [onTap = std::move(onTap)] { onTap(); });
    }
};

} // namespace

GessagemHistoricoPage::GessagemHistoricoPage(QWidget* parent)
    : ScaffoldApp(parent), m_controller(new GessagemHistoricoController(this)), m_list(new RecordListView)
{
    setObjectName(u"gessagemHistoricoPage"_s);
    setAppBar(new AppBarApp);
    setBody(m_list);
    auto* add = new FloatingActionButtonApp;
    add->setObjectName(u"gessagemHistoricoAdicionar"_s);
    connect(add, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->novaGessagem(this)); });
    setFloatingActionButton(add);
    connect(m_controller, &GessagemHistoricoController::changed, this, &GessagemHistoricoPage::render);
    connect(m_controller, &GessagemHistoricoController::falha, this,
            [this](const QString& message) { SnackBarApp::show(this, message, Status::error); });
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &GessagemHistoricoPage::render);
    render();
    m_controller->getGessagens();
}

void GessagemHistoricoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->gessagemHistoricoTitulo());
    QList<QWidget*> cards;
    for (const GessagemApi& g : m_controller->gessagens)
        cards.append(new CardHistoricoGessagem(g, [this, g] { Async::start(m_controller->verGessagem(this, g)); }));
    m_list->setCards(cards, texts->gessagemHistoricoListaVazia(),
                     [this] { Async::start(m_controller->novaGessagem(this)); });
}
