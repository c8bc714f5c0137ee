/*
 * Exercises the soil interpretation editors against a temporary database: the class editor, the
 * range editor, the cell editor and the matrix screen with its extractor. The fixture opens the
 * database before the widget kit is set up. It seeds stored tables through the same edition
 * helpers the screens use, and snapshots the four tables so that writes can be compared. Tests
 * call controllers directly for validation rules. Other tests push pages onto the navigator, click
 * their app-bar actions and await the navigation task before reading what was stored. The last
 * tests make inserts fail part way through with triggers, and take screenshots of a seeded table.
 */
#include "catalogs/cultura_tabela_interpretacao_api.h"
#include "catalogs/interpretacao_edicao.h"
#include "catalogs/interpretacao_matriz.h"
#include "catalogs/interpretacao_valores.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "catalogs/ui/add_nivel_solo_controller.h"
#include "catalogs/ui/add_nivel_solo_page.h"
#include "catalogs/ui/add_teor_solo_controller.h"
#include "catalogs/ui/add_teor_solo_page.h"
#include "catalogs/ui/add_valor_classe_nutriente_controller.h"
#include "catalogs/ui/add_valor_classe_nutriente_page.h"
#include "catalogs/ui/classe_disponibilidade_nutriente_controller.h"
#include "catalogs/ui/classe_disponibilidade_nutriente_page.h"
#include "common/async.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "kit/app_bar_app.h"
#include "kit/confirm_dialog.h"
#include "kit/floating_action_button_app.h"
#include "kit/input_item.h"
#include "kit/input_number.h"
#include "kit/select_one_item_dialog.h"
#include "kit/snack_bar_app.h"

#include "kit/kit_fixture.h"
#include "support/log_capture.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Shared by every test: owns the temporary database and a counter that keeps seeded table uuids
// distinct, and wraps navigation, snack-bar reading, screenshots and seeding.
class InterpretationEditorsTest : public KitFixture {
protected:
    void SetUp() override
    {
        // The database is opened before the base setup, so the kit fixture starts with it already
        // in place.
        temp.open();
        KitFixture::SetUp();
    }
    // Installs English on the window; after this call, texts() and every page built afterwards use
    // the English catalogue.
    void english() { LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>()); }
    // Expected messages taken from here follow whichever localisation is installed, instead of
    // being fixed strings.
    const AppLocalizations& texts() const { return *LocalizationScope::instance().catalogue(); }
    QCoro::Task<std::optional<QVariant>> open(QWidget* page)
    {
        // The returned task completes when the page is popped, yielding the value it was popped
        // with, or no value.
        auto task = Nav::push(root, page);
        // Pumping once lets the pushed page show and lay out before the test looks for its
        // children.
        pumpEvents();
        return task;
    }
    QString snack() const
    {
        SnackMessage* m = SnackBarApp::current(window);
        // With no snack showing this gives an empty string, so a comparison fails instead of
        // dereferencing null.
        return m ? m->text() : QString();
    }
    void shot(const QString& name)
    {
        // Without a shots directory the fade-in wait is skipped too, so normal runs stay fast.
        if (shotsDir().isEmpty())
            return;
        pumpEvents(400); // the page change fades in
        saveShot(window, name);
    }

    // A stored phosphorus table under the first crop table, with the classes
    // and ranges given (no cells).
    NutrienteTabelaInterpretacaoApi novaTabela(const QStringList& classes, const QString& tipo,
                                               const QList<std::pair<double, std::optional<double>>>& faixas)
    {
        NutrienteTabelaInterpretacaoRepository r;
        NutrienteTabelaInterpretacaoApi t;
        // The counter is zero-padded to 12 decimal digits, so the first table gets the suffix
        // 000000000001 and the second 000000000002.
        t.uuid = u"7a000000-0000-4000-8000-%1"_s.arg(++serial, 12, 10, QChar(u'0'));
        t.culturaTabela = std::make_shared<CulturaTabelaInterpretacaoApi>();
        t.culturaTabela->id = 1;
        t.nutriente = NutrienteApi();
        t.nutriente->id = 2;
        // The insert fills t.id, which every later step dereferences.
        EXPECT_TRUE(r.insertApi(t));
        QList<NivelSolo> niveis;
        for (qsizetype i = 0; i < classes.size(); ++i) {
            NivelSolo n;
            n.nivel = classes[i];
            // Only index 2 is marked critical; with fewer than three classes, as in the two-class
            // extractor test, no class is critical.
            n.nivelCritico = i == 2;
            niveis.append(n);
        }
        // Classes and ranges are both keyed by the id the insert just produced.
        EXPECT_TRUE(InterpretacaoEdicao::salvarNiveis(*t.id, niveis));
        QList<TeorSolo> teores;
        // Each pair is a min and an optional max; a missing max leaves that range open upwards.
        for (const auto& [min, max] : faixas) {
            TeorSolo f;
            f.min = min;
            f.max = max;
            teores.append(f);
        }
        EXPECT_TRUE(InterpretacaoEdicao::salvarTeores(*t.id, tipo, teores));
        // Reading the table back gives the caller the ids of the stored classes and ranges, which
        // the tests compare against rows.
        return *r.selectById(*t.id);
    }
    // Every row of the four tables, to compare before and after a write.
    static QList<QVariantMap> snapshot()
    {
        // Rows of all four tables are appended in one list, ordered by id, so any insert, delete
        // or changed column in any table makes two snapshots differ.
        QList<QVariantMap> rows;
        for (const QString& table : {u"tb_nutriente_tabela_interpretacao"_s, u"tb_nivel_solo"_s, u"tb_teor_solo"_s,
                                     u"tb_nutriente_solo"_s})
            rows += SqlService::select(u"SELECT * FROM "_s + table + u" ORDER BY id"_s);
        return rows;
    }

    // A fresh temporary database per test keeps the seeded tables of one test out of another.
    TempDatabase temp;
    int serial = 0;
};

