/*
 * Drives AppPage inside a fixed-size host widget against a FakePlatform. It checks which page the
 * navigator shows first and how the saved LOCALE preference and the system locale pick the
 * language. It also checks that dialogs and already-built texts follow that language, how the text
 * scale is clamped and applied, and what logout leaves on the stack. The fixture resets the locale
 * notifier, the system locale, the session-logout hook, the text-scale variable and the current
 * scale around each test, because all of them are process-wide and would leak into later tests.
 * The AppLocaleRules tests call the locale rules directly and build no page.
 */
#include "common/platform_channels.h"
#include "common/text_scale.h"
#include "common/ui/nav.h"
#include "common/ui/navigator.h"
#include "kit/confirm_dialog.h"
#include "kit/kit_metrics.h"
#include "kit/modal_confirm_action.h"
#include "kit/mensagem_lista_vazia.h"
#include "l10n/localizations.h"
#include "common/app_locale.h"
#include "common/locale_notifier.h"
#include "shell/ui/app_controller.h"
#include "shell/ui/app_page.h"
#include "shell/auth/ui/login_page.h"
#include "shell/ui/splash_page.h"

#include "support/fake_platform.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// A bare widget subclass pushed onto the navigator in the logout test, so the stack holds pages
// that are neither splash nor login.
class HomePage : public QWidget {};
} // namespace

class AppPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears any language an earlier test left and fixes the system locale to US English, so a
        // test that stores no LOCALE gets "en".
        LocaleNotifier::instance().setValue(std::nullopt);
        AppLocale::setSystemLocaleForTests(QLocale(QLocale::English, QLocale::UnitedStates));
        // The zero-margin layout set up below lets the root take the host's whole area, which the
        // fill test compares against the host size.
        host.resize(1000, 700);
        new QVBoxLayout(&host);
        host.layout()->setContentsMargins(0, 0, 0, 0);
    }
    void TearDown() override
    {
        // root is a QPointer, so this delete does nothing when the test already deleted it. The
        // pump then lets queued events for the destroyed pages run before the shared state is
        // reset.
        delete root;
        pumpEvents(10);
        LocaleNotifier::instance().setValue(std::nullopt);
        AppLocale::setSystemLocaleForTests(std::nullopt);
        // An empty function removes any logout hook a test installed on the shared controller.
        appController().setSessionLogout({});
        // Both the variable and the current scale outlive the test, and a leftover value would
        // change font sizes in later tests.
        qunsetenv("GLEBORA_TEXT_SCALE");
        TextScale::setCurrent(1.0);
    }
    // Makes the root and lets its saved-locale read finish: the splash page asks
    // for the session after the language, and the answers come in order, so the
    // language is settled once the splash has handed over to the login page.
    AppPage* start()
    {
        // Creating the root starts its asynchronous reads. Showing and exposing the host then
        // gives the pages a real layout and paint, as in a running window.
        root = new AppPage;
        host.layout()->addWidget(root);
        host.show();
        (void)QTest::qWaitForWindowExposed(&host, TestWaits::deadlineMs(5000));
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value. A hand-over that never happens fails here and still returns root.
        EXPECT_TRUE(waitUntil([&] { return qobject_cast<LoginPage*>(root->navigator()->top()) != nullptr; }));
        return root;
    }

    FakePlatform platform;
    QWidget host;
    // A QPointer becomes null when its AppPage is destroyed, which lets both a test and TearDown
    // delete it without a double delete.
    QPointer<AppPage> root;
};

