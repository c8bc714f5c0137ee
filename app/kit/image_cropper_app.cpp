/*
 * Runs the crop dialog as a coroutine. cropperFile checks the file, probes its header on a worker,
 * gets a private temp folder, then opens CropDialog and waits for it. The dialog decodes the image
 * on a worker and shows it in CropView. On Finish it turns the frame into a pixel rectangle and
 * writes a PNG on a worker. A failure in either step is stored and the dialog is rejected;
 * cropperFile rethrows it after the dialog closes. m_working disables both buttons, shows the busy
 * layer and blocks rejection while a worker runs.
 */
#include "kit/image_cropper_app.h"

#include "common/app_error.h"
#include "common/app_folders.h"
#include "common/async.h"
#include "common/crop_frame.h"
#include "common/image_guard.h"
#include "common/picture_file.h"
#include "common/worker.h"
#include "kit/crop_view.h"
#include "kit/loading_page.h"
#include "kit/overlay_dialog.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Throws why the picture at `path` cannot be cropped: too large to decode, or
// no picture at all.
void refuseUnusable(const ImageGuard::Picture& picture, const QString& path)
{
    if (picture.problem == ImageGuard::Problem::tooLarge)
        throw AppError(u"Image too large (%1 × %2): %3"_s.arg(picture.size.width()).arg(picture.size.height()).arg(path));
    // Any problem other than size is reported as the file not being an image.
    if (picture.problem != ImageGuard::Problem::none)
        throw AppError(u"Not an image: "_s + path);
}

// The dialog itself: the crop view without padding, then Cancel and Finish. A
// click beside it does not close it. It reads the image and writes the part
// on a worker, behind its busy layer, and cannot be closed meanwhile.
class CropDialog : public OverlayDialog {
public:
    CropDialog(QWidget* context, QString path, QString folder, QSize within)
        : OverlayDialog(context), m_path(std::move(path)), m_folder(std::move(folder)), m_within(within)
    {
        setObjectName(u"CropDialog"_s);
        setDismissible(false);
        auto* card = new QWidget(this);
        card->setObjectName(u"cropCard"_s);
        card->setAttribute(Qt::WA_StyledBackground);
        card->setStyleSheet(u"QWidget#cropCard { background: %1; border-radius: 4px; }"_s.arg(Style::css(Style::surface)));
        auto* layout = new QVBoxLayout(card);
        layout->setContentsMargins(0, 0, 0, 8);
        // The view starts empty: load fills it, and finish returns early until it has an image.
        m_view = new CropView(QImage(), card);
        layout->addWidget(m_view, 0, Qt::AlignHCenter);
        auto* buttons = new QHBoxLayout;
        buttons->setContentsMargins(8, 0, 8, 0);
        buttons->addStretch();
        const AppLocalizations& texts = t();
        m_cancel = new QPushButton(texts.modalBotaoCancelar(), card);
        m_cancel->setObjectName(u"cancel"_s);
        m_cancel->setFlat(true);
        m_finish = new QPushButton(texts.geralConcluir(), card);
        m_finish->setObjectName(u"finish"_s);
        buttons->addWidget(m_cancel);
        buttons->addWidget(m_finish);
        layout->addLayout(buttons);
        m_busy = new LoadingPage(card);
        m_busy->hide();
        connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
        // Async::start runs the coroutine without awaiting it. A second click while it runs is
        // ignored by the guard at the top of finish.
        connect(m_finish, &QPushButton::clicked, this, [this] { Async::start(finish()); });
        setDefaultAction(m_finish);
        setPanel(card, CropView::kSide, 16, false);
        Async::start(load());
    }

    // The part written (after Finish), or what went wrong.
    const QString& written() const { return m_written; }
    std::exception_ptr failure() const { return m_failure; }
    bool isBusy() const { return m_working; }

    // Escape, closing the window and Cancel: never while the dialog is busy.
    void reject() override
    {
        if (!m_working)
            OverlayDialog::reject();
    }

private:
    void setWorking(bool working)
    {
        m_working = working;
        m_cancel->setEnabled(!working);
        m_finish->setEnabled(!working);
        m_busy->setVisible(working);
    }

