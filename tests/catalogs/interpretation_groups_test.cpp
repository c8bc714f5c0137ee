/*
 * GUI tests for interpretation groups, their crop tables and the copying of crop tables, run
 * against a temporary seeded database. Each test builds pages and pushes them onto the navigation
 * stack through open(). It then acts on them through their controllers, buttons and tap targets,
 * pops them, and awaits the task that open() returned. The fixture's static helpers read the
 * database directly with SQL counts. They show what a flow stored, or prove that a refused or
 * failed flow stored nothing.
 */
#include "catalogs/cultura_repository.h"
#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/grupo_tabela_interpretacao_repository.h"
#include "catalogs/interpretacao_copia.h"
#include "catalogs/interpretacao_edicao.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "catalogs/select_repository_catalogs.h"
#include "catalogs/ui/add_valor_classe_nutriente_controller.h"
#include "catalogs/ui/add_valor_classe_nutriente_page.h"
#include "catalogs/ui/classe_disponibilidade_nutriente_controller.h"
#include "catalogs/ui/classe_disponibilidade_nutriente_page.h"
#include "catalogs/ui/copiar_cultura_tabela_controller.h"
#include "catalogs/ui/copiar_cultura_tabela_page.h"
#include "catalogs/ui/cultura_tabela_interpretacao_controller.h"
#include "catalogs/ui/cultura_tabela_interpretacao_page.h"
#include "catalogs/ui/grupo_tabela_interpretacao_controller.h"
#include "catalogs/ui/grupo_tabela_interpretacao_page.h"
#include "catalogs/ui/novo_grupo_tabela_interpretacao_controller.h"
#include "catalogs/ui/novo_grupo_tabela_interpretacao_page.h"
#include "common/async.h"
#include "common/ui/destinations.h"
#include "common/ui/nav.h"
#include "db/select_repository.h"
#include "db/sql_service.h"
#include "kit/confirm_dialog.h"
#include "kit/floating_action_button_app.h"
#include "kit/form_card.h"
#include "kit/save_button.h"
#include "kit/select_one_item_dialog.h"
#include "kit/snack_bar_app.h"
#include "kit/tap_target.h"
#include "shell/ui/drawer_calagem_controller.h"
#include "shell/ui/feature_destinations.h"

