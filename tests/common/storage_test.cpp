/*
 * Checks Storage, which keeps values under a StorageKey in the fake platform's preferences map and
 * is reached through awaited reads, writes and removals. Each test gets a fresh FakePlatform and
 * Storage from the fixture. It writes through Storage or plants raw text in platform.preferences,
 * then checks both the awaited answer and what the map holds afterwards. Stored text that is not
 * JSON, or a JSON list read as a map, or a date that does not parse, reads as absent, is logged
 * and stays stored. A failing or missing preferences handler makes writes and removals answer
 * false and reads answer absent.
 */
#include "common/storage.h"

#include "support/fake_platform.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <QJsonValue>
#include <QTimeZone>

using namespace Qt::StringLiterals;

// Members are built in declaration order, so the fake platform is in place before Storage is
// constructed and is destroyed after it.
class StorageTest : public ::testing::Test {
protected:
    FakePlatform platform;
    Storage storage;
};

TEST_F(StorageTest, ValueIsStoredUnderTheMembersOwnName)
{
    // The map is only a payload here; what is checked is the key: the preferences entry is named
    // exactly after the enumerator, and the write adds no other entry.
    ASSERT_TRUE(await(storage.writeMap(StorageKey::SESSAO_USUARIO, {{u"token"_s, u"x"_s}})));
    EXPECT_TRUE(platform.preferences.contains(u"SESSAO_USUARIO"_s));
    EXPECT_EQ(platform.preferences.size(), 1);
}

TEST_F(StorageTest, MapRoundTripKeepsNestedMapsAndLists)
{
    const QVariantMap value{{u"usuario"_s, QVariantMap{{u"nome"_s, u"Ana"_s}, {u"id"_s, 7}}},
                            {u"lista"_s, QVariantList{1, u"dois"_s, QVariantMap{{u"tres"_s, true}}}}};
    ASSERT_TRUE(await(storage.writeMap(StorageKey::MAP_MARKER_SCALE_BY_PAGE, value)));
    const auto back = await(storage.readMap(StorageKey::MAP_MARKER_SCALE_BY_PAGE));
    ASSERT_TRUE(back.has_value());
    // Comparing through QJsonValue checks structure and values rather than QVariant types, so a
    // number that comes back with another numeric type still matches.
    EXPECT_EQ(QJsonValue::fromVariant(*back), QJsonValue::fromVariant(value));
}

TEST_F(StorageTest, DateRoundTripKeepsTheInstant)
{
    // One local and one UTC time with different milliseconds: the round trip must keep the instant
    // to the millisecond whatever zone was written.
    const QDateTime local(QDate(2024, 5, 1), QTime(13, 45, 10, 123), Qt::LocalTime);
    const QDateTime utc(QDate(2024, 5, 1), QTime(16, 45, 10, 987), QTimeZone::utc());
    for (const QDateTime& when : {local, utc}) {
        ASSERT_TRUE(await(storage.writeDate(StorageKey::LAST_REVIEW, when)));
        const auto back = await(storage.readDate(StorageKey::LAST_REVIEW));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->toMSecsSinceEpoch(), when.toMSecsSinceEpoch());
    }
    // After the loop the stored text is the UTC time's, and it must end in Z.
    EXPECT_TRUE(platform.preferences.value(u"LAST_REVIEW"_s).endsWith(u'Z'));
}

TEST_F(StorageTest, NeverWrittenKeyIsAbsentWithoutALogLine)
{
    // LogCapture exists before the reads so any line they log lands in it; a key never written
    // must read as absent silently, unlike the unreadable cases below.
    LogCapture log;
    EXPECT_FALSE(await(storage.readString(StorageKey::LOCALE)).has_value());
    EXPECT_FALSE(await(storage.readMap(StorageKey::SESSAO_USUARIO)).has_value());
    EXPECT_FALSE(await(storage.readDate(StorageKey::LAST_REVIEW)).has_value());
    EXPECT_TRUE(log.entries().isEmpty()) << log.all().toStdString();
}

