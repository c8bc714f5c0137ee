/*
 * Reads and writes fields in m_table. Every read first selects the rows with SQL, then hands them
 * to fromRows, which loads the related properties and perimeters in one batch each and builds the
 * CampoApi objects. Each public method runs inside RepositoryGuard::run, which returns the given
 * fallback value when the work throws. insert writes the perimeter and the field in one
 * transaction, then reads the field back through selectApiById.
 */
#include "farm/campo_repository.h"

#include "common/repository_guard.h"
#include "db/write_transaction.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"
#include "farm/perimetro_repository.h"
#include "farm/propriedade_repository.h"
#include "db/registry_delete.h"
#include "common/record_values.h"

using namespace Qt::StringLiterals;

std::optional<CampoApi> CampoRepository::selectApiById(qint64 id) const
{
    // The fallback is an empty optional, so any exception during the lookup returns nothing.
    return RepositoryGuard::run(u"Erro ao ler campo"_s, std::optional<CampoApi>(),
                                [&] { return RecordRows::one([&] { return fromRows(RecordRows::byId(m_table, id)); }); });
}

RecordList<CampoApi> CampoRepository::selectByIds(const QList<qint64>& ids, Contorno contorno) const
{
    return RepositoryGuard::run(u"Erro ao ler campos"_s, RecordList<CampoApi>(),
                                [&] { return fromRows(RecordRows::whereIn(m_table, u"id"_s, ids), contorno); });
}

RecordList<CampoApi> CampoRepository::select() const
{
    return RepositoryGuard::run(u"Erro ao listar campos"_s, RecordList<CampoApi>(), [&] {
        return fromRows(SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table)));
    });
}

RecordList<CampoApi> CampoRepository::selectApi(std::optional<qint64> idPropriedade,
                                           std::optional<qint64> idProprietario) const
{
    return RepositoryGuard::run(u"Erro ao listar campos"_s, RecordList<CampoApi>(), [&] {
        // WHERE 1=1 lets each optional filter be appended as an AND clause without checking
        // whether it comes first. The inner joins drop any field whose property or owner row is
        // missing. Example: with idProprietario 7 and idPropriedade 3, the SQL ends in AND o.id =
        // ? AND p.id = ? and args is [7, 3], which matches the placeholder order.
        QString sql = u"SELECT c.* FROM "_s + quoteIdentifier(m_table) +
                      u" c INNER JOIN tb_propriedade p ON p.id = c.id_propriedade "
                      "INNER JOIN tb_proprietario o ON o.id = p.id_proprietario WHERE 1=1"_s;
        QVariantList args;
        if (idProprietario) {
            sql += u" AND o.id = ?"_s;
            args << *idProprietario;
        }
        if (idPropriedade) {
            sql += u" AND p.id = ?"_s;
            args << *idPropriedade;
        }
        return fromRows(SqlService::select(sql, args));
    });
}

RecordList<CampoApi> CampoRepository::fromRows(const QList<QVariantMap>& rows, Contorno contorno) const
{
    // Properties are always fetched. Perimeter ids are collected only for Contorno::ler, so with
    // deixar the perimeter lookup is given no ids.
    const RelatedRecords<PropriedadeApi> propriedades(
        rows, u"id_propriedade"_s, [](const QList<qint64>& ids) { return PropriedadeRepository().selectByIds(ids); });
    const RelatedRecords<PerimetroApi> perimetros(
        contorno == Contorno::ler ? RecordRows::idsIn(rows, u"id_perimetro"_s) : QList<qint64>(),
        [](const QList<qint64>& ids) { return PerimetroRepository().selectByIds(ids); });
    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        CampoApi c = CampoApi::fromColumns(row);
        c.propriedade = propriedades.of(row);
        c.perimetro = perimetros.of(RecordValues::readInt(row, u"id_perimetro"_s));
        return c;
    });
}

bool CampoRepository::insert(CampoApi& campo) const
{
    return RepositoryGuard::run(u"Erro ao salvar campo"_s, false, [&] {
        WriteTransaction tx;
        // Works on a copy, so a throw before the commit leaves the caller's campo untouched; campo
        // is replaced only after the commit.
        CampoApi written = campo;
        // The perimeter is written before the field row and inside the same transaction. A
        // perimeter with no points is not written, but toMap still writes its id if it has one.
        if (written.perimetro && !written.perimetro->pontos.isEmpty())
            PerimetroRepository().insert(*written.perimetro);
        written.id = SqlService::insert(m_table, written.toMap());
        // An exception before this point leaves the transaction uncommitted, and the guard returns
        // false.
        tx.commit();
        // The field is saved by now: a failed read-back must not report the
        // save as failed, so it answers the object that was written.
        std::optional<CampoApi> readBack;
        try {
            readBack = selectApiById(*written.id);
        } catch (...) {
            AppExceptionLogger::logError(std::current_exception(), u"Erro ao reler campo salvo"_s);
        }
        campo = readBack ? *readBack : written;
        return true;
    });
}

bool CampoRepository::deleteFromAllRegister(const CampoApi& campo) const
{
    return RepositoryGuard::run(u"Erro ao excluir campo"_s, false, [&] {
        // A field that was never saved has no id, so nothing is deleted and false is returned.
        if (!campo.id)
            return false;
        RegistryDelete::run(m_table, u"idCampo"_s, u"id_campo"_s, *campo.id);
        return true;
    });
}