#include "kit/kit_fixture.h"
#include "support/log_capture.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Fixture for every test below. It owns the temporary database and adds helpers that open pages,
// save them, read the snack bar, take pictures and count rows.
class InterpretationGroupsTest : public KitFixture {
protected:
    void SetUp() override
    {
        // The temporary database is opened before the kit fixture's own set-up runs.
        temp.open();
        KitFixture::SetUp();
    }
    void TearDown() override
    {
        // Destinations registered during a test, such as those from registerFeatureDestinations,
        // are cleared before the kit tears down, so the next test starts without them.
        Destinations::clear();
        KitFixture::TearDown();
    }
    // Installs English on the window. texts() then returns the English catalogue, so expectations
    // built from it follow the installed language.
    void english() { LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>()); }
    const AppLocalizations& texts() const { return *LocalizationScope::instance().catalogue(); }
    // Pushes the page above root and pumps events so the page is built and shown before the test
    // touches it. The returned task finishes with the page's result once it is popped, so each
    // caller pops the page and awaits the task.
    QCoro::Task<std::optional<QVariant>> open(QWidget* page)
    {
        auto task = Nav::push(root, page);
        pumpEvents();
        return task;
    }
    // Clicks the inner button of the first SaveButton found on the page. The pointer is not
    // checked, so the page must have one.
    static void save(QWidget* page) { page->findChild<SaveButton*>()->button()->click(); }
    // Text of the snack message shown on the window, or an empty string when none is shown.
    QString snack() const
    {
        SnackMessage* m = SnackBarApp::current(window);
        return m ? m->text() : QString();
    }
    void shot(const QString& name)
    {
        // Pictures are taken only when a shots directory is configured; otherwise this returns at
        // once.
        if (shotsDir().isEmpty())
            return;
        pumpEvents(400); // the page change fades in
        saveShot(window, name);
    }
    // Builds the query by concatenation. With the default condition every row counts, e.g.
    // count("tb_nivel_solo") runs SELECT COUNT(*) AS n FROM tb_nivel_solo WHERE 1=1. A COUNT query
    // returns one row, so first() has a row to read.
    static qint64 count(const QString& table, const QString& where = u"1=1"_s)
    {
        return SqlService::select(u"SELECT COUNT(*) AS n FROM "_s + table + u" WHERE "_s + where)
            .first()
            .value(u"n"_s)
            .toLongLong();
    }
    // Sum of the row counts of the five tables a crop-table copy writes into. Comparing it before
    // and after shows whether anything at all was stored.
    static qint64 allRows()
    {
        qint64 n = 0;
        for (const QString& t : {u"tb_cultura_tabela_interpretacao"_s, u"tb_nutriente_tabela_interpretacao"_s,
                                 u"tb_nivel_solo"_s, u"tb_teor_solo"_s, u"tb_nutriente_solo"_s})
            n += count(t);
        return n;
    }
    // The first seeded crop table of São Paulo whose two tables have cells.
    static CulturaTabelaInterpretacaoApi fonteSeed()
    {
        // Crop tables of group 4, taken in the order the repository returns them.
        for (const CulturaTabelaInterpretacaoApi& t : CulturaTabelaInterpretacaoRepository().select(4))
            if (t.possuiTabFosforo() && t.possuiTabPotassio())
                return t;
        // On failure the test is marked failed and an empty table is returned, which is why
        // callers check its id.
        ADD_FAILURE() << "no seeded crop table with both tables";
        return {};
    }
    // Dereferences the result unchecked, so the id must exist in the database.
    static GrupoTabelaInterpretacaoApi grupo(qint64 id) { return *GrupoTabelaInterpretacaoRepository().selectById(id); }

    TempDatabase temp;
};

} // namespace

TEST_F(InterpretationGroupsTest, ANewCropTableForThreeCropsStoresThreeRows)
{
    // Group 4 is the seeded São Paulo group, which already has crop tables.
    const GrupoTabelaInterpretacaoApi sp = grupo(4);
    auto* screen = new GrupoTabelaInterpretacaoPage(sp);
    auto screenTask = open(screen);
    const qsizetype before = screen->controller()->tabelas.size();
    ASSERT_GT(before, 0);

    // The floating "+" of the group screen opens an empty crop-table form.
    screen->findChild<FloatingActionButtonApp*>(u"grupoTabelaAdd"_s)->click();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CulturaTabelaInterpretacaoPage*>(nav->top()) != nullptr; }));
    auto* form = static_cast<CulturaTabelaInterpretacaoPage*>(nav->top());
    CulturaTabelaInterpretacaoController* c = form->controller();
    // The first save has no crop chosen and is refused with a snack message.
    save(form);
    EXPECT_EQ(snack(), texts().culturaTabelaErroInformeAoMenosUmaCultura());
    const QList<CulturaApi> culturas = CulturaRepository().select().mid(0, 3);
    c->chooseCulturas(culturas);
    // The chosen crops are shown joined by a comma and a space, in the order given.
    EXPECT_EQ(c->culturasTexto(), culturas[0].nome + u", "_s + culturas[1].nome + u", "_s + culturas[2].nome);
    c->setDescricao(u"Safra nova"_s);
    save(form);
    // The valid save closes the form, which returns to the group screen.
    ASSERT_TRUE(waitUntil([&] { return nav->top() == screen; }));
    // Events are pumped once more so the screen's refreshed list and cards are in place.
    pumpEvents();
    // One row per chosen crop, ordered by id, so row i belongs to culturas[i].
    const auto rows = SqlService::select(
        u"SELECT uuid, id_cultura FROM tb_cultura_tabela_interpretacao WHERE id_grupo_tabela_interpretacao = 4 "
        "AND descricao = 'Safra nova' ORDER BY id"_s);
    ASSERT_EQ(rows.size(), 3);
    QSet<QString> uuids;
    for (int i = 0; i < 3; ++i) {
        uuids.insert(rows[i].value(u"uuid"_s).toString());
        EXPECT_EQ(rows[i].value(u"id_cultura"_s).toLongLong(), *culturas[i].id);
    }
    // Each of the three rows gets its own uuid.
    EXPECT_EQ(uuids.size(), 3);
    // The screen's list and its cards both grow by one per stored row.
    EXPECT_EQ(screen->controller()->tabelas.size(), before + 3);
    EXPECT_EQ(screen->findChildren<QWidget*>(u"culturaTabelaCard"_s).size(), before + 3);
    Nav::pop(screen);
    (void)await(std::move(screenTask));
}