    // Closes the dialog with what went wrong.
    void fail(std::exception_ptr failure)
    {
        // Working is cleared first because reject does nothing while the dialog is working.
        m_failure = failure;
        setWorking(false);
        reject();
    }

    QCoro::Task<> load()
    {
        // The dialog can be destroyed during the await, so self is checked before any member is
        // touched afterwards.
        QPointer<CropDialog> self(this);
        setWorking(true);
        // The worker lambda captures copies, never the dialog, so the other thread reads nothing
        // the dialog owns.
        const QString path = m_path;
        std::function<ImageGuard::Picture()> work = [path] { return ImageGuard::readFile(path); };
        try {
            const ImageGuard::Picture picture = co_await Worker::run<ImageGuard::Picture>(std::move(work));
            if (!self)
                co_return;
            // The header probe passed before the dialog opened, but the full decode can still
            // report a problem.
            refuseUnusable(picture, path);
            m_view->setImage(picture.image);
            setWorking(false);
            m_finish->setFocus(Qt::OtherFocusReason);
        } catch (...) {
            // Errors from the worker or from refuseUnusable close the dialog through fail;
            // cropperFile then rethrows them.
            if (self)
                fail(std::current_exception());
        }
    }

    QCoro::Task<> finish()
    {
        if (m_working || m_view->image().isNull())
            co_return;
        QPointer<CropDialog> self(this);
        setWorking(true);
        const QImage image = m_view->image();
        // The frame is mapped onto the image's own pixel size, so the rectangle is in image
        // pixels.
        const QRect part = CropFrame::pixels(m_view->frame(), image.size());
        const QSize within = m_within;
        const QString target = ImageCropperApp::cropPath(m_folder);
        std::function<QString()> work = [image, part, within, target] {
            PictureFile::write(target, PictureFile::png(PictureFile::part(image, part, within)));
            return target;
        };
        try {
            const QString written = co_await Worker::run<QString>(std::move(work));
            if (!self)
                co_return;
            // The path is stored before accept, so cropperFile can read it once run returns.
            m_written = written;
            setWorking(false);
            accept();
        } catch (...) {
            if (self)
                fail(std::current_exception());
        }
    }

    QString m_path;
    QString m_folder;
    QSize m_within;
    CropView* m_view;
    QPushButton* m_cancel;
    QPushButton* m_finish;
    LoadingPage* m_busy;
    bool m_working = false;
    QString m_written;
    std::exception_ptr m_failure;
};

} // namespace

QString ImageCropperApp::cropPath(const QString& folder)
{
    return QDir(folder).filePath(u"crop_%1.png"_s.arg(QDateTime::currentMSecsSinceEpoch()));
}

QCoro::Task<std::optional<QString>> ImageCropperApp::cropperFile(QWidget* context, QString path, QSize within)
{
    // Fails before any worker or dialog runs.
    if (!QFileInfo(path).isFile())
        throw AppError(u"Cannot read "_s + path);
    // Measured from its header before the dialog opens: a file that is no
    // picture, or one too large to decode, never opens it.
    std::function<ImageGuard::Picture()> probe = [path] { return ImageGuard::probeFile(path); };
    const ImageGuard::Picture header = co_await Worker::run<ImageGuard::Picture>(std::move(probe));
    refuseUnusable(header, path);
    const QString folder = co_await AppFolders::privateTemp();

    // Held in a QPointer because the dialog may be destroyed while it is awaited; then the result
    // is nothing.
    QPointer<CropDialog> dialog = new CropDialog(context, path, folder, within);
    const int result = co_await OverlayDialog::run(dialog.data());
    if (!dialog)
        co_return std::nullopt;
    // The written path counts only on Accepted; a cancel leaves it empty.
    const QString written = result == QDialog::Accepted ? dialog->written() : QString();
    const std::exception_ptr failure = dialog->failure();
    // Results are copied out before deleteLater schedules the dialog's destruction.
    dialog->deleteLater();
    // A stored failure takes precedence and is rethrown here.
    if (failure)
        std::rethrow_exception(failure);
    if (written.isEmpty())
        co_return std::nullopt;
    co_return written;
}
