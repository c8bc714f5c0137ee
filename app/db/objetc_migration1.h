#pragma once

class Database;

// The seed of the São Paulo interpretation group, run after a creation and
// after an upgrade from version 10 or lower.
namespace ObjetcMigration1 {
void initialize(Database& db);
}