TEST_F(InterpretationGroupsTest, GroupAndCropTableFormsChecksAndDeletes)
{
    // Group form: empty refused, blanks accepted; a seeded group keeps its
    // seed flags when renamed.
    NovoGrupoTabelaInterpretacaoController checks;
    // With no group given, the form starts empty and its first failure asks for a name.
    checks.initController(std::nullopt);
    EXPECT_EQ(checks.firstFailure(texts()), texts().informeONome());
    checks.setNome(u"  "_s);
    EXPECT_EQ(checks.firstFailure(texts()), std::nullopt);
    // Reads the name and the three seed columns of one group row as a map, so a whole row can be
    // compared at once.
    const auto flags = [](qint64 id) {
        return SqlService::select(u"SELECT nome, is_default, base_code, i18n_key FROM tb_grupo_tabela_interpretacao WHERE id = ?"_s, {id})
            .first();
    };
    QVariantMap seeded = flags(1);
    // Group 1 is seeded as a default group.
    ASSERT_EQ(seeded.value(u"is_default"_s).toInt(), 1);
    auto* form = new NovoGrupoTabelaInterpretacaoPage(grupo(1));
    auto task = open(form);
    form->controller()->setNome(u"PR revisada"_s);
    save(form);
    // Saving closes the form, whose task yields the saved group.
    const auto saved = await(std::move(task));
    ASSERT_TRUE(saved && saved->canConvert<GrupoTabelaInterpretacaoApi>());
    seeded.insert(u"nome"_s, u"PR revisada"_s);
    // The stored row equals the old one with only the name replaced.
    EXPECT_EQ(flags(1), seeded) << "renamed, its seed flags as they were";

    // Crop-table form: a stored one without its crop is refused; an unsaved
    // one's delete stores nothing.
    const CulturaTabelaInterpretacaoApi stored = CulturaTabelaInterpretacaoRepository().select(4).first();
    auto* tabelaForm = new CulturaTabelaInterpretacaoPage(stored);
    auto tabelaTask = open(tabelaForm);
    // With its crop removed, the save is refused with the crop error and the form stays open until
    // popped.
    tabelaForm->controller()->deleteCultura();
    save(tabelaForm);
    EXPECT_EQ(snack(), texts().culturaTabelaErroInformeCultura());
    Nav::pop(tabelaForm);
    (void)await(std::move(tabelaTask));
    const qint64 tabelas = count(u"tb_cultura_tabela_interpretacao"_s);
    CulturaTabelaInterpretacaoApi nova;
    // A uuid but no id: a crop table that was never stored.
    nova.uuid = u"5b000000-0000-4000-8000-000000000001"_s;
    nova.grupo = grupo(4);
    auto* novaForm = new CulturaTabelaInterpretacaoPage(nova);
    auto novaTask = open(novaForm);
    // The form card's heading action deletes the table. answerDelete(true) confirms the dialog,
    // and the form closes with no result.
    novaForm->findChild<QToolButton*>(u"formCardHeadingAction"_s)->click();
    answerDelete(true);
    EXPECT_FALSE(await(std::move(novaTask)).has_value());
    // Deleting the unsaved table left the table count unchanged.
    EXPECT_EQ(count(u"tb_cultura_tabela_interpretacao"_s), tabelas);

    // The group deleted from its screen: the screen closes, its crop tables
    // stay, and the side menu's picker no longer lists it.
    auto* screen = new GrupoTabelaInterpretacaoPage(grupo(4));
    auto screenTask = open(screen);
    // Deleting the group through its screen, confirmed, closes the screen with no result.
    screen->findChild<QToolButton*>(u"grupoExcluir"_s)->click();
    answerDelete(true);
    EXPECT_FALSE(await(std::move(screenTask)).has_value());
    EXPECT_FALSE(GrupoTabelaInterpretacaoRepository().selectById(4));
    // The group's crop tables are not deleted with it.
    EXPECT_EQ(count(u"tb_cultura_tabela_interpretacao"_s), tabelas);
    for (const auto& item : SelectRepository::selectGrupoInterpretacao().items)
        EXPECT_NE(item.value.id, 4);
}

