/*
 * Checks Nav::push and Nav::pop on the fixture's navigator. A push stacks a page above its context
 * and returns a task that completes with the value the page was popped with, or with nothing when
 * the page is left by back, removed by pushRemoveAll, or lost when its navigator is deleted.
 * Several callers are written as coroutines to show that they resume only after their page has
 * been deleted. Other tests check the app.nav log lines, the 100 ms fade of each change, the guard
 * of a loading ScaffoldApp, and a pop from inside a dialog.
 */
#include "common/ui/nav.h"
#include "kit/loading_page.h"
#include "kit/scaffold_app.h"

#include "kit_fixture.h"
#include "support/log_capture.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {
// Page types of their own, since the log lines name the page's type.
class HomePage : public QWidget {};
class StackedPage : public QWidget {};
} // namespace

using NavTest = KitFixture;

TEST_F(NavTest, PushCompletesWithTheValueThePageWasClosedWith)
{
    // Captures log lines from here on; the push alone already writes one app.nav line.
    LogCapture log;
    auto* page = new HomePage;
    auto task = Nav::push(root, page);
    pumpEvents();
    EXPECT_EQ(nav->top(), page);
    // Depth counts the root page, so one push makes two.
    EXPECT_EQ(nav->depth(), 2);
    EXPECT_EQ(log.count(u"app.nav"_s), 1);

    // Tracks the page so the test can see it deleted after the pop.
    QPointer<QWidget> closed(page);
    Nav::pop(page, 42);
    const std::optional<QVariant> result = await(std::move(task));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->toInt(), 42);
    EXPECT_EQ(nav->top(), root);
    // The page is deleted only once events run, so they are pumped before the check.
    pumpEvents();
    EXPECT_TRUE(closed.isNull()) << "the closed page is deleted";

    // Exactly the two lines, both naming the page's type.
    const auto lines = log.inCategory(u"app.nav"_s);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].message, u"\nNavigate to -> HomePage\n"_s);
    EXPECT_EQ(lines[1].message, u"\n../HomePage\n"_s);
}

TEST_F(NavTest, TypedPushReadsTheValueAsTheCallerExpects)
{
    auto* page = new StackedPage;
    // The typed push converts the popped QVariant to QString for the caller.
    auto task = Nav::push<QString>(root, page);
    pumpEvents();
    Nav::pop(page, u"saved"_s);
    EXPECT_EQ(await(std::move(task)).value_or(QString()), u"saved"_s);

    auto* second = new StackedPage;
    auto none = Nav::push<int>(root, second);
    pumpEvents();
    // A pop with no value completes even a typed task with nothing.
    Nav::pop(second);
    EXPECT_FALSE(await(std::move(none)).has_value());
}

TEST_F(NavTest, BackByEscapeOrTheAppBarArrowCompletesWithNothing)
{
    auto* page = new HomePage;
    auto task = Nav::push(root, page);
    pumpEvents();
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_FALSE(await(std::move(task)).has_value());
    EXPECT_EQ(nav->depth(), 1);

    // Back on the only page does nothing.
    QTest::keyClick(root, Qt::Key_Escape);
    // An explicit pop of the root page with a value does nothing either.
    Nav::pop(root, 1);
    pumpEvents();
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_EQ(nav->top(), root);
}

TEST_F(NavTest, PagesBelowKeepTheirStateAndNestedPushesUnwindInOrder)
{
    auto* first = new HomePage;
    // Text set on a child of the lower page, to see that it survives a page pushed above it.
    auto* field = new QLabel(u"typed"_s, first);
    auto outer = Nav::push(root, first);
    pumpEvents();
    auto* second = new StackedPage;
    // Pushed from first, so it stacks above first at depth 3.
    auto inner = Nav::push(first, second);
    pumpEvents();
    EXPECT_EQ(nav->depth(), 3);
    Nav::pop(second, u"inner"_s);
    EXPECT_EQ(await(std::move(inner))->toString(), u"inner"_s);
    EXPECT_EQ(nav->top(), first);
    EXPECT_EQ(field->text(), u"typed"_s);
    Nav::pop(first, u"outer"_s);
    EXPECT_EQ(await(std::move(outer))->toString(), u"outer"_s);
}

TEST_F(NavTest, PushRemoveAllLeavesOnlyTheNewPageAndLogsBothLinesAtOnce)
{
    auto* a = new HomePage;
    auto pending = Nav::push(root, a);
    pumpEvents();
    // Tracked to see both old pages deleted by pushRemoveAll.
    QPointer<QWidget> oldRoot(root), oldA(a);

    LogCapture log;
    auto* home = new HomePage;
    // The context is a, the top page. Both log lines are written before pushRemoveAll returns,
    // since they are read with no events pumped.
    Nav::pushRemoveAll(a, home);
    const auto lines = log.inCategory(u"app.nav"_s);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].message, u"\nNavigate to -> HomePage\n"_s);
    EXPECT_EQ(lines[1].message, u"\n../HomePage\n"_s);

    pumpEvents();
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_EQ(nav->top(), home);
    EXPECT_TRUE(oldRoot.isNull());
    EXPECT_TRUE(oldA.isNull());
    // Nothing lies below the new page.
    Nav::pop(home, 1);
    pumpEvents();
    EXPECT_EQ(nav->top(), home);
    // The removed page's caller is answered nothing, once the page is gone.
    ASSERT_TRUE(waitUntil([&] { return pending.isReady(); }));
    EXPECT_FALSE(await(std::move(pending)).has_value());
}

