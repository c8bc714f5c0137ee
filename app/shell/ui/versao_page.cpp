/*
 * Builds the update page as a scrolling column, centred and capped at 500 pixels wide. The column
 * holds the icon disc, the title, the subtitle and a card with a badge, two version cards, a
 * notice and the download button. Labels are created empty and retranslate fills them: once in the
 * constructor and again on every language change. The version numbers are set only at
 * construction. buildVersionCard makes both version cards, and their caption labels are found
 * again by object name so that retranslate can reach them. The button opens the downloads address
 * through UrlLaunchApp.
 */
#include "shell/ui/versao_page.h"

#include "common/app_assets.h"
#include "common/app_colors.h"
#include "common/app_settings.h"
#include "common/url_launch_app.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/style.h"
#include "shell/ui/texts_of.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {


// Plain-text format makes any markup in a translation show literally. The transparent background
// lets the card or page gradient behind the label show through.
QLabel* plainLabel(QWidget* parent, const QFont& font, const QColor& color, Qt::Alignment align = Qt::AlignLeft)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    label->setAlignment(align);
    label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(KitMetrics::css(color)));
    return label;
}

// The label is fixed to the pixmap's side, so rows with icons keep the same height.
QLabel* iconLabel(QWidget* parent, MaterialIcon::Code icon, int size, const QColor& color)
{
    auto* label = new QLabel(parent);
    label->setPixmap(MaterialIcon::pixmap(icon, size, color));
    label->setFixedSize(size, size);
    label->setStyleSheet(u"background: transparent;"_s);
    return label;
}

QFont monoFont(int pixelSize)
{
    QFont f = KitMetrics::font(pixelSize, QFont::Bold);
    // The families are tried in order. The Monospace style hint lets Qt fall back to any
    // fixed-width font when none of them is installed.
    f.setFamilies({u"Roboto Mono"_s, u"RobotoMono"_s, u"DejaVu Sans Mono"_s});
    f.setStyleHint(QFont::Monospace);
    return f;
}

// The application's icon on a white disc.
class IconDisc : public QWidget {
public:
    explicit IconDisc(QWidget* parent) : QWidget(parent)
    {
        m_icon = QPixmap::fromImage(AppAssets::image(u":/assets/icon/icon.png"_s));
        // The effect's shadow paints outside these 120 × 120 bounds, so the disc itself uses the
        // full square.
        setFixedSize(120, 120);
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(24);
        shadow->setOffset(0, 4);
        shadow->setColor(Style::shade(50));
        setGraphicsEffect(shadow);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setPen(Qt::NoPen);
        p.setBrush(Style::surface);
        // The disc is inset 2 pixels on each side, a 116-pixel diameter, so its antialiased edge
        // is not cut by the widget bounds.
        p.drawEllipse(rect().adjusted(2, 2, -2, -2));
        // An inset of 22 on each side leaves a 76-pixel icon that sits inside the disc.
        const QRect inner = rect().adjusted(22, 22, -22, -22);
        p.drawPixmap(inner, m_icon);
    }

private:
    QPixmap m_icon;
};

} // namespace

