/*
 * Builds the desktop home screen: the side menu on the left and, on the right, a header with the
 * search field and user menu above a dashboard holding a notice, the titles and the scrolling
 * feature grid. The widgets are built once in the constructor; rebuild then refills every text and
 * recreates all cards, and runs on the controller's changed signal, on each edit of the search
 * text and on a locale change. getMenuItems turns destinations into card data, enabling a card
 * only when its page is registered, and runEntry passes side-menu taps to the drawer controller.
 */
#include "shell/ui/home_desktop.h"

#include "common/app_string.h"
#include "common/async.h"
#include "common/text_scale.h"
#include "common/ui/nav.h"
#include "kit/material_icon.h"
#include "kit/popup_menu_button_app.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "common/app_locale.h"
#include "shell/ui/app_controller.h"
#include "shell/ui/aviso_page.h"
#include "shell/ui/feature_card.h"
#include "shell/ui/feature_grid.h"
#include "shell/ui/home_controller.h"
#include "shell/ui/side_menu_entry.h"
#include "shell/ui/texts_of.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QIcon avatarIcon()
{
    // The pixmap is sized in device pixels and tagged with the ratio, so it still draws at 40 × 40
    // logical pixels but stays sharp on high-density screens.
    const qreal dpr = qApp->devicePixelRatio();
    QPixmap pm(QSize(40, 40) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Style::accent);
    p.drawEllipse(QRectF(0, 0, 40, 40));
    // A 24-pixel icon at (8, 8) sits in the middle of the 40-pixel disc: (40 − 24) / 2 = 8.
    p.drawPixmap(QPointF(8, 8), MaterialIcon::pixmap(MaterialIcon::person, 24, Style::onAccent, dpr));
    return QIcon(pm);
}

} // namespace

HomeDesktop::HomeDesktop(HomeController* controller, QWidget* parent) : QWidget(parent), m_controller(controller)
{
    setObjectName(u"homeDesktop"_s);
    setAttribute(Qt::WA_StyledBackground);
    // The attribute is needed for a plain QWidget to paint the stylesheet's background at all.
    setStyleSheet(u"QWidget#homeDesktop { background: %1; }"_s.arg(Style::css(Style::canvas)));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_sideMenu = new SideMenu(this);
    row->addWidget(m_sideMenu);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(buildHeader());
    // The dashboard takes all height left under the header, and the right column all width left
    // beside the side menu.
    right->addWidget(buildDashboard(), 1);
    row->addLayout(right, 1);

    connect(m_sideMenu, &SideMenu::entryTapped, this, &HomeDesktop::runEntry);
    // These connections need m_search, m_grid and the other members made by buildHeader and
    // buildDashboard, so the build must come first.
    connect(m_controller, &HomeController::changed, this, &HomeDesktop::rebuild);
    connect(m_search, &QLineEdit::textChanged, this, &HomeDesktop::rebuild);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &HomeDesktop::rebuild);
    // Called once here to fill the texts and cards before any signal arrives.
    rebuild();
}

QWidget* HomeDesktop::buildHeader()
{
    auto* header = new QWidget(this);
    header->setObjectName(u"homeHeader"_s);
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(u"QWidget#homeHeader { background: %1; border-bottom: 1px solid %2; }"_s.arg(
        Style::css(Style::surface), Style::css(Style::dividerSoft)));
    m_headerRow = new QHBoxLayout(header);
    m_headerRow->setContentsMargins(24, 12, 20, 12);
    m_headerRow->setSpacing(16);

    m_search = new QLineEdit(header);
    m_search->setObjectName(u"homeSearch"_s);
    // The height follows the text scale: 40 at scale 1.0, 50 at 1.25.
    m_search->setFixedHeight(qRound(40 * TextScale::current()));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(MaterialIcon::icon(MaterialIcon::search, 20, Style::textMuted),
                        QLineEdit::LeadingPosition);
    m_search->setFont(Style::font(Style::Text::body));
    m_search->setStyleSheet(u"QLineEdit#homeSearch { background: %1; border: none; border-radius: 20px; "
                            "padding: 0 12px 0 6px; color: %2; }"
                            "QLineEdit#homeSearch:focus { background: %3; }"_s.arg(
                                Style::css(Style::searchField), Style::css(Style::textStrong),
                                Style::css(Style::searchFieldFocus)));
    m_headerRow->addWidget(m_search, 1);
    return header;
}

