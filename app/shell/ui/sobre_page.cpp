/*
 * Builds the about page: two headline lines, a tappable donation block (cup and captioned pill), a
 * tappable contact row, and the developer's name and profession. A donation tap copies the Pix key
 * from settings to the clipboard and shows a snack bar; a contact tap opens WhatsApp with a
 * message holding the installed version and build. Every text is set by retranslate, which runs
 * once at construction and again on each language change.
 */
#include "shell/ui/sobre_page.h"

#include "kit/style.h"
#include "common/app_settings.h"
#include "common/url_launch_app.h"
#include "kit/app_bar_app.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/asset_picture.h"
#include "kit/snack_bar_app.h"
#include "kit/tap_target.h"
#include "shell/app_info.h"
#include "shell/ui/texts_of.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {


// Mouse events pass through the label to the tap target behind it, so tapping the text still
// counts as a tap.
QLabel* centred(QWidget* parent, const QFont& font, const QColor& color)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setStyleSheet(u"color: %1; background: transparent; border: none;"_s.arg(KitMetrics::css(color)));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Like centred, the picture ignores the mouse, so a tap lands on its tap target.
QLabel* picture(QWidget* parent, const QPixmap& pixmap)
{
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(u"background: transparent; border: none;"_s);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

SobrePage::SobrePage(QWidget* parent) : ScaffoldApp(parent)
{
    setObjectName(u"sobrePage"_s);
    setAppBar(new AppBarApp);
    setBackgroundColor(Style::surface);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(8);
    const QColor green = Style::accent;
    m_gostando = centred(body, KitMetrics::font(22, QFont::Bold), green);
    m_querMais = centred(body, KitMetrics::font(16), green);
    column->addWidget(m_gostando);
    column->addWidget(m_querMais);

    // The donation: the coffee cup (the Material cup: the build ships no
    // picture of one), and the pill with the caption and the payment mark.
    m_donation = new TapTarget(body);
    m_donation->setObjectName(u"sobreDoacao"_s);
    // With keyboard focus the donation block gets a dashed rounded border; otherwise it has no
    // frame.
    m_donation->setStyleSheet(u"TapTarget#sobreDoacao { background: transparent; border: none; }"
                              "TapTarget#sobreDoacao:focus { border: 1px dashed %1; border-radius: 12px; }"_s.arg(
                                  Style::css(Style::border)));
    auto* donation = new QVBoxLayout(m_donation);
    donation->setSpacing(20);
    donation->addStretch(1);
    donation->addWidget(picture(m_donation, MaterialIcon::pixmap(MaterialIcon::localCafe, 140, Style::Mark::brown)), 0,
                        Qt::AlignHCenter);
    auto* pill = new QFrame(m_donation);
    pill->setObjectName(u"sobrePill"_s);
    // The pill ignores the mouse, so a tap on it reaches the donation target.
    pill->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The chained arg calls fill %1 with the green first, then %2 with the surface colour.
    pill->setStyleSheet(u"QFrame#sobrePill { border: 2px solid %1; border-radius: 26px; background: %2; }"_s.arg(
        KitMetrics::css(green)).arg(Style::css(Style::surface)));
    auto* pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(24, 10, 20, 10);
    pillRow->setSpacing(12);
    m_pagarCafe = centred(pill, KitMetrics::font(18, QFont::Bold), green);
    // Kept on one line so the pill grows with the caption instead of wrapping it.
    m_pagarCafe->setWordWrap(false);
    pillRow->addWidget(m_pagarCafe);
    pillRow->addWidget(picture(pill, AssetPicture::pixMark(30)));
    donation->addWidget(pill, 0, Qt::AlignHCenter);
    donation->addStretch(1);
    // Stretch factor 1 gives the donation block all spare height, and its inner stretches keep the
    // cup and pill centred in it.
    column->addWidget(m_donation, 1);

    m_contact = new TapTarget(body);
    m_contact->setObjectName(u"sobreContato"_s);
    m_contact->setStyleSheet(u"TapTarget#sobreContato { background: %1; border-radius: 12px; border: none; }"
                             "TapTarget#sobreContato:hover { background: %2; }"_s.arg(
                                 Style::css(Style::accentTint), Style::css(Style::accentTintStrong)));
    auto* contactRow = new QHBoxLayout(m_contact);
    contactRow->setContentsMargins(16, 12, 16, 12);
    contactRow->setSpacing(10);
    contactRow->addStretch(1);
    contactRow->addWidget(picture(m_contact, MaterialIcon::pixmap(MaterialIcon::chat, 26, green)));
    m_fale = centred(m_contact, KitMetrics::font(16, QFont::DemiBold), green);
    // As with the donation caption, the contact text stays on one line between the row's two
    // stretches, which centre it.
    m_fale->setWordWrap(false);
    contactRow->addWidget(m_fale);
    contactRow->addStretch(1);
    column->addWidget(m_contact);
    column->addSpacing(12);

    m_nome = centred(body, KitMetrics::font(16, QFont::Bold), green);
    m_profissao = centred(body, KitMetrics::font(13), Style::textMuted);
    column->addWidget(m_nome);
    column->addWidget(m_profissao);
    setBody(body);

    connect(m_donation, &TapTarget::tapped, this, &SobrePage::copyPixKey);
    // The message is built at tap time, so it carries whatever version and build AppInfo holds at
    // that moment.
    connect(m_contact, &TapTarget::tapped, this, [] { UrlLaunchApp::instance().whatsApp(mensagemWhatsApp()); });
    // Keeps the labels in step with the current language; the first fill comes from the call just
    // below.
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &SobrePage::retranslate);
    retranslate();
}

QString SobrePage::mensagemWhatsApp()
{
    const AppInfo& info = AppInfo::instance();
    // An absent version or build number goes into the message as an empty string.
    return t().sobreMensagemWhatsApp(info.version.value_or(QString()), info.buildNumber.value_or(QString()));
}

void SobrePage::copyPixKey()
{
    // The key is copied even when no texts are found; only the confirmation snack bar needs them.
    QGuiApplication::clipboard()->setText(AppSettings::pixKey());
    if (const AppLocalizations* texts = textsOf(this))
        SnackBarApp::pix(this, texts->sobreChavePixCopiada());
}

void SobrePage::retranslate()
{
    const AppLocalizations* texts = textsOf(this);
    // With no texts found, every label keeps its previous text, which is empty on the first call.
    if (!texts)
        return;
    appBar()->setTitle(texts->sobreTitulo());
    m_gostando->setText(texts->sobreGostandoDoApp());
    m_querMais->setText(texts->sobreQuerMaisRecursos());
    m_pagarCafe->setText(texts->sobrePagarUmCafe());
    m_fale->setText(texts->sobreFaleComDesenvolvedor());
    m_nome->setText(texts->sobreNomeDesenvolvedor());
    m_profissao->setText(texts->sobreProfissaoDesenvolvedor());
}
