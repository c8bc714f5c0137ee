/*
 * Drives the interpretation-group screen. It loads the group's crop tables, opens the pages that
 * edit, copy or add them and the nutrient availability pages, and reloads after each one closes.
 * Every navigation goes through openThenReload, which awaits the pushed page and then re-reads the
 * list. A QPointer guards that step, since the controller may be gone by then. A nutrient table
 * missing from a crop table is created and stored before its page opens.
 */
#include "catalogs/ui/grupo_tabela_interpretacao_controller.h"

#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/grupo_tabela_interpretacao_repository.h"
#include "catalogs/nutriente_repository.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "catalogs/ui/classe_disponibilidade_nutriente_page.h"
#include "catalogs/ui/copiar_cultura_tabela_page.h"
#include "catalogs/ui/cultura_tabela_interpretacao_page.h"
#include "catalogs/ui/novo_grupo_tabela_interpretacao_page.h"
#include "common/logging.h"
#include "common/ui/nav.h"
#include "common/uuid_generate.h"
#include "kit/form_flow.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

GrupoTabelaInterpretacaoController::GrupoTabelaInterpretacaoController(QObject* parent) : QObject(parent) {}

void GrupoTabelaInterpretacaoController::initController(const GrupoTabelaInterpretacaoApi& record)
{
    grupo = record;
    getTabelasInterpretacao();
}

void GrupoTabelaInterpretacaoController::getTabelasInterpretacao()
{
    // A group without an id has no stored tables, so an empty list is used instead of a query.
    tabelas = grupo.id ? CulturaTabelaInterpretacaoRepository().select(grupo.id) : RecordList<CulturaTabelaInterpretacaoApi>();
    qCDebug(lcApp) << "Tabelas de interpretação do grupo" << grupo.id.value_or(0) << ":" << tabelas.size();
    // Emitted after every read; the page's render depends on this to show the list, including the
    // first time.
    emit changed();
}

QCoro::Task<> GrupoTabelaInterpretacaoController::openThenReload(QWidget* page, QWidget* opened)
{
    QPointer<GrupoTabelaInterpretacaoController> self(this);
    // Resumes only when the pushed page has closed.
    co_await Nav::push(page, opened);
    if (self)
        reload();
}

std::optional<NutrienteTabelaInterpretacaoApi>
GrupoTabelaInterpretacaoController::novaTabela(const CulturaTabelaInterpretacaoApi& culturaTabela, qint64 nutriente)
{
    NutrienteTabelaInterpretacaoApi tabela;
    tabela.uuid = UuidGenerate::newUuidV4();
    // The crop table is copied into a shared pointer and its phosphorus and potassium tables are
    // reset. The new table's link therefore carries no nested nutrient tables.
    tabela.culturaTabela = std::make_shared<CulturaTabelaInterpretacaoApi>(culturaTabela);
    tabela.culturaTabela->tabFosforo.reset();
    tabela.culturaTabela->tabPotassio.reset();
    tabela.nutriente = NutrienteRepository().selectById(nutriente);
    // Without its nutrient the table would be stored belonging to none.
    if (!tabela.nutriente || !NutrienteTabelaInterpretacaoRepository().insertApi(tabela))
        return std::nullopt;
    return tabela;
}

QCoro::Task<> GrupoTabelaInterpretacaoController::openNutrienteTabela(QWidget* page,
                                                                      CulturaTabelaInterpretacaoApi culturaTabela,
                                                                      qint64 nutriente)
{
    // 2 selects the phosphorus table; any other number, including 3, selects the potassium table.
    std::optional<NutrienteTabelaInterpretacaoApi> tabela =
        nutriente == 2 ? culturaTabela.tabFosforo : culturaTabela.tabPotassio;
    // When no table is stored yet, one is created and stored now, so the page always opens on a
    // row that exists.
    if (!tabela)
        tabela = novaTabela(culturaTabela, nutriente);
    if (!tabela) {
        // Reached when the nutrient was not found or the insert failed.
        FormFlow::writeFailed(page); // logged by the repository
        co_return;
    }
    QWidget* matriz = new ClasseDisponibilidadeNutrientePage(*tabela);
    co_await openThenReload(page, matriz);
}

QCoro::Task<> GrupoTabelaInterpretacaoController::editarCulturaTabela(QWidget* page,
                                                                      CulturaTabelaInterpretacaoApi culturaTabela)
{
    QWidget* form = new CulturaTabelaInterpretacaoPage(culturaTabela);
    co_await openThenReload(page, form);
}

QCoro::Task<> GrupoTabelaInterpretacaoController::copiarCulturaTabela(QWidget* page,
                                                                      CulturaTabelaInterpretacaoApi culturaTabela)
{
    QWidget* copia = new CopiarCulturaTabelaPage(culturaTabela);
    co_await openThenReload(page, copia);
}

QCoro::Task<> GrupoTabelaInterpretacaoController::addCulturaTabela(QWidget* page)
{
    // The new crop table gets a fresh UUID and this group. Having no id, its form treats it as new
    // and asks for several crops.
    CulturaTabelaInterpretacaoApi nova;
    nova.uuid = UuidGenerate::newUuidV4();
    nova.grupo = grupo;
    QWidget* form = new CulturaTabelaInterpretacaoPage(nova);
    co_await openThenReload(page, form);
}

QCoro::Task<> GrupoTabelaInterpretacaoController::editInterpretacaoDescricao(QWidget* page)
{
    QPointer<GrupoTabelaInterpretacaoController> self(this);
    QWidget* form = new NovoGrupoTabelaInterpretacaoPage(grupo);
    // Awaits the saved group. A cancelled form returns nothing and the group stays as it was, but
    // the list is reloaded either way.
    const std::optional<GrupoTabelaInterpretacaoApi> salvo = co_await Nav::push<GrupoTabelaInterpretacaoApi>(page, form);
    if (!self)
        co_return;
    if (salvo)
        grupo = *salvo;
    reload();
}

QCoro::Task<> GrupoTabelaInterpretacaoController::deleteInterpretacaoDescricao(QWidget* page)
{
    QPointer<QWidget> shown(page);
    FormFlow::Deletion deletion;
    // Captures a copy of the group, so the row removed is the one shown when the delete was
    // requested.
    deletion.remove = [record = grupo] { return GrupoTabelaInterpretacaoRepository().deleteApi(record); };
    if (co_await FormFlow::confirmThenDelete(page, std::move(deletion)))
        FormFlow::close(shown);
}
