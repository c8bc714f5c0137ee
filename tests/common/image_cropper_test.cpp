/*
 * Tests the square crop. It covers CropFrame's geometry for the starting frame, moving, resizing
 * and rounding to pixels. It then runs ImageCropperApp::cropperFile end to end: the call shows a
 * CropDialog on a page, reads the picture on a worker, and resolves to the path of a PNG in the
 * private temp folder, or to nothing on cancel. The fixture writes a 200 × 100 blue picture with a
 * red 80 × 80 square where the frame starts, so the corner pixels of the crop show whether the
 * right part was kept. BusyPool keeps the workers occupied so the dialog can be watched while its
 * job waits.
 */
#include "common/app_error.h"
#include "common/crop_frame.h"
#include "common/private_temp_dir.h"
#include "kit/crop_view.h"
#include "kit/image_cropper_app.h"
#include "kit/loading_page.h"
#include "l10n/localizations.h"

#include "support/busy_pool.h"
#include "support/fake_platform.h"
#include "support/image_fixtures.h"
#include "support/shots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

TEST(CropFrame, StartsAsTheLargestCentredSquareInsideTheCentralEightyPercent)
{
    // The side is 80 % of the shorter side, centred. For 1000 × 500 the side is 400, at x (1000 −
    // 400) / 2 = 300 and y (500 − 400) / 2 = 50.
    EXPECT_EQ(CropFrame::initial(QSizeF(1000, 1000)), QRectF(100, 100, 800, 800));
    EXPECT_EQ(CropFrame::initial(QSizeF(1000, 500)), QRectF(300, 50, 400, 400));
    EXPECT_EQ(CropFrame::initial(QSizeF(300, 600)), QRectF(30, 180, 240, 240));
}

TEST(CropFrame, MovesAndResizesWithinTheImageAndStaysSquare)
{
    const QSizeF image(1000, 500);
    const QRectF start(300, 50, 400, 400);
    EXPECT_EQ(CropFrame::moved(start, QPointF(-50, 10), image), QRectF(250, 60, 400, 400));
    // A move past the edges is clamped: x stops at 0 and y at 500 − 400 = 100.
    EXPECT_EQ(CropFrame::moved(start, QPointF(-900, 900), image), QRectF(0, 100, 400, 400)) << "stopped at the edges";

    // Dragging the bottom-right corner: the top-left one stays.
    EXPECT_EQ(CropFrame::resized(start, CropFrame::Corner::BottomRight, QPointF(500, 200), image, 10),
              QRectF(300, 50, 200, 200));
    // The side is limited by the nearer edge from the fixed corner: 700 to the right edge and 500
    // − 50 = 450 to the bottom, so 450.
    EXPECT_EQ(CropFrame::resized(start, CropFrame::Corner::BottomRight, QPointF(2000, 2000), image, 10),
              QRectF(300, 50, 450, 450)) << "no further than the image's bottom";
    EXPECT_EQ(CropFrame::resized(start, CropFrame::Corner::BottomRight, QPointF(0, 0), image, 10),
              QRectF(300, 50, 10, 10)) << "never below the smallest side";
    // Dragging the top-left corner: the bottom-right one stays.
    EXPECT_EQ(CropFrame::resized(start, CropFrame::Corner::TopLeft, QPointF(600, 100), image, 10),
              QRectF(350, 100, 350, 350)) << "the larger of the two distances";
    // Dragging the top-right corner keeps the bottom-left corner at (300, 450). The pointer above
    // the image is held by the top edge, giving a side of 450 with y at 0.
    EXPECT_EQ(CropFrame::resized(start, CropFrame::Corner::TopRight, QPointF(1000, -100), image, 10),
              QRectF(300, 0, 450, 450));

    // Each edge is rounded to a whole pixel: 299.6 to 300, 49.5 to 50, and the right edge 699.8 to
    // 700.
    EXPECT_EQ(CropFrame::pixels(QRectF(299.6, 49.5, 400.2, 400.2), QSize(1000, 500)), QRect(300, 50, 400, 400));
    // The rectangle is then clipped to the image, so a 400 square at (700, 300) keeps only 200 ×
    // 200.
    EXPECT_EQ(CropFrame::pixels(QRectF(700, 300, 400, 400), QSize(1000, 500)), QRect(700, 300, 200, 200));
}

namespace {

// Each test gets its own fake platform, temporary folder and root for the Portuguese catalogue, so
// the button captions checked below are the Portuguese ones.
struct CropFixture : ::testing::Test {
    FakePlatform platform;
    QTemporaryDir dir;
    QObject root;
    QString imagePath;