TEST_F(AppPageTest, TheFirstPageIsTheSplashAndTextsComeFromTheRoot)
{
    // Created before start() so it records every navigation from the very first page.
    LogCapture log;
    start();
    ASSERT_NE(root->navigator(), nullptr);
    // A depth of 1 with the login page on top means the splash page was replaced, not covered.
    EXPECT_EQ(root->navigator()->depth(), 1);
    // The splash page came first and, with no stored session, handed over to the login page.
    EXPECT_EQ(log.count(u"app.nav"_s, u"Navigate to -> "_s), 1);
    // The first count matches any target and this one only LoginPage. Both being 1 means a single
    // navigation was logged and it went to the login page.
    EXPECT_EQ(log.count(u"app.nav"_s, u"Navigate to -> LoginPage"_s), 1);
    EXPECT_NE(qobject_cast<LoginPage*>(root->navigator()->top()), nullptr);
    EXPECT_EQ(Navigator::global(), root->navigator());
    EXPECT_EQ(root->language(), u"en"_s);
    EXPECT_EQ(t().localeName(), u"en"_s);
    // The catalogue found from the page is the same object t() returns, so lookups through the
    // widget tree and through t() agree.
    ASSERT_NE(AppLocalizations::of(root->navigator()->top()), nullptr);
    EXPECT_EQ(AppLocalizations::of(root->navigator()->top()), &t());
    // The brand's palette.
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight).rgb(), QColor(0x23, 0xAF, 0x50).rgb());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgb(), QColor(Qt::white).rgb());
}

TEST_F(AppPageTest, ASavedLocaleIsAcceptedOnlyWhenItNamesASupportedLanguage)
{
    struct Case {
        std::optional<QString> stored;
        QLocale system;
        const char* expected;
    };
    // A stored value wins only when it is a bare, supported language code, compared without case.
    // Otherwise the system's language is used if supported, and otherwise English. For example,
    // "pt-BR" on a Spanish system gives "es", "fr" on a Hindi system gives "hi", and no value on a
    // French system gives "en".
    const Case cases[] = {
        {u"PT"_s, QLocale(QLocale::English, QLocale::UnitedStates), "pt"},
        {u"es"_s, QLocale(QLocale::English, QLocale::UnitedStates), "es"},
        {u"pt-BR"_s, QLocale(QLocale::Spanish, QLocale::Spain), "es"}, // with a country: ignored
        {u"pt_BR"_s, QLocale(QLocale::Russian, QLocale::Russia), "ru"},
        {u"fr"_s, QLocale(QLocale::Hindi, QLocale::India), "hi"},
        {u""_s, QLocale(QLocale::Portuguese, QLocale::Portugal), "pt"},
        {std::nullopt, QLocale(QLocale::French, QLocale::France), "en"}, // no supported language: English
    };
    for (const Case& c : cases) {
        // The notifier still holds the previous case's language, so it is cleared before the new
        // root reads its own.
        LocaleNotifier::instance().setValue(std::nullopt);
        AppLocale::setSystemLocaleForTests(c.system);
        // Emptied so a case with no stored value really has none, instead of the previous case's.
        platform.preferences.clear();
        if (c.stored)
            platform.preferences.insert(u"LOCALE"_s, *c.stored);
        start();
        // The stored value is streamed on failure to name the failing case; "(none)" marks the
        // nullopt case.
        EXPECT_EQ(root->language(), QString::fromLatin1(c.expected)) << c.stored.value_or(u"(none)"_s).toStdString();
        EXPECT_EQ(t().localeName(), QString::fromLatin1(c.expected));
        // Each case needs a fresh root to repeat the saved-language read. The pump lets the old
        // root's queued events run first.
        delete root;
        pumpEvents(10);
    }
}

TEST_F(AppPageTest, ThePagesFollowTheSavedLanguageOnceItIsRead)
{
    // heldReads leaves the LOCALE read unanswered until answerWaitingReads(), so the widgets below
    // are built while no saved language has arrived.
    platform.preferences.insert(u"LOCALE"_s, u"pt"_s);
    // A slow store: the language is read after the first pages are built.
    platform.heldReads.insert(u"LOCALE"_s);
    // Before the held read is answered, the language is "en", which here is both the system locale
    // from SetUp and the fallback.
    root = new AppPage;
    EXPECT_EQ(root->language(), u"en"_s);
    // Collects the non-empty texts of every label under a widget, in findChildren order, so the
    // invitation's lines compare as one list.
    const auto texts = [](QWidget* w) {
        QStringList out;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                out << l->text();
        return out;
    };
    // Inside the root, but not on the splash page, which hands over to the login page meanwhile.
    auto* message = new MensagemListaVazia(u"Nada"_s, [] {}, false, root);
    // The English texts now and the Portuguese ones later come from the same widget, so it is
    // retranslated in place rather than rebuilt.
    EXPECT_EQ(texts(message->invitation()), (QStringList{u"Tap"_s, u"to add"_s}));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<LoginPage*>(root->navigator()->top()) != nullptr; }));
    auto* login = qobject_cast<LoginPage*>(root->navigator()->top());
    // Compared against a freshly built English catalogue instead of a literal, so the check
    // follows the catalogue's wording.
    EXPECT_EQ(login->senhaInput()->field()->placeholderText(), AppLocalizationsEn().loginSenha());
    EXPECT_EQ(root->language(), u"en"_s);

    // Releasing the held read delivers "pt". The wait covers the change arriving through the event
    // loop.
    platform.answerWaitingReads();
    ASSERT_TRUE(waitUntil([&] { return root->language() == u"pt"_s; }));
    // The widget parented to the root and the login page already on the stack both switch, not
    // only pages built afterwards.
    EXPECT_EQ(texts(message->invitation()), (QStringList{u"Clique em"_s, u"para cadastrar"_s}));
    EXPECT_EQ(login->senhaInput()->field()->placeholderText(), AppLocalizationsPt().loginSenha());
}

