#include "kit/image_cropper_app.h"

#include "common/app_error.h"
#include "common/app_folders.h"
#include "common/image_guard.h"
#include "common/worker.h"
#include "kit/crop_view.h"
#include "kit/overlay_dialog.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The dialog itself: the crop view without padding, then Cancel and Finish. A
// click beside it does not close it.
class CropDialog : public OverlayDialog {
public:
    CropDialog(QImage image, QWidget* context) : OverlayDialog(context)
    {
        setObjectName(u"CropDialog"_s);
        setDismissible(false);
        auto* card = new QWidget(this);
        card->setObjectName(u"cropCard"_s);
        card->setAttribute(Qt::WA_StyledBackground);
        card->setStyleSheet(u"QWidget#cropCard { background: %1; border-radius: 4px; }"_s.arg(Style::css(Style::surface)));
        auto* layout = new QVBoxLayout(card);
        layout->setContentsMargins(0, 0, 0, 8);
        m_view = new CropView(std::move(image), card);
        layout->addWidget(m_view, 0, Qt::AlignHCenter);
        auto* buttons = new QHBoxLayout;
        buttons->setContentsMargins(8, 0, 8, 0);
        buttons->addStretch();
        const AppLocalizations& texts = t();
        auto* cancel = new QPushButton(texts.modalBotaoCancelar(), card);
        cancel->setObjectName(u"cancel"_s);
        cancel->setFlat(true);
        auto* finish = new QPushButton(texts.geralConcluir(), card);
        finish->setObjectName(u"finish"_s);
        buttons->addWidget(cancel);
        buttons->addWidget(finish);
        layout->addLayout(buttons);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(finish, &QPushButton::clicked, this, [this] {
            QBuffer buffer(&m_png);
            buffer.open(QIODevice::WriteOnly);
            m_view->cropped().save(&buffer, "PNG");
            accept();
        });
        setDefaultAction(finish);
        setPanel(card, CropView::kSide, 16, false);
    }

    const QByteArray& png() const { return m_png; }

private:
    CropView* m_view;
    QByteArray m_png;
};

} // namespace

QCoro::Task<std::optional<QString>> ImageCropperApp::cropperFile(QWidget* context, QString path)
{
    if (!QFileInfo(path).isFile())
        throw AppError(u"Cannot read "_s + path);
    // Measured before it is decoded, and decoded off the UI thread.
    std::function<ImageGuard::Picture()> work = [path] { return ImageGuard::readFile(path); };
    const ImageGuard::Picture picture = co_await Worker::run<ImageGuard::Picture>(std::move(work));
    if (picture.problem == ImageGuard::Problem::tooLarge)
        throw AppError(u"Image too large (%1 × %2): %3"_s.arg(picture.size.width()).arg(picture.size.height()).arg(path));
    if (picture.image.isNull())
        throw AppError(u"Not an image: "_s + path);
    const QImage image = picture.image;

    QPointer<CropDialog> dialog = new CropDialog(image, context);
    const int result = co_await OverlayDialog::run(dialog.data());
    if (!dialog)
        co_return std::nullopt;
    const QByteArray png = result == QDialog::Accepted ? dialog->png() : QByteArray();
    dialog->deleteLater();
    if (png.isEmpty())
        co_return std::nullopt;
    co_return co_await saveCrop(png);
}

QCoro::Task<QString> ImageCropperApp::saveCrop(QByteArray png)
{
    const QString folder = co_await AppFolders::privateTemp();
    const QString target =
        QDir(folder).filePath(u"crop_%1.png"_s.arg(QDateTime::currentMSecsSinceEpoch()));
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(png) != png.size() || !out.commit())
        throw AppError(u"Cannot write %1: %2"_s.arg(target, out.errorString()));
    co_return target;
}
