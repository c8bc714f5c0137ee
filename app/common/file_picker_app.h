#pragma once

#include "common/file_panels.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

// The platform's open panel for exactly one file.
class FilePickerApp {
public:
    // The chosen file's path, or nothing when the panel was cancelled. Only PDF
    // files can be chosen unless `useAnyType` is true; then `offered` is the
    // panel's first filter, beside every file. The panel opens where the last
    // one left off. A failure of the platform reaches the caller.
    QCoro::Task<std::optional<QString>> get(bool useAnyType = false, FilePanels::Kind offered = FilePanels::Kind::Pdf);
};
