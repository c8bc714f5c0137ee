/*
 * Builds the sign-in screen on AccountFrame: two InputLogin fields whose change actions call the
 * controller's setters, a sign-in button, links to registration and recovery, and a back box. The
 * controller's changed signal drives refresh, which copies the controller's values and busy state
 * back into the page. The localization scope's changed signal drives retranslate. The constructor
 * ends by starting initController, whose answer arrives later through refresh.
 */
#include "shell/auth/ui/login_page.h"

#include "common/async.h"
#include "common/ui/nav.h"
#include "common/ui/navigator.h"
#include "l10n/localizations.h"
#include "shell/auth/ui/login_controller.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The controller is parented to the page, so it is destroyed with it.
LoginPage::LoginPage(QWidget* parent) : AccountFrame(parent), m_controller(new LoginController(this))
{
    QVBoxLayout* column = startColumn(m_title);

    m_email = new InputLogin(MaterialIcon::alternateEmail, InputLogin::Keyboard::email, {}, false,
                             [this](const QString& text) { m_controller->setEmail(text); });
    m_email->setObjectName(u"loginEmail"_s);
    m_senha = new InputLogin(MaterialIcon::lockOutline, InputLogin::Keyboard::text, {}, true,
                             [this](const QString& text) { m_controller->setSenha(text); });
    m_senha->setObjectName(u"loginSenha"_s);
    m_signIn = new RoundActionButton(MaterialIcon::doubleArrow);
    m_signIn->setObjectName(u"loginEntrar"_s);
    column->addWidget(new CredentialsCard({m_email, m_senha}, m_signIn, this->column()));
    column->addSpacing(32);

    m_register = new LinkTab({}, this->column());
    m_register->setObjectName(u"loginRegistrar"_s);
    column->addWidget(m_register, 0, Qt::AlignLeft);
    column->addSpacing(8);
    m_recover = new LinkTab({}, this->column());
    m_recover->setObjectName(u"loginRecuperarSenha"_s);
    column->addWidget(m_recover, 0, Qt::AlignLeft);

    // The box is a child of the page itself, not of the column, so resizeEvent can pin it to a
    // fixed corner. It stays hidden until showEvent finds a page below.
    m_back = new BackBox(this);
    m_back->hide();

    connect(m_signIn, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->loginEmailSenha(this)); });
    // Pressing Enter in either field acts as a click on the sign-in button, so it goes through the
    // same checks.
    connect(m_email->field(), &QLineEdit::returnPressed, m_signIn, &QAbstractButton::click);
    connect(m_senha->field(), &QLineEdit::returnPressed, m_signIn, &QAbstractButton::click);
    connect(m_register, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->registerUser(this)); });
    connect(m_recover, &QAbstractButton::clicked, this, [this] { m_controller->recuperarSenha(this); });
    connect(m_back, &QAbstractButton::clicked, this, [this] { Nav::pop(this); });
    connect(m_controller, &LoginController::changed, this, &LoginPage::refresh);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &LoginPage::retranslate);
    // retranslate and refresh run before initController starts. The page therefore first shows its
    // texts and the controller's empty fields.
    retranslate();
    refresh();
    Async::start(m_controller->initController());
}

void LoginPage::retranslate()
{
    // Without a loaded catalogue, the texts are left as they are.
    if (!LocalizationScope::instance().catalogue())
        return;
    m_title->setText(t().loginTitulo());
    m_email->setHint(t().loginEmail());
    m_senha->setHint(t().loginSenha());
    m_register->setText(t().registerTitulo());
    m_recover->setText(t().loginBotaoRecuperarSenha());
    // The links' text width changes with the language, so their size hints are recomputed.
    m_register->updateGeometry();
    m_recover->updateGeometry();
}

void LoginPage::refresh()
{
    QLineEdit* email = m_email->field();
    bool filled = false;
    // The text is set only when it differs, so an unchanged field keeps its caret and selection.
    if (email->text() != m_controller->email()) {
        // Whatever is typed or pasted shows in lower case, the caret at its end.
        email->setText(m_controller->email());
        email->setCursorPosition(int(email->text().size()));
        filled = true;
    }
    if (m_senha->field()->text() != m_controller->senha()) {
        m_senha->field()->setText(m_controller->senha());
        filled = true;
    }
    setLoading(m_controller->loading());
    // The stored session filled the fields: the keys go to the first one left
    // empty (the password after a registration), not into the e-mail.
    if (filled && !m_controller->touched())
        fieldsFilled();
}

void LoginPage::showEvent(QShowEvent* event)
{
    AccountFrame::showEvent(event);
    // Only a page with something below it has a way back.
    const Navigator* navigator = Navigator::nearest(this);
    // indexOf gives -1 when the page is not in the stack and 0 at the bottom; both hide the box.
    // This is checked on every show, because pages may have been pushed or removed in the
    // meantime.
    m_back->setVisible(navigator && navigator->pages().indexOf(this) > 0);
    // Raised above the column so the column cannot cover the box.
    m_back->raise();
}

void LoginPage::resizeEvent(QResizeEvent* event)
{
    AccountFrame::resizeEvent(event);
    // The box is re-pinned after the base class has laid out the page.
    m_back->move(12, 12);
}