// Seeded through novaTabela, the third name here becomes the critical class.
const QStringList kCinco = {u"Muito baixo"_s, u"Baixo"_s, u"Médio"_s, u"Alto"_s, u"Muito alto"_s};

} // namespace

TEST_F(InterpretationEditorsTest, TheClassEditorChecksFlagsAndOrders)
{
    // Checks: an empty name before a missing critical class; spaces pass.
    AddNivelSoloController checks;
    // Two unnamed classes with no critical one: the name check is reported first, which shows the
    // order of the checks.
    checks.addNivel();
    checks.addNivel();
    EXPECT_EQ(checks.firstFailure(texts()), texts().interpretacaoErroInformeNomeClasses());
    checks.niveis[0].nome->setText(u"   "_s);
    checks.niveis[1].nome->setText(u"Alto"_s);
    EXPECT_EQ(checks.firstFailure(texts()), texts().interpretacaoErroDefinaNivelCritico());
    // Marking class 1 clears class 0, so at most one class is critical at a time.
    checks.setNivelCritico(0);
    checks.setNivelCritico(1);
    EXPECT_FALSE(checks.niveis[0].critico);
    EXPECT_TRUE(checks.niveis[1].critico);
    EXPECT_EQ(checks.firstFailure(texts()), std::nullopt);

    // Three stored classes: the middle one deleted at once once confirmed
    // ("cancel" keeps it), one added, saved.
    const NutrienteTabelaInterpretacaoApi tabela =
        novaTabela({u"Baixo"_s, u"Médio"_s, u"Alto"_s}, u"CTC"_s, {{0, std::nullopt}});
    // The original ids are kept to tell which stored rows survive and which row is new.
    const qint64 baixo = *tabela.niveis[0].id, medio = *tabela.niveis[1].id, alto = *tabela.niveis[2].id;
    auto* page = new AddNivelSoloPage(tabela);
    auto task = open(page);
    AddNivelSoloController* c = page->controller();
    // The same row is deleted twice: first cancelled, leaving three classes and the stored row,
    // then confirmed, which removes the row from the database at once, before any save.
    for (const bool yes : {false, true}) {
        Async::start(c->deleteNivel(page, 1));
        answerDelete(yes);
        EXPECT_EQ(c->niveis.size(), yes ? 2 : 3);
        EXPECT_EQ(SqlService::select(u"SELECT id FROM tb_nivel_solo WHERE id = ?"_s, {medio}).isEmpty(), yes);
    }
    c->addNivel();
    c->niveis.last().nome->setText(u"Muito alto"_s);
    // The text action saves and pops the page without a value, which the next line checks.
    page->findChild<AppBarApp*>()->findChild<QToolButton*>(u"appBarTextAction"_s)->click();
    EXPECT_FALSE(await(std::move(task)).has_value());
    const auto rows = SqlService::select(
        u"SELECT id, nivel, ordem, nivel_critico FROM tb_nivel_solo WHERE id_nutriente_tabela_interpretacao = ? ORDER BY ordem"_s,
        {*tabela.id});
    // Two stored classes and the new one remain: existing ids are kept, the new row gets a larger
    // id, and ordem is renumbered 1, 2, 3 with no gap where the deleted class was.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].value(u"id"_s).toLongLong(), baixo);
    EXPECT_EQ(rows[1].value(u"id"_s).toLongLong(), alto);
    EXPECT_GT(rows[2].value(u"id"_s).toLongLong(), alto);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rows[i].value(u"ordem"_s).toInt(), i + 1);
    EXPECT_EQ(rows[2].value(u"nivel"_s), u"Muito alto"_s);
}

