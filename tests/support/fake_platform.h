#pragma once

#include "support/waits.h"

#include <engine/messenger.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <utility>
#include <vector>

// A fake host for App tests: the platform channels answered in memory, every
// call recorded. It becomes App's platform while it lives.
class FakePlatform {
public:
    FakePlatform();
    ~FakePlatform();

    engine::Messenger* messenger() { return &m_messenger; }
    // Replaces (or adds) the handler of one channel.
    void setHandler(const char* channel, engine::MethodCallHandler handler);
    void removeHandler(const char* channel);
    // Calls received on a channel, in order.
    QList<engine::MethodCall> calls(const char* channel) const;
    // Every call of every channel, in order, as "channel.method".
    const QStringList& callOrder() const { return m_order; }

    // The in-memory preferences store; setting failPreferences makes every call fail.
    QMap<QString, QString> preferences;
    bool failPreferences = false;
    // Reads of these keys wait, as a slow store's do, until answerWaitingReads()
    // answers them with what is stored by then.
    QSet<QString> heldReads;
    int waitingReads() const { return int(m_waiting.size()); }
    void answerWaitingReads();

    // A private folder standing in for the platform's folders.
    QString folder() const { return m_dir.path(); }
    QString databasesFolder() const;

private:
    void record(const QString& channel, const engine::MethodCall& call);
    void install(const char* channel, engine::MethodCallHandler handler);
    // A string read answers the stored text, or null for a key never written.
    QVariant stored(const QString& key) const;

    QTemporaryDir m_dir;
    engine::Messenger m_messenger;
    QHash<QString, QList<engine::MethodCall>> m_calls;
    QStringList m_order;
    std::vector<std::pair<QString, engine::MethodResult>> m_waiting; // key, answer
};

// Runs a task to its end inside a nested event loop; what it throws is
// rethrown here (QCoro::waitFor alone would wait forever for a task that
// throws after it has suspended).
#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>
template<typename T>
T await(QCoro::Task<T>&& task)
{
    std::optional<T> result;
    std::exception_ptr error;
    QCoro::waitFor([](QCoro::Task<T> t, std::optional<T>& out, std::exception_ptr& failure) -> QCoro::Task<> {
        try {
            out.emplace(co_await std::move(t));
        } catch (...) {
            failure = std::current_exception();
        }
    }(std::move(task), result, error));
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}
inline void await(QCoro::Task<>&& task)
{
    std::exception_ptr error;
    QCoro::waitFor([](QCoro::Task<> t, std::exception_ptr& failure) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (...) {
            failure = std::current_exception();
        }
    }(std::move(task), error));
    if (error)
        std::rethrow_exception(error);
}

// Lets queued events run for a moment.
void pumpEvents(int milliseconds = 0);
// Lets events run until the condition holds; false once the deadline of
// `timeoutMs` (scaled by the build's factor, support/waits.h) has passed.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
