#include "common/app_assets.h"
#include "common/decoded_pictures.h"

#include <QImageReader>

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

// The icon the placeholder shows is decoded when App is built; each picture
// decoded then must be the very picture Qt's reader makes of its file, and be
// what the assets answer for its path, without a copy.
TEST(AppAssets, APictureDecodedAheadIsWhatTheReaderDecodes)
{
    ASSERT_FALSE(DecodedPictures::all().empty());
    for (const DecodedPictures::Picture& p : DecodedPictures::all()) {
        const QString path = QString::fromLatin1(p.resourcePath);
        QImageReader reader(path, "png");
        const QImage read = reader.read();
        ASSERT_FALSE(read.isNull()) << qPrintable(path) << qPrintable(reader.errorString());
        const QImage ahead = AppAssets::image(path);
        EXPECT_EQ(ahead.format(), read.format()) << qPrintable(path);
        EXPECT_EQ(ahead, read) << qPrintable(path);
        EXPECT_EQ(ahead.constBits(), p.pixels) << qPrintable(path);
    }
}
