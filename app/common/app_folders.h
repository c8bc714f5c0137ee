#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// Folders the platform assigns to the application, as the App side needs them.
namespace AppFolders {

// This user's private folder under the platform's temporary folder
// (PrivateTempDir): reports and cropped images go there, never straight into
// a shared temporary folder. Throws AppError when it cannot be made private.
QCoro::Task<QString> privateTemp();

} // namespace AppFolders
