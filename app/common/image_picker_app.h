#pragma once

#include <QSize>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

// Chooses an image and keeps the one file the reports use as their logo.
class ImagePickerApp {
public:
    static constexpr const char* kLogoFileName = "logomarca.png";

    // The platform's open panel for one image; nothing when it was cancelled.
    static QCoro::Task<std::optional<QString>> gallery();
    // Stores the picture at `path` as the logo file, no larger than `within`:
    // a picture that fits is copied byte for byte, a larger one is decoded at
    // that size (its proportions kept) and stored as PNG. With `within`
    // invalid, any file is copied as it is. Runs on a worker; the previous
    // logo stays until the new one is whole. Throws AppError when the file
    // cannot be read or is no picture, FileWriteError when the logo cannot be
    // written.
    static QCoro::Task<> saveFile(QString path, QSize within);
    // The logo file when it exists (looked up on every call).
    static QCoro::Task<std::optional<QString>> readFile();
    static QCoro::Task<bool> exist();
    // Removes the logo file when there is one.
    static QCoro::Task<> deleteFile();

    // Where the logo file lives: the application's own data folder, so the
    // logo survives the clean-ups of the temporary folder.
    static QCoro::Task<QString> logoPath();
};
