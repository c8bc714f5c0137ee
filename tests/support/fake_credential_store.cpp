/*
 * An in-memory credential store. Every call first goes through gate, which records the call and
 * then, depending on the mode, throws, suspends, or lets it go on. Suspended coroutines wait in
 * m_hung until release switches the mode to Working and resumes them from the event loop. install
 * makes a fresh store the one in use.
 */
#include "support/fake_credential_store.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QCoro::Task<> FakeCredentialStore::gate(const QString& call)
{
    // Recorded before the mode is checked, so failing and hanging calls also show up in calls.
    calls << call;
    if (mode == Mode::Failing)
        throw CredentialStoreError(u"no credential store on this desktop"_s);
    if (mode == Mode::Hanging) {
        struct Awaiter {
            std::vector<std::coroutine_handle<>>* hung;
            // Never ready, so every call in Hanging mode suspends; only release resumes the stored
            // handle.
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> handle) { hung->push_back(handle); }
            void await_resume() const noexcept {}
        };
        Awaiter awaiter{&m_hung};
        co_await awaiter;
    }
}

QCoro::Task<std::optional<QString>> FakeCredentialStore::read(QString account)
{
    co_await gate(u"read "_s + account);
    // contains is checked first so that a missing account gives nullopt rather than a
    // default-constructed string.
    if (!entries.contains(account))
        co_return std::nullopt;
    co_return entries.value(account);
}

QCoro::Task<> FakeCredentialStore::write(QString account, QString secret)
{
    co_await gate(u"write "_s + account);
    entries.insert(account, secret);
}

QCoro::Task<> FakeCredentialStore::remove(QString account)
{
    co_await gate(u"remove "_s + account);
    entries.remove(account);
}

void FakeCredentialStore::release()
{
    mode = Mode::Working;
    // The list is swapped out for an empty one before resuming, so a handle added while these
    // resume is kept for a later release. Each resume is queued, so it runs on a later turn of the
    // event loop rather than inside release.
    for (std::coroutine_handle<> handle : std::exchange(m_hung, {}))
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
}

std::shared_ptr<FakeCredentialStore> FakeCredentialStore::install(Mode mode)
{
    auto store = std::make_shared<FakeCredentialStore>();
    store->mode = mode;
    CredentialStore::install(store);
    return store;
}