VersaoPage::VersaoPage(QString versaoLocal, QString versaoOnline, QWidget* parent)
    : QWidget(parent), m_versaoLocal(std::move(versaoLocal)), m_versaoOnline(std::move(versaoOnline))
{
    setObjectName(u"versaoPage"_s);
    setAttribute(Qt::WA_StyledBackground);
    // The selector names this object, so the top-to-bottom gradient from accent tint to surface is
    // not inherited by the children.
    setStyleSheet(u"QWidget#versaoPage { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, "
                  "stop:1 %2); }"_s.arg(Style::css(Style::accentTint), Style::css(Style::surface)));

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Both the scroll area and its inner viewport are made transparent so that the page's gradient
    // shows through the scrolled content.
    scroll->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // This widget has no parent until scroll->setWidget takes it over.
    auto* viewport = new QWidget;
    auto* centring = new QHBoxLayout(viewport);
    centring->setContentsMargins(24, 32, 24, 32);
    auto* content = new QWidget(viewport);
    // The content grows up to 500 pixels. Past that, the two zero-factor stretches share the
    // remaining width, which keeps the content centred.
    content->setMaximumWidth(500);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    centring->addStretch(0);
    centring->addWidget(content, 1, Qt::AlignVCenter);
    centring->addStretch(0);
    scroll->setWidget(viewport);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(new IconDisc(content), 0, Qt::AlignHCenter);
    m_title = plainLabel(content, KitMetrics::font(26, QFont::Bold), Style::successDark, Qt::AlignCenter);
    m_subtitle = plainLabel(content, KitMetrics::font(15), Style::textSecondary, Qt::AlignCenter);
    column->addWidget(m_title);
    column->addWidget(m_subtitle);
    column->addSpacing(8);

    auto* card = new QFrame(content);
    card->setObjectName(u"versaoCard"_s);
    card->setStyleSheet(u"QFrame#versaoCard { background: %1; border-radius: 16px; }"_s.arg(Style::css(Style::surface)));
    auto* cardShadow = new QGraphicsDropShadowEffect(card);
    cardShadow->setBlurRadius(28);
    cardShadow->setOffset(0, 6);
    cardShadow->setColor(Style::shade(40));
    card->setGraphicsEffect(cardShadow);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(24, 24, 24, 24);
    cardColumn->setSpacing(16);

    auto* badge = new QFrame(card);
    badge->setObjectName(u"versaoBadge"_s);
    badge->setStyleSheet(u"QFrame#versaoBadge { background: %1; border-radius: 16px; }"_s.arg(KitMetrics::css(Style::success)));
    auto* badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins(14, 6, 16, 6);
    badgeRow->setSpacing(8);
    badgeRow->addWidget(iconLabel(badge, MaterialIcon::update, 18, Style::onAccent));
    m_badge = plainLabel(badge, KitMetrics::font(13, QFont::DemiBold), Style::onAccent);
    // Word wrap is turned off so the badge text stays on one line and the pill's width follows it.
    m_badge->setWordWrap(false);
    badgeRow->addWidget(m_badge);
    cardColumn->addWidget(badge, 0, Qt::AlignHCenter);

    // The caption is empty here and retranslate sets it; the version text is set once and is never
    // retranslated.
    QWidget* installed = buildVersionCard(MaterialIcon::laptop, Style::textSecondary, {}, m_versaoLocal);
    // Each card holds exactly one label with this object name, created in buildVersionCard.
    m_installedLabel = installed->findChild<QLabel*>(u"versionCardLabel"_s);
    installed->setObjectName(u"versaoInstaladaCard"_s);
    cardColumn->addWidget(installed);
    QWidget* fresh = buildVersionCard(MaterialIcon::newReleases, Style::success, {}, m_versaoOnline, true);
    m_newLabel = fresh->findChild<QLabel*>(u"versionCardLabel"_s);
    fresh->setObjectName(u"versaoNovaCard"_s);
    cardColumn->addWidget(fresh);

    auto* notice = new QFrame(card);
    notice->setObjectName(u"versaoAviso"_s);
    notice->setStyleSheet(u"QFrame#versaoAviso { background: %1; border: 1px solid %2; border-radius: 10px; }"_s.arg(
        Style::css(Style::infoSurface), Style::css(Style::infoBorder)));
    auto* noticeRow = new QHBoxLayout(notice);
    noticeRow->setContentsMargins(14, 12, 14, 12);
    noticeRow->setSpacing(12);
    noticeRow->addWidget(iconLabel(notice, MaterialIcon::infoOutline, 24, Style::infoStrong), 0, Qt::AlignTop);
    auto* noticeTexts = new QVBoxLayout;
    noticeTexts->setSpacing(4);
    m_noticeTitle = plainLabel(notice, KitMetrics::font(14, QFont::Bold), Style::infoStrong);
    m_noticeText = plainLabel(notice, KitMetrics::font(13), Style::infoText);
    noticeTexts->addWidget(m_noticeTitle);
    noticeTexts->addWidget(m_noticeText);
    noticeRow->addLayout(noticeTexts, 1);
    cardColumn->addWidget(notice);

    m_download = new QPushButton(card);
    m_download->setObjectName(u"versaoBaixar"_s);
    m_download->setCursor(Qt::PointingHandCursor);
    m_download->setIcon(MaterialIcon::icon(MaterialIcon::download, 22, Style::onAccent));
    m_download->setIconSize(QSize(22, 22));
    m_download->setMinimumHeight(52);
    m_download->setFont(KitMetrics::font(16, QFont::DemiBold));
    // The first arg call fills %1 and %2 (the normal and hover backgrounds). The second arg call
    // fills the %3 that remains with the text colour.
    m_download->setStyleSheet(u"QPushButton { background: %1; color: %3; border: none; border-radius: 12px; "
                              "padding: 0 16px; } QPushButton:hover { background: %2; }"_s
                                  .arg(KitMetrics::css(Style::success), KitMetrics::css(Style::successDark)).arg(Style::css(Style::onAccent)));
    connect(m_download, &QPushButton::clicked, this,
            [] { UrlLaunchApp::instance().openUrl(AppSettings::downloadsUrl()); });
    cardColumn->addWidget(m_download);

    column->addWidget(card);
    column->addStretch(1);

    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &VersaoPage::retranslate);
    retranslate();
}

