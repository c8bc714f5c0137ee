/*
 * Removes a record together with the rows naming it, all inside one write transaction.
 */
#include "db/registry_delete.h"

#include "db/write_transaction.h"
#include "db/sql_service.h"

namespace RegistryDelete {

void run(const QString& table, const QString& camelColumn, const QString& snakeColumn, qint64 id)
{
    WriteTransaction tx;
    SqlService::deleteFromAllTables(camelColumn, id);
    SqlService::deleteFromAllTables(snakeColumn, id);
    SqlService::deleteById(table, id);
    // Reached only if all three deletes succeeded; a throw skips the commit.
    tx.commit();
}

} // namespace RegistryDelete