TEST_F(AppPageTest, DialogsStayInsideTheRootsLanguageScope)
{
    start();
    QWidget* page = root->navigator()->top();
    // The returned task completes when the dialog is answered. The pump gives the dialog time to
    // be created as a child of the page.
    auto answer = ModalConfirmAction::confirmDelete(page);
    pumpEvents(20);
    auto* dialog = page->findChild<ConfirmDialog*>();
    ASSERT_NE(dialog, nullptr);
    // The dialog's labels resolve to the root's catalogue and the dialog reaches the root's
    // navigator, so it belongs to the scope of the page that opened it.
    EXPECT_EQ(AppLocalizations::of(dialog->titleLabel()), &t());
    EXPECT_EQ(Navigator::of(dialog), root->navigator());
    // Rejecting resolves the task with no value, which is how a cancel shows up to the caller.
    dialog->reject();
    EXPECT_FALSE(await(std::move(answer)).has_value());
}

TEST_F(AppPageTest, AFailingPreferencesStoreLeavesTheSystemLanguage)
{
    // With every preferences call failing, no saved language can be read, so the Mexican Spanish
    // system locale decides and gives "es".
    platform.failPreferences = true;
    AppLocale::setSystemLocaleForTests(QLocale(QLocale::Spanish, QLocale::Mexico));
    start();
    EXPECT_EQ(root->language(), u"es"_s);
}

TEST_F(AppPageTest, TextScaleIsClampedBetweenOneAndOnePointFour)
{
    // clamp keeps a factor within 1.0 and 1.4 and turns NaN into 1.0. systemFactorFrom returns the
    // parsed number, or 1.0 for text that is not a number, is negative or is empty.
    EXPECT_DOUBLE_EQ(TextScale::clamp(0.8), 1.0);
    EXPECT_DOUBLE_EQ(TextScale::clamp(2.0), 1.4);
    EXPECT_DOUBLE_EQ(TextScale::clamp(1.2), 1.2);
    EXPECT_DOUBLE_EQ(TextScale::clamp(std::nan("")), 1.0);
    EXPECT_DOUBLE_EQ(TextScale::systemFactorFrom("2.0"), 2.0);
    EXPECT_DOUBLE_EQ(TextScale::systemFactorFrom("abc"), 1.0);
    EXPECT_DOUBLE_EQ(TextScale::systemFactorFrom("-1"), 1.0);
    EXPECT_DOUBLE_EQ(TextScale::systemFactorFrom(""), 1.0);

    // A system at 200 %: text is drawn at 140 %.
    qputenv("GLEBORA_TEXT_SCALE", "2");
    // With the variable at 2, the factor clamps to 1.4. The application font becomes qRound(14 ×
    // 1.4) = qRound(19.6) = 20 px, and fontSize(root, 16) gives 16 × 1.2 × 1.4 = 26.88.
    start();
    EXPECT_DOUBLE_EQ(TextScale::current(), 1.4);
    EXPECT_EQ(QApplication::font().pixelSize(), qRound(14 * 1.4));
    EXPECT_DOUBLE_EQ(KitMetrics::fontSize(root, 16), 16 * 1.2 * 1.4);
    // Deleted so the next start() builds a new root that reads the changed variable. Because root
    // is a QPointer, TearDown does not delete it again.
    delete root;

    // At 80 %: 100 %.
    qputenv("GLEBORA_TEXT_SCALE", "0.8");
    // 0.8 is clamped up to 1.0, so the font returns to its base 14 px.
    start();
    EXPECT_DOUBLE_EQ(TextScale::current(), 1.0);
    EXPECT_EQ(QApplication::font().pixelSize(), 14);
}

