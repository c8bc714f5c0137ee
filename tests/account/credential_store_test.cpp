#include "shell/auth/credential_store.h"

#include "support/fake_credential_store.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The outcome of a read: the secret, nothing, or the store's failure.
struct ReadOutcome {
    bool failed = false;
    std::optional<QString> value;
};

ReadOutcome readFrom(CredentialStore& store, const QString& account)
{
    ReadOutcome outcome;
    try {
        outcome.value = await(store.read(account));
    } catch (const CredentialStoreError&) {
        outcome.failed = true;
    }
    return outcome;
}

} // namespace

TEST(TimedCredentialStoreTest, AHungStoreFailsOnceAfterTheTimeOutThenAtOnceUntilItAnswers)
{
    auto inner = std::make_shared<FakeCredentialStore>();
    inner->entries.insert(u"ana@exemplo.com"_s, u"s"_s);
    // "At once" is told apart from the time-out, scaled with the build's waits (support/waits.h).
    const std::chrono::milliseconds timeout = 200ms * TestWaits::scale();
    TimedCredentialStore store(inner, timeout);
    EXPECT_EQ(readFrom(store, u"ana@exemplo.com"_s).value, u"s"_s); // a working store is read as it is

    inner->mode = FakeCredentialStore::Mode::Hanging;
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(readFrom(store, u"ana@exemplo.com"_s).failed);
    EXPECT_GE(clock.elapsed(), (timeout * 3 / 4).count());
    clock.restart();
    EXPECT_TRUE(readFrom(store, u"ana@exemplo.com"_s).failed);
    EXPECT_THROW(await(store.write(u"x"_s, u"y"_s)), CredentialStoreError);
    EXPECT_LT(clock.elapsed(), (timeout / 2).count());
    EXPECT_EQ(inner->hungCalls(), 1); // the later calls never reached it

    inner->release();
    pumpEvents(20);
    EXPECT_EQ(readFrom(store, u"ana@exemplo.com"_s).value, u"s"_s);
    await(store.remove(u"ana@exemplo.com"_s));
    EXPECT_FALSE(readFrom(store, u"ana@exemplo.com"_s).value.has_value());
}

TEST(TimedCredentialStoreTest, TheStoresOwnFailureComesThrough)
{
    auto inner = std::make_shared<FakeCredentialStore>();
    inner->mode = FakeCredentialStore::Mode::Failing;
    TimedCredentialStore store(inner, 1s);
    EXPECT_TRUE(readFrom(store, u"a"_s).failed);
    inner->mode = FakeCredentialStore::Mode::Working;
    EXPECT_FALSE(readFrom(store, u"a"_s).failed); // a failure is not a hang: the next call is tried
}

// The desktop's own store, whatever this machine has (a keyring, or none at
// all): it answers, one way or the other, and never hangs the application.
TEST(KeychainCredentialStoreTest, AnswersWithinItsTimeOutWhateverTheDesktopOffers)
{
    TimedCredentialStore store(std::make_shared<KeychainCredentialStore>(u"Glebora tests"_s), 5s);
    QElapsedTimer clock;
    clock.start();
    const ReadOutcome outcome = readFrom(store, u"nobody@glebora.invalid"_s);
    EXPECT_LT(clock.elapsed(), 6000);
    EXPECT_FALSE(outcome.value.has_value());
}

// The desktop's own store, really written and read: only where one runs
// (GLEBORA_KEYCHAIN_TEST=1, e.g. inside dbus-run-session with an unlocked
// gnome-keyring-daemon), since it leaves the machine's keyring touched.
TEST(KeychainCredentialStoreTest, WritesReadsAndRemovesASecretWhereAStoreRuns)
{
    if (qEnvironmentVariable("GLEBORA_KEYCHAIN_TEST") != u"1"_s)
        GTEST_SKIP() << "GLEBORA_KEYCHAIN_TEST is not set";
    TimedCredentialStore store(std::make_shared<KeychainCredentialStore>(u"Glebora tests"_s), 5s);
    const QString account = u"ana@glebora.invalid"_s;
    await(store.write(account, u"Segredo#2024"_s));
    EXPECT_EQ(readFrom(store, account).value, u"Segredo#2024"_s);
    await(store.write(account, u"outro"_s));
    EXPECT_EQ(readFrom(store, account).value, u"outro"_s);
    await(store.remove(account));
    const ReadOutcome gone = readFrom(store, account);
    EXPECT_FALSE(gone.failed);
    EXPECT_FALSE(gone.value.has_value());
    await(store.remove(account)); // removing what is not there is no error
}