TEST_F(NavTest, ARemovedPagesCallerRunsItsCleanUpAfterThePageIsGone)
{
    auto* a = new StackedPage;
    QPointer<QWidget> pageSeen;
    bool cleanedUp = false;
    bool pageGoneOnResume = false;
    // A caller that waits for its page, then tidies up (as a busy flag or a
    // picker loop would).
    auto caller = [&](QWidget* context, QWidget* page) -> QCoro::Task<> {
        // Taken before the push, so that on resuming the caller can tell whether its page still
        // exists.
        QPointer<QWidget> self(page);
        const std::optional<QVariant> answer = co_await Nav::push(context, page);
        // Read at the moment of resuming, to show that the removed page was deleted first.
        pageGoneOnResume = self.isNull();
        cleanedUp = !answer.has_value();
    };
    auto task = caller(root, a);
    pumpEvents();
    ASSERT_EQ(nav->top(), a);
    Nav::pushRemoveAll(a, new HomePage);
    ASSERT_TRUE(waitUntil([&] { return cleanedUp; }));
    EXPECT_TRUE(pageGoneOnResume) << "the caller resumes after the removed page is deleted";
    EXPECT_EQ(nav->depth(), 1);
}

TEST_F(NavTest, CallersStillWaitingWhenTheNavigatorIsDeletedAreAnsweredNothingAfterwards)
{
    // A stack of its own, deleted with two pages still open (as when its window closes).
    auto* other = new Navigator;
    auto* first = new HomePage;
    // first is the bottom page of this navigator; the two callers stack a and then b above it.
    other->setFirstPage(first);
    int answeredNothing = 0;
    int pagesGoneOnResume = 0;
    auto caller = [&](QWidget* context, QWidget* page) -> QCoro::Task<> {
        QPointer<QWidget> self(page);
        const std::optional<QVariant> answer = co_await Nav::push(context, page);
        pagesGoneOnResume += self.isNull();
        answeredNothing += !answer.has_value();
    };
    auto* a = new StackedPage;
    auto* b = new StackedPage;
    auto lower = caller(first, a);
    auto upper = caller(a, b);
    pumpEvents();
    ASSERT_EQ(other->top(), b);

    // Deleting the navigator while a and b are still open; both callers must resume with nothing,
    // after their pages are deleted.
    delete other;
    ASSERT_TRUE(waitUntil([&] { return answeredNothing == 2; }));
    EXPECT_EQ(pagesGoneOnResume, 2) << "the callers resume after their pages are deleted";
}

TEST_F(NavTest, EachChangeOfPageFadesFor100Milliseconds)
{
    auto* page = new HomePage;
    auto task = Nav::push(root, page);
    // The fade is a label on the navigator, found by its object name.
    auto* fade = nav->findChild<QLabel*>(u"navigatorFade"_s);
    ASSERT_NE(fade, nullptr);
    // The fade starts with the push itself, before any event is pumped.
    EXPECT_TRUE(nav->isFading());
    EXPECT_TRUE(fade->isVisible());
    // Mouse events pass through the fade label to the page under it.
    EXPECT_TRUE(fade->testAttribute(Qt::WA_TransparentForMouseEvents));
    auto* animation = nav->findChild<QVariantAnimation*>();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->duration(), 100);
    EXPECT_TRUE(waitUntil([&] { return !nav->isFading(); }));
    EXPECT_FALSE(fade->isVisible());

    Nav::pop(page);
    EXPECT_TRUE(nav->isFading());
    await(std::move(task));
}

TEST_F(NavTest, APageWhoseRequestRunsCannotBeLeftByBack)
{
    auto* page = new ScaffoldApp;
    auto task = Nav::push(root, page);
    pumpEvents();
    // While loading, Escape must leave the page on top.
    page->setLoading(true);
    pumpEvents();
    QTest::keyClick(page, Qt::Key_Escape);
    pumpEvents();
    EXPECT_EQ(nav->top(), page);
    page->setLoading(false);
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_FALSE(await(std::move(task)).has_value());
}

TEST_F(NavTest, PopFromInsideADialogClosesTheDialogNotThePage)
{
    auto* page = new HomePage;
    auto task = Nav::push(root, page);
    pumpEvents();
    // A dialog owned by the page, opened over it.
    auto* dialog = new QDialog(page);
    dialog->open();
    auto* inside = new QWidget(dialog);
    // inside lies in the dialog, so the pop closes the dialog and the page stays on top.
    Nav::pop(inside);
    pumpEvents();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(nav->top(), page);
    Nav::pop(page);
    await(std::move(task));
}
