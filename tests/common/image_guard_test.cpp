// Outside pictures are measured before they are decoded.

#include "common/image_guard.h"
#include "report/report_logo.h"

#include "support/image_fixtures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using Problem = ImageGuard::Problem;

// Each case goes through both entry points with the same pixel limit. probe must name the format
// from the bytes alone and report the problem without decoding, and readBytes must agree on the
// problem. The cases bound the tile limit: 512 × 512 = 262,144 pixels passes kMaxTilePixels while
// 2048 × 1024 = 2,097,152 does not. 8000 × 8000 = 64,000,000 is refused by kMaxPixels though the
// file is small, so the refusal goes by the stated dimensions, not the byte count.
TEST(ImageGuard, TellsTheFormatByContentAndRefusesPicturesPastTheLimit)
{
    const struct {
        const char* label;
        QByteArray bytes;
        qint64 limit;
        QByteArray format;
        Problem problem;
    } cases[] = {
        {"PNG", ImageFixtures::picture("png"), ImageGuard::kMaxPixels, "png", Problem::none},
        {"JPEG", ImageFixtures::picture("jpeg"), ImageGuard::kMaxPixels, "jpeg", Problem::none},
        {"WebP", ImageFixtures::picture("webp"), ImageGuard::kMaxPixels, "webp", Problem::none},
        {"BMP", ImageFixtures::picture("bmp"), ImageGuard::kMaxPixels, "bmp", Problem::none},
        {"GIF", ImageFixtures::gif(), ImageGuard::kMaxPixels, "gif", Problem::none},
        {"a tile", ImageFixtures::picture("png", QSize(512, 512)), ImageGuard::kMaxTilePixels, "png", Problem::none},
        {"a 64-megapixel PNG of a few KiB", ImageFixtures::hugePng(8000, 8000), ImageGuard::kMaxPixels, "png",
         Problem::tooLarge},
        {"a picture too large for a tile", ImageFixtures::hugePng(2048, 1024), ImageGuard::kMaxTilePixels, "png",
         Problem::tooLarge},
        {"a BMP header of 100 megapixels", ImageFixtures::bmpHeader(10000, 10000), ImageGuard::kMaxPixels, "bmp",
         Problem::tooLarge},
        {"text", "não é imagem", ImageGuard::kMaxPixels, "", Problem::unreadable},
        {"nothing", "", ImageGuard::kMaxPixels, "", Problem::unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // probe reads from an opened device while readBytes takes the same bytes directly, so both
        // paths see identical input.
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        const ImageGuard::Picture probed = ImageGuard::probe(&buffer, c.limit);
        EXPECT_EQ(probed.format, c.format);
        EXPECT_EQ(probed.problem, c.problem);
        // Even an acceptable picture leaves the probe's image null; only the read calls decode.
        EXPECT_TRUE(probed.image.isNull()) << "a probe decodes nothing";
        const ImageGuard::Picture read = ImageGuard::readBytes(c.bytes, c.limit);
        EXPECT_EQ(read.problem, c.problem);
        // readBytes yields an image exactly when the problem is none, so a refused case must come
        // back with no image at all.
        EXPECT_EQ(read.image.isNull(), c.problem != Problem::none);
    }
}

// A picture shown small is decoded at the size shown, once turned, with its
// proportions, never enlarged; the limit still refuses what is too large.
TEST(ImageGuard, DecodesAPictureToFitWhereItIsShown)
{
    // decoded is the expected image size, and QSize() means no image. Fitting 7000 × 3500 into 625
    // gives 625 × 312.5, kept as 312. The tagged 800 × 400 JPEG is turned to 400 × 800 before
    // fitting, giving 50 × 100. Empty bounds keep the whole picture.
    const struct {
        const char* label;
        QByteArray bytes;
        QSize bounds;
        QSize decoded;
        Problem problem;
    } cases[] = {
        {"a 7000 × 3500 PNG in a 625 px square", ImageFixtures::hugePng(7000, 3500), QSize(625, 625), QSize(625, 312),
         Problem::none},
        {"a tall PNG", ImageFixtures::hugePng(1000, 4000), QSize(500, 500), QSize(125, 500), Problem::none},
        {"a JPEG", ImageFixtures::picture("jpeg", QSize(1200, 800)), QSize(300, 300), QSize(300, 200), Problem::none},
        {"a JPEG turned by its tag", ImageFixtures::turnedJpeg(QSize(800, 400)), QSize(100, 100), QSize(50, 100),
         Problem::none},
        {"a small PNG is not enlarged", ImageFixtures::picture("png", QSize(40, 30)), QSize(625, 625), QSize(40, 30),
         Problem::none},
        {"no bounds: whole", ImageFixtures::picture("png", QSize(900, 300)), QSize(), QSize(900, 300), Problem::none},
        {"past the limit, shown small", ImageFixtures::hugePng(8000, 8000), QSize(625, 625), QSize(), Problem::tooLarge},
        {"not a picture", "não é imagem", QSize(625, 625), QSize(), Problem::unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        // readWithin takes no limit, yet the 8000 × 8000 case is refused while shown at 625 px, so
        // the refusal goes by the source's pixels and not by the decoded size.
        const ImageGuard::Picture read = ImageGuard::readWithin(&buffer, c.bounds);
        EXPECT_EQ(read.problem, c.problem);
        // A null image compares as QSize(), so refused cases match their empty expected size.
        EXPECT_EQ(read.image.isNull() ? QSize() : read.image.size(), c.decoded);
    }
}

// The report's logo: a picture too large to decode falls back to the
// application's icon, like a file that is no picture.
TEST(ImageGuard, ALogoTooLargeGivesTheApplicationIcon)
{
    // QTemporaryDir removes its folder, with the files written below, when it goes out of scope.
    QTemporaryDir dir;
    const QString fine = dir.filePath(u"logo.png"_s);
    const QString huge = dir.filePath(u"huge.png"_s);
    for (const auto& [path, bytes] : {std::pair{fine, ImageFixtures::picture("png", QSize(40, 30))},
                                      std::pair{huge, ImageFixtures::hugePng(10000, 10000)}}) {
        QFile f(path);
        // ASSERT_TRUE ends the whole test if a fixture file cannot be written, since the choices
        // below would then check nothing.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    EXPECT_EQ(ReportLogo::choose(true, fine).size(), QSize(40, 30));
    // The 10000 × 10000 file is 100 megapixels; choose must return the same value as appIcon, not
    // a scaled or partial picture.
    EXPECT_EQ(ReportLogo::choose(true, huge), ReportLogo::appIcon());
}