TEST_F(InterpretationGroupsTest, APotassiumRowWithoutATableStoresOneEmptyTable)
{
    // A crop table of its own, without nutrient tables.
    CulturaTabelaInterpretacaoApi nova;
    // A fixed uuid keeps this test's table apart from the one created in the previous test.
    nova.uuid = u"5b000000-0000-4000-8000-000000000002"_s;
    nova.grupo = grupo(4);
    nova.cultura = CulturaRepository().selectApiById(2);
    // Inserted straight through the repository, so it has no phosphorus or potassium table yet.
    ASSERT_TRUE(CulturaTabelaInterpretacaoRepository().insertApi(nova));
    auto* screen = new GrupoTabelaInterpretacaoPage(grupo(4));
    auto task = open(screen);
    const auto potassiumRow = [&] {
        // The newest crop table's row is taken to be the last potassium row found on the screen.
        QList<TapTarget*> rows = screen->findChildren<TapTarget*>(u"linhaPotassio"_s);
        return rows.isEmpty() ? nullptr : rows.last();
    };
    ASSERT_NE(potassiumRow(), nullptr);
    // Counts the nutrient tables of the new crop table for one nutrient: 2 is phosphorus and 3 is
    // potassium, as the seed expectations in the other test file use them.
    const auto tablesOf = [&](int nutrient) {
        return count(u"tb_nutriente_tabela_interpretacao"_s,
                     u"id_cultura_tabela_interpretacao = %1 AND id_nutriente = %2"_s.arg(*nova.id).arg(nutrient));
    };

    // Tapping a row that has no table stores one empty potassium table and opens its matrix page;
    // no phosphorus table is created.
    potassiumRow()->tapped();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ClasseDisponibilidadeNutrientePage*>(nav->top()) != nullptr; }));
    EXPECT_EQ(tablesOf(3), 1);
    EXPECT_EQ(tablesOf(2), 0);
    const auto stored = SqlService::select(
        u"SELECT id, id_unidade, id_extrator FROM tb_nutriente_tabela_interpretacao WHERE id_cultura_tabela_interpretacao = ?"_s,
        {*nova.id});
    ASSERT_EQ(stored.size(), 1);
    // The new table has no unit and no extractor, both stored as NULL.
    EXPECT_EQ(stored[0].value(u"id_unidade"_s), QVariant());
    EXPECT_EQ(stored[0].value(u"id_extrator"_s), QVariant());

    // Classes and ranges but no cells: still grey, and no second table.
    const qint64 id = stored[0].value(u"id"_s).toLongLong();
    // One critical class and one range, but no cells.
    QList<NivelSolo> niveis(1);
    niveis[0].nivel = u"Baixo"_s;
    niveis[0].nivelCritico = true;
    ASSERT_TRUE(InterpretacaoEdicao::salvarNiveis(id, niveis));
    QList<TeorSolo> teores(1);
    ASSERT_TRUE(InterpretacaoEdicao::salvarTeores(id, u"UNICO"_s, teores));
    Nav::pop(nav->top());
    ASSERT_TRUE(waitUntil([&] { return nav->top() == screen; }));
    pumpEvents();
    ASSERT_NE(potassiumRow(), nullptr);
    // A table without cells still shows the grey dot.
    EXPECT_NE(potassiumRow()->findChild<QLabel*>(u"pontoCinza"_s), nullptr);
    // Tapping again opens the same stored table rather than adding another one.
    potassiumRow()->tapped();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ClasseDisponibilidadeNutrientePage*>(nav->top()) != nullptr; }));
    EXPECT_EQ(tablesOf(3), 1);
    EXPECT_EQ(static_cast<ClasseDisponibilidadeNutrientePage*>(nav->top())->controller()->nutrienteTabela.id, id);
    Nav::pop(nav->top());
    ASSERT_TRUE(waitUntil([&] { return nav->top() == screen; }));
    Nav::pop(screen);
    (void)await(std::move(task));
}