// Returns a parentless frame; the layout that receives it reparents it. A highlighted card gets a
// 2-pixel border in its own colour plus a tinted glow, and any other card gets a 1-pixel divider
// border.
QWidget* VersaoPage::buildVersionCard(char16_t icon, const QColor& color, const QString& label, const QString& value,
                                      bool isHighlighted)
{
    auto* card = new QFrame;
    card->setObjectName(u"versionCard"_s);
    const QString border = isHighlighted ? u"2px solid %1"_s.arg(KitMetrics::css(color)) : u"1px solid %1"_s.arg(Style::css(Style::divider));
    // .arg(border) fills %1 first, and the following .arg fills %2 with the surface colour.
    card->setStyleSheet(u"QFrame#versionCard { background: %2; border: %1; border-radius: 12px; }"_s.arg(border).arg(Style::css(Style::surface)));
    if (isHighlighted) {
        auto* glow = new QGraphicsDropShadowEffect(card);
        glow->setBlurRadius(20);
        glow->setOffset(0, 4);
        QColor shadow = color;
        // An alpha of 70 out of 255 leaves the glow at about a quarter of full strength.
        shadow.setAlpha(70);
        glow->setColor(shadow);
        card->setGraphicsEffect(glow);
    }
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(6);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(iconLabel(card, icon, 20, color));
    QLabel* labelText = plainLabel(card, KitMetrics::font(13, QFont::Medium), Style::textSecondary);
    labelText->setObjectName(u"versionCardLabel"_s);
    // Both callers pass an empty caption, so the text stays empty until retranslate runs.
    labelText->setText(label);
    row->addWidget(labelText, 1);
    column->addLayout(row);
    QLabel* valueText = plainLabel(card, monoFont(26), color);
    valueText->setObjectName(u"versionCardValue"_s);
    valueText->setText(value);
    column->addWidget(valueText);
    return card;
}

void VersaoPage::retranslate()
{
    // This takes the catalogue of the page's root, or the one in force when the page is not yet
    // placed. While neither exists it returns null and every label keeps its text.
    const AppLocalizations* texts = textsOf(this);
    if (!texts)
        return;
    m_title->setText(texts->versaoAtualizacaoDisponivel());
    m_subtitle->setText(texts->versaoNovaDisponivel());
    m_badge->setText(texts->versaoAtualizacaoNecessaria());
    m_installedLabel->setText(texts->versaoInstalada());
    m_newLabel->setText(texts->versaoNovaVersao());
    m_noticeTitle->setText(texts->versaoImportante());
    m_noticeText->setText(texts->versaoParaContinuarAtualize());
    m_download->setText(texts->versaoBaixarNovaVersao());
}
