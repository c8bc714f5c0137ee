#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

// Chooses an image and keeps the one file the reports use as their logo.
class ImagePickerApp {
public:
    static constexpr const char* kLogoFileName = "logomarca.png";

    // The platform's open panel for one image; nothing when it was cancelled.
    static QCoro::Task<std::optional<QString>> gallery();
    // Copies all bytes of the file at `path` into the logo file, replacing it.
    static QCoro::Task<> saveFile(QString path);
    // The logo file when it exists (looked up on every call).
    static QCoro::Task<std::optional<QString>> readFile();
    static QCoro::Task<bool> exist();
    // Removes the logo file when there is one.
    static QCoro::Task<> deleteFile();

    // Where the logo file lives: the application's own data folder, so the
    // logo survives the clean-ups of the temporary folder.
    static QCoro::Task<QString> logoPath();
};
