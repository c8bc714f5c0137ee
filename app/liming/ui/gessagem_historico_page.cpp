/*
 * Shows the gypsum history as a list of record cards, with a button to start a new calculation.
 * The constructor wires the controller's changed signal and language changes to render, and shows
 * load failures as an error snack bar. It then draws once and loads the records, whose changed
 * signal draws again. Tapping a card opens that record's result; the add button and the empty-list
 * action both open a new form.
 */
#include "liming/ui/gessagem_historico_page.h"

#include "common/async.h"
#include "common/date_time_format.h"
#include "kit/app_bar_app.h"
#include "kit/asset_picture.h"
#include "kit/floating_action_button_app.h"
#include "kit/record_list_view.h"
#include "kit/snack_bar_app.h"
#include "kit/style.h"
#include "l10n/localizations.h"
#include "liming/ui/gessagem_historico_controller.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Icon size in pixels, used for both the pixmap and the picture's box.
constexpr int kIcone = 45;

// One record of the history: the gypsum picture, the creation time and the
// method's name.
RecordCard cardGessagem(const GessagemApi& g, std::function<void()> onTap)
{
    const QPixmap icone = AssetPicture::pixmap(u"icon-gessagem"_s, kIcone, MaterialIcon::terrain, Style::textFaint);
    RecordCard c;
    c.padding = {16, 10, 16, 10};
    c.gap = 14;
    c.lineSpacing = 2;
    c.hover = Style::thumbnailGround;
    c.onTap = std::move(onTap);
    c.leading << RecordCard::picture(icone, QSize(kIcone, kIcone));
    c.lines << RecordCard::spans({RecordCard::text(DateTimeFormat::toFormatddMMyyyyHHmm(g.dataCriacao),
                                                   {16, QFont::Bold, Style::accent}, 1)});
    c.lines << RecordCard::spans(
        {RecordCard::text(g.metodo ? g.metodo->nome : QString(), {14, QFont::Bold, Style::emphasis}, 1)});
    return c;
}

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
    // Draws the title and empty message first; getGessagens then emits changed, which draws the
    // records.
    render();
    m_controller->getGessagens();
}

void GessagemHistoricoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // With no catalogue loaded, nothing is drawn.
    if (!texts)
        return;
    appBar()->setTitle(texts->gessagemHistoricoTitulo());
    m_list->setEmptyMessage(texts->gessagemHistoricoListaVazia(), [this] { Async::start(m_controller->novaGessagem(this)); });
    // The builder captures a copy of the list, and each card captures its own record by value, so
    // a card's tap does not depend on the controller's list at tap time.
    const QList<GessagemApi> gessagens = m_controller->gessagens;
    m_list->setRecords(int(gessagens.size()), [this, gessagens](int i) {
        const GessagemApi g = gessagens.at(i);
        return cardGessagem(g, [this, g] { Async::start(m_controller->verGessagem(this, g)); });
    }, m_controller->gessagens.leftOut());
}
