#include "catalogs/nutriente_tabela_interpretacao_repository.h"

#include "common/repository_guard.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

namespace {

const QString kNiveis = u"tb_nivel_solo"_s;
const QString kTeores = u"tb_teor_solo"_s;
const QString kValores = u"tb_nutriente_solo"_s;

template<typename T>
QList<T> rowsOf(const QString& table, qint64 idTabela)
{
    QList<T> list;
    for (const QVariantMap& row : SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(table) +
                                                         u" WHERE id_nutriente_tabela_interpretacao = ? ORDER BY id"_s,
                                                     {idTabela}))
        list.append(T::fromMap(row));
    return list;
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
    return RepositoryGuard::run(
        u"Erro ao ler tabela de nutriente"_s, std::optional<NutrienteTabelaInterpretacaoApi>(), [&] {
            const auto rows =
                SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE id = ?"_s, {id});
            return rows.isEmpty() ? std::optional<NutrienteTabelaInterpretacaoApi>()
                                  : NutrienteTabelaInterpretacaoApi::fromMap(rows.first());
        });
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
            const auto rows = SqlService::select(sql, args);
            // Every matching table is read; the first in storage order wins.
            std::optional<NutrienteTabelaInterpretacaoApi> first;
            for (const QVariantMap& row : rows) {
                auto table = NutrienteTabelaInterpretacaoApi::fromMap(row);
                if (!first)
                    first = std::move(table);
            }
            return first;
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
