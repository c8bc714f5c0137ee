#pragma once

#include <QString>

// Deletes a record (an owner, property, field, requester or crop) with the
// rows that name it: in every table, the rows whose camel-case and then
// snake-case reference column equals the id, then the record's own row. One
// level deep, in one transaction. Throws on failure (the transaction is undone).
namespace RegistryDelete {
void run(const QString& table, const QString& camelColumn, const QString& snakeColumn, qint64 id);
}
