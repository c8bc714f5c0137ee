#include "farm/perimetro_repository.h"

#include "common/repository_guard.h"
#include "common/write_transaction.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"
#include "farm/ponto_perimetro_repository.h"

using namespace Qt::StringLiterals;

std::optional<PerimetroApi> PerimetroRepository::selectById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler perímetro"_s, std::optional<PerimetroApi>(), [&] {
        const auto rows = SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE id = ?"_s, {id});
        if (rows.isEmpty())
            return std::optional<PerimetroApi>();
        PerimetroApi p = PerimetroApi::fromMap(rows.first());
        p.pontos = PontoPerimetroRepository().select(id);
        return std::optional<PerimetroApi>(std::move(p));
    });
}

bool PerimetroRepository::insert(PerimetroApi& perimetro) const
{
    return RepositoryGuard::run(u"Erro ao salvar perímetro"_s, false, [&] {
        WriteTransaction tx;
        PerimetroApi written = perimetro;
        written.id = SqlService::insert(m_table, written.toMap());
        const PontoPerimetroRepository pontos;
        pontos.deleteAllByIdPerimetro(*written.id);
        for (GeoPos& p : written.pontos)
            p.idPerimetro = written.id;
        pontos.insertList(written.pontos);
        tx.commit();
        perimetro = written;
        return true;
    });
}