QWidget* HomeDesktop::buildDashboard()
{
    auto* dashboard = new QWidget(this);
    auto* column = new QVBoxLayout(dashboard);
    column->setContentsMargins(28, 16, 28, 0);
    column->setSpacing(4);

    m_notice = new TapTarget(dashboard);
    m_notice->setObjectName(u"homeAviso"_s);
    m_notice->setStyleSheet(u"TapTarget#homeAviso { background: transparent; border: none; }"
                            "QLabel { background: transparent; }"_s);
    auto* noticeRow = new QHBoxLayout(m_notice);
    noticeRow->setContentsMargins(0, 2, 0, 2);
    noticeRow->setSpacing(8);
    auto* noticeIcon = new QLabel(m_notice);
    noticeIcon->setPixmap(MaterialIcon::pixmap(MaterialIcon::infoOutline, 18, Style::alert));
    noticeRow->addWidget(noticeIcon);
    m_noticeText = new QLabel(m_notice);
    m_noticeText->setTextFormat(Qt::PlainText);
    Style::apply(m_noticeText, Style::Text::notice);
    noticeRow->addWidget(m_noticeText);
    noticeRow->addStretch(1);
    // A tap anywhere on the notice row pushes the notice page over the home screen.
    connect(m_notice, &TapTarget::tapped, this, [this] { Async::start(Nav::push(this, new AvisoPage)); });
    column->addWidget(m_notice);
    column->addSpacing(8);

    m_dashboardTitle = new QLabel(dashboard);
    m_dashboardTitle->setObjectName(u"homeDashboardTitulo"_s);
    m_dashboardTitle->setTextFormat(Qt::PlainText);
    Style::apply(m_dashboardTitle, Style::Text::display);
    column->addWidget(m_dashboardTitle);
    m_dashboardSubtitle = new QLabel(dashboard);
    m_dashboardSubtitle->setTextFormat(Qt::PlainText);
    Style::apply(m_dashboardSubtitle, Style::Text::subtitle);
    column->addWidget(m_dashboardSubtitle);
    column->addSpacing(16);

    auto* scroll = new QScrollArea(dashboard);
    scroll->setObjectName(u"homeGridScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // With a resizable widget the holder follows the viewport's width, and the grid's
    // heightForWidth then fixes its height; the horizontal bar stays off since the grid always
    // fits the width.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"_s);
    auto* holder = new QWidget;
    auto* holderColumn = new QVBoxLayout(holder);
    holderColumn->setContentsMargins(0, 0, 0, 24);
    m_grid = new FeatureGrid(holder);
    holderColumn->addWidget(m_grid);
    // The stretch keeps the grid at the top when its rows are shorter than the viewport.
    holderColumn->addStretch(1);
    scroll->setWidget(holder);
    column->addWidget(scroll, 1);
    return dashboard;
}

// The query and each title both pass through this, so a match ignores case and whatever
// AppString::toRemoveAccents removes.
QString HomeDesktop::normalize(const QString& text) { return AppString::toRemoveAccents(text.toLower()); }

QList<MenuItem> HomeDesktop::getMenuItems(const AppLocalizations& texts, bool isBrazilian)
{
    // Card actions can run after the home screen is gone; the QPointer makes them do nothing then.
    QPointer<HomeDesktop> self(this);
    HomeController* c = m_controller;
    // A card's action: open the destination over the home screen.
    const auto open = [self](Destination d) {
        // open returns a new coroutine factory for each destination, capturing only the pointer
        // and the destination by value.
        return [self, d]() -> QCoro::Task<> {
            if (self)
                HomeController::openPage(self, d);
            co_return;
        };
    };
    const auto item = [&](QString title, QString description, MaterialIcon::Code icon, const QColor& color,
                          Destination d) {
        // The last field enables the card only when its destination has a registered page, so a
        // missing feature shows a disabled card.
        return MenuItem{std::move(title), std::move(description), icon, color, open(d), Destinations::hasPage(d)};
    };
    QList<MenuItem> items{
        item(texts.homeCardAnalises(), texts.homeDesktopCardAnalisesDescricao(), MaterialIcon::analytics, Style::Mark::blue,
             Destination::analises),
        item(texts.homeDesktopSidebarCampos(), texts.homeDesktopCardCamposDescricao(), MaterialIcon::map, Style::Mark::green,
             Destination::campos),
        item(texts.homeCardCalculoCalagem(), texts.homeDesktopCardCalculoCalagemDescricao(), MaterialIcon::calculate,
             Style::Mark::orange, Destination::historicoCalagem),
        item(texts.homeCardCalculoAdubacao(), texts.homeDesktopCardCalculoAdubacaoDescricao(), MaterialIcon::grass,
             Style::Mark::purple, Destination::historicoAdubacao),
        item(texts.homeCardGessagem(), texts.homeDesktopCardGessagemDescricao(), MaterialIcon::terrain, Style::Mark::brown,
             Destination::gessagemHistorico),
        item(texts.homeDesktopCardCalibrarPulverizadorTitulo(), texts.homeDesktopCardCalibrarPulverizadorDescricao(),
             MaterialIcon::sanitizer, Style::Mark::teal, Destination::calibracaoHistorico),
        MenuItem{texts.homeDesktopCardCalibrarDistribuidorTitulo(),
                 texts.homeDesktopCardCalibrarDistribuidorDescricao(), MaterialIcon::localShipping, Style::Mark::indigo,
                 [self, c]() -> QCoro::Task<> {
                     // The distributor card needs both the home screen and the controller, since
                     // the chooser flow lives in the controller.
                     if (self && c)
                         co_await c->navRegulagemCalcario(self);
                 },
                 HomeController::regulagemCalcarioAvailable()},
        item(texts.homeDesktopCardCalibrarSementeAduboTitulo(), texts.homeDesktopCardCalibrarSementeAduboDescricao(),
             MaterialIcon::agriculture, Style::Mark::deepOrange, Destination::plantadeiras),
    };
    // Three more cards are added after the eight common ones for the Brazilian locale, making
    // eleven.
    if (isBrazilian) {
        items << item(texts.homeCardVazioSanitario(), texts.homeDesktopCardVazioSanitarioDescricao(), MaterialIcon::calendarMonth,
                      Style::Mark::red, Destination::vazioSanitario)
              << item(texts.homeCardFitossanitario(), texts.homeDesktopCardFitossanitarioDescricao(),
                      MaterialIcon::healthAndSafety, Style::Mark::pink, Destination::fitossanitario)
              << item(texts.homeDesktopCardPlantioHortalicasTitulo(), texts.homeDesktopCardPlantioHortalicasDescricao(),
                      MaterialIcon::spa, Style::Mark::lightGreen, Destination::hortalicas);
    }
    return items;
}

void HomeDesktop::rebuild()
{
    const AppLocalizations* texts = textsOf(this);
    // Without localized texts nothing is rebuilt; the next changed, search or locale signal tries
    // again.
    if (!texts)
        return;
    m_sideMenu->retranslate(*texts);
    m_sideMenu->setVersion(m_controller->versaoLocal());
    // The report entry is disabled while the report settings page is not registered.
    m_sideMenu->entry(SideMenu::Entry::configurarRelatorio)
        ->setEnabled(Destinations::hasPage(Destination::configRelatorio));
    m_search->setPlaceholderText(texts->homeDesktopHeaderPesquisar());
    rebuildUserMenu(*texts);
    m_noticeText->setText(texts->homeDesktopAvisoInstabilidade());
    m_notice->setToolTip(texts->homeDesktopSaibaMais());
    m_dashboardTitle->setText(texts->homeDesktopDashboard());
    m_dashboardSubtitle->setText(texts->homeDesktopDashboardSubtitulo());

    const QString query = normalize(m_search->text());
    QList<FeatureCard*> cards;
    // Only the title is searched; an empty query is contained in every title, so all cards show.
    for (MenuItem& item : getMenuItems(*texts, AppLocale::currentIsBrazilian())) {
        if (!normalize(item.title).contains(query))
            continue;
        // Each item is moved into its card, so it is not used after this line.
        cards << new FeatureCard(std::move(item), texts->geralAcessar());
    }
    // setCards deletes the previous cards, so every rebuild creates the full set anew.
    m_grid->setCards(cards);
}

void HomeDesktop::rebuildUserMenu(const AppLocalizations& texts)
{
    // When the first action already carries the current logout text the menu is kept; otherwise it
    // is deleted and rebuilt in the new language.
    if (m_userMenu && m_userMenu->popupMenu()->actions().value(0) &&
        m_userMenu->popupMenu()->actions().value(0)->text() == texts.homeDesktopHeaderSair())
        return;
    delete m_userMenu;
    QPointer<HomeDesktop> self(this);
    QList<PopupItem> items;
    items << PopupItem{texts.homeDesktopHeaderSair(),
                       [self] {
                           // Logout can be chosen after the home screen is gone; the QPointer
                           // turns that into a no-op.
                           if (self)
                               appController().logout(self);
                       },
                       MaterialIcon::logout};
    m_userMenu = new PopupMenuButtonApp(items, this, avatarIcon());
    m_userMenu->setObjectName(u"homeUserMenu"_s);
    m_userMenu->setIconSize(QSize(40, 40));
    m_userMenu->setFixedSize(44, 44);
    // The deleted menu has left the layout, so the new one is added after the search field at the
    // header's end.
    m_headerRow->addWidget(m_userMenu);
}

void HomeDesktop::runEntry(SideMenu::Entry which)
{
    using E = SideMenu::Entry;
    QWidget* home = this;
    DrawerCalagemController& d = m_drawer;
    // Coroutine handlers go through Async::start without waiting; the others run at once, and
    // every case returns.
    switch (which) {
    case E::sobre: return d.navSobrePage(home);
    case E::reportarBugs: return Async::start(d.reportarBugs(home));
    case E::tenhoUmaDuvida: return Async::start(d.tenhoUmaDuvida(home));
    case E::configurarRelatorio: return d.configurarRelatorio(home);
    case E::backup: return d.onTapBackup(home);
    case E::culturas: return Async::start(d.editCulturas(home));
    case E::proprietarios: return Async::start(d.editProprietarios(home));
    case E::propriedades: return Async::start(d.editPropriedades(home));
    case E::solicitantes: return Async::start(d.editSolicitantes(home));
    case E::campos: return Async::start(d.editCampos(home));
    case E::calcarios: return Async::start(d.editCalcarios(home));
    case E::adubosSimplesMineral: return Async::start(d.editAdubosSimplesQuimico(home));
    case E::adubosSimplesOrganico: return Async::start(d.editAdubosSimplesOrganico(home));
    case E::formulacoes: return Async::start(d.editFormulacoes(home));
    case E::reposicaoNutrientes: return Async::start(d.editExpotacaoNutrientes(home));
    case E::tabelasInterpretacao: return Async::start(d.editTabelasInterpretacao(home));
    }
}

void HomeDesktop::mousePressEvent(QMouseEvent* event)
{
    // A click beside the search field takes the focus from it; the text stays.
    m_search->clearFocus();
    QWidget::mousePressEvent(event);
}
