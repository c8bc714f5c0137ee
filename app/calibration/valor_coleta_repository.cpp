#include "calibration/valor_coleta_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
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
    const auto rows = RecordRows::whereIn(u"valor_coleta"_s, u"idColeta"_s, idsColeta);
    for (const QVariantMap& row : rows)
        valores.append(std::make_shared<ValorColeta>(ValorColeta::fromMap(row)));
    return valores;
}