    void SetUp() override
    {
        LocalizationScope::instance().install(&root, lookupAppLocalizations(QLocale(u"pt"_s)));
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // A red square in the middle, where the crop starts.
        for (int y = 10; y < 90; ++y)
            for (int x = 60; x < 140; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        imagePath = dir.filePath(u"foto.png"_s);
        ASSERT_TRUE(image.save(imagePath));
    }
    // Clearing here keeps this fixture's catalogue from reaching the next test.
    void TearDown() override { LocalizationScope::instance().clear(); }

    // Lists the crop files already in the private temp folder, so a before-and-after comparison
    // shows whether anything was written.
    QStringList crops() const
    {
        return QDir(PrivateTempDir::ensure(platform.folder())).entryList({u"crop_*.png"_s}, QDir::Files);
    }

    // The crop dialog the page shows, once it is there.
    static QDialog* shownDialog(QWidget* page)
    {
        // Polls until a visible child dialog with that object name exists. If waitUntil gives up
        // first, null is returned.
        QDialog* shown = nullptr;
        waitUntil([&] {
            for (QDialog* d : page->findChildren<QDialog*>())
                if (d->isVisible() && d->objectName() == u"CropDialog"_s)
                    shown = d;
            return shown != nullptr;
        });
        return shown;
    }

    // Runs the crop and presses one of the dialog's buttons.
    std::optional<QString> cropAndPress(const QString& path, const QString& button, QString* texts = nullptr)
    {
        QWidget page;
        page.resize(800, 700);
        page.show();
        // The task is started before the dialog is searched for. The later button press decides
        // its result.
        auto task = ImageCropperApp::cropperFile(&page, path);
        QDialog* dialog = shownDialog(&page);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return std::nullopt;
        EXPECT_NE(dialog->findChild<CropView*>(), nullptr);
        // The crop view is 450 × 450 whatever the size of the picture.
        EXPECT_EQ(dialog->findChild<CropView*>()->size(), QSize(450, 450));
        if (texts)
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                *texts += b->text() + u"|"_s;
        // The picture is read on a worker: the buttons wait for it.
        EXPECT_TRUE(waitUntil([&] { return dialog->findChild<QPushButton*>(button)->isEnabled(); }));
        // A click beside the dialog does not close it.
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(dialog->isVisible());
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        // await runs the event loop until the task ends, giving the path or nothing.
        return await(std::move(task));
    }
};

} // namespace

TEST_F(CropFixture, FinishKeepsThePartInsideTheFrameAsPng)
{
    QString texts;
    const std::optional<QString> path = cropAndPress(imagePath, u"finish"_s, &texts);
    ASSERT_TRUE(path.has_value());
    // The captions come in button order, each followed by "|".
    EXPECT_EQ(texts, u"Cancelar|Concluir|"_s);
    EXPECT_EQ(QFileInfo(*path).dir().path(), PrivateTempDir::ensure(platform.folder()));
    EXPECT_TRUE(QFileInfo(*path).fileName().contains(QRegularExpression(u"^crop_\\d{13}\\.png$"_s))) << path->toStdString();
    QImage cropped(*path, "PNG");
    ASSERT_FALSE(cropped.isNull());
    // 100 is the shorter side, so the frame is 80 pixels starting at ((200 − 80) / 2, (100 − 80) /
    // 2) = (60, 10), which is exactly the red square.
    EXPECT_EQ(cropped.size(), QSize(80, 80)) << "80 % of the shorter side, at the image's own resolution";
    EXPECT_EQ(cropped.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(cropped.pixel(79, 79), qRgb(255, 0, 0));
}

TEST_F(CropFixture, CancelGivesNothingAndWritesNoFile)
{
    const QStringList before = crops();
    EXPECT_EQ(cropAndPress(imagePath, u"cancel"_s), std::nullopt);
    // Equal listings before and after show that cancel wrote no file.
    EXPECT_EQ(crops(), before);
}

TEST_F(CropFixture, AFileThatIsNotAnImageReachesTheCaller)
{
    QWidget page;
    const QString text = dir.filePath(u"nota.txt"_s);
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not an image");
    f.close();
    // Both a file that is not an image and a missing path surface as AppError from the awaited
    // task.
    EXPECT_THROW(await(ImageCropperApp::cropperFile(&page, text)), AppError);
    EXPECT_THROW(await(ImageCropperApp::cropperFile(&page, dir.filePath(u"missing.png"_s))), AppError);
}

TEST_F(CropFixture, APictureTooLargeToDecodeReachesTheCaller)
{
    QWidget page;
    const QString huge = dir.filePath(u"enorme.png"_s);
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ImageFixtures::hugePng(10000, 10000));
    f.close();
    EXPECT_THROW(await(ImageCropperApp::cropperFile(&page, huge)), AppError);
    // The failure comes before any dialog is made, so the page is left without a dialog child.
    EXPECT_TRUE(page.findChildren<QDialog*>().isEmpty());
}

namespace {
// Stores the crop's result in out. The outer optional tells "not finished yet" apart from
// "finished with nothing".
QCoro::Task<> keep(QCoro::Task<std::optional<QString>> task, std::optional<std::optional<QString>>* out)
{
    *out = co_await std::move(task);
}
} // namespace

// "Concluir" crops and encodes on a worker: while every worker is busy the
// dialog stays, shows its busy layer and refuses to close (Escape, Cancel);
// nothing is written until a worker takes the job.
TEST_F(CropFixture, FinishWorksOnAWorkerBehindTheBusyLayer)
{
    QWidget page;
    page.resize(800, 700);
    page.show();
    std::optional<std::optional<QString>> result;
    // running keeps the coroutine alive while the test clicks and waits.
    QCoro::Task<> running = keep(ImageCropperApp::cropperFile(&page, imagePath), &result);
    QDialog* dialog = shownDialog(&page);
    ASSERT_NE(dialog, nullptr);
    auto* finish = dialog->findChild<QPushButton*>(u"finish"_s);
    ASSERT_TRUE(finish);
    // The picture is read on a worker too, behind the same layer.
    ASSERT_TRUE(waitUntil([&] { return finish->isEnabled(); }));
    const QStringList before = crops();
    {
        // The pool holds the workers only inside this block; release at the end lets the queued
        // crop run.
        BusyPool pool;
        QTest::mouseClick(finish, Qt::LeftButton);
        pumpEvents(50);
        ASSERT_TRUE(dialog->isVisible()) << "cropped and encoded while every worker was busy: on the UI thread";
        auto* busy = dialog->findChild<LoadingPage*>();
        ASSERT_TRUE(busy);
        EXPECT_TRUE(busy->isVisible());
        saveShot(dialog, u"crop_dialog_concluindo.png"_s);
        EXPECT_EQ(crops(), before);
        // Escape and Cancel are both tried while the job waits, and neither may close the dialog
        // or settle the result.
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->findChild<QPushButton*>(u"cancel"_s)->click();
        pumpEvents(20);
        EXPECT_TRUE(dialog->isVisible()) << "closed half-way";
        EXPECT_FALSE(result.has_value());
        // Once the workers are freed, one of them takes the crop and the task settles.
        pool.release();
        ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    }
    ASSERT_TRUE(result->has_value());
    // The result is still the 80 × 80 part from the red square.
    EXPECT_EQ(QImage(**result, "PNG").size(), QSize(80, 80));
}

// A part larger than asked for is scaled down to fit, its pixels kept.
TEST_F(CropFixture, APartLargerThanAskedForIsScaledDown)
{
    const QString big = dir.filePath(u"grande.png"_s);
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ImageFixtures::hugePng(3000, 2000));
    f.close();
    QWidget page;
    page.resize(800, 700);
    page.show();
    // The third argument is the size asked for. A 3000 × 2000 picture gives a frame of 80 % of
    // 2000, so 1600, which is scaled down to 625 × 625.
    auto task = ImageCropperApp::cropperFile(&page, big, QSize(625, 625));
    QDialog* dialog = shownDialog(&page);
    ASSERT_NE(dialog, nullptr);
    auto* finish = dialog->findChild<QPushButton*>(u"finish"_s);
    // The wait limit is longer than elsewhere because the larger picture takes longer to read.
    ASSERT_TRUE(waitUntil([&] { return finish->isEnabled(); }, 30000));
    finish->click();
    const std::optional<QString> path = await(std::move(task));
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(QImageReader(*path).size(), QSize(625, 625)) << "a 1600 × 1600 part for a 625 × 625 box";
}

// The page goes while the part waits for a worker: the dialog goes with it
// and the crop answers nothing.
TEST_F(CropFixture, APageGoneWhileTheDialogWorksAnswersNothing)
{
    // The page is on the heap so it can be deleted while the job waits behind the busy pool.
    auto* page = new QWidget;
    page->resize(800, 700);
    page->show();
    std::optional<std::optional<QString>> result;
    QCoro::Task<> running = keep(ImageCropperApp::cropperFile(page, imagePath), &result);
    QDialog* dialog = shownDialog(page);
    ASSERT_NE(dialog, nullptr);
    auto* finish = dialog->findChild<QPushButton*>(u"finish"_s);
    ASSERT_TRUE(waitUntil([&] { return finish->isEnabled(); }));
    {
        BusyPool pool;
        finish->click();
        pumpEvents(20);
        // Deleting the page takes the dialog with it, and the waiting crop then finishes with no
        // path.
        delete page;
        ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    }
    // The task ends with an empty result rather than a thrown error.
    EXPECT_EQ(*result, std::nullopt);
}