TEST_F(AppPageTest, InAWindowLargerThanTheBoxThePageFillsTheWindow)
{
    // Resized before start(), so the root and its top page are laid out at 1400 by 900 from the
    // first show. The zero-margin layout makes both match the host exactly.
    host.resize(1400, 900);
    start();
    pumpEvents(20);
    EXPECT_EQ(root->size(), QSize(1400, 900));
    EXPECT_EQ(root->navigator()->top()->size(), QSize(1400, 900));
}

TEST_F(AppPageTest, LogoutLeavesOnlyANewSplashPage)
{
    start();
    // Holds the page on top after start() through a QPointer, which turns null once that page is
    // destroyed; a later check depends on that.
    QPointer<QWidget> firstSplash = root->navigator()->top();
    auto* home = new HomePage;
    // Each push is followed by a pump so the navigator finishes before the next push, leaving
    // three pages on the stack.
    auto homeTask = Nav::push(firstSplash, home);
    pumpEvents(20);
    auto* other = new HomePage;
    auto otherTask = Nav::push(home, other);
    pumpEvents(20);
    ASSERT_EQ(root->navigator()->depth(), 3);

    int removals = 0;
    // Storing "{}" under the session key gives the new splash page a session to find.
    platform.preferences.insert(u"SESSAO_USUARIO"_s, u"{}"_s);
    // The hook only counts its calls, and logout must call it exactly once.
    appController().setSessionLogout([&removals]() -> QCoro::Task<> {
        ++removals;
        co_return;
    });
    LogCapture log;
    // Called from the deepest page, logout runs the hook and replaces the whole stack with one new
    // SplashPage.
    appController().logout(other);
    EXPECT_EQ(removals, 1);
    ASSERT_EQ(root->navigator()->depth(), 1);
    auto* splash = qobject_cast<SplashPage*>(root->navigator()->top());
    ASSERT_NE(splash, nullptr);
    EXPECT_NE(splash, firstSplash.data()) << "a new splash page, not the first one";
    EXPECT_EQ(log.count(u"app.nav"_s, u"Navigate to -> SplashPage"_s), 1);
    // The new splash page finds a session that cannot sign in again and opens
    // the login page, from which there is no going back.
    waitUntil([&] { return qobject_cast<LoginPage*>(root->navigator()->top()) != nullptr; });
    pumpEvents(50);
    // The page held since start() has been destroyed, not just hidden.
    EXPECT_TRUE(firstSplash.isNull());
    ASSERT_EQ(root->navigator()->depth(), 1);
    auto* login = qobject_cast<LoginPage*>(root->navigator()->top());
    ASSERT_NE(login, nullptr);
    // With the login page the only page left, neither Escape nor Nav::pop removes it.
    QTest::keyClick(login, Qt::Key_Escape);
    Nav::pop(login);
    pumpEvents(20);
    EXPECT_EQ(root->navigator()->top(), login);
}

