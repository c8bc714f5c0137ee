/*
 * Reads nutrient tables deep and writes their rows one at a time. A deep read takes all rows
 * first, then fetches owners, nutrients, units and extractors by their foreign keys, and classes,
 * ranges and cells by table id, one batch per kind. The read function then joins these back row by
 * row. Single-row inserts and deletes go through insertInto and deleteFrom, each under
 * RepositoryGuard::run with false as the failure result.
 */
#include "catalogs/nutriente_tabela_interpretacao_repository.h"

#include "common/repository_guard.h"
#include "catalogs/cultura_tabela_interpretacao_api.h"
#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/extrator_repository.h"
#include "catalogs/nutriente_repository.h"
#include "catalogs/unidade_medida_repository.h"
#include "common/record_values.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

namespace {

// These are the child tables of a nutrient table; each links back through kColunaTabela.
const QString kNiveis = u"tb_nivel_solo"_s;
const QString kTeores = u"tb_teor_solo"_s;
const QString kValores = u"tb_nutriente_solo"_s;

const QString kColunaTabela = u"id_nutriente_tabela_interpretacao"_s;

// The rows of a list (classes, ranges or cells) of these tables, in storage order.
template<typename T>
RecordList<T> rowsOf(const QString& table, const QList<qint64>& idsTabela)
{
    // Runs one statement selecting the rows whose link column is in idsTabela, each row made by
    // T::fromMap.
    return RecordRows::readAll(RecordRows::whereIn(table, kColunaTabela, idsTabela), &T::fromMap);
}

// The same lists for a list of tables: each table's own, and none of a table
// one of whose rows could not be read (the table cannot be shown without it).
template<typename T>
ChildRecords<T> listsOf(const QString& table, const QList<qint64>& idsTabela)
{
    // The second lambda tells ChildRecords which table each row belongs to, so of(id) can answer
    // with that table's rows.
    return ChildRecords<T>(idsTabela, kColunaTabela, [&table](const QList<qint64>& ids) { return rowsOf<T>(table, ids); },
                           [](const T& item) { return item.idNutrienteTabelaInterpretacao; });
}

template<typename T>
bool insertInto(const QString& table, T& record, const QString& message)
{
    return RepositoryGuard::run(message, false, [&] {
        // The record takes the id the insert answers, which is how salvarNiveis, salvarTeores and
        // salvarValores hand new ids back.
        record.id = SqlService::insert(table, record.toMap());
        return true;
    });
}

bool deleteFrom(const QString& table, qint64 id, const QString& message)
{
    // Answers what deleteById answers; the guard answers false when the statement fails.
    return RepositoryGuard::run(message, false, [&] { return SqlService::deleteById(table, id); });
}

} // namespace

template<typename Finish>
auto NutrienteTabelaInterpretacaoRepository::read(const QList<QVariantMap>& rows, Finish finish) const
{
    // Each RelatedRecords collects the ids in its column over all rows and loads them with one
    // call. The number of statements therefore does not grow with the number of rows.
    const RelatedRecords<CulturaTabelaInterpretacaoApi> owners(
        rows, u"id_cultura_tabela_interpretacao"_s, [](const QList<qint64>& ids) {
            return CulturaTabelaInterpretacaoRepository().selectByIdsSimplificado(ids);
        });
    const RelatedRecords<NutrienteApi> nutrientes(
        rows, u"id_nutriente"_s, [](const QList<qint64>& ids) { return NutrienteRepository().selectByIds(ids); });
    const RelatedRecords<UnidadeMedida> unidades(
        rows, u"id_unidade"_s, [](const QList<qint64>& ids) { return UnidadeMedidaRepository().selectByIds(ids); });
    const RelatedRecords<ExtratorApi> extratores(
        rows, u"id_extrator"_s, [](const QList<qint64>& ids) { return ExtratorRepository().selectByIds(ids); });
    const QList<qint64> ids = RecordRows::idsIn(rows, u"id"_s);
    const auto niveis = listsOf<NivelSolo>(kNiveis, ids);
    const auto teores = listsOf<TeorSolo>(kTeores, ids);
    const auto valores = listsOf<NutrienteSolo>(kValores, ids);

    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        NutrienteTabelaInterpretacaoApi t = NutrienteTabelaInterpretacaoApi::fromColumns(row);
        // Set only when the owner was found. It is held through shared_ptr because the header only
        // forward-declares that class.
        if (auto owner = owners.of(row))
            t.culturaTabela = std::make_shared<CulturaTabelaInterpretacaoApi>(std::move(*owner));
        t.nutriente = nutrientes.of(row);
        t.unidade = unidades.of(row);
        t.extrator = extratores.of(row);
        // The lists are looked up by the record's own id, which fromColumns read from the row.
        t.niveis = niveis.of(t.id);
        t.teores = teores.of(t.id);
        t.valores = valores.of(t.id);
        // finish receives the row as well, so callers can carry columns the record does not keep.
        return finish(row, std::move(t));
    });
}

std::optional<NutrienteTabelaInterpretacaoApi> NutrienteTabelaInterpretacaoRepository::selectById(qint64 id) const
{
    // Guarded, so a failing read answers no table, unlike selectOne.
    return RepositoryGuard::run(u"Erro ao ler tabela de nutriente"_s, std::optional<NutrienteTabelaInterpretacaoApi>(),
                                [&] { return RecordRows::one([&] { return fromRows(RecordRows::byId(m_table, id)); }); });
}

