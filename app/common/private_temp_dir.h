#pragma once

#include <QString>

// Files the application writes for itself (reports, the report logo, cropped
// images) go into a folder of its own under the temporary folder, readable
// only by the user who runs it, never straight into a shared /tmp.
namespace PrivateTempDir {

// Creates (or checks) "<base>/glebora-<user id>" with mode 0700 and answers
// its path; empty when it cannot be made private (wrong owner, not a folder,
// a symbolic link), so the caller fails instead of writing somewhere shared.
QString ensure(const QString& base);

} // namespace PrivateTempDir
