#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

// The platform's open panel for exactly one file.
class FilePickerApp {
public:
    // The chosen file's path, or nothing when the panel was cancelled. Only PDF
    // files can be chosen unless `useAnyType` is true. A failure of the platform
    // reaches the caller.
    QCoro::Task<std::optional<QString>> get(bool useAnyType = false);
};
