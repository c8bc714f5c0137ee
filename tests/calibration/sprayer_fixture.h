#pragma once

#include "common/ui/nav.h"
#include "kit/input_number.h"
#include "kit/snack_bar_app.h"

#include "kit/kit_fixture.h"
#include "support/fake_platform.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QLineEdit>
#include <QTest>

// The sprayer pages' tests: a window with a page stack over a database and
// a platform of their own, texts in Portuguese.
class SprayerFixture : public KitFixture {
protected:
    void SetUp() override
    {
        temp.open();
        KitFixture::SetUp();
    }
    void english() { LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>()); }

    // Opens the page over the root; the task answers what it closed with.
    QCoro::Task<std::optional<QVariant>> open(QWidget* page)
    {
        auto task = Nav::push(root, page);
        pumpEvents(10);
        return task;
    }
    // The page on top, when it is a P.
    template<typename P>
    P* top()
    {
        pumpEvents(10);
        return qobject_cast<P*>(nav->top());
    }
    // Replaces the field's text as a person types it (empty: erases it).
    static void type(InputNumber* input, const QString& text)
    {
        input->lineEdit()->setFocus();
        input->lineEdit()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(input->lineEdit(), Qt::Key_Backspace);
        else
            QTest::keyClicks(input->lineEdit(), text);
    }
    // The text of the message shown, if any.
    QString snack() const
    {
        SnackMessage* m = SnackBarApp::current(window);
        return m ? m->text() : QString();
    }
    // A picture for a person to look at, when GLEBORA_SHOTS_DIR names a folder.
    // A dialog is a window of its own: give it as `what`.
    void shot(const QString& name, QWidget* what = nullptr)
    {
        if (shotsDir().isEmpty())
            return;
        pumpEvents(300); // past the navigator's fade
        saveShot(what ? what : window, name);
    }

    FakePlatform platform;
    TempDatabase temp;
};