TEST_F(InterpretationEditorsTest, TheRangeEditorPresetsChecksAndSaves)
{
    using C = AddTeorSoloController;
    // A new CTC table: the first row starts at 0,00, the next 0.1 above max 4.
    C c;
    // No row is added until a kind is chosen.
    c.addNivel(nullptr);
    EXPECT_TRUE(c.teores.isEmpty()) << "no kind, no row";
    c.setTipo(C::kCtc);
    // The first row's min is preset to zero, shown with a decimal comma.
    c.addNivel(nullptr);
    ASSERT_EQ(c.teores.size(), 1);
    EXPECT_EQ(c.teores[0].minText->text(), u"0,00"_s);
    c.setMax(0, u"4"_s);
    // The next min is the previous max plus 0.1: a max of 4 gives 4,10 on screen and 4.1 as the
    // value.
    c.addNivel(nullptr);
    ASSERT_EQ(c.teores.size(), 2);
    EXPECT_EQ(c.teores[1].minText->text(), u"4,10"_s);
    EXPECT_EQ(c.teores[1].min, 4.1);

    // The "+" checks in order.
    struct Case {
        const char* label;
        QString firstMin, lastMin, lastMax;
        std::optional<QString> failure;
    };
    // Checked in order: the first min must be zero, then the last row needs a max, then a min,
    // then a max not below its min; an equal max and min passes.
    const Case cases[] = {
        {"a cleared first min", QString(), u"4,1"_s, u"9"_s, texts().interpretacaoTeorSoloErroPrimeiroMinZero()},
        {"0 retyped", u"0"_s, u"4,1"_s, u"9"_s, std::nullopt},
        {"no last max", u"0"_s, u"4,1"_s, QString(), texts().interpretacaoTeorSoloErroInformeMaxUltima()},
        {"no last min", u"0"_s, QString(), u"9"_s, texts().interpretacaoTeorSoloErroInformeMinUltima()},
        {"max below min", u"0"_s, u"12"_s, u"10"_s, texts().interpretacaoTeorSoloErroMaxMaiorQueMin()},
        {"max equal to min", u"0"_s, u"12"_s, u"12"_s, std::nullopt},
    };
    // The cases share one controller, and only the three fields are rewritten, so the first row's
    // max stays at 4 throughout.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        c.setMin(0, k.firstMin);
        c.setMin(1, k.lastMin);
        c.setMax(1, k.lastMax);
        EXPECT_EQ(c.addFailure(texts()), k.failure);
    }
    // At save: the last row of CTC or ARGILA has no max; an earlier one may lack it.
    c.setMax(0, QString());
    // The second row still has max 12 from the last case, and the last row of this kind must stay
    // open, so the save is refused; the first row lacking a max is accepted.
    EXPECT_EQ(c.saveFailure(texts()), texts().interpretacaoTeorSoloErroSemMaxUltima());
    // Switching kind empties the rows, so the single row added next is open and passes, while
    // giving it a max of 15 makes the save fail again.
    c.setTipo(C::kArgila);
    c.addNivel(nullptr);
    EXPECT_EQ(c.saveFailure(texts()), std::nullopt);
    c.setMax(0, u"15"_s);
    EXPECT_EQ(c.saveFailure(texts()), texts().interpretacaoTeorSoloErroSemMaxUltima());
}

// Ranges of a soil variable lie where the variable can, and never overlap.
TEST_F(InterpretationEditorsTest, TheRangeEditorRefusesImpossibleAndOverlappingRanges)
{
    using C = AddTeorSoloController;
    // Each case types rows as text into a fresh controller and compares the first save failure.
    struct Case {
        const char* label;
        QString tipo;
        QList<std::pair<QString, QString>> rows; // min, max as typed
        std::optional<QString> failure;
    };
    // Clay must lie between 0 and 100 % and CTC between 0 and 1.000; ranges that share a bound,
    // such as 15 and 15, are accepted, while overlaps name both ranges, with an open last range
    // shown as >10,00.
    const Case cases[] = {
        {"clay ranges that meet", C::kArgila, {{u"0"_s, u"15"_s}, {u"15"_s, u"35"_s}, {u"35,1"_s, {}}}, std::nullopt},
        {"clay above 100 %", C::kArgila, {{u"0"_s, u"150"_s}, {u"150,1"_s, {}}},
         u"Máximo: informe um valor de 0 a 100 %."_s},
        {"a negative min", C::kCtc, {{u"-5"_s, u"4"_s}, {u"4,1"_s, {}}}, u"Mínimo: informe um valor de 0 a 1.000."_s},
        {"a CTC of 5000", C::kCtc, {{u"0"_s, u"5000"_s}, {u"5000,1"_s, {}}},
         u"Máximo: informe um valor de 0 a 1.000."_s},
        {"an inverted middle range", C::kCtc, {{u"0"_s, u"4"_s}, {u"12"_s, u"10"_s}, {u"12,1"_s, {}}},
         texts().interpretacaoTeorSoloErroMaxMaiorQueMin()},
        {"overlapping ranges", C::kArgila, {{u"0"_s, u"20"_s}, {u"15"_s, u"35"_s}, {u"35,1"_s, {}}},
         u"As faixas 0,00 - 20,00 e 15,00 - 35,00 se sobrepõem."_s},
        {"the open last range starting inside another", C::kCtc, {{u"0"_s, u"4"_s}, {u"4,1"_s, u"20"_s}, {u"10"_s, {}}},
         u"As faixas 4,10 - 20,00 e >10,00 se sobrepõem."_s},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        C c;
        c.setTipo(k.tipo);
        for (qsizetype i = 0; i < k.rows.size(); ++i) {
            // Rows are appended directly rather than through addNivel, so no min is preset.
            c.teores.append(TeorSoloInput());
            c.setMin(i, k.rows[i].first);
            c.setMax(i, k.rows[i].second);
        }
        EXPECT_EQ(c.saveFailure(texts()), k.failure);
    }
}

