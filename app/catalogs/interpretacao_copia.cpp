/*
 * Copies and creates crop interpretation tables, with one write transaction per call. copiar
 * inserts a crop table for each target crop. Through copiarTabela it then inserts each source
 * nutrient table with its classes, ranges and cells, remapping the cells' class and range ids to
 * the freshly inserted rows. Repository calls here let their errors reach RepositoryGuard::run, so
 * commit is reached only when every insert succeeded.
 */
#include "catalogs/interpretacao_copia.h"

#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "common/repository_guard.h"
#include "common/uuid_generate.h"
#include "db/write_transaction.h"

#include <QDateTime>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// Inside the transaction a repository lets its errors travel up, so one
// failed insert undoes the whole copy.
void copiarTabela(const NutrienteTabelaInterpretacaoApi& fonte, const CulturaTabelaInterpretacaoApi& destino,
                  const QDateTime& agora)
{
    const NutrienteTabelaInterpretacaoRepository r;
    NutrienteTabelaInterpretacaoApi tabela = fonte;
    // Clearing the id makes insertApi create a new row instead of writing to the source's; the
    // source's timestamps are kept.
    tabela.id.reset();
    tabela.uuid = UuidGenerate::newUuidV4();
    // destino already carries the id given by its own insertApi, so the new table points at the
    // copy, not at the source crop table.
    tabela.culturaTabela = std::make_shared<CulturaTabelaInterpretacaoApi>(destino);
    r.insertApi(tabela);

    // Old-to-new id maps: if source class 7 is inserted as 42, every cell with idNivelSolo 7 is
    // written with 42.
    QHash<qint64, qint64> niveis, teores;
    for (NivelSolo nivel : fonte.niveis) {
        const std::optional<qint64> antigo = nivel.id;
        nivel.id.reset();
        nivel.idNutrienteTabelaInterpretacao = tabela.id;
        r.insertNivelSolo(nivel);
        if (antigo && nivel.id)
            niveis.insert(*antigo, *nivel.id);
    }
    for (TeorSolo teor : fonte.teores) {
        const std::optional<qint64> antigo = teor.id;
        teor.id.reset();
        teor.idNutrienteTabelaInterpretacao = tabela.id;
        r.insertTeorSolo(teor);
        if (antigo && teor.id)
            teores.insert(*antigo, *teor.id);
    }
    // Cells come last because both maps must be complete before any cell is remapped.
    for (NutrienteSolo valor : fonte.valores) {
        valor.id.reset();
        valor.uuid = UuidGenerate::newUuidV4();
        valor.dataCriacao = agora;
        valor.idNutrienteTabelaInterpretacao = tabela.id;
        if (valor.idNivelSolo && niveis.contains(*valor.idNivelSolo))
            valor.idNivelSolo = niveis.value(*valor.idNivelSolo);
        if (valor.idTeorSolo && teores.contains(*valor.idTeorSolo))
            valor.idTeorSolo = teores.value(*valor.idTeorSolo);
        r.insertNutrienteSolo(valor);
    }
}

} // namespace

namespace InterpretacaoCopia {

bool copiar(const CulturaTabelaInterpretacaoApi& fonte, const GrupoTabelaInterpretacaoApi& grupo,
            const QList<CulturaApi>& culturas)
{
    // With no crop there is nothing to copy, so true is returned without opening a transaction.
    if (culturas.isEmpty())
        return true;
    return RepositoryGuard::run(u"Erro ao copiar tabela de interpretação"_s, false, [&] {
        WriteTransaction tx;
        const QDateTime agora = QDateTime::currentDateTime();
        for (const CulturaApi& cultura : culturas) {
            CulturaTabelaInterpretacaoApi copia;
            copia.uuid = UuidGenerate::newUuidV4();
            copia.grupo = grupo;
            copia.cultura = cultura;
            copia.descricao = fonte.descricao;
            copia.dataCriacao = agora;
            // Inserting first gives copia its id, which copiarTabela needs as the owner of the
            // nutrient tables.
            CulturaTabelaInterpretacaoRepository().insertApi(copia);
            if (fonte.tabFosforo)
                copiarTabela(*fonte.tabFosforo, copia, agora);
            if (fonte.tabPotassio)
                copiarTabela(*fonte.tabPotassio, copia, agora);
        }
        // Reached only if every insert succeeded; an error before it skips the commit, so no row
        // of the copy stays.
        tx.commit();
        return true;
    });
}

bool novasTabelas(const GrupoTabelaInterpretacaoApi& grupo, const QList<CulturaApi>& culturas,
                  const QString& descricao)
{
    return RepositoryGuard::run(u"Erro ao salvar tabela de interpretação"_s, false, [&] {
        WriteTransaction tx;
        for (const CulturaApi& cultura : culturas) {
            CulturaTabelaInterpretacaoApi tabela;
            tabela.uuid = UuidGenerate::newUuidV4();
            tabela.grupo = grupo;
            tabela.cultura = cultura;
            tabela.descricao = descricao;
            CulturaTabelaInterpretacaoRepository().insertApi(tabela);
        }
        tx.commit();
        return true;
    });
}

} // namespace InterpretacaoCopia
