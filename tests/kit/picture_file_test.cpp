// Pictures the application writes for itself: no larger than they are used,
// written whole or not at all, a full disk told as such.

#include "common/file_write_error.h"
#include "common/picture_file.h"
#include "kit/form_flow.h"

#include "support/test_locale.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

TEST(PictureFile, FitsWithinItsProportionsKeptAndIsNeverEnlarged)
{
    struct Case {
        const char* name;
        QSize image;
        QSize within;
        QSize fitted;
    };
    const Case cases[] = {
        {"square, larger", QSize(7000, 7000), QSize(625, 625), QSize(625, 625)},
        {"wide", QSize(3000, 1000), QSize(625, 625), QSize(625, 208)},
        {"tall", QSize(1000, 3000), QSize(625, 625), QSize(208, 625)},
        {"fits already", QSize(300, 200), QSize(625, 625), QSize(300, 200)},
        {"no bound", QSize(3000, 1000), QSize(), QSize(3000, 1000)},
    };
    for (const Case& c : cases) {
        QImage image(c.image, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_EQ(PictureFile::fitted(image, c.within).size(), c.fitted) << c.name;
    }
}

TEST(PictureFile, WritesWholeOrLeavesWhatWasThere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"logo.png"_s);
    const QByteArray png = PictureFile::png(QImage(QSize(4, 3), QImage::Format_RGB32));
    PictureFile::write(path, png);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), png);
    // A folder that does not exist: nothing written, a write failure, not a full disk.
    try {
        PictureFile::write(dir.filePath(u"missing/logo.png"_s), png);
        ADD_FAILURE() << "written";
    } catch (const FileWriteError& e) {
        EXPECT_FALSE(e.isFull()) << e.message().toStdString();
    }
}

// /dev/full answers every write as a full disk would; the person is told so.
TEST(FileWriteError, AFullDiskIsToldAsSuch)
{
    TestLocale locale(u"pt"_s);
    ASSERT_TRUE(QFile::exists(u"/dev/full"_s));
    QFile full(u"/dev/full"_s);
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray bytes(4096, 'x');
    EXPECT_NE(full.write(bytes), bytes.size());
    EXPECT_TRUE(FileWriteError::noRoom(full, bytes.size()));
    try {
        FileWriteError::raise(full, bytes.size());
    } catch (const FileWriteError& e) {
        EXPECT_TRUE(e.isFull());
        EXPECT_EQ(FormFlow::fullDiskMessage(std::current_exception()),
                  std::optional<QString>(u"Não foi possível salvar: não há espaço livre no disco. Libere espaço e "
                                         u"tente novamente."_s));
    }
    const std::exception_ptr other = std::make_exception_ptr(FileWriteError(u"refused"_s, false));
    EXPECT_EQ(FormFlow::fullDiskMessage(other), std::nullopt);
}
