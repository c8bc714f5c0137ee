/*
 * Loads nozzle readings by collection id. The one-collection read runs the batch read inside
 * RepositoryGuard, which logs a failure and returns an empty list; the batch read lets errors
 * through to its caller.
 */
#include "calibration/valor_coleta_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"

using namespace Qt::StringLiterals;

RecordList<ValorColetaPtr> ValorColetaRepository::selectByIdColeta(qint64 idColeta) const
{
    return RepositoryGuard::run(u"Erro ao ler valores da coleta"_s, RecordList<ValorColetaPtr>(),
                                [&] { return loadByIdsColeta({idColeta}); });
}

RecordList<ValorColetaPtr> ValorColetaRepository::loadByIdsColeta(const QList<qint64>& idsColeta)
{
    // Each row becomes a new shared object, so loading the same reading twice gives two separate
    // objects.
    return RecordRows::readAll(RecordRows::whereIn(u"valor_coleta"_s, u"idColeta"_s, idsColeta),
                               [](const QVariantMap& row) { return std::make_shared<ValorColeta>(ValorColeta::fromMap(row)); });
}
