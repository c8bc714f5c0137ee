#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// Folders the platform assigns to the application, as the App side needs them.
namespace AppFolders {

// This user's private folder under the platform's temporary folder
// (PrivateTempDir): reports and cropped images go there, never straight into
// a shared temporary folder. Throws AppError when it cannot be made private.
QCoro::Task<QString> privateTemp();

// The folder where finished reports are kept for the user: "Glebora" in the
// user's documents folder, made when missing. Throws AppError when the
// platform has no documents folder or the folder cannot be made.
QCoro::Task<QString> reports();

} // namespace AppFolders