TEST_F(InterpretationGroupsTest, CopiesAreIndependentAndComplete)
{
    const CulturaTabelaInterpretacaoApi fonte = fonteSeed();
    ASSERT_TRUE(fonte.id);
    // Lower bound for timestamps written by the copy, set one second before it starts.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    const auto cropTables = [](qint64 grupo) { return count(u"tb_cultura_tabela_interpretacao"_s,
                                                            u"id_grupo_tabela_interpretacao = %1"_s.arg(grupo)); };
    const qint64 inGroup = cropTables(4);

    // Into its own group, for its own crop and for a second crop.
    const QList<CulturaApi> culturas = {*fonte.cultura, *CulturaRepository().selectApiById(3)};
    ASSERT_TRUE(InterpretacaoCopia::copiar(fonte, grupo(4), culturas));
    EXPECT_EQ(cropTables(4), inGroup + 2);
    const QList<CulturaTabelaInterpretacaoApi> lista = CulturaTabelaInterpretacaoRepository().select(4);
    // Copies are listed in storage order, so the last two rows are the copies, in the order of
    // culturas.
    const QList<CulturaTabelaInterpretacaoApi> copias = lista.mid(lista.size() - 2);
    for (qsizetype k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const CulturaTabelaInterpretacaoApi& copia = copias[k];
        EXPECT_EQ(copia.cultura->id, culturas[k].id);
        EXPECT_EQ(copia.descricao, fonte.descricao);
        EXPECT_GE(copia.dataCriacao, antes) << "the new crop table carries the copy's time";
        // Both nutrient tables are checked: each has a new id, keeps the source's creation time
        // and extractor, and has the same number of classes, ranges and cells.
        for (const auto& [orig, dup] : {std::pair(fonte.tabFosforo, copia.tabFosforo), std::pair(fonte.tabPotassio, copia.tabPotassio)}) {
            ASSERT_TRUE(dup);
            EXPECT_NE(dup->id, orig->id);
            EXPECT_EQ(dup->dataCriacao, orig->dataCriacao) << "the nutrient tables keep the source's time";
            EXPECT_EQ(dup->extrator ? dup->extrator->id : std::nullopt, orig->extrator ? orig->extrator->id : std::nullopt);
            ASSERT_EQ(dup->niveis.size(), orig->niveis.size());
            ASSERT_EQ(dup->teores.size(), orig->teores.size());
            ASSERT_EQ(dup->valores.size(), orig->valores.size());
            // Every copied cell must point at a class and a range of its own copy, not at the
            // source's.
            QSet<qint64> niveis, teores;
            for (const NivelSolo& n : dup->niveis)
                niveis.insert(*n.id);
            for (const TeorSolo& t : dup->teores)
                teores.insert(*t.id);
            for (qsizetype i = 0; i < dup->valores.size(); ++i) {
                const NutrienteSolo& v = dup->valores[i];
                EXPECT_TRUE(niveis.contains(*v.idNivelSolo) && teores.contains(*v.idTeorSolo)) << i;
                // Cells get new uuids and keep the source's bounds, matched by position.
                EXPECT_NE(v.uuid, orig->valores[i].uuid);
                EXPECT_EQ(v.de, orig->valores[i].de);
                EXPECT_EQ(v.ate, orig->valores[i].ate);
                EXPECT_GE(v.dataCriacao, antes);
            }
        }
    }
    // Each copy has its own classes, so the two copies' first classes differ in id.
    EXPECT_NE(copias[0].tabFosforo->niveis[0].id, copias[1].tabFosforo->niveis[0].id);

    // A source with only its potassium table, one of whose cells lost its
    // class; and a source with neither table.
    CulturaTabelaInterpretacaoApi soK = fonte;
    soK.tabFosforo.reset();
    // A class id that no stored class has.
    const qint64 perdido = 999999;
    soK.tabPotassio->valores[0].idNivelSolo = perdido;
    CulturaTabelaInterpretacaoApi nenhuma = fonte;
    nenhuma.tabFosforo.reset();
    nenhuma.tabPotassio.reset();
    const GrupoTabelaInterpretacaoApi parana = grupo(1);
    // Both sources are copied into group 1 for crop 3.
    ASSERT_TRUE(InterpretacaoCopia::copiar(soK, parana, {culturas[1]}));
    ASSERT_TRUE(InterpretacaoCopia::copiar(nenhuma, parana, {culturas[1]}));
    const QList<CulturaTabelaInterpretacaoApi> emParana = CulturaTabelaInterpretacaoRepository().select(1);
    // The two copies are the last two crop tables of group 1, in the order they were copied.
    const CulturaTabelaInterpretacaoApi& k = emParana[emParana.size() - 2];
    const CulturaTabelaInterpretacaoApi& vazia = emParana.last();
    EXPECT_FALSE(k.tabFosforo);
    ASSERT_TRUE(k.tabPotassio);
    // The cell whose class is missing is copied with its old class id.
    EXPECT_EQ(k.tabPotassio->valores[0].idNivelSolo, perdido) << "a cell of a class gone keeps its old id";
    EXPECT_FALSE(vazia.tabFosforo || vazia.tabPotassio);

    // No crop: nothing stored, the screen closes.
    const qint64 rows = allRows();
    // The copy page starts with no crop chosen. Saving closes it with no result and writes no row.
    auto* page = new CopiarCulturaTabelaPage(fonte);
    auto task = open(page);
    save(page);
    EXPECT_FALSE(await(std::move(task)).has_value());
    EXPECT_EQ(allRows(), rows);
}

