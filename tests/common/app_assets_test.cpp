#include "common/app_assets.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The icon is shown by the placeholder and then by the splash page: the second
// reader gets the picture already decoded, the same pixels shared.
TEST(AppAssets, APictureIsDecodedOnceAndShared)
{
    const QImage first = AppAssets::image(u":/assets/icon/icon.png"_s);
    const QImage second = AppAssets::image(u"assets/icon/icon.png"_s);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(256, 256));
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
}

// A missing asset stays a null picture, however often it is asked for.
TEST(AppAssets, AMissingPictureIsNullEveryTime)
{
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(AppAssets::image(u"assets/icon/no-such-picture.png"_s).isNull());
}
