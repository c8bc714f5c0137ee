#include "db/objetc_migration1.h"

#include "db/sqlite_database.h"

namespace ObjetcMigration1 {

void initialize(Database&)
{
}

} // namespace ObjetcMigration1
