#pragma once

#include <QByteArrayView>

class Database;

// A fresh database starts as a copy of an image instead of replaying every
// version list: the image is the file those lists (and the São Paulo seed)
// build, made by the build itself (tools/schema_image), so the two cannot
// differ. The version lists still upgrade older files.
namespace SchemaImage {

// The image's bytes (a database file at the current version).
QByteArrayView bytes();

// Makes the empty database behind `db` a copy of the image, in one step, and
// dates the São Paulo group now, as the seed does when it runs. Throws DbError.
void create(Database& db);

} // namespace SchemaImage
