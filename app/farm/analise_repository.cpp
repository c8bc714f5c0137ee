#include "farm/analise_repository.h"

#include "common/repository_guard.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

QList<AnaliseApi> AnaliseRepository::select(std::optional<qint64> idCampo) const
{
    return RepositoryGuard::run(u"Erro ao listar análises"_s, QList<AnaliseApi>(), [&] {
        QString sql = u"SELECT * FROM "_s + quoteIdentifier(m_table);
        QVariantList args;
        if (idCampo) {
            sql += u" WHERE id_campo = ?"_s;
            args << *idCampo;
        }
        QList<AnaliseApi> list;
        for (const QVariantMap& row : SqlService::select(sql, args))
            list.append(AnaliseApi::fromMap(row));
        return list;
    });
}

QList<AnaliseApi> AnaliseRepository::selectParaAdubacao() const { return select(); }

std::optional<AnaliseApi> AnaliseRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler análise"_s, std::optional<AnaliseApi>(), [&] {
        const auto rows = SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE id = ?"_s, {id});
        return rows.isEmpty() ? std::optional<AnaliseApi>() : AnaliseApi::fromMap(rows.first());
    });
}

bool AnaliseRepository::insertApi(AnaliseApi& analise) const
{
    return RepositoryGuard::run(u"Erro ao salvar análise"_s, false, [&] {
        analise.id = SqlService::insert(m_table, analise.toMap());
        return true;
    });
}

bool AnaliseRepository::deleteApi(const AnaliseApi& analise) const
{
    return RepositoryGuard::run(u"Erro ao excluir análise"_s, false, [&] {
        return analise.id ? SqlService::deleteById(m_table, *analise.id) : false;
    });
}