// Under one range, the classes hold contents that can be, in order, without overlapping.
TEST_F(InterpretationEditorsTest, TheCellEditorRefusesImpossibleAndOverlappingClasses)
{
    // A single open UNICO range gives one card whose three cells are the three classes.
    const NutrienteTabelaInterpretacaoApi tabela =
        novaTabela({u"Baixo"_s, u"Médio"_s, u"Alto"_s}, u"UNICO"_s, {{0, std::nullopt}});
    struct Case {
        const char* label;
        QList<std::pair<double, std::optional<double>>> cells; // de, ate of Baixo, Médio, Alto
        std::optional<QString> failure;
    };
    // Cell values must lie between 0 and 100.000; classes may share a bound, and overlaps name the
    // two classes, including an open last class starting at 5, inside Baixo's 0 to 6.
    const Case cases[] = {
        {"a usual table", {{0, 6}, {7, 12}, {13, {}}}, std::nullopt},
        {"classes that meet", {{0, 6}, {6, 12}, {12, {}}}, std::nullopt},
        {"a negative content", {{-1, 6}, {7, 12}, {13, {}}}, u"Baixo – De (mg/dm3): informe um valor de 0 a 100.000."_s},
        {"an impossible upper value", {{0, 6}, {7, 2e6}, {13, {}}},
         u"Médio – Até (mg/dm3): informe um valor de 0 a 100.000."_s},
        {"an upper value below the lower one", {{0, 6}, {12, 7}, {13, {}}},
         texts().interpretacaoErroAteMenorQueDe(u"Médio"_s)},
        {"overlapping classes", {{0, 10}, {7, 12}, {13, {}}},
         texts().interpretacaoErroClassesSobrepostas(u"Baixo"_s, u"Médio"_s)},
        {"a class inside the open last one", {{0, 6}, {7, 12}, {5, {}}},
         texts().interpretacaoErroClassesSobrepostas(u"Baixo"_s, u"Alto"_s)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        AddValorClasseNutrienteController c;
        // The controller builds one card per range, each listing its cells.
        c.initController(tabela);
        ASSERT_EQ(c.cartoes.size(), 1);
        // The card holds indexes into the controller's value list, which setMin and setMax take,
        // not positions within the card.
        const QList<qsizetype> celulas = c.cartoes.first().celulas;
        ASSERT_EQ(celulas.size(), 3);
        for (qsizetype i = 0; i < 3; ++i) {
            c.setMin(celulas[i], k.cells[i].first);
            // A missing second value leaves that class's upper bound unset, as for the open last
            // class.
            if (k.cells[i].second)
                c.setMax(celulas[i], *k.cells[i].second);
        }
        EXPECT_EQ(c.firstFailure(texts()), k.failure);
    }
}

TEST_F(InterpretationEditorsTest, TheRangeEditorReplacesTheStoredRangesOnlyOnSave)
{
    using C = AddTeorSoloController;
    const NutrienteTabelaInterpretacaoApi tabela =
        novaTabela({u"Baixo"_s}, u"CTC"_s, {{0, 4.0}, {4.1, 8.0}, {8.1, std::nullopt}});
    // Rereads the table's stored ranges in order, so states before and after a screen can be
    // compared whole.
    const auto stored = [&] {
        return SqlService::select(
            u"SELECT id, classe, min, max, ordem FROM tb_teor_solo WHERE id_nutriente_tabela_interpretacao = ? ORDER BY ordem"_s,
            {*tabela.id});
    };
    const auto before = stored();
    ASSERT_EQ(before.size(), 3);

    // CTC switched to ARGILA and left: the CTC ranges stay.
    auto* page = new AddTeorSoloPage(tabela);
    auto task = open(page);
    EXPECT_EQ(page->controller()->tipo, C::kCtc);
    // Switching the kind in the editor empties its rows at once.
    page->controller()->setTipo(C::kArgila);
    EXPECT_TRUE(page->controller()->teores.isEmpty());
    // Leaving without saving writes nothing: the three CTC ranges are still stored unchanged.
    Nav::pop(page);
    (void)await(std::move(task));
    EXPECT_EQ(stored(), before);

    // UNICO: one range (0, open, ordem 1); the former ones go.
    page = new AddTeorSoloPage(tabela);
    task = open(page);
    page->controller()->setTipo(C::kUnico);
    pumpEvents();
    // A single-range kind gives the page no floating add button.
    EXPECT_EQ(page->floatingActionButton(), nullptr) << "no add for a single range";
    // Saving replaces the three stored ranges with one open range from 0.
    page->findChild<AppBarApp*>()->findChild<QToolButton*>(u"appBarTextAction"_s)->click();
    (void)await(std::move(task));
    auto unico = stored();
    ASSERT_EQ(unico.size(), 1);
    EXPECT_EQ(unico[0].value(u"classe"_s), u"UNICO"_s);
    EXPECT_EQ(unico[0].value(u"min"_s).toDouble(), 0.0);
    EXPECT_EQ(unico[0].value(u"max"_s), QVariant());
    EXPECT_EQ(unico[0].value(u"ordem"_s).toInt(), 1);

    // A UNICO table: back changes nothing; a save keeps the range's id.
    const auto tabelaUnica = *NutrienteTabelaInterpretacaoRepository().selectById(*tabela.id);
    page = new AddTeorSoloPage(tabelaUnica);
    task = open(page);
    Nav::pop(page);
    (void)await(std::move(task));
    EXPECT_EQ(stored(), unico);
    page = new AddTeorSoloPage(tabelaUnica);
    task = open(page);
    page->findChild<AppBarApp*>()->findChild<QToolButton*>(u"appBarTextAction"_s)->click();
    (void)await(std::move(task));
    ASSERT_EQ(stored().size(), 1);
    // Saving an unchanged UNICO range keeps its row and id instead of inserting a new one.
    EXPECT_EQ(stored()[0].value(u"id"_s), unico[0].value(u"id"_s));

    // With no kind the add button is there but does nothing.
    NutrienteTabelaInterpretacaoApi vazia = tabelaUnica;
    vazia.teores.clear();
    page = new AddTeorSoloPage(vazia);
    task = open(page);
    ASSERT_NE(page->floatingActionButton(), nullptr);
    EXPECT_FALSE(page->floatingActionButton()->isEnabled());
    Nav::pop(page);
    (void)await(std::move(task));
}

TEST_F(InterpretationEditorsTest, TheMatrixShowsHeadersCellsByPositionAndTheCriticalRow)
{
    struct Case {
        TeorSolo teor;
        QString cabecalho;
    };
    const auto teor = [](const QString& classe, std::optional<double> min, std::optional<double> max) {
        TeorSolo t;
        t.classe = classe;
        t.min = min;
        t.max = max;
        return t;
    };
    // Clay headers take a % sign and UNICO takes none; a missing min gives <max, and a range with
    // neither bound gives an empty header.
    const Case headers[] = {
        {teor(u"ARGILA"_s, 0, 15), u"0,00-15,00%"_s},
        {teor(u"ARGILA"_s, 60, std::nullopt), u">60,00%"_s},
        {teor(u"UNICO"_s, 0, std::nullopt), u">0,00"_s},
        {teor(u"CTC"_s, std::nullopt, 4), u"<4,00"_s},
        {teor(u"CTC"_s, std::nullopt, std::nullopt), QString()},
    };
    for (const Case& h : headers)
        EXPECT_EQ(InterpretacaoMatriz::cabecalho(h.teor), h.cabecalho);
    EXPECT_EQ(AddValorClasseNutrientePage::tituloCartao(texts(), teor(u"CTC"_s, 0, 4)), u"0,00 a 4,00 da CTC"_s);
    EXPECT_EQ(AddValorClasseNutrientePage::tituloCartao(texts(), teor(u"ARGILA"_s, 0, 15)), u"0,00 a 15,00 de ARGILA"_s);
    EXPECT_EQ(AddValorClasseNutrientePage::tituloCartao(texts(), teor(u"UNICO"_s, 0, std::nullopt)), u"0,00 a >"_s);

    // 5 classes by 3 ranges: 3 cards of 5, the last entry without "ate";
    // 15 cells saved range by range.
    const NutrienteTabelaInterpretacaoApi tabela =
        novaTabela(kCinco, u"ARGILA"_s, {{0, 15.0}, {16, 35.0}, {36, std::nullopt}});
    auto* editor = new AddValorClasseNutrientePage(tabela);
    auto task = open(editor);
    AddValorClasseNutrienteController* c = editor->controller();
    ASSERT_EQ(c->cartoes.size(), 3);
    for (const auto& cartao : c->cartoes)
        EXPECT_EQ(cartao.celulas.size(), 5);
    // Each card has five de inputs but only four ate inputs, since the last class has none: 15 and
    // 12.
    EXPECT_EQ(editor->findChildren<InputNumber*>(u"valorDe"_s).size(), 15);
    EXPECT_EQ(editor->findChildren<InputNumber*>(u"valorAte"_s).size(), 12);
    // With only one de filled, saving shows the all-values-required message and keeps the editor
    // open.
    c->setMin(c->cartoes[0].celulas[0], 0);
    Async::start(c->salvar(editor));
    pumpEvents();
    EXPECT_EQ(snack(), texts().interpretacaoErroTodosValoresDeObrigatorios());
    // Each cell gets de = 10k + r and ate = de + 9, except the last class; for range r = 1 and
    // class k = 2 that is 21 to 30, and range 2 of class 4 is 42 and open.
    for (qsizetype r = 0; r < 3; ++r)
        for (qsizetype k = 0; k < 5; ++k) {
            const qsizetype i = c->cartoes[r].celulas[k];
            c->setMin(i, 10.0 * k + r);
            if (k < 4)
                c->setMax(i, 10.0 * k + r + 9);
        }
    // A "de" typed then cleared counts as 0.
    auto* de = editor->findChildren<InputNumber*>(u"valorDe"_s).first();
    // Backspace in the first de field empties its text, and the stored value reads as 0.0 rather
    // than missing.
    de->lineEdit()->setFocus();
    QTest::keyClick(de->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(c->nutrienteTabela.valores[c->cartoes[0].celulas[0]].de, 0.0);
    // The save now succeeds and pops the editor, completing its task.
    Async::start(c->salvar(editor));
    (void)await(std::move(task));
    const auto cells = SqlService::select(
        u"SELECT id_teor_solo, id_nivel_solo, de, ate FROM tb_nutriente_solo WHERE id_nutriente_tabela_interpretacao = ? ORDER BY id"_s,
        {*tabela.id});
    ASSERT_EQ(cells.size(), 15);
    // Cells are stored range by range: row i belongs to range i / 5 and class i % 5, so row 7 is
    // range 1, class 2.
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(cells[i].value(u"id_teor_solo"_s).toLongLong(), *tabela.teores[i / 5].id) << i;
        EXPECT_EQ(cells[i].value(u"id_nivel_solo"_s).toLongLong(), *tabela.niveis[i % 5].id) << i;
    }
    EXPECT_EQ(cells[14].value(u"ate"_s), QVariant()) << "the last class stays open";

    // The matrix: the critical row's upper parts, the last class open upwards.
    const InterpretacaoMatriz matriz(*NutrienteTabelaInterpretacaoRepository().selectById(*tabela.id));
    ASSERT_EQ(matriz.linhas().size(), 5);
    EXPECT_EQ(matriz.cabecalhos(), QList<QString>({u"0,00-15,00%"_s, u"16,00-35,00%"_s, u">36,00%"_s}));
    EXPECT_EQ(matriz.linhas()[2].celulas[1].inferior, u"21,00 - "_s);
    EXPECT_EQ(matriz.linhas()[2].celulas[1].superior, u"30,00"_s);
    EXPECT_EQ(matriz.linhas()[4].celulas[2].inferior, u"42,00"_s);
    EXPECT_EQ(matriz.linhas()[4].celulas[2].superior, u" >"_s);

    // Deleting a range that has cells shifts no column; a class added after
    // the cells shows an empty row.
    NutrienteTabelaInterpretacaoRepository().deleteTeorSolo(*tabela.teores[1].id);
    NivelSolo extra;
    extra.idNutrienteTabelaInterpretacao = tabela.id;
    extra.nivel = u"Extra"_s;
    // A class stored after the cells has none of its own, so its row in the matrix is empty in
    // each column.
    extra.ordem = 6;
    NutrienteTabelaInterpretacaoRepository().insertNivelSolo(extra);
    const InterpretacaoMatriz depois(*NutrienteTabelaInterpretacaoRepository().selectById(*tabela.id));
    ASSERT_EQ(depois.cabecalhos().size(), 2);
    EXPECT_EQ(depois.linhas()[2].celulas[1].inferior, u"22,00 - "_s) << "the third range's cell stays under it";
    ASSERT_EQ(depois.linhas().size(), 6);
    EXPECT_TRUE(depois.linhas()[5].celulas[0].vazia() && depois.linhas()[5].celulas[1].vazia());
    // Six rows by two columns give 12 cell labels, and the screen is not loading once it has
    // opened.
    auto* screen = new ClasseDisponibilidadeNutrientePage(*NutrienteTabelaInterpretacaoRepository().selectById(*tabela.id));
    auto screenTask = open(screen);
    EXPECT_FALSE(screen->controller()->loading);
    EXPECT_EQ(screen->findChildren<QLabel*>(u"matrizCelula"_s).size(), 12);
    Nav::pop(screen);
    (void)await(std::move(screenTask));
}

TEST_F(InterpretationEditorsTest, TheExtractorLocksOnceThereAreCellsAndIsAskedForFirst)
{
    // Two classes under one open range give two cells.
    const NutrienteTabelaInterpretacaoApi tabela = novaTabela({u"Baixo"_s, u"Alto"_s}, u"CTC"_s, {{0, std::nullopt}});
    auto* page = new ClasseDisponibilidadeNutrientePage(tabela);
    auto task = open(page);
    ClasseDisponibilidadeNutrienteController* c = page->controller();
    // The extractor field can still be edited while the table has no cells.
    ASSERT_NE(page->findChild<InputItem*>(u"matrizExtrator"_s), nullptr);
    EXPECT_TRUE(page->findChild<InputItem*>(u"matrizExtrator"_s)->isEnabled());

    // The edit button asks for the extractor first; dismissed, nothing opens.
    page->findChild<QToolButton*>(u"matrizEditar"_s)->click();
    SelectOneItemDialog* list = openDialog<SelectOneItemDialog>();
    ASSERT_NE(list, nullptr);
    list->reject();
    pumpEvents(10);
    EXPECT_EQ(nav->top(), page);
    EXPECT_FALSE(c->nutrienteTabela.extrator);

    // Picked: stored, and the cell editor opens.
    page->findChild<QToolButton*>(u"matrizEditar"_s)->click();
    list = openDialog<SelectOneItemDialog>();
    ASSERT_NE(list, nullptr);
    // Picking the first entry stores the extractor and then pushes the cell editor.
    list->choose(0);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<AddValorClasseNutrientePage*>(nav->top()) != nullptr; }));
    EXPECT_TRUE(NutrienteTabelaInterpretacaoRepository().selectById(*tabela.id)->extrator);
    auto* editor = static_cast<AddValorClasseNutrientePage*>(nav->top());
    // Every de is set to 1 so the save passes the required-values check.
    for (const auto& cartao : editor->controller()->cartoes)
        for (qsizetype i : cartao.celulas)
            editor->controller()->setMin(i, 1);
    Async::start(editor->controller()->salvar(editor));
    // Waiting until the matrix is on top and has reloaded cells, since both happen after the save
    // completes.
    ASSERT_TRUE(waitUntil([&] { return nav->top() == page && c->temValores(); }));
    pumpEvents();
    // Once cells exist the extractor field is locked.
    EXPECT_FALSE(page->findChild<InputItem*>(u"matrizExtrator"_s)->isEnabled());
    EXPECT_TRUE(c->nutrienteTabela.extrator) << "the extractor survives the reload";

    // "clear": every cell goes; the next opening creates them anew.
    page->findChild<QToolButton*>(u"matrizEditar"_s)->click();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<AddValorClasseNutrientePage*>(nav->top()) != nullptr; }));
    editor = static_cast<AddValorClasseNutrientePage*>(nav->top());
    // The editor's last app-bar button clears the cells; confirmed, it deletes them all and
    // returns to the matrix.
    editor->findChild<AppBarApp*>()->findChildren<QToolButton*>().last()->click();
    answerDelete(true);
    ASSERT_TRUE(waitUntil([&] { return nav->top() == page; }));
    pumpEvents();
    EXPECT_FALSE(c->temValores());
    EXPECT_TRUE(page->findChild<InputItem*>(u"matrizExtrator"_s)->isEnabled());
    // A fresh controller on the reloaded table prepares two new values without ids and with empty
    // de fields.
    AddValorClasseNutrienteController again;
    again.initController(c->nutrienteTabela);
    EXPECT_EQ(again.nutrienteTabela.valores.size(), 2);
    EXPECT_FALSE(again.nutrienteTabela.valores[0].id);
    EXPECT_TRUE(again.campos[0].de->text().isEmpty());

    // The table delete: cells, classes, ranges and row; the screen closes.
    page->findChild<AppBarApp*>()->findChildren<QToolButton*>().last()->click();
    answerDelete(true);
    EXPECT_FALSE(await(std::move(task)).has_value());
    // No class, range or cell row is left for the table, and the table row itself is gone.
    for (const QString& table : {u"tb_nivel_solo"_s, u"tb_teor_solo"_s, u"tb_nutriente_solo"_s})
        EXPECT_TRUE(SqlService::select(u"SELECT id FROM "_s + table + u" WHERE id_nutriente_tabela_interpretacao = ?"_s,
                                       {*tabela.id})
                        .isEmpty())
            << table.toStdString();
    EXPECT_FALSE(NutrienteTabelaInterpretacaoRepository().selectById(*tabela.id));
}

