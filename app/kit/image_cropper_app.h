#pragma once

#include <QSize>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// The crop dialog: a square frame over an image, the part inside it kept as PNG.
class ImageCropperApp {
public:
    // Shows the dialog over the window of `context` for the image at `path`.
    // The path of the cropped PNG, or nothing when the dialog was cancelled or
    // its page went away. The part is kept at the image's own resolution, or
    // scaled down to fit `within` when it is larger. Reading the image and
    // writing the part run on a worker while the dialog shows its busy layer,
    // which nothing closes half-way. An image that cannot be read throws
    // AppError; a part that cannot be written, FileWriteError.
    static QCoro::Task<std::optional<QString>> cropperFile(QWidget* context, QString path, QSize within = {});

    // The file a part is written to: "crop_<milliseconds since 1970>.png" in
    // `folder` (two crops within one millisecond share the name: the second
    // replaces the first).
    static QString cropPath(const QString& folder);
};
