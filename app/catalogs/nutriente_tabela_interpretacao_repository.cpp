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

const QString kNiveis = u"tb_nivel_solo"_s;
const QString kTeores = u"tb_teor_solo"_s;
const QString kValores = u"tb_nutriente_solo"_s;

const QString kColunaTabela = u"id_nutriente_tabela_interpretacao"_s;

// The rows of a list (classes, ranges or cells) of these tables, keyed by
// table, each list in storage order.
template<typename T>
QHash<qint64, QList<T>> listsOf(const QString& table, const QList<qint64>& idsTabela)
{
    QHash<qint64, QList<T>> lists;
    for (const QVariantMap& row : RecordRows::whereIn(table, kColunaTabela, idsTabela)) {
        T item = T::fromMap(row);
        if (item.idNutrienteTabelaInterpretacao)
            lists[*item.idNutrienteTabelaInterpretacao].append(std::move(item));
    }
    return lists;
}

template<typename T>
QList<T> rowsOf(const QString& table, qint64 idTabela)
{
    return listsOf<T>(table, {idTabela}).value(idTabela);
}

template<typename T>
bool insertInto(const QString& table, T& record, const QString& message)
{
    return RepositoryGuard::run(message, false, [&] {
        record.id = SqlService::insert(table, record.toMap());
        return true;
    });
}

bool deleteFrom(const QString& table, qint64 id, const QString& message)
{
    return RepositoryGuard::run(message, false, [&] { return SqlService::deleteById(table, id); });
}

} // namespace

std::optional<NutrienteTabelaInterpretacaoApi> NutrienteTabelaInterpretacaoRepository::selectById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler tabela de nutriente"_s, std::optional<NutrienteTabelaInterpretacaoApi>(),
                                [&] { return RecordRows::first(fromRows(RecordRows::byId(m_table, id))); });
}

std::optional<NutrienteTabelaInterpretacaoApi> NutrienteTabelaInterpretacaoRepository::selectOne(
    std::optional<qint64> idCultura, std::optional<qint64> idCulturaTabela, qint64 idNutriente) const
{
    return RepositoryGuard::run(
        u"Erro ao ler tabela de nutriente"_s, std::optional<NutrienteTabelaInterpretacaoApi>(), [&] {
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
            sql += u"AND n.id_nutriente = ? ORDER BY n.id"_s;
            args << idNutriente;
            // Every matching table is read; the first in storage order wins.
            return RecordRows::first(fromRows(SqlService::select(sql, args)));
        });
}

QHash<std::pair<qint64, qint64>, NutrienteTabelaInterpretacaoApi>
NutrienteTabelaInterpretacaoRepository::selectFirstOf(const QList<Owner>& owners,
                                                     const QList<qint64>& idsNutriente) const
{
    using Tables = QHash<std::pair<qint64, qint64>, NutrienteTabelaInterpretacaoApi>;
    return RepositoryGuard::run(u"Erro ao ler tabelas de nutriente"_s, Tables(), [&] {
        QHash<qint64, std::optional<qint64>> culturaOf;
        QList<qint64> idsCulturaTabela;
        for (const Owner& o : owners)
            if (!culturaOf.contains(o.idCulturaTabela)) {
                culturaOf.insert(o.idCulturaTabela, o.idCultura);
                idsCulturaTabela.append(o.idCulturaTabela);
            }
        if (idsCulturaTabela.isEmpty() || idsNutriente.isEmpty())
            return Tables();
        const QString sql =
            u"SELECT n.*, c.id_cultura AS owner_id_cultura FROM "_s + quoteIdentifier(m_table) +
            u" n INNER JOIN tb_cultura_tabela_interpretacao c ON c.id = n.id_cultura_tabela_interpretacao "
            "WHERE n.id_cultura_tabela_interpretacao "_s +
            RecordRows::inIdSet() + u" AND n.id_nutriente "_s + RecordRows::inIdSet() + u" ORDER BY n.id"_s;
        // Only the tables of the owner's crop match; every match is read, the
        // first in storage order wins.
        QList<QVariantMap> matches;
        for (const QVariantMap& row :
             SqlService::select(sql, {RecordRows::idSet(idsCulturaTabela), RecordRows::idSet(idsNutriente)})) {
            const auto idCultura = culturaOf.value(*RecordValues::readInt(row, u"id_cultura_tabela_interpretacao"_s));
            if (!idCultura || RecordValues::readInt(row, u"owner_id_cultura"_s) == idCultura)
                matches.append(row);
        }
        const QList<NutrienteTabelaInterpretacaoApi> tables = fromRows(matches);
        // A row that could not be read is not among the tables: each table
        // finds its own row by id.
        const QHash<qint64, const QVariantMap*> rowOf = RecordRows::rowsById(matches);
        Tables first;
        for (const NutrienteTabelaInterpretacaoApi& table : tables) {
            const QVariantMap* row = table.id ? rowOf.value(*table.id) : nullptr;
            if (!row)
                continue;
            const std::pair<qint64, qint64> key(*RecordValues::readInt(*row, u"id_cultura_tabela_interpretacao"_s),
                                                *RecordValues::readInt(*row, u"id_nutriente"_s));
            if (!first.contains(key))
                first.insert(key, table);
        }
        return first;
    });
}

QList<NutrienteTabelaInterpretacaoApi>
NutrienteTabelaInterpretacaoRepository::fromRows(const QList<QVariantMap>& rows) const
{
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
        if (auto owner = owners.of(row))
            t.culturaTabela = std::make_shared<CulturaTabelaInterpretacaoApi>(std::move(*owner));
        t.nutriente = nutrientes.of(row);
        t.unidade = unidades.of(row);
        t.extrator = extratores.of(row);
        if (t.id) {
            t.niveis = niveis.value(*t.id);
            t.teores = teores.value(*t.id);
            t.valores = valores.value(*t.id);
        }
        return t;
    });
}

QList<NivelSolo> NutrienteTabelaInterpretacaoRepository::selectNiveisSolo(qint64 idTabela) const
{
    return RepositoryGuard::run(u"Erro ao ler níveis de solo"_s, QList<NivelSolo>(),
                                [&] { return rowsOf<NivelSolo>(kNiveis, idTabela); });
}

QList<TeorSolo> NutrienteTabelaInterpretacaoRepository::selectTeoresSolo(qint64 idTabela) const
{
    return RepositoryGuard::run(u"Erro ao ler teores de solo"_s, QList<TeorSolo>(),
                                [&] { return rowsOf<TeorSolo>(kTeores, idTabela); });
}

QList<NutrienteSolo> NutrienteTabelaInterpretacaoRepository::selectNutrientesSolo(qint64 idTabela) const
{
    return RepositoryGuard::run(u"Erro ao ler valores de nutriente"_s, QList<NutrienteSolo>(),
                                [&] { return rowsOf<NutrienteSolo>(kValores, idTabela); });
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
