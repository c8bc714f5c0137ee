#include "calibration/coleta_repository.h"

#include "calibration/valor_coleta_repository.h"
#include "common/repository_guard.h"
#include "db/write_transaction.h"
#include "db/record_rows.h"
#include "db/sql_service.h"

#include <QHash>

using namespace Qt::StringLiterals;

QList<ColetaPtr> ColetaRepository::selectByIdCalibracao(qint64 idCalibracao) const
{
    return RepositoryGuard::run(u"Erro ao ler coletas da calibração"_s, QList<ColetaPtr>(),
                                [&] { return loadByIdsCalibracao({idCalibracao}); });
}

QList<ColetaPtr> ColetaRepository::loadByIdsCalibracao(const QList<qint64>& idsCalibracao)
{
    QList<ColetaPtr> coletas;
    if (idsCalibracao.isEmpty())
        return coletas;
    const auto rows = RecordRows::whereIn(u"coleta"_s, u"idCalibracao"_s, idsCalibracao);
    QHash<qint64, ColetaPtr> porId;
    QList<qint64> ids;
    for (const QVariantMap& row : rows) {
        auto coleta = std::make_shared<Coleta>(Coleta::fromMap(row));
        coletas.append(coleta);
        if (coleta->id) {
            porId.insert(*coleta->id, coleta);
            ids.append(*coleta->id);
        }
    }
    for (const ValorColetaPtr& valor : ValorColetaRepository::loadByIdsColeta(ids))
        if (const ColetaPtr dona = porId.value(valor->idColeta.value_or(0)))
            dona->valores.append(valor);
    return coletas;
}

bool ColetaRepository::deleteColeta(std::optional<qint64> id) const
{
    if (!id)
        return true;
    return RepositoryGuard::run(u"Erro ao excluir coleta"_s, false, [&] {
        WriteTransaction tx;
        for (const QVariantMap& row : SqlService::select(u"SELECT id FROM valor_coleta WHERE idColeta = ? ORDER BY id"_s, {*id}))
            SqlService::deleteById(u"valor_coleta"_s, row.value(u"id"_s).toLongLong());
        SqlService::deleteById(u"coleta"_s, *id);
        tx.commit();
        return true;
    });
}
