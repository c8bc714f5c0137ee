/*
 * Saves, loads and deletes sprayer calibrations together with their collections and readings. save
 * inserts the calibration, then each collection with the calibration's new id, then each reading
 * with its collection's new id, all in one write transaction; IdsBeforeSave puts the old ids back
 * unless the save succeeds. withCollections attaches collections through one batched child query,
 * and alone reads the calibration rows only. save, the loads, getById and deleteCalibracao run
 * inside RepositoryGuard::run with a message and a fallback value.
 */
#include "calibration/calibracao_repository.h"

#include "calibration/coleta_repository.h"
#include "common/repository_guard.h"
#include "db/write_transaction.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"


#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The ids a save writes into the objects, taken before it starts, so a save
// that fails leaves the objects pointing at the rows they pointed at before.
class IdsBeforeSave {
public:
    // Null collections and readings are skipped, just as save skips them.
    explicit IdsBeforeSave(Calibracao& calibracao) : m_calibracao(calibracao), m_id(calibracao.id)
    {
        for (const ColetaPtr& coleta : calibracao.coletas) {
            if (!coleta)
                continue;
            m_coletas.push_back({coleta, coleta->id, coleta->idCalibracao});
            for (const ValorColetaPtr& valor : coleta->valores)
                if (valor)
                    m_valores.push_back({valor, valor->id, valor->idColeta});
        }
    }
    // Runs when save returns; unless keep was called, it restores every id it noted, undoing the
    // ids written by a save that failed part way.
    ~IdsBeforeSave()
    {
        if (m_kept)
            return;
        m_calibracao.id = m_id;
        for (const auto& c : m_coletas) {
            c.coleta->id = c.id;
            c.coleta->idCalibracao = c.idCalibracao;
        }
        for (const auto& v : m_valores) {
            v.valor->id = v.id;
            v.valor->idColeta = v.idColeta;
        }
    }
    // A copy would restore the same objects a second time when it too is destroyed.
    IdsBeforeSave(const IdsBeforeSave&) = delete;
    IdsBeforeSave& operator=(const IdsBeforeSave&) = delete;

    void keep() { m_kept = true; }

private:
    struct ColetaIds {
        // Holding the pointer keeps the object alive for the restore, even if a page drops it from
        // its list meanwhile.
        ColetaPtr coleta;
        std::optional<qint64> id, idCalibracao;
    };
    struct ValorIds {
        ValorColetaPtr valor;
        std::optional<qint64> id, idColeta;
    };
    Calibracao& m_calibracao;
    std::optional<qint64> m_id;
    std::vector<ColetaIds> m_coletas;
    std::vector<ValorIds> m_valores;
    bool m_kept = false;
};

// Newest first; the id breaks ties between equal creation dates so the order is fixed.
const QString kEmOrdem = u"SELECT * FROM calibracao ORDER BY dataCriacao DESC, id DESC"_s;

// Calibration rows only, with empty collection lists.
RecordList<CalibracaoPtr> alone(const QList<QVariantMap>& rows)
{
    return RecordRows::readAll(
        rows, [](const QVariantMap& row) { return std::make_shared<Calibracao>(Calibracao::fromMap(row)); });
}

// The calibrations of these rows, each with its collections and readings,
// in a fixed number of statements. A collection is part of its calibration:
// one that cannot be read leaves the calibration out.
RecordList<CalibracaoPtr> withCollections(const QList<QVariantMap>& rows)
{
    // Loads the collections of all these ids at once, keyed by each collection's idCalibracao.
    const ChildRecords<ColetaPtr> coletas(RecordRows::idsIn(rows, u"id"_s), u"idCalibracao"_s,
                                          &ColetaRepository::loadByIdsCalibracao,
                                          [](const ColetaPtr& coleta) { return coleta->idCalibracao; });
    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        auto calibracao = std::make_shared<Calibracao>(Calibracao::fromMap(row));
        calibracao->coletas = coletas.of(calibracao->id);
        return calibracao;
    });
}

} // namespace