TEST_F(InterpretationGroupsTest, ACopyThatFailsPartWayAddsNoRow)
{
    const CulturaTabelaInterpretacaoApi fonte = fonteSeed();
    // The table conta gains one row for each cell inserted into tb_nutriente_solo.
    SqlService::execute(u"CREATE TABLE conta (n INTEGER)"_s);
    SqlService::execute(u"CREATE TRIGGER conta_valores AFTER INSERT ON tb_nutriente_solo BEGIN INSERT INTO conta VALUES (1); END"_s);
    // Once conta holds 7 rows, the next cell insert aborts. Inserts 1 to 7 pass and the 8th
    // raises. The copy for two crops therefore fails part-way through its cells.
    SqlService::execute(u"CREATE TRIGGER falha_valores BEFORE INSERT ON tb_nutriente_solo WHEN (SELECT COUNT(*) FROM conta) >= 7 "
                        "BEGIN SELECT RAISE(ABORT, 'falha'); END"_s);
    const qint64 rows = allRows();
    LogCapture log;
    auto* page = new CopiarCulturaTabelaPage(fonte);
    auto task = open(page);
    // Two crops are chosen directly on the controller, bypassing the dialog.
    page->controller()->culturas = {*CulturaRepository().selectApiById(2), *CulturaRepository().selectApiById(3)};
    save(page);
    pumpEvents();
    // After the failure the copy page stays open.
    EXPECT_EQ(nav->top(), page);
    // All five tables keep their counts, so none of the rows written before the failure remained.
    EXPECT_EQ(allRows(), rows);
    // The failure is logged exactly once under app.exceptions.
    EXPECT_EQ(log.count(u"app.exceptions"_s), 1);
    Nav::pop(page);
    (void)await(std::move(task));
}

