/*
 * Tests the app-wide snack bar, which shows one message at a time over a root widget. Each test
 * calls SnackBarApp::show with some mix of text, duration in seconds and status. It then reads the
 * shown message back through SnackBarApp::current and checks its text, status, duration, colours
 * and position. Other tests replace, close or time out the message, or show it from a page that is
 * then popped. The tests rely on KitFixture's root, window, pumpEvents and waitUntil.
 */
#include "common/ui/nav.h"
#include "kit/snack_bar_app.h"

#include "kit_fixture.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>

using namespace Qt::StringLiterals;

using SnackBarAppTest = KitFixture;

TEST_F(SnackBarAppTest, WithoutArgumentsItIsASuccessMessageOfFiveSeconds)
{
    // Only text is passed, so this checks the defaults: success status and a five-second duration.
    SnackBarApp::show(root, u"Registro salvo"_s);
    SnackMessage* m = SnackBarApp::current(root);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text(), u"Registro salvo"_s);
    EXPECT_EQ(m->status(), Status::success);
    EXPECT_EQ(m->durationMs(), 5000);
    // It floats above the window's lower edge, inside the window.
    EXPECT_TRUE(m->isVisible());
    // Bottom inside the window and top below its middle puts the box in the lower half, above the
    // edge.
    EXPECT_LT(m->geometry().bottom(), window->height());
    EXPECT_GT(m->geometry().top(), window->height() / 2);
}

TEST_F(SnackBarAppTest, EachStatusHasItsColoursAndIcon)
{
    struct Case {
        Status status;
        QRgb background;
        QRgb foreground;
        MaterialIcon::Code icon;
        const char* name;
    };
    // Each row pairs a status with its expected ARGB background, ARGB foreground, icon and the
    // name statusName must return.
    const Case cases[] = {
        {Status::success, 0xFF4CAF50, 0xFFFFFFFF, MaterialIcon::check, "Status.success"},
        {Status::error, 0xFFF44336, 0xFFFFFFFF, MaterialIcon::error, "Status.error"},
        {Status::warning, 0xFFFFFF00, 0xFF696969, MaterialIcon::warningAmber, "Status.warning"},
        {Status::info, 0xFF2196F3, 0xFFFFFFFF, MaterialIcon::infoOutline, "Status.info"},
    };
    for (const Case& c : cases) {
        const StatusStyle style = statusStyle(c.status);
        EXPECT_EQ(style.background.rgba(), c.background) << c.name;
        EXPECT_EQ(style.foreground.rgba(), c.foreground) << c.name;
        EXPECT_EQ(style.icon, c.icon) << c.name;
        EXPECT_EQ(statusName(c.status), QString::fromLatin1(c.name));

        // The duration is given in seconds: 10 here is read back as 10000 ms below.
        SnackBarApp::show(root, QString::fromLatin1(c.name), 10, c.status);
        SnackMessage* m = SnackBarApp::current(root);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->status(), c.status);
        EXPECT_EQ(m->durationMs(), 10000);
        // What a person sees: the box in the status's colour.
        const QImage shot = m->grab().toImage();
        // Samples one pixel 4 px below the top edge at the horizontal centre, comparing RGB only,
        // so any alpha is ignored.
        EXPECT_EQ(shot.pixelColor(shot.width() / 2, 4).rgb(), QColor(c.background).rgb()) << c.name;
    }
}

TEST_F(SnackBarAppTest, ANewMessageReplacesTheShownOneAtOnce)
{
    SnackBarApp::show(root, u"primeira"_s, Status::error);
    // QPointer turns null once the first message is deleted, so the later checks cannot touch a
    // dangling pointer.
    QPointer<SnackMessage> first = SnackBarApp::current(root);
    SnackBarApp::show(root, u"segunda"_s, Status::warning);
    // Right after the second show the first may still exist while its deletion is pending, so
    // being hidden also passes; after pumpEvents it must be gone.
    EXPECT_FALSE(first && first->isVisible());
    SnackMessage* second = SnackBarApp::current(root);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(), u"segunda"_s);
    pumpEvents();
    EXPECT_TRUE(first.isNull());
    // Exactly one message widget is left under the window, so replacement never stacks messages.
    EXPECT_EQ(window->findChildren<SnackMessage*>().size(), 1);
}

TEST_F(SnackBarAppTest, TheCloseIconAndTheTimeEndTheMessage)
{
    SnackBarApp::show(root, u"fechar"_s, Status::info);
    // Clicking the close button must clear the current message at once, with no event pumping.
    QTest::mouseClick(SnackBarApp::current(root)->closeButton(), Qt::LeftButton);
    EXPECT_EQ(SnackBarApp::current(root), nullptr);

    // A one-second duration lets waitUntil see the message expire on its own.
    SnackBarApp::show(root, u"breve"_s, 1, Status::info);
    ASSERT_NE(SnackBarApp::current(root), nullptr);
    EXPECT_TRUE(waitUntil([&] { return SnackBarApp::current(root) == nullptr; }));
}

TEST_F(SnackBarAppTest, TheMessageOutlivesThePageThatShowedIt)
{
    auto* page = new QWidget;
    auto task = Nav::push(root, page);
    pumpEvents();
    // The message is shown from the pushed page, but it is later looked up on root. The message
    // must therefore still be reachable from root after the page is popped and destroyed.
    SnackBarApp::show(page, u"salvo"_s);
    Nav::pop(page, true);
    await(std::move(task));
    pumpEvents();
    ASSERT_NE(SnackBarApp::current(root), nullptr);
    EXPECT_EQ(SnackBarApp::current(root)->text(), u"salvo"_s);
}