TEST(AppLocaleRules, BrazilianWhenTheCountryIsBrOrThereIsNoCountryAndThePortuguese)
{
    // A BR country, in any case, makes any language Brazilian. With no country, only pt in any
    // case does, and "pt" with "PT" does not.
    EXPECT_TRUE(AppLocale::isBrazilian(u"pt"_s, u"BR"_s));
    EXPECT_TRUE(AppLocale::isBrazilian(u"en"_s, u"br"_s));
    EXPECT_TRUE(AppLocale::isBrazilian(u"PT"_s, QString()));
    EXPECT_FALSE(AppLocale::isBrazilian(u"pt"_s, u"PT"_s));
    EXPECT_FALSE(AppLocale::isBrazilian(u"es"_s, QString()));

    using AppLocale::SystemLocale;
    struct Case {
        std::optional<QString> chosen;
        SystemLocale system;
        bool brazilian;
    };
    // With no chosen language, a BR system territory makes any system language Brazilian, and with
    // no territory a pt language does. A chosen language overrides the system, so "pt" chosen on a
    // US system counts and "en" chosen on a Brazilian one does not.
    const Case cases[] = {
        {std::nullopt, SystemLocale{{u"pt-BR"_s}, u"BR"_s}, true},
        {std::nullopt, SystemLocale{{u"pt-PT"_s}, u"PT"_s}, false},
        {std::nullopt, SystemLocale{{u"en-BR"_s, u"en"_s}, u"BR"_s}, true},
        {std::nullopt, SystemLocale{{u"es-BR"_s}, u"BR"_s}, true},
        {std::nullopt, SystemLocale{{u"fr-BR"_s}, u"BR"_s}, true},
        {std::nullopt, SystemLocale{{u"en-US"_s}, u"US"_s}, false},
        {std::nullopt, SystemLocale{{u"pt"_s}, QString()}, true},
        {std::nullopt, SystemLocale{{u"es"_s}, QString()}, false},
        // A chosen language carries no country: Portuguese counts, others do not.
        {u"pt"_s, SystemLocale{{u"en-US"_s}, u"US"_s}, true},
        {u"en"_s, SystemLocale{{u"pt-BR"_s}, u"BR"_s}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppLocale::isBrazilian(c.chosen, c.system), c.brazilian)
            << c.system.languages.join(u',').toStdString() << " chosen " << c.chosen.value_or(u"-"_s).toStdString();

    // As the cases show, the territory is the text after '_' up to any '.' or '@' suffix. Names
    // with no '_', such as "pt", "C.UTF-8" or "POSIX", give none.
    EXPECT_EQ(AppLocale::territoryOfPosixName(u"en_BR.UTF-8"_s), u"BR"_s);
    EXPECT_EQ(AppLocale::territoryOfPosixName(u"pt_PT@euro"_s), u"PT"_s);
    EXPECT_EQ(AppLocale::territoryOfPosixName(u"pt"_s), QString());
    EXPECT_EQ(AppLocale::territoryOfPosixName(u"C.UTF-8"_s), QString());
    EXPECT_EQ(AppLocale::territoryOfPosixName(u"POSIX"_s), QString());

    // The system's country comes from the locale variables, which keep a
    // country Qt has no data for.
    const QByteArray saved = qgetenv("LC_ALL");
    // The value saved just above is restored afterwards, so later tests see the environment they
    // began with. A null saved value means the variable was unset and is restored by unsetting it.
    qputenv("LC_ALL", "en_BR.UTF-8");
    EXPECT_EQ(AppLocale::systemLocale().territory, u"BR"_s);
    // A bare language with no country yields an empty territory.
    qputenv("LC_ALL", "pt");
    EXPECT_EQ(AppLocale::systemLocale().territory, QString());
    if (saved.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", saved);
}

TEST(AppLocaleRules, TheRunningApplicationAnswersFromTheNotifierAndTheSystem)
{
    // A Portugal system gives "pt" with territory PT, so it is not Brazilian. Choosing "pt"
    // through the notifier makes it Brazilian, because a chosen language carries no country.
    AppLocale::setSystemLocaleForTests(QLocale(QLocale::Portuguese, QLocale::Portugal));
    LocaleNotifier::instance().setValue(std::nullopt);
    EXPECT_EQ(AppLocale::currentLanguage(), u"pt"_s);
    EXPECT_EQ(AppLocale::systemLocale().territory, u"PT"_s);
    EXPECT_FALSE(AppLocale::currentIsBrazilian());
    LocaleNotifier::instance().setValue(u"pt"_s);
    EXPECT_TRUE(AppLocale::currentIsBrazilian());
    // This test has no fixture TearDown, so it resets the shared notifier and system locale
    // itself.
    LocaleNotifier::instance().setValue(std::nullopt);
    AppLocale::setSystemLocaleForTests(std::nullopt);
}
