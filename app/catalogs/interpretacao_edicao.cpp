/*
 * Writes and deletes the classes, ranges and cells of a nutrient table. Each operation runs
 * through allOrNothing inside one WriteTransaction, which is committed only after every repository
 * call in the lambda has returned. Records passed by reference receive ids and positions as they
 * are inserted, so allOrNothing keeps a copy and puts it back when the guarded run answers false.
 */
#include "catalogs/interpretacao_edicao.h"

#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "common/repository_guard.h"
#include "db/write_transaction.h"
#include "db/sql_service.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Runs the write in one transaction; on failure the records get back the
// state they had before it.
template<typename T, typename F>
bool allOrNothing(const QString& message, QList<T>& records, F&& write)
{
    // The copy is needed because inserts write ids into the caller's records before the
    // transaction is known to commit.
    const QList<T> before = records;
    const bool done = RepositoryGuard::run(message, false, [&] {
        WriteTransaction tx;
        write();
        tx.commit();
        return true;
    });
    if (!done)
        records = before;
    return done;
}

// Inside a transaction the repository lets errors travel up to it, so a
// failed statement undoes the whole write.
NutrienteTabelaInterpretacaoRepository repository() { return NutrienteTabelaInterpretacaoRepository(); }

} // namespace

namespace InterpretacaoEdicao {

bool salvarNiveis(qint64 idTabela, QList<NivelSolo>& niveis)
{
    return allOrNothing(u"Erro ao salvar níveis de solo"_s, niveis, [&] {
        for (qsizetype i = 0; i < niveis.size(); ++i) {
            NivelSolo& nivel = niveis[i];
            nivel.idNutrienteTabelaInterpretacao = idTabela;
            // Positions start at 1, so the third class in the list gets ordem 3.
            nivel.ordem = i + 1;
            repository().insertNivelSolo(nivel);
        }
    });
}

bool salvarTeores(qint64 idTabela, const QString& tipo, QList<TeorSolo>& teores)
{
    return allOrNothing(u"Erro ao salvar teores de solo"_s, teores, [&] {
        const QList<TeorSolo> stored = repository().selectTeoresSolo(idTabela);
        // A UNICO table drops whatever rows were passed and keeps a single row, which reuses the
        // id of the first stored UNICO range that has one.
        if (tipo == u"UNICO"_s) {
            TeorSolo unico;
            for (const TeorSolo& t : stored) {
                if (t.classe == u"UNICO"_s && t.id) {
                    unico.id = t.id;
                    break;
                }
            }
            unico.classe = tipo;
            unico.min = 0.0;
            unico.ordem = 1;
            teores = {unico};
        }
        // The stored ranges are read before any change, so a range is deleted here only when its
        // id is absent from the rows to keep. Rows with no id never match. Example: stored ids 4,
        // 5 and 6 against rows with ids 5 and none delete 4 and 6.
        for (const TeorSolo& t : stored) {
            const bool kept = std::any_of(teores.begin(), teores.end(),
                                          [&](const TeorSolo& row) { return row.id && row.id == t.id; });
            if (t.id && !kept)
                repository().deleteTeorSolo(*t.id);
        }
        // Every row, kept or new, is inserted with the kind and its 1-based position.
        for (qsizetype i = 0; i < teores.size(); ++i) {
            TeorSolo& teor = teores[i];
            teor.idNutrienteTabelaInterpretacao = idTabela;
            teor.classe = tipo;
            teor.ordem = i + 1;
            repository().insertTeorSolo(teor);
        }
    });
}

bool salvarValores(QList<NutrienteSolo>& valores)
{
    return allOrNothing(u"Erro ao salvar valores de nutriente"_s, valores, [&] {
        for (NutrienteSolo& valor : valores)
            repository().insertNutrienteSolo(valor);
    });
}

bool limparValores(qint64 idTabela)
{
    // No records change here, so allOrNothing gets an empty list to copy and restore.
    QList<NutrienteSolo> none;
    return allOrNothing(u"Erro ao limpar valores de nutriente"_s, none, [&] {
        for (const NutrienteSolo& valor : repository().selectNutrientesSolo(idTabela))
            if (valor.id)
                repository().deleteNutrienteSolo(*valor.id);
    });
}

bool excluirTabela(qint64 idTabela)
{
    QList<NutrienteSolo> none;
    return allOrNothing(u"Erro ao excluir tabela de nutriente"_s, none, [&] {
        const NutrienteTabelaInterpretacaoRepository r = repository();
        // Cells go first, then classes and ranges, and the table row last. The repository does not
        // cascade, and each cell names a class and a range.
        for (const NutrienteSolo& valor : r.selectNutrientesSolo(idTabela))
            if (valor.id)
                r.deleteNutrienteSolo(*valor.id);
        for (const NivelSolo& nivel : r.selectNiveisSolo(idTabela))
            if (nivel.id)
                r.deleteNivelSolo(*nivel.id);
        for (const TeorSolo& teor : r.selectTeoresSolo(idTabela))
            if (teor.id)
                r.deleteTeorSolo(*teor.id);
        NutrienteTabelaInterpretacaoApi tabela;
        tabela.id = idTabela;
        r.deleteApi(tabela);
    });
}

} // namespace InterpretacaoEdicao