bool CalibracaoRepository::save(Calibracao& calibracao) const
{
    // Taken outside the guard so that it exists, and restores, however the lambda ends.
    IdsBeforeSave before(calibracao);
    const bool saved = RepositoryGuard::run(u"Erro ao salvar calibração"_s, false, [&] {
        WriteTransaction tx;
        // A page may change the lists while the rows are written: walk copies.
        const QList<ColetaPtr> coletas = calibracao.coletas;
        calibracao.id = SqlService::insert(u"calibracao"_s, calibracao.toMap());
        for (const ColetaPtr& coleta : coletas) {
            if (!coleta)
                continue;
            // The parent id is set before the insert so the collection's row carries it; each
            // reading likewise takes its collection's id first.
            coleta->idCalibracao = calibracao.id;
            coleta->id = SqlService::insert(u"coleta"_s, coleta->toMap());
            const QList<ValorColetaPtr> valores = coleta->valores;
            for (const ValorColetaPtr& valor : valores) {
                if (!valor)
                    continue;
                valor->idColeta = coleta->id;
                valor->id = SqlService::insert(u"valor_coleta"_s, valor->toMap());
            }
        }
        // Reached only when every insert succeeded.
        tx.commit();
        return true;
    });
    if (saved)
        before.keep();
    return saved;
}

RecordList<CalibracaoPtr> CalibracaoRepository::getCalibracoes() const
{
    // A read failure comes back as an empty list here, whereas loadCalibracoes tells a failure (no
    // value) apart from no rows.
    return loadCalibracoes().value_or(RecordList<CalibracaoPtr>());
}

std::optional<RecordList<CalibracaoPtr>> CalibracaoRepository::loadCalibracoes() const
{
    using Answer = std::optional<RecordList<CalibracaoPtr>>;
    return RepositoryGuard::run(u"Erro ao ler calibrações"_s, Answer(),
                                [] { return Answer(withCollections(SqlService::select(kEmOrdem))); });
}

std::optional<RecordList<CalibracaoPtr>> CalibracaoRepository::loadHistorico() const
{
    using Answer = std::optional<RecordList<CalibracaoPtr>>;
    return RepositoryGuard::run(u"Erro ao ler calibrações"_s, Answer(),
                                [] { return Answer(alone(SqlService::select(kEmOrdem))); });
}

CalibracaoPtr CalibracaoRepository::getById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler calibração"_s, CalibracaoPtr(), [&] { return selectById(id); });
}

CalibracaoPtr CalibracaoRepository::selectById(qint64 id) const
{
    // value_or turns an answer with no calibration into a null pointer.
    return RecordRows::one([&] { return withCollections(RecordRows::byId(u"calibracao"_s, id)); }).value_or(CalibracaoPtr());
}

bool CalibracaoRepository::deleteCalibracao(std::optional<qint64> id) const
{
    // A calibration never saved has nothing to delete, which counts as success.
    if (!id)
        return true;
    return RepositoryGuard::run(u"Erro ao excluir calibração"_s, false, [&] {
        WriteTransaction tx;
        // Readings go first, then collections, then the calibration, so no row is removed before
        // the rows that point at it.
        QList<qint64> coletas;
        for (const QVariantMap& row : SqlService::select(u"SELECT id FROM coleta WHERE idCalibracao = ? ORDER BY id"_s, {*id}))
            coletas.append(row.value(u"id"_s).toLongLong());
        // Skipped when there are no collections, so the id set in the query is never empty.
        if (!coletas.isEmpty())
            for (const QVariantMap& row : SqlService::select(
                     u"SELECT id FROM valor_coleta WHERE idColeta "_s + RecordRows::inIdSet() + u" ORDER BY id"_s,
                     {RecordRows::idSet(coletas)}))
                SqlService::deleteById(u"valor_coleta"_s, row.value(u"id"_s).toLongLong());
        for (qint64 coleta : coletas)
            SqlService::deleteById(u"coleta"_s, coleta);
        SqlService::deleteById(u"calibracao"_s, *id);
        tx.commit();
        return true;
    });
}