std::optional<NutrienteTabelaInterpretacaoApi> NutrienteTabelaInterpretacaoRepository::selectOne(
    std::optional<qint64> idCultura, std::optional<qint64> idCulturaTabela, qint64 idNutriente) const
{
    // WHERE 1=1 lets each optional filter start with AND. Example: crop 7, no crop table and
    // nutrient 2 give AND c.id_cultura = ? AND n.id_nutriente = ? with args {7, 2}. Args must
    // follow the order of the placeholders.
    QString sql = u"SELECT n.* FROM "_s + quoteIdentifier(m_table) +
                  u" n INNER JOIN tb_cultura_tabela_interpretacao c ON c.id = n.id_cultura_tabela_interpretacao "
                  "WHERE 1=1 "_s;
    QVariantList args;
    if (idCultura) {
        sql += u"AND c.id_cultura = ? "_s;
        args << *idCultura;
    }
    if (idCulturaTabela) {
        sql += u"AND n.id_cultura_tabela_interpretacao = ? "_s;
        args << *idCulturaTabela;
    }
    sql += u"AND n.id_nutriente = ? ORDER BY n.id LIMIT 1"_s;
    args << idNutriente;
    // The first in storage order wins, and must be read: one that cannot be
    // read fails the read, never giving way to the next nor reading as none.
    return RecordRows::one([&] { return fromRows(SqlService::select(sql, args)); });
}

RecordList<NutrienteTabelaInterpretacaoRepository::DaCultura>
NutrienteTabelaInterpretacaoRepository::selectByCulturaTabelas(const QList<qint64>& idsCulturaTabela,
                                                              const QList<qint64>& idsNutriente) const
{
    // If either list is empty, no tables are answered and no statement runs.
    if (idsCulturaTabela.isEmpty() || idsNutriente.isEmpty())
        return {};
    const QString sql = u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE id_cultura_tabela_interpretacao "_s +
                        RecordRows::inIdSet() + u" AND id_nutriente "_s + RecordRows::inIdSet() + u" ORDER BY id"_s;
    // Each inIdSet fragment takes one idSet argument, in the order the fragments appear.
    return read(SqlService::select(sql, {RecordRows::idSet(idsCulturaTabela), RecordRows::idSet(idsNutriente)}),
                [](const QVariantMap& row, NutrienteTabelaInterpretacaoApi tabela) {
                    // Both dereferences hold because the WHERE only matched rows whose two columns
                    // are in the given id sets.
                    return DaCultura{*RecordValues::readInt(row, u"id_cultura_tabela_interpretacao"_s),
                                     *RecordValues::readInt(row, u"id_nutriente"_s), std::move(tabela)};
                });
}

RecordList<NutrienteTabelaInterpretacaoApi>
NutrienteTabelaInterpretacaoRepository::fromRows(const QList<QVariantMap>& rows) const
{
    // The identity finish, which answers the record alone.
    return read(rows, [](const QVariantMap&, NutrienteTabelaInterpretacaoApi tabela) { return tabela; });
}

RecordList<NivelSolo> NutrienteTabelaInterpretacaoRepository::selectNiveisSolo(qint64 idTabela) const
{
    // Reads one table's classes only, not deep; the guard's fallback is an empty list.
    return RepositoryGuard::run(u"Erro ao ler níveis de solo"_s, RecordList<NivelSolo>(),
                                [&] { return rowsOf<NivelSolo>(kNiveis, {idTabela}); });
}

RecordList<TeorSolo> NutrienteTabelaInterpretacaoRepository::selectTeoresSolo(qint64 idTabela) const
{
    return RepositoryGuard::run(u"Erro ao ler teores de solo"_s, RecordList<TeorSolo>(),
                                [&] { return rowsOf<TeorSolo>(kTeores, {idTabela}); });
}

RecordList<NutrienteSolo> NutrienteTabelaInterpretacaoRepository::selectNutrientesSolo(qint64 idTabela) const
{
    return RepositoryGuard::run(u"Erro ao ler valores de nutriente"_s, RecordList<NutrienteSolo>(),
                                [&] { return rowsOf<NutrienteSolo>(kValores, {idTabela}); });
}

bool NutrienteTabelaInterpretacaoRepository::insertApi(NutrienteTabelaInterpretacaoApi& tabela) const
{
    return insertInto(m_table, tabela, u"Erro ao salvar tabela de nutriente"_s);
}

bool NutrienteTabelaInterpretacaoRepository::insertNivelSolo(NivelSolo& nivel) const
{
    return insertInto(kNiveis, nivel, u"Erro ao salvar nível de solo"_s);
}

bool NutrienteTabelaInterpretacaoRepository::insertTeorSolo(TeorSolo& teor) const
{
    return insertInto(kTeores, teor, u"Erro ao salvar teor de solo"_s);
}

bool NutrienteTabelaInterpretacaoRepository::insertNutrienteSolo(NutrienteSolo& valor) const
{
    return insertInto(kValores, valor, u"Erro ao salvar valor de nutriente"_s);
}

bool NutrienteTabelaInterpretacaoRepository::deleteApi(const NutrienteTabelaInterpretacaoApi& tabela) const
{
    // A table that was never stored has no row to delete, so this answers false and runs no
    // statement.
    if (!tabela.id)
        return false;
    return deleteFrom(m_table, *tabela.id, u"Erro ao excluir tabela de nutriente"_s);
}

bool NutrienteTabelaInterpretacaoRepository::deleteNivelSolo(qint64 id) const
{
    return deleteFrom(kNiveis, id, u"Erro ao excluir nível de solo"_s);
}

bool NutrienteTabelaInterpretacaoRepository::deleteTeorSolo(qint64 id) const
{
    return deleteFrom(kTeores, id, u"Erro ao excluir teor de solo"_s);
}

bool NutrienteTabelaInterpretacaoRepository::deleteNutrienteSolo(qint64 id) const
{
    return deleteFrom(kValores, id, u"Erro ao excluir valor de nutriente"_s);
}
