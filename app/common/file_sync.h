#pragma once

#include <QString>

namespace FileSync {

// Writes a folder's entries to the disk (after a rename into it), so the new
// name survives a power cut. Best effort: a folder that cannot be opened is
// left as it is.
void syncFolder(const QString& folder);

} // namespace FileSync
