/*
 * Lets the user pick a calibration mode from three cards (manual, automatic and quick) and pops
 * the page with the chosen EnumTipoCalibracao. The body is a stacked widget whose first page is a
 * spinner. A single-shot timer started by the constructor calls revealCards after kRevealMs, which
 * switches to the cards. render rebuilds the whole body on each language change, and m_revealed
 * carries the reveal across rebuilds, so a new language never brings the spinner back.
 */
#include "calibration/ui/selecao_modo_calibracao_page.h"

#include "calibration/enum_tipo_calibracao.h"
#include "kit/material_icon.h"
#include "calibration/ui/sprayer_widgets.h"
#include "calibration/ui/step_results.h"
#include "common/ui/nav.h"
#include "kit/asset_picture.h"
#include "kit/kit_metrics.h"
#include "kit/progress_spinner.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Everything one card needs: the type it returns, the header icon, the texts, the picture asset
// and the second icon handed with it to AssetPicture::pixmap, plus the card colour.
struct ModeCard {
    EnumTipoCalibracao tipo;
    MaterialIcon::Code icon;
    QString title;
    QString description;
    QString picture;
    MaterialIcon::Code standIn;
    QColor background;
};

QWidget* makeCard(QWidget* page, const ModeCard& m, int pictureWidth)
{
    auto* card = new TapTarget;
    // The object name follows the type and also serves as the stylesheet selector below; any type
    // other than manual or automatic gets modoRapido.
    card->setObjectName(m.tipo == EnumTipoCalibracao::manual       ? u"modoManual"_s
                        : m.tipo == EnumTipoCalibracao::automatico ? u"modoAutomatico"_s
                                                                   : u"modoRapido"_s);
    card->setCursor(Qt::PointingHandCursor);
    card->setStyleSheet(u"TapTarget#%1 { background: %2; border-radius: 16px; border: 1px solid %3; }"_s.arg(
        card->objectName(), Style::css(m.background), Style::css(Style::divider)));
    const QColor ink = Style::textStrong;
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 20, 16, 16);
    column->setSpacing(10);
    column->addWidget(SprayerWidgets::icon(m.icon, 40, Style::accentDark), 0, Qt::AlignHCenter);
    QLabel* title = SprayerWidgets::label(m.title, 24, QFont::Bold, ink);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(false);
    column->addWidget(title);
    QLabel* description = SprayerWidgets::label(m.description, 14, QFont::Normal, Style::textBody);
    description->setAlignment(Qt::AlignCenter);
    column->addWidget(description);
    auto* picture = new QLabel;
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(AssetPicture::pixmap(m.picture, pictureWidth, m.standIn, ink));
    // Ignoring the pixmap's width hint lets the three cards share the row evenly, whatever the
    // picture size.
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    column->addWidget(picture, 1);
    auto* select = new QHBoxLayout;
    select->addStretch();
    select->addWidget(SprayerWidgets::label(t().calibracaoSelecaoModoSelecionar(), 15, QFont::DemiBold, ink));
    select->addWidget(SprayerWidgets::icon(MaterialIcon::arrowForward, 20, ink));
    select->addStretch();
    column->addLayout(select);
    // Every label lets mouse events through, so a tap anywhere on the card reaches the TapTarget.
    for (QLabel* l : card->findChildren<QLabel*>())
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    const EnumTipoCalibracao tipo = m.tipo;
    // tipo is copied out because m is a temporary built by the caller, and the lambda must not
    // refer to it after makeCard returns.
    QObject::connect(card, &TapTarget::tapped, page, [page, tipo] { Nav::pop(page, tipo); });
    return card;
}

} // namespace

// render runs before the timer starts, so the spinner is on screen during the wait; the timer is a
// child of the page and is destroyed with it.
SelecaoModoCalibracaoPage::SelecaoModoCalibracaoPage(QWidget* parent)
    : ScaffoldApp(parent), m_wait(new QTimer(this)), m_content(new QWidget)
{
    setObjectName(u"selecaoModoCalibracaoPage"_s);
    setAppBar(new AppBarApp);
    appBar()->titleLabel()->setAlignment(Qt::AlignCenter);
    setBody(m_content);
    m_wait->setSingleShot(true);
    m_wait->setInterval(kRevealMs);
    connect(m_wait, &QTimer::timeout, this, &SelecaoModoCalibracaoPage::revealCards);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &SelecaoModoCalibracaoPage::render);
    render();
    m_wait->start();
}

bool SelecaoModoCalibracaoPage::cardsShown() const
{
    return m_revealed;
}

void SelecaoModoCalibracaoPage::revealCards()
{
    // Stopping the timer lets a direct call reveal the cards early without a later timeout
    // repeating the switch.
    m_wait->stop();
    m_revealed = true;
    if (m_area)
        m_area->setCurrentIndex(1);
}

void SelecaoModoCalibracaoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->calibracaoSelecaoModoTitulo());

    // The old layout is deleted first because a widget takes a new layout only once it has none.
    // Its direct children, the old stacked widget among them, are deleted next, so rebuilds never
    // pile up.
    delete m_content->layout();
    qDeleteAll(m_content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    m_area = new QStackedWidget(m_content);

    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(16);
    column->addWidget(SprayerWidgets::label(texts->calibracaoSelecaoModoDescricao(), 17, QFont::Medium, Style::textStrong));

    auto* spinnerHost = new QWidget;
    auto* spinnerLayout = new QVBoxLayout(spinnerHost);
    spinnerLayout->addWidget(new ProgressSpinner, 0, Qt::AlignCenter);
    m_area->addWidget(spinnerHost);

    // Pictures take 40% of a 30% share of the window width, with a floor of 60 px: a 1280-px
    // window gives 153 px, and a 400-px one would give 48, so it gets 60.
    const int pictureWidth = std::max(60, int(KitMetrics::windowSize(this).width() * 0.3 * 0.4));
    auto* cards = new QWidget;
    auto* row = new QHBoxLayout(cards);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(makeCard(this,
                            {EnumTipoCalibracao::manual, MaterialIcon::tune, texts->calibracaoSelecaoModoManualTitulo(),
                             texts->calibracaoSelecaoModoManualDescricao(), u"manometro"_s, MaterialIcon::avTimer,
                             Style::accentTint},
                            pictureWidth),
                   1);
    row->addWidget(makeCard(this,
                            {EnumTipoCalibracao::automatico, MaterialIcon::sensors,
                             texts->calibracaoSelecaoModoAutomaticoTitulo(),
                             texts->calibracaoSelecaoModoAutomaticoDescricao(), u"fluxometro"_s, MaterialIcon::speed,
                             Style::infoSurface},
                            pictureWidth),
                   1);
    // The quick form: six values on the keypad, no nozzle collections.
    row->addWidget(makeCard(this,
                            {EnumTipoCalibracao::rapido, MaterialIcon::dialpad, texts->calibracaoTipoRapido(),
                             texts->calibracaoSelecaoModoRapidoDescricao(), u"stopwatch"_s, MaterialIcon::timer,
                             Style::surfaceDim},
                            pictureWidth),
                   1);
    m_area->addWidget(cards);
    // Index 1 holds the cards, so a rebuild after the reveal shows them straight away.
    m_area->setCurrentIndex(m_revealed ? 1 : 0);
    column->addWidget(m_area, 1);

    column->addWidget(SprayerWidgets::label(texts->calibracaoSelecaoModoRodape(), 12, QFont::Normal, Style::textMuted));
}
