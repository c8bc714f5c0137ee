#include "calibration/valor_coleta_repository.h"

#include "calibration/id_set.h"
#include "common/repository_guard.h"
#include "db/sql_service.h"

using namespace Qt::StringLiterals;

QList<ValorColetaPtr> ValorColetaRepository::selectByIdColeta(qint64 idColeta) const
{
    return RepositoryGuard::run(u"Erro ao ler valores da coleta"_s, QList<ValorColetaPtr>(),
                                [&] { return loadByIdsColeta({idColeta}); });
}

QList<ValorColetaPtr> ValorColetaRepository::loadByIdsColeta(const QList<qint64>& idsColeta)
{
    QList<ValorColetaPtr> valores;
    if (idsColeta.isEmpty())
        return valores;
    const auto rows = SqlService::select(u"SELECT * FROM valor_coleta WHERE idColeta IN "_s + IdSet::in() +
                                             u" ORDER BY id"_s,
                                         {IdSet::value(idsColeta)});
    for (const QVariantMap& row : rows)
        valores.append(std::make_shared<ValorColeta>(ValorColeta::fromMap(row)));
    return valores;
}
