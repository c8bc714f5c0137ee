/*
 * Reads and saves simple fertilizers. select builds its WHERE clause from a fixed list of content
 * columns, binds the values as parameters, and sorts the result by display name. Every read goes
 * through fromRows, which loads all the rows' fertilizer types in one batch through
 * RelatedRecords. RepositoryGuard logs any failure under its message and returns the fallback
 * given to it.
 */
#include "catalogs/adubo_simples_repository.h"

#include "common/app_error.h"
#include "common/repository_guard.h"
#include "catalogs/tipo_adubo_repository.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QStringList& contentColumns()
{
    static const QStringList columns{u"teorN"_s, u"teorP"_s, u"teorK"_s, u"teorCa"_s, u"teorMg"_s, u"teorS"_s};
    return columns;
}
} // namespace

RecordList<AduboSimplesApi> AduboSimplesRepository::select(const QStringList& fontes, std::optional<qint64> idTipo) const
{
    return RepositoryGuard::run(u"Erro ao listar adubos simples"_s, RecordList<AduboSimplesApi>(), [&] {
        // "WHERE 1=1" lets every filter start with AND, whichever comes first.
        QString sql = u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE 1=1 "_s;
        QVariantList args;
        for (const QString& column : fontes) {
            // Column names cannot be bound as parameters, so only names on the fixed list are
            // quoted into the SQL.
            if (!contentColumns().contains(column))
                throw AppError(u"Coluna de teor desconhecida: "_s + column);
            const QString quoted = quoteIdentifier(column);
            // Example: fontes {teorN, teorK} add "AND teorN NOT NULL AND teorN != ? AND teorK NOT
            // NULL AND teorK != ?", with the arguments 0, 0.
            sql += u"AND "_s + quoted + u" NOT NULL "_s;
            sql += u"AND "_s + quoted + u" != ? "_s;
            args << 0;
        }
        if (idTipo) {
            sql += u"AND id_tipo_adubo = ? "_s;
            args << *idTipo;
        }
        RecordList<AduboSimplesApi> list = fromRows(SqlService::select(sql, args));
        // Sorting happens here and not in SQL because nome is the display name, which is only
        // known after reading. The stable sort keeps equal names in row order.
        std::stable_sort(list.begin(), list.end(),
                         [](const AduboSimplesApi& a, const AduboSimplesApi& b) { return a.nome < b.nome; });
        return list;
    });
}

std::optional<AduboSimplesApi> AduboSimplesRepository::selectById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler adubo simples"_s, std::optional<AduboSimplesApi>(),
                                [&] { return RecordRows::one([&] { return fromRows(RecordRows::byId(m_table, id)); }); });
}

RecordList<AduboSimplesApi> AduboSimplesRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler adubos simples"_s, RecordList<AduboSimplesApi>(),
                                [&] { return fromRows(RecordRows::whereIn(m_table, u"id"_s, ids)); });
}

RecordList<AduboSimplesApi> AduboSimplesRepository::fromRows(const QList<QVariantMap>& rows) const
{
    // The loader receives a list of ids taken from the rows' id_tipo_adubo column, and of(row)
    // then gives each row its type.
    const RelatedRecords<TipoAduboApi> tipos(rows, u"id_tipo_adubo"_s,
                                             [](const QList<qint64>& ids) { return TipoAduboRepository().selectByIds(ids); });
    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        AduboSimplesApi a = AduboSimplesApi::fromColumns(row);
        a.tipoAdubo = tipos.of(row);
        return a;
    });
}

bool AduboSimplesRepository::insertApi(AduboSimplesApi& adubo) const
{
    return RepositoryGuard::run(u"Erro ao salvar adubo simples"_s, false, [&] {
        // The new id goes back into the caller's object. If the insert throws, the assignment does
        // not run and the guard returns false.
        adubo.id = SqlService::insert(m_table, adubo.toMap());
        return true;
    });
}