TEST_F(InterpretationGroupsTest, APersonBuildsAGroupFromTheSideMenuAndCopiesItsTable)
{
    registerFeatureDestinations();
    DrawerCalagemController drawer;
    // Starts the side menu's flow, which shows the group picker above root.
    Async::start(drawer.editTabelasInterpretacao(root));

    // The picker's "+": a new group.
    SelectOneItemDialog* picker = openDialog<SelectOneItemDialog>();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->addButton(), nullptr);
    // The picker's add button opens the new-group form.
    picker->addButton()->click();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<NovoGrupoTabelaInterpretacaoPage*>(nav->top()) != nullptr; }));
    auto* groupForm = static_cast<NovoGrupoTabelaInterpretacaoPage*>(nav->top());
    groupForm->controller()->setNome(u"Minha região"_s);
    save(groupForm);

    // The picker again, with the new group: chosen, its screen opens.
    ASSERT_TRUE(waitUntil([&] { return nav->top() == root; }));
    picker = openDialog<SelectOneItemDialog>();
    const auto grupos = SelectRepository::selectGrupoInterpretacao().items;
    // The new group is the picker's last item.
    ASSERT_EQ(grupos.last().value.nome, u"Minha região"_s);
    picker->choose(int(grupos.size() - 1));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<GrupoTabelaInterpretacaoPage*>(nav->top()) != nullptr; }));
    auto* screen = static_cast<GrupoTabelaInterpretacaoPage*>(nav->top());

    // Crop tables for two crops.
    screen->findChild<FloatingActionButtonApp*>(u"grupoTabelaAdd"_s)->click();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CulturaTabelaInterpretacaoPage*>(nav->top()) != nullptr; }));
    auto* tableForm = static_cast<CulturaTabelaInterpretacaoPage*>(nav->top());
    // The first two crops give two crop tables in one save.
    tableForm->controller()->chooseCulturas(CulturaRepository().select().mid(0, 2));
    save(tableForm);
    ASSERT_TRUE(waitUntil([&] { return nav->top() == screen && screen->controller()->tabelas.size() == 2; }));
    pumpEvents();

    // The first one's phosphorus table, filled through the editors.
    screen->findChildren<TapTarget*>(u"linhaFosforo"_s).first()->tapped();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ClasseDisponibilidadeNutrientePage*>(nav->top()) != nullptr; }));
    auto* matriz = static_cast<ClasseDisponibilidadeNutrientePage*>(nav->top());
    const qint64 idTabela = *matriz->controller()->nutrienteTabela.id;
    // Two classes, the second critical, and one range, stored directly through
    // InterpretacaoEdicao.
    QList<NivelSolo> niveis(2);
    niveis[0].nivel = u"Baixo"_s;
    niveis[1].nivel = u"Alto"_s;
    niveis[1].nivelCritico = true;
    ASSERT_TRUE(InterpretacaoEdicao::salvarNiveis(idTabela, niveis));
    QList<TeorSolo> teores(1);
    ASSERT_TRUE(InterpretacaoEdicao::salvarTeores(idTabela, u"UNICO"_s, teores));
    matriz->controller()->getNutriente();
    // Extractor 1 is set on the controller before the values page is opened.
    ExtratorApi extrator;
    extrator.id = 1;
    matriz->controller()->nutrienteTabela.extrator = extrator;
    Async::start(matriz->controller()->addGValorClasseDisponibilidade(matriz));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<AddValorClasseNutrientePage*>(nav->top()) != nullptr; }));
    auto* valores = static_cast<AddValorClasseNutrientePage*>(nav->top());
    // Cell 0 runs from 0 to 10, and cell 1 starts at 10.1 with no upper bound set.
    valores->controller()->setMin(0, 0);
    valores->controller()->setMax(0, 10);
    valores->controller()->setMin(1, 10.1);
    // Saving the values returns to the matrix page.
    Async::start(valores->controller()->salvar(valores));
    ASSERT_TRUE(waitUntil([&] { return nav->top() == matriz; }));
    Nav::pop(matriz);
    ASSERT_TRUE(waitUntil([&] { return nav->top() == screen; }));
    pumpEvents();
    ASSERT_TRUE(screen->controller()->tabelas.first().possuiTabFosforo());
    // With cells stored, the row shows the green dot.
    EXPECT_NE(screen->findChildren<TapTarget*>(u"linhaFosforo"_s).first()->findChild<QLabel*>(u"pontoVerde"_s), nullptr);

    // Copied to São Paulo for a third crop.
    screen->findChildren<QToolButton*>(u"culturaTabelaCopiar"_s).first()->click();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CopiarCulturaTabelaPage*>(nav->top()) != nullptr; }));
    auto* copia = static_cast<CopiarCulturaTabelaPage*>(nav->top());
    // Crop 5 and group 4 are set directly on the controller.
    copia->controller()->culturas = {*CulturaRepository().selectApiById(5)};
    copia->controller()->grupoTabela = grupo(4);
    const qint64 emSaoPaulo = CulturaTabelaInterpretacaoRepository().select(4).size();
    save(copia);
    ASSERT_TRUE(waitUntil([&] { return nav->top() == screen; }));
    const auto sp = CulturaTabelaInterpretacaoRepository().select(4);
    ASSERT_EQ(sp.size(), emSaoPaulo + 1);
    EXPECT_TRUE(sp.last().possuiTabFosforo());
    // The copy in São Paulo carries both phosphorus cells.
    EXPECT_EQ(sp.last().tabFosforo->valores.size(), 2);
    Nav::pop(screen);
    pumpEvents(20);
    // The side menu's loop shows its picker again; closing it ends the loop.
    if (SelectOneItemDialog* again = openDialog<SelectOneItemDialog>())
        again->reject();
    pumpEvents(10);
}

