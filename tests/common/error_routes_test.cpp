/*
 * Tests where exceptions end up: the logger's entry format, the route taken by errors from
 * unawaited coroutine tasks before and after the dispatcher hook exists, and the toolkit hook for
 * exceptions thrown out of an event handler. The fixture resets the routes before and after each
 * test, so hooks installed by one test do not change where the next one's errors are counted.
 */
#include "common/app_error.h"
#include "common/app_exception_logger.h"
#include "common/async.h"
#include "common/error_routes.h"

#include "support/fake_platform.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <qcoro/qcorosignal.h>

using namespace Qt::StringLiterals;

namespace {
// Throws only after a timer tick, so the error leaves the task after Async::start has returned and
// while nothing awaits it.
QCoro::Task<> failLater()
{
    QTimer timer;
    timer.start(1);
    co_await qCoro(&timer, &QTimer::timeout);
    throw AppError(u"boom"_s);
}

class Throwing : public QObject {
public:
    // Throws on the User event type only. Every other event goes to the base class, so the object
    // otherwise behaves normally.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("thrown from an event handler");
        return QObject::event(e);
    }
};
} // namespace

class ErrorRoutesTest : public ::testing::Test {
protected:
    void SetUp() override { ErrorRoutes::resetForTests(); }
    void TearDown() override { ErrorRoutes::resetForTests(); }
};

TEST_F(ErrorRoutesTest, LoggerWritesOneEntryWithLabelErrorAndStack)
{
    LogCapture log;
    AppExceptionLogger::logError(std::make_exception_ptr(AppError(u"kaputt"_s)), u"some label"_s);
    const auto entries = log.inCategory(u"app.exceptions"_s);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries[0].message.startsWith(u"some label"_s));
    EXPECT_TRUE(entries[0].message.contains(u"kaputt"_s));
    EXPECT_TRUE(entries[0].message.contains(u"#0"_s)) << "a stack trace is attached";
}

TEST_F(ErrorRoutesTest, UnawaitedTaskErrorsGoToTheGuardedContextUntilTheDispatcherHookExists)
{
    LogCapture log;
    Async::start(failLater());
    // Pumping lets the timer fire and the task fail. With no dispatcher hook yet, the error is
    // counted under the guarded label.
    pumpEvents(30);
    EXPECT_EQ(log.count(u"app.exceptions"_s, ErrorRoutes::kGuardedLabel), 1);

    ErrorRoutes::installDispatcherHook();
    Async::start(failLater());
    pumpEvents(30);
    EXPECT_EQ(log.count(u"app.exceptions"_s, ErrorRoutes::kDispatcherLabel), 1);
    // Two entries in all show that each failure was logged once, not by both routes.
    EXPECT_EQ(log.count(u"app.exceptions"_s), 2);
}

TEST_F(ErrorRoutesTest, ExceptionOutOfAnEventHandlerReachesTheToolkitHookAndTheProgramGoesOn)
{
    ErrorRoutes::installToolkitHook();
    LogCapture log;
    Throwing target;
    // postEvent only queues the event, so the exception is thrown later, inside pumpEvents, while
    // the event loop delivers it.
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    pumpEvents(10);
    EXPECT_EQ(log.count(u"app.exceptions"_s, ErrorRoutes::kToolkitLabel), 1);
    // Without an exception of our own type the hook attaches its own stack.
    EXPECT_TRUE(log.count(u"app.exceptions"_s, u"#0"_s) == 1);
}