TEST_F(StorageTest, UnreadableValuesAreAbsentLoggedAndLeftAlone)
{
    struct Case {
        StorageKey key;
        QString stored;
        bool map;
        QString message;
    };
    // Raw text planted under the key's stored name: "not json" does not parse, "[1,2]" parses but
    // is a list, not a map, and "yesterday" is no date.
    const Case cases[] = {
        {StorageKey::SESSAO_USUARIO, u"not json"_s, true, u"Erro ao ler mapa para a chave SESSAO_USUARIO: "_s},
        {StorageKey::SESSAO_USUARIO, u"[1,2]"_s, true, u"Erro ao ler mapa para a chave SESSAO_USUARIO: "_s},
        {StorageKey::LAST_REVIEW, u"yesterday"_s, false, u"Erro ao ler DateTime para a chave LAST_REVIEW: "_s},
    };
    for (const Case& c : cases) {
        LogCapture log;
        platform.preferences.insert(storageKeyName(c.key), c.stored);
        const bool present = c.map ? await(storage.readMap(c.key)).has_value() : await(storage.readDate(c.key)).has_value();
        EXPECT_FALSE(present) << c.stored.toStdString();
        EXPECT_TRUE(log.contains(c.message)) << log.all().toStdString();
        // A failed read neither deletes nor rewrites the unreadable text.
        EXPECT_EQ(platform.preferences.value(storageKeyName(c.key)), c.stored);
    }
}

TEST_F(StorageTest, RemoveOfAnEmptyKeyIsTrue)
{
    // Removing a key that holds nothing still answers true; then a value planted straight into the
    // map is read back before its removal is checked.
    EXPECT_TRUE(await(storage.remove(StorageKey::SESSAO_USUARIO)));
    platform.preferences.insert(u"LOCALE"_s, u"pt"_s);
    EXPECT_EQ(await(storage.readString(StorageKey::LOCALE)).value_or(QString()), u"pt"_s);
    EXPECT_TRUE(await(storage.remove(StorageKey::LOCALE)));
    EXPECT_FALSE(platform.preferences.contains(u"LOCALE"_s));
}

TEST_F(StorageTest, FailingStoreAnswersFalseOrAbsentAndLogs)
{
    // With failPreferences set the fake store fails each call, and each kind of operation logs its
    // own message naming the key.
    platform.failPreferences = true;
    LogCapture log;
    EXPECT_FALSE(await(storage.writeMap(StorageKey::SESSAO_USUARIO, {{u"a"_s, 1}})));
    EXPECT_FALSE(await(storage.writeDate(StorageKey::LAST_REVIEW, QDateTime::currentDateTime())));
    EXPECT_FALSE(await(storage.readString(StorageKey::LOCALE)).has_value());
    EXPECT_FALSE(await(storage.remove(StorageKey::LOCALE)));
    EXPECT_TRUE(log.contains(u"Erro ao salvar mapa para a chave SESSAO_USUARIO: "_s));
    EXPECT_TRUE(log.contains(u"Erro ao salvar DateTime para a chave LAST_REVIEW: "_s));
    EXPECT_TRUE(log.contains(u"Erro ao ler string para a chave LOCALE: "_s));
    EXPECT_TRUE(log.contains(u"Erro ao remover valor para a chave LOCALE: "_s));
}

TEST_F(StorageTest, NoStoreAtAllNeverHangsOrThrows)
{
    // With the preferences channel's handler removed the calls reach no store; each await must
    // still complete, with absent and false.
    platform.removeHandler("glebora/shared_preferences");
    EXPECT_FALSE(await(storage.readString(StorageKey::LOCALE)).has_value());
    EXPECT_FALSE(await(storage.writeMap(StorageKey::SESSAO_USUARIO, {})));
}