TEST_F(InterpretationGroupsTest, ScreensOfTheSeededGroup)
{
    // The test only takes pictures, so it is skipped without a shots directory.
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "pictures only when GLEBORA_SHOTS_DIR is set";
    // Portuguese first, then English; English stays installed for the rest of this test.
    for (bool en : {false, true}) {
        if (en)
            english();
        const QString lang = en ? u"en"_s : u"pt"_s;
        auto* screen = new GrupoTabelaInterpretacaoPage(grupo(4));
        auto task = open(screen);
        shot(u"grupo_interpretacao_"_s + lang + u".png"_s);
        auto* copia = new CopiarCulturaTabelaPage(fonteSeed());
        auto copiaTask = open(copia);
        copia->controller()->culturas = CulturaRepository().select().mid(0, 2);
        // The crops were set directly, so changed is emitted to redraw the page before the
        // picture.
        emit copia->controller()->changed();
        shot(u"copiar_tabela_"_s + lang + u".png"_s);
        Nav::pop(copia);
        (void)await(std::move(copiaTask));
        auto* form = new NovoGrupoTabelaInterpretacaoPage(grupo(4));
        auto formTask = open(form);
        shot(u"novo_grupo_"_s + lang + u".png"_s);
        Nav::pop(form);
        (void)await(std::move(formTask));
        Nav::pop(screen);
        (void)await(std::move(task));
    }
}
