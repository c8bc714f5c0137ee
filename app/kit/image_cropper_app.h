#pragma once

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// The crop dialog: a square frame over an image, the part inside it kept as PNG.
class ImageCropperApp {
public:
    // Shows the dialog over the window of `context` for the image at `path`.
    // The path of the cropped PNG, or nothing when the dialog was cancelled.
    // An image that cannot be read, or a file that cannot be written, throws.
    static QCoro::Task<std::optional<QString>> cropperFile(QWidget* context, QString path);

    // Writes cropped PNG bytes to "crop_<milliseconds since 1970>.png" in the
    // private temporary folder and answers the path (two crops within one
    // millisecond share the name: the second replaces the first).
    static QCoro::Task<QString> saveCrop(QByteArray png);
};
