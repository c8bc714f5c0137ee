/*
 * Checks the JSON reader and its three text forms. parse returns nothing for bad input; textForm
 * gives an unquoted readable form; compact and indented give JSON. Names in a mask set have their
 * values replaced in the output. Values also convert to and from QVariant.
 */
#include "common/json_text.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

// What the messages and the log show of a reply: members in the server's
// order, whole numbers past 64 bits as reals, a repeated name's last value.
TEST(JsonText, RepliesKeepTheirOrderInEveryTextForm)
{
    struct Case {
        QByteArray json;
        QString textForm;
        QString compact;
    };
    // A repeated name keeps its first place and takes its last value, so b: 3 shows before a: 2.
    // 12345678901234567890 is past qint64, so textForm shows it as the nearest double,
    // 12345678901234567168.0, while compact keeps the digits as read. "-0" prints as 0, and "1e2"
    // prints as the real 100.0.
    const QList<Case> cases{
        {R"({"z":1,"a":[1,2.5,"x",true],"m":{"d":null},"r":3.0})", u"{z: 1, a: [1, 2.5, x, true], m: {d: null}, r: 3.0}"_s,
         u"{\"z\":1,\"a\":[1,2.5,\"x\",true],\"m\":{\"d\":null},\"r\":3.0}"_s},
        {R"({"b":1,"a":2,"b":3})", u"{b: 3, a: 2}"_s, u"{\"b\":3,\"a\":2}"_s},
        {"12345678901234567890", u"12345678901234567168.0"_s, u"12345678901234567890"_s},
        {"-0", u"0"_s, u"0"_s},
        {"1e2", u"100.0"_s, u"100.0"_s},
        {R"("a\"b\\c\n\u00e9\u0001")", u"a\"b\\c\né\u0001"_s, u"\"a\\\"b\\\\c\\né\\u0001\""_s},
        {" [ ] ", u"[]"_s, u"[]"_s},
    };
    for (const Case& c : cases) {
        const std::optional<JsonValue> value = Json::parse(c.json);
        ASSERT_TRUE(value.has_value()) << c.json.constData();
        EXPECT_EQ(Json::textForm(*value), c.textForm) << c.json.constData();
        EXPECT_EQ(Json::compact(*value), c.compact) << c.json.constData();
    }

    const std::optional<JsonValue> big = Json::parse("[9223372036854775807,9223372036854775808]");
    ASSERT_TRUE(big.has_value());
    const QVariantList numbers = Json::toVariant(*big).toList();
    EXPECT_EQ(numbers.value(0).metaType().id(), QMetaType::LongLong);
    EXPECT_EQ(numbers.value(0).toLongLong(), std::numeric_limits<qint64>::max());
    // 9223372036854775807 is the qint64 maximum and stays a LongLong; one more becomes a Double.
    EXPECT_EQ(numbers.value(1).metaType().id(), QMetaType::Double);
}

TEST(JsonText, BadJsonIsNothing)
{
    const QByteArray deep = QByteArray(600, '[') + QByteArray(600, ']');
    const QByteArray shallow = QByteArray(100, '[') + QByteArray(100, ']');
    EXPECT_TRUE(Json::parse(shallow).has_value());
    // Nesting 100 arrays parses and nesting 600 does not, so the depth limit lies between the two.
    // The other inputs are empty, an unquoted name, a trailing comma, a leading zero, trailing
    // text, a byte that is not UTF-8, and an exponent beyond a double.
    for (const QByteArray& bad : {QByteArray(), QByteArray("{bad}"), QByteArray("[1,]"), QByteArray("01"),
                                  QByteArray("{\"a\":1}x"), QByteArray("\"\xff\""), QByteArray("1e400"), deep})
        EXPECT_FALSE(Json::parse(bad).has_value()) << bad.left(40).constData();
}

TEST(JsonText, ValuesBuiltInCodeAndTheMask)
{
    QVariantMap body;
    body.insert(u"senha"_s, u"s3gr3d0"_s);
    body.insert(u"dose"_s, 2.0);
    body.insert(u"nada"_s, qQNaN());
    body.insert(u"lista"_s, QVariantList{1, QVariantMap{{u"token"_s, u"T"_s}}});
    const JsonValue value = Json::fromVariant(body);
    // QVariantMap iterates by key, so the members come out sorted. NaN becomes null, and 2.0 stays
    // the real "2.0".
    EXPECT_EQ(Json::compact(value), uR"({"dose":2.0,"lista":[1,{"token":"T"}],"nada":null,"senha":"s3gr3d0"})"_s);
    const QSet<QString> masked{u"senha"_s, u"token"_s};
    // Masking reaches the member named token nested in the list, as well as the top-level name.
    EXPECT_EQ(Json::compact(value, masked, u"***"_s), uR"({"dose":2.0,"lista":[1,{"token":"***"}],"nada":null,"senha":"***"})"_s);
    EXPECT_EQ(Json::indented(Json::fromVariant(QVariantMap{{u"token"_s, u"T"_s}}), masked, u"***"_s),
              u"{\n  \"token\": \"***\"\n}"_s);
    EXPECT_EQ(Json::textForm(value, masked, u"***"_s), u"{dose: 2.0, lista: [1, {token: ***}], nada: null, senha: ***}"_s);
    EXPECT_EQ(jsonTextForm(7.0), u"7.0"_s);
    EXPECT_EQ(jsonTextForm(qint64(7)), u"7"_s);
    EXPECT_EQ(Json::toVariant(value).toMap().value(u"dose"_s).metaType().id(), QMetaType::Double);
}