TEST_F(InterpretationEditorsTest, AWriteThatFailsPartWayLeavesEveryTableAsItWas)
{
    // Five classes and two CTC ranges give enough rows for each write to reach a third insert.
    const NutrienteTabelaInterpretacaoApi tabela = novaTabela(kCinco, u"CTC"_s, {{0, 4.0}, {4.1, std::nullopt}});
    // The third insert of any row below the table fails.
    for (const QString& table : {u"tb_nivel_solo"_s, u"tb_teor_solo"_s, u"tb_nutriente_solo"_s})
        SqlService::execute(u"CREATE TRIGGER falha_%1 BEFORE INSERT ON %1 WHEN (SELECT COUNT(*) FROM conta) >= 2 "
                            "BEGIN SELECT RAISE(ABORT, 'falha'); END"_s.arg(table));
    SqlService::execute(u"CREATE TABLE conta (n INTEGER)"_s);
    // Every successful insert into any of the three tables adds one row to the counter.
    for (const QString& table : {u"tb_nivel_solo"_s, u"tb_teor_solo"_s, u"tb_nutriente_solo"_s})
        SqlService::execute(
            u"CREATE TRIGGER conta_%1 AFTER INSERT ON %1 BEGIN INSERT INTO conta VALUES (1); END"_s.arg(table));
    const auto before = snapshot();

    struct Case {
        const char* label;
        std::function<bool()> write;
    };
    const Case cases[] = {
        {"classes",
         [&] {
             // After the failed write the caller's class list keeps its size.
             QList<NivelSolo> niveis = tabela.niveis;
             const QList<NivelSolo> copia = niveis;
             const bool ok = InterpretacaoEdicao::salvarNiveis(*tabela.id, niveis);
             EXPECT_EQ(niveis.size(), copia.size());
             return ok;
         }},
        {"ranges with their deletes",
         [&] {
             // Three new open ranges of another kind; the save also deletes the stored ranges, and
             // those deletes must be undone too.
             QList<TeorSolo> teores;
             for (double min : {0.0, 2.0, 5.0}) {
                 TeorSolo t;
                 t.min = min;
                 teores.append(t);
             }
             const bool ok = InterpretacaoEdicao::salvarTeores(*tabela.id, u"ARGILA"_s, teores);
             EXPECT_FALSE(teores[0].id) << "the ids given back are taken back";
             return ok;
         }},
        {"cells",
         [&] {
             NutrienteTabelaInterpretacaoApi copia = tabela;
             // Preparing creates a value for each class and range pair, with uuids c1, c2 and so
             // on from the counter lambda.
             InterpretacaoValores::preparar(copia, [n = 0]() mutable { return u"c%1"_s.arg(++n); });
             for (NutrienteSolo& v : copia.valores)
                 v.de = 1;
             return InterpretacaoEdicao::salvarValores(copia.valores);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        // The counter is emptied before each case so each write fails on its own third insert.
        SqlService::execute(u"DELETE FROM conta"_s);
        LogCapture log;
        // Each write reports failure, logs exactly one entry under app.exceptions and leaves the
        // four tables exactly as they were.
        EXPECT_FALSE(k.write());
        EXPECT_EQ(log.count(u"app.exceptions"_s), 1);
        EXPECT_EQ(snapshot(), before);
    }

    // On screen: the message, the editor open.
    SqlService::execute(u"DELETE FROM conta"_s);
    auto* page = new AddNivelSoloPage(tabela);
    auto task = open(page);
    page->controller()->addNivel();
    page->controller()->niveis.last().nome->setText(u"Novo"_s);
    // The failed save keeps the class editor on top and changes no table.
    page->findChild<AppBarApp*>()->findChild<QToolButton*>(u"appBarTextAction"_s)->click();
    pumpEvents();
    EXPECT_EQ(nav->top(), page);
    EXPECT_EQ(snapshot(), before);
    Nav::pop(page);
    (void)await(std::move(task));
}

TEST_F(InterpretationEditorsTest, ScreensOfASeededMatrix)
{
    // Screenshots are taken only when a shots directory is configured.
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "pictures only when GLEBORA_SHOTS_DIR is set";
    // The first matching seeded table by id is used, so the pictures stay the same between runs.
    const auto rows = SqlService::select(
        u"SELECT n.id FROM tb_nutriente_tabela_interpretacao n JOIN tb_cultura_tabela_interpretacao c "
        "ON c.id = n.id_cultura_tabela_interpretacao WHERE c.id_grupo_tabela_interpretacao = 4 AND n.id_nutriente = 2 "
        "ORDER BY n.id LIMIT 1"_s);
    ASSERT_FALSE(rows.isEmpty());
    const auto tabela = *NutrienteTabelaInterpretacaoRepository().selectById(rows.first().value(u"id"_s).toLongLong());
    // The first pass uses the default localisation; the second installs English, which stays
    // installed afterwards.
    for (bool en : {false, true}) {
        if (en)
            english();
        const QString lang = en ? u"en"_s : u"pt"_s;
        const std::pair<QString, std::function<QWidget*()>> pages[] = {
            {u"matriz"_s, [&] { return new ClasseDisponibilidadeNutrientePage(tabela); }},
            {u"valores"_s, [&] { return new AddValorClasseNutrientePage(tabela); }},
            {u"teores"_s, [&] { return new AddTeorSoloPage(tabela); }},
            {u"niveis"_s, [&] { return new AddNivelSoloPage(tabela); }},
        };
        for (const auto& [name, make] : pages) {
            QWidget* page = make();
            auto task = open(page);
            // Names follow the page and language, for example interpretacao_matriz_pt.png for the
            // first page of the first pass.
            shot(u"interpretacao_"_s + name + u"_"_s + lang + u".png"_s);
            Nav::pop(page);
            (void)await(std::move(task));
        }
    }
}
