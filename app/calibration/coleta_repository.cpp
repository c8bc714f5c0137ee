/*
 * Reads collections, with their readings attached, for one calibration or for many. It also
 * deletes a collection and its readings in one write transaction. selectByIdCalibracao wraps
 * loadByIdsCalibracao in RepositoryGuard, which turns a thrown error into the empty fallback list.
 * The static loader lets its errors through to the caller.
 */
#include "calibration/coleta_repository.h"

#include "calibration/valor_coleta_repository.h"
#include "common/repository_guard.h"
#include "db/write_transaction.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"


using namespace Qt::StringLiterals;

RecordList<ColetaPtr> ColetaRepository::selectByIdCalibracao(qint64 idCalibracao) const
{
    return RepositoryGuard::run(u"Erro ao ler coletas da calibração"_s, RecordList<ColetaPtr>(),
                                [&] { return loadByIdsCalibracao({idCalibracao}); });
}

RecordList<ColetaPtr> ColetaRepository::loadByIdsCalibracao(const QList<qint64>& idsCalibracao)
{
    // One statement fetches the collection rows of every id given; the readings of all of them are
    // fetched together below, whatever the number of collections.
    const QList<QVariantMap> rows = RecordRows::whereIn(u"coleta"_s, u"idCalibracao"_s, idsCalibracao);
    // A reading is part of its collection: one that cannot be read leaves the collection out.
    const ChildRecords<ValorColetaPtr> valores(RecordRows::idsIn(rows, u"id"_s), u"idColeta"_s,
                                               &ValorColetaRepository::loadByIdsColeta,
                                               [](const ValorColetaPtr& valor) { return valor->idColeta; });
    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        auto coleta = std::make_shared<Coleta>(Coleta::fromMap(row));
        // Readings are grouped by idColeta, so a collection with no stored readings gets an empty
        // list.
        coleta->valores = valores.of(coleta->id);
        return coleta;
    });
}

bool ColetaRepository::deleteColeta(std::optional<qint64> id) const
{
    if (!id)
        return true;
    return RepositoryGuard::run(u"Erro ao excluir coleta"_s, false, [&] {
        // If any delete throws, commit is never reached, so nothing is removed and RepositoryGuard
        // answers false.
        WriteTransaction tx;
        // Readings are removed before the row that owns them, so no reading outlives its
        // collection. The ascending order makes the sequence of deletes the same on every run.
        for (const QVariantMap& row : SqlService::select(u"SELECT id FROM valor_coleta WHERE idColeta = ? ORDER BY id"_s, {*id}))
            SqlService::deleteById(u"valor_coleta"_s, row.value(u"id"_s).toLongLong());
        SqlService::deleteById(u"coleta"_s, *id);
        tx.commit();
        return true;
    });
}
