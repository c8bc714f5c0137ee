/*
 * Keeps secrets in the desktop keychain through QtKeychain and bounds each request in time.
 * KeychainCredentialStore turns one keychain job per call into a coroutine. TimedCredentialStore
 * wraps any store and races each call against a timer; once a call has timed out it refuses
 * further calls until some earlier call finally answers. current() lazily installs a timed
 * keychain store with a ten-second limit, and install() replaces it.
 */
#include "shell/auth/credential_store.h"

#include <QCoreApplication>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <coroutine>

using namespace Qt::StringLiterals;

namespace {

// How long the desktop's store may take before the application goes on without it.
constexpr std::chrono::seconds kKeychainTimeout{10};

// A function-local static, so the shared store is created on first use; current() and install()
// both go through it.
std::shared_ptr<CredentialStore>& installed()
{
    static std::shared_ptr<CredentialStore> store;
    return store;
}

void resumeLater(std::coroutine_handle<> handle)
{
    // Never inside the signal or the call that completes the wait: the job
    // deletes itself after its signal, and the caller finishes first.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
}

// What a finished job reported, copied out before the job deletes itself.
struct Outcome {
    QKeychain::Error error = QKeychain::NoError;
    QString errorString;
    QString text;
};

// Starts a job and resumes when it has finished.
auto runJob(QKeychain::Job* job)
{
    struct Awaiter {
        QKeychain::Job* job;
        // Held by shared_ptr so the finished handler's copy and the awaiter refer to the same
        // Outcome.
        std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle)
        {
            auto out = outcome;
            // Connected before start() so no finish is missed; the text is taken only from read
            // jobs.
            QObject::connect(job, &QKeychain::Job::finished, job, [out, handle](QKeychain::Job* finished) {
                out->error = finished->error();
                out->errorString = finished->errorString();
                if (auto* reader = qobject_cast<QKeychain::ReadPasswordJob*>(finished))
                    out->text = reader->textData();
                resumeLater(handle);
            });
            job->start();
        }
        Outcome await_resume() { return std::move(*outcome); }
    };
    // The job deletes itself once finished; setInsecureFallback(false) keeps QtKeychain from
    // storing the secret in plain settings when no keychain backend is available.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    return Awaiter{job};
}

// One call raced against the clock.
template<typename T>
struct Race {
    // done marks whichever came first, the answer or the timeout; waiter is the coroutine to
    // resume, set only if withTimeout had to suspend.
    bool done = false;
    bool timedOut = false;
    std::optional<T> value;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;

    void finish()
    {
        done = true;
        // exchange clears the waiter, so it is resumed at most once.
        if (auto w = std::exchange(waiter, nullptr))
            resumeLater(w);
    }
};

struct Unit {};

template<typename T>
QCoro::Task<> runInner(QCoro::Task<T> inner, std::shared_ptr<Race<T>> race,
                       std::shared_ptr<TimedCredentialStore::State> state)
{
    std::optional<T> value;
    std::exception_ptr error;
    try {
        // Runs detached; its frame keeps inner, race and state alive until the store answers,
        // however late.
        value = co_await std::move(inner);
    } catch (...) {
        error = std::current_exception();
    }
    state->unresponsive = false; // it answered, however late
    // After a timeout the late value or error is dropped.
    if (race->done)
        co_return;
    race->value = std::move(value);
    race->error = error;
    race->finish();
}

// Adapts a void task to Unit so withTimeout can hold its result in a std::optional.
QCoro::Task<Unit> asUnit(QCoro::Task<> inner)
{
    co_await std::move(inner);
    co_return Unit{};
}

