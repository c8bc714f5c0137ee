#include "farm/profissional_repository.h"

#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

ProfissionalApi ProfissionalRepository::selectById() const
{
    // No RepositoryGuard here: a failing select reaches the caller instead of turning into the
    // default profile.
    const auto rows = SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE id = ?"_s, {1});
    return rows.isEmpty() ? ProfissionalApi::padrao() : ProfissionalApi::fromMap(rows.first());
}

ProfissionalApi ProfissionalRepository::insert(ProfissionalApi profissional) const
{
    // There is only ever the one row.
    profissional.id = 1;
    // The id the insert answers replaces the 1 set just above.
    profissional.id = SqlService::insert(m_table, profissional.toMap());
    return profissional;
}
