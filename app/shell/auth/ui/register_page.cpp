/*
 * Builds the registration and recovery pages on AccountFrame, each owning its own controller. The
 * InputLogin change actions write the typed text straight into the controller's public members.
 * The send buttons and Enter start the controller's actions without awaiting them. The
 * controller's changed signal leads to refresh: the registration page mirrors only the busy flag,
 * while the recovery page also mirrors the e-mail. Both pages pop themselves from their way-back
 * control and retranslate when the localization changes.
 */
#include "shell/auth/ui/register_page.h"

#include "kit/style.h"
#include "common/async.h"
#include "common/text_scale.h"
#include "common/ui/nav.h"
#include "kit/kit_metrics.h"
#include "l10n/localizations.h"
#include "shell/auth/ui/register_controller.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

RegisterPage::RegisterPage(QWidget* parent) : AccountFrame(parent), m_controller(new RegisterController(this))
{
    QVBoxLayout* column = startColumn(m_title);

    // The name and the password are stored exactly as typed.
    m_nome = new InputLogin(MaterialIcon::person, InputLogin::Keyboard::name, {}, false,
                            [this](const QString& text) { m_controller->nome = text; });
    m_nome->setObjectName(u"registerNome"_s);
    // No change action: the e-mail keeps the case typed.
    m_email = new InputLogin(MaterialIcon::alternateEmail, InputLogin::Keyboard::email, {}, false,
                             [this](const QString& text) { m_controller->email = text; });
    m_email->setObjectName(u"registerEmail"_s);
    m_senha = new InputLogin(MaterialIcon::lockOutline, InputLogin::Keyboard::text, {}, true,
                             [this](const QString& text) { m_controller->senha = text; });
    m_senha->setObjectName(u"registerSenha"_s);
    m_send = new RoundActionButton(MaterialIcon::doubleArrow);
    m_send->setObjectName(u"registerEnviar"_s);
    column->addWidget(new CredentialsCard({m_nome, m_email, m_senha}, m_send, this->column()));
    column->addSpacing(32);

    // The way back is a flat QPushButton styled here, centred below the card, rather than a
    // LinkTab.
    m_voltar = new QPushButton(this->column());
    m_voltar->setObjectName(u"registerVoltar"_s);
    m_voltar->setCursor(Qt::PointingHandCursor);
    m_voltar->setFlat(true);
    m_voltar->setFont(KitMetrics::font(14, QFont::DemiBold));
    // %1, %2 and %3 take the accent colour, the frame's background and the divider colour, in that
    // order. The divider colour becomes the background while the button is pressed.
    m_voltar->setStyleSheet(u"QPushButton { color: %1; background: %2; border: none; border-radius: 4px; padding: 8px 16px; }"
                            "QPushButton:pressed { background: %3; }"_s.arg(Style::css(Style::accent),
                                                                            Style::css(AccountFrame::kBackground),
                                                                            Style::css(Style::divider)));
    column->addWidget(m_voltar, 0, Qt::AlignHCenter);

    connect(m_send, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->registerEmailSenha(this)); });
    // Pressing Enter in any of the three fields submits the form.
    for (InputLogin* input : {m_nome, m_email, m_senha})
        connect(input->field(), &QLineEdit::returnPressed, m_send, &QAbstractButton::click);
    // Pops this page, returning to the one beneath.
    connect(m_voltar, &QAbstractButton::clicked, this, [this] { Nav::pop(this); });
    connect(m_controller, &RegisterController::changed, this, &RegisterPage::refresh);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &RegisterPage::retranslate);
    retranslate();
}

void RegisterPage::retranslate()
{
    // Without a loaded catalogue, the texts are left as they are.
    if (!LocalizationScope::instance().catalogue())
        return;
    m_title->setText(t().registerTitulo());
    m_nome->setHint(t().registerCampoNome());
    // The e-mail and password hints reuse the login page's texts.
    m_email->setHint(t().loginEmail());
    m_senha->setHint(t().loginSenha());
    m_voltar->setText(t().registerVoltarLogin());
}

// Only the busy state is mirrored; the fields are never rewritten from the controller.
void RegisterPage::refresh() { setLoading(m_controller->loading()); }

ForgotPage::ForgotPage(const QString& email, QWidget* parent)
    : AccountFrame(parent), m_controller(new ForgotController(this))
{
    QVBoxLayout* column = startColumn(m_title);

    m_email = new InputLogin(MaterialIcon::alternateEmail, InputLogin::Keyboard::email, {}, false,
                             [this](const QString& text) { m_controller->email = text; });
    m_email->setObjectName(u"forgotEmail"_s);
    m_send = new RoundActionButton(MaterialIcon::send);
    m_send->setObjectName(u"forgotEnviar"_s);
    column->addWidget(new CredentialsCard({m_email}, m_send, this->column()));
    column->addSpacing(32);

    m_voltar = new LinkTab({}, this->column());
    m_voltar->setObjectName(u"forgotVoltar"_s);
    column->addWidget(m_voltar, 0, Qt::AlignLeft);

    connect(m_send, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->enviarLinkRecuperacao(this)); });
    connect(m_email->field(), &QLineEdit::returnPressed, m_send, &QAbstractButton::click);
    connect(m_voltar, &QAbstractButton::clicked, this, [this] { Nav::pop(this); });
    connect(m_controller, &ForgotController::changed, this, &ForgotPage::refresh);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &ForgotPage::retranslate);
    retranslate();
    // This call comes after changed is connected, so the e-mail passed in reaches the field
    // through refresh. If it ran earlier, the controller would hold the e-mail while the field
    // stayed empty.
    m_controller->initController(email);
}

void ForgotPage::retranslate()
{
    if (!LocalizationScope::instance().catalogue())
        return;
    m_title->setText(t().forgotTitulo());
    m_email->setHint(t().forgotHintEmail());
    m_voltar->setText(t().forgotVoltarLogin());
}

void ForgotPage::refresh()
{
    // Typing writes the controller first, so the two texts already match and the field is not
    // reset. Only a value set by initController is copied in.
    if (m_email->field()->text() != m_controller->email)
        m_email->field()->setText(m_controller->email);
    setLoading(m_controller->loading());
}