template<typename T>
QCoro::Task<T> withTimeout(QCoro::Task<T> inner, std::chrono::milliseconds timeout,
                           std::shared_ptr<TimedCredentialStore::State> state)
{
    auto race = std::make_shared<Race<T>>();
    // Runs by itself; when the store never answers it simply stays suspended.
    runInner<T>(std::move(inner), race, state);
    if (!race->done) {
        // Worked case: with 10 s and a store that answers at 12 s, the timer marks timedOut and
        // unresponsive at 10 s; the answer at 12 s clears unresponsive but is discarded.
        QTimer::singleShot(timeout, QCoreApplication::instance(), [race, state] {
            if (race->done)
                return;
            race->timedOut = true;
            state->unresponsive = true;
            race->finish();
        });
        struct Awaiter {
            std::shared_ptr<Race<T>> race;
            bool await_ready() const noexcept { return race->done; }
            void await_suspend(std::coroutine_handle<> handle) { race->waiter = handle; }
            void await_resume() const noexcept {}
        };
        // A named awaiter: GCC 12 mishandles a braced temporary inside a co_await expression.
        Awaiter awaiter{race};
        co_await awaiter;
    }
    // A timeout is reported even when inner succeeds later.
    if (race->timedOut)
        throw CredentialStoreError(u"the credential store did not answer in time"_s);
    if (race->error)
        std::rethrow_exception(race->error);
    co_return std::move(*race->value);
}

} // namespace

// Installing null makes the next current() build the default store again.
std::shared_ptr<CredentialStore> CredentialStore::current()
{
    if (!installed())
        installed() = std::make_shared<TimedCredentialStore>(std::make_shared<KeychainCredentialStore>(serviceName()),
                                                             kKeychainTimeout);
    return installed();
}

void CredentialStore::install(std::shared_ptr<CredentialStore> store) { installed() = std::move(store); }

QString CredentialStore::serviceName() { return u"Glebora"_s; }

KeychainCredentialStore::KeychainCredentialStore(QString service) : m_service(std::move(service)) {}

QCoro::Task<std::optional<QString>> KeychainCredentialStore::read(QString account)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(account);
    const Outcome outcome = co_await runJob(job);
    // A missing entry is not an error: it reads as no value.
    if (outcome.error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (outcome.error != QKeychain::NoError)
        throw CredentialStoreError(u"the credential store could not read: "_s + outcome.errorString);
    co_return outcome.text;
}

QCoro::Task<> KeychainCredentialStore::write(QString account, QString secret)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(account);
    job->setTextData(secret);
    const Outcome outcome = co_await runJob(job);
    if (outcome.error != QKeychain::NoError)
        throw CredentialStoreError(u"the credential store could not write: "_s + outcome.errorString);
}

QCoro::Task<> KeychainCredentialStore::remove(QString account)
{
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(account);
    const Outcome outcome = co_await runJob(job);
    // Removing an entry that does not exist counts as success.
    if (outcome.error != QKeychain::NoError && outcome.error != QKeychain::EntryNotFound)
        throw CredentialStoreError(u"the credential store could not remove: "_s + outcome.errorString);
}

TimedCredentialStore::TimedCredentialStore(std::shared_ptr<CredentialStore> inner, std::chrono::milliseconds timeout)
    : m_inner(std::move(inner)), m_timeout(timeout), m_state(std::make_shared<State>())
{
}

namespace {
void failIfUnresponsive(const TimedCredentialStore::State& state)
{
    // Checked before the call starts: a store that hangs gets no further jobs.
    if (state.unresponsive)
        throw CredentialStoreError(u"the credential store did not answer before"_s);
}
} // namespace

QCoro::Task<std::optional<QString>> TimedCredentialStore::read(QString account)
{
    failIfUnresponsive(*m_state);
    co_return co_await withTimeout<std::optional<QString>>(m_inner->read(std::move(account)), m_timeout, m_state);
}

QCoro::Task<> TimedCredentialStore::write(QString account, QString secret)
{
    failIfUnresponsive(*m_state);
    co_await withTimeout<Unit>(asUnit(m_inner->write(std::move(account), std::move(secret))), m_timeout, m_state);
}

QCoro::Task<> TimedCredentialStore::remove(QString account)
{
    failIfUnresponsive(*m_state);
    co_await withTimeout<Unit>(asUnit(m_inner->remove(std::move(account))), m_timeout, m_state);
}
