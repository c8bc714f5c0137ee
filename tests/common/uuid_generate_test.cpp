/*
 * Checks that UuidGenerate::newUuidV4 gives lowercase canonical version-4 text, with 200 calls and
 * no repeats.
 */
#include "common/uuid_generate.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

TEST(UuidGenerate, IsCanonicalRandomVersion4)
{
    const QRegularExpression form(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString id = UuidGenerate::newUuidV4();
        ASSERT_EQ(id.size(), 36);
        EXPECT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        // Index 14 is the version digit and index 19 the variant digit.
        EXPECT_EQ(id.at(14), QLatin1Char('4'));
        EXPECT_TRUE(QStringLiteral("89ab").contains(id.at(19)));
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200);
}
