#pragma once

#include "common/ui/navigator.h"
#include "kit/popup_menu_button_app.h"
#include "kit/snack_bar_app.h"
#include "shell/app_info.h"
#include "common/app_locale.h"
#include "shell/auth/ui/account_form.h"
#include "common/locale_notifier.h"
#include "shell/ui/app_page.h"
#include "shell/ui/home_desktop.h"
#include "shell/ui/home_page.h"
#include "support/account_fixture.h"
#include "support/temp_database.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

// The application root in a 1000 × 700 window, in Portuguese, talking to the
// stand-in of the maker's service, with the pause before each request taken out.
class AccountPagesTest : public AccountTest {
protected:
    void SetUp() override
    {
        LocaleNotifier::instance().setValue(std::nullopt);
        AppLocale::setSystemLocaleForTests(QLocale(QLocale::Portuguese, QLocale::Brazil));
        AccountForm::setPause(std::chrono::milliseconds(0));
        // As the start-up does: the home screen compares the installed build.
        await(AppInfo::instance().getInfo());
        window.resize(1000, 700);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window, TestWaits::deadlineMs(5000));
    }

    void TearDown() override
    {
        delete root;
        pumpEvents(20);
        AccountForm::setPause(std::chrono::milliseconds(1000));
        AppLocale::setSystemLocaleForTests(std::nullopt);
        AppInfo::instance().clearForTests();
    }

    // Starts (or restarts) the application root, as a new run of the program does.
    void startApp()
    {
        delete root;
        pumpEvents(10);
        root = new AppPage;
        window.layout()->addWidget(root);
        root->show();
    }

    Navigator* nav() const { return root ? root->navigator() : nullptr; }

    template<typename P>
    P* top() const
    {
        return nav() ? qobject_cast<P*>(nav()->top()) : nullptr;
    }

    template<typename P>
    P* waitForTop(int depth = -1)
    {
        waitUntil([&] { return top<P>() != nullptr && (depth < 0 || nav()->depth() == depth) && !nav()->isFading(); });
        return top<P>();
    }

    // Signs out through the home screen's user menu.
    static void logoutFromHome(HomePage* home)
    {
        home->desktop()->userMenu()->popupMenu()->actions().first()->trigger();
    }

    // The message the window shows, or an empty text.
    QString snackText() const
    {
        SnackMessage* m = nav() ? SnackBarApp::current(nav()) : nullptr;
        return m ? m->text() : QString();
    }
    std::optional<Status> snackStatus() const
    {
        SnackMessage* m = nav() ? SnackBarApp::current(nav()) : nullptr;
        return m ? std::optional<Status>(m->status()) : std::nullopt;
    }

    // Types into a field as a person does (the field's own change actions run).
    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }

    TempDatabase database;
    QWidget window;
    QPointer<AppPage> root;
};
