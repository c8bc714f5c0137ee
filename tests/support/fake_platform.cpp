/*
 * Stands up an in-memory host. Each faked channel gets a handler wrapped so that every call is
 * first recorded, both per channel and in overall order. The messenger becomes the platform's for
 * the object's lifetime. Preferences live in a map, and reads of held keys are parked with their
 * pending result until answerWaitingReads answers them from the map as it is at that moment. Path
 * channels answer folders under a temporary directory. pumpEvents and waitUntil drive the event
 * loop so that queued results and deferred deletions get run.
 */
#include "support/fake_platform.h"

#include "common/platform.h"
#include "common/platform_channels.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QVariantMap>

FakePlatform::FakePlatform()
{
    using engine::MethodCall;
    using engine::MethodResult;
    install(PlatformChannels::kSharedPreferences, [this](const MethodCall& call, MethodResult result) {
        // Checked before anything else, so while it is set every preferences method, held reads
        // included, answers with an error.
        if (failPreferences)
            return result.error(QStringLiteral("io"), QStringLiteral("store unavailable"));
        const QString key = call.argument(QStringLiteral("key")).toString();
        // Only getString is held; a setString or remove on a held key still applies at once, and
        // the parked read later sees that change.
        if (call.method == QLatin1String("getString") && heldReads.contains(key)) {
            m_waiting.emplace_back(key, result);
            return;
        }
        if (call.method == QLatin1String("getString"))
            return result.success(stored(key));
        if (call.method == QLatin1String("setString")) {
            preferences.insert(key, call.argument(QStringLiteral("value")).toString());
            return result.success(true);
        }
        if (call.method == QLatin1String("remove")) {
            preferences.remove(key);
            return result.success(true);
        }
        // Any other preferences method answers "not implemented" instead of succeeding.
        result.notImplemented();
    });
    install(PlatformChannels::kSqflite, [this](const MethodCall& call, MethodResult result) {
        if (call.method == QLatin1String("getDatabasesPath"))
            return result.success(databasesFolder());
        result.notImplemented();
    });
    // Every path request, whatever its method, answers the same temporary folder.
    install(PlatformChannels::kPathProvider, [this](const MethodCall&, MethodResult result) {
        result.success(folder());
    });
    install(PlatformChannels::kPackageInfo, [](const MethodCall& call, MethodResult result) {
        if (call.method != QLatin1String("getAll"))
            return result.notImplemented();
        result.success(QVariantMap{{QStringLiteral("appName"), QStringLiteral("Glebora")},
                                   {QStringLiteral("packageName"), QStringLiteral("com.korvane.glebora")},
                                   {QStringLiteral("version"), QStringLiteral("1.0.2")},
                                   {QStringLiteral("buildNumber"), QStringLiteral("2")}});
    });
    // Window and system calls succeed with no value; the link launcher answers true, so opening a
    // link looks successful.
    const auto ok = [](const MethodCall&, MethodResult result) { result.success(); };
    install(PlatformChannels::kWindowManager, ok);
    install(PlatformChannels::kSystem, ok);
    install(PlatformChannels::kUrlLauncher, [](const MethodCall&, MethodResult result) { result.success(true); });
    // Installed only after every handler is in place, so no call can reach this messenger while
    // handlers are still missing.
    Platform::setMessenger(&m_messenger);
    // The folder is created up front, so database code can open files under the path that
    // getDatabasesPath returns.
    QDir().mkpath(databasesFolder());
}

FakePlatform::~FakePlatform()
{
    // Cleared only if it is still this messenger, so a newer FakePlatform that replaced it keeps
    // its messenger.
    if (Platform::messenger() == &m_messenger)
        Platform::setMessenger(nullptr);
}

void FakePlatform::answerWaitingReads()
{
    // Taken out before answering, so reads parked during these answers wait for the next call
    // instead of being answered here.
    const std::vector<std::pair<QString, engine::MethodResult>> waiting = std::exchange(m_waiting, {});
    for (const auto& [key, result] : waiting)
        result.success(stored(key));
}

QVariant FakePlatform::stored(const QString& key) const
{
    // A key that was never written gives a null QVariant; an empty stored string still comes back
    // as a string.
    return preferences.contains(key) ? QVariant(preferences.value(key)) : QVariant();
}

QString FakePlatform::databasesFolder() const { return QDir(m_dir.path()).filePath(QStringLiteral("databases")); }

void FakePlatform::record(const QString& channel, const engine::MethodCall& call)
{
    m_calls[channel].append(call);
    m_order << channel + QLatin1Char('.') + call.method;
}

void FakePlatform::install(const char* channel, engine::MethodCallHandler handler)
{
    const QString name = QString::fromLatin1(channel);
    // name and handler are captured by value, so the wrapper keeps working after the caller's
    // arguments are gone.
    m_messenger.setHandler(name, [this, name, handler](const engine::MethodCall& call, engine::MethodResult result) {
        record(name, call);
        handler(call, result);
    });
}

void FakePlatform::setHandler(const char* channel, engine::MethodCallHandler handler) { install(channel, std::move(handler)); }

// This replaces the recording wrapper too, so calls on this channel stop being recorded.
void FakePlatform::removeHandler(const char* channel) { m_messenger.setHandler(QString::fromLatin1(channel), {}); }

QList<engine::MethodCall> FakePlatform::calls(const char* channel) const
{
    return m_calls.value(QString::fromLatin1(channel));
}

void pumpEvents(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // A do-while loop runs at least once, so pumpEvents(0) still handles whatever is already
    // queued.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Objects scheduled with deleteLater are destroyed here as well; processEvents alone may
        // leave those events queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (timer.elapsed() < milliseconds);
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const int deadline = TestWaits::deadlineMs(timeoutMs);
    QElapsedTimer clock;
    clock.start();
    // The condition is checked before each 5 ms pump, so if it already holds, the call returns
    // true without running any events.
    while (!condition()) {
        if (clock.elapsed() > deadline)
            return false;
        pumpEvents(5);
    }
    return true;
}
