/*
 * Drives the owner, property, requester and field pages end to end over a temporary database. Each
 * test pushes a page over the fixture's root and acts through its controller, buttons or dialogs.
 * It then awaits the navigation task to learn what the page closed with: a saved record, or
 * nothing on back or delete. Rows are checked directly in the tb_* tables through SqlService, and
 * tests rely on the seeded records with id 1. Tests that register feature destinations clear them
 * again at the end.
 */
#include "common/app_error.h"
#include "common/async.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"
#include "farm/campo_repository.h"
#include "farm/propriedade_repository.h"
#include "farm/proprietario_repository.h"
#include "farm/solicitante_repository.h"
#include "farm/ui/campo_controller.h"
#include "farm/ui/campo_page.h"
#include "farm/ui/campos_controller.h"
#include "farm/ui/campos_page.h"
#include "farm/ui/card_campo.h"
#include "farm/ui/custom_polygon.h"
#include "farm/ui/propriedade_controller.h"
#include "farm/ui/propriedade_page.h"
#include "farm/ui/proprietario_controller.h"
#include "farm/ui/proprietario_page.h"
#include "farm/ui/solicitante_controller.h"
#include "farm/ui/solicitante_page.h"
#include "kit/app_bar_app.h"
#include "common/ui/destinations.h"
#include "shell/ui/drawer_calagem_controller.h"
#include "shell/ui/feature_destinations.h"
#include "kit/confirm_dialog.h"
#include "kit/floating_action_button_app.h"
#include "kit/form_card.h"
#include "kit/form_flow.h"
#include "kit/input_item.h"
#include "kit/record_list_view.h"
#include "kit/save_button.h"
#include "kit/select_one_item_dialog.h"
#include "kit/snack_bar_app.h"
#include "kit/unreadable_notice.h"

#include "kit/kit_fixture.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QPushButton>
#include <QToolButton>

#include <sqlite3.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Fixture shared by every test here: a KitFixture whose database is a TempDatabase, plus helpers
// that open a page, press save or delete, take pictures and read the current snack message.
class RegistryPagesTest : public KitFixture {
protected:
    // Opens the temporary database before the base fixture's set-up runs.
    void SetUp() override
    {
        temp.open();
        KitFixture::SetUp();
    }
    // Installs the English catalogue on the window; texts read after this come from it.
    void english() { LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>()); }

    // Opens the page over the root; the task answers what it closed with.
    QCoro::Task<std::optional<QVariant>> open(QWidget* page)
    {
        // The pushed page is shown and events are pumped before returning, so callers can act on
        // it at once. The task stays unawaited until the caller awaits it.
        auto task = Nav::push(root, page);
        pumpEvents();
        return task;
    }
    // Precondition: the page holds a SaveButton; its inner push button is clicked as a user would.
    static void save(QWidget* page) { page->findChild<SaveButton*>()->button()->click(); }
    // The delete icon of the app bar, then the answer to the question.
    void remove(QWidget* page, bool confirm)
    {
        // The delete icon is taken as the last tool button of the page's app bar.
        const auto buttons = page->findChild<AppBarApp*>()->findChildren<QToolButton*>();
        buttons.last()->click();
        ConfirmDialog* dialog = openDialog<ConfirmDialog>();
        ASSERT_NE(dialog, nullptr);
        (confirm ? dialog->actionButton() : dialog->cancelButton())->click();
        // Gives the confirm answer time to delete, close the page and settle the task before the
        // caller checks.
        pumpEvents(10);
    }
    // A picture for a person to look at, when GLEBORA_SHOTS_DIR names a folder.
    void shot(const QString& name)
    {
        // Pictures are taken only when a shots folder is set; otherwise this does nothing.
        if (shotsDir().isEmpty())
            return;
        // Waits for any page transition to finish so the picture does not catch a half-faded
        // screen.
        waitUntil([this] { return !nav->isFading(); });
        pumpEvents(50);
        saveShot(window, name);
    }
    QString snack() const
    {
        // Text of the snack message showing now, or an empty string when none is.
        SnackMessage* m = SnackBarApp::current(window);
        return m ? m->text() : QString();
    }

    // Owns the per-test database the repositories and SqlService write to.
    TempDatabase temp;
};

// Counts rows by building the SQL from the table name and condition; callers pass literal
// conditions such as "nome = 'Bia'". The default "1=1" counts the whole table.
qint64 countRows(const QString& table, const QString& where = u"1=1"_s)
{
    return SqlService::select(u"SELECT COUNT(*) AS n FROM "_s + table + u" WHERE "_s + where)
        .first()
        .value(u"n"_s)
        .toLongLong();
}

// All columns of the row with that id, or an empty map when no such row exists.
QVariantMap row(const QString& table, qint64 id)
{
    const auto rows = SqlService::select(u"SELECT * FROM "_s + table + u" WHERE id = ?"_s, {id});
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

// First `points` of five fixed positions, each numbered in ordem from 1; for example, square(3)
// gives three corners with ordem 1, 2 and 3. Asking for more than five yields all five.
QList<GeoPos> square(int points)
{
    const QList<GeoPos> corners = {GeoPos(-24.70, -53.50), GeoPos(-24.69, -53.50), GeoPos(-24.69, -53.49),
                                   GeoPos(-24.70, -53.49), GeoPos(-24.705, -53.495)};
    QList<GeoPos> list = corners.mid(0, points);
    for (qsizetype i = 0; i < list.size(); ++i)
        list[i].ordem = i + 1;
    return list;
}

} // namespace

// One controller is reused across the field cases, so each arrange builds on the state the earlier
// cases left. Only the last case resets the owner and the name, to show the owner check wins over
// the name check.
TEST_F(RegistryPagesTest, SaveChecksRunInTheirOrderAndTheFirstFailureIsShown)
{
    const AppLocalizations& texts = *LocalizationScope::instance().catalogue();
    CampoController campo;
    PropriedadeApi fazenda = *PropriedadeRepository().selectApiById(1);
    struct Case {
        const char* label;
        std::function<void()> arrange;
        std::optional<QString> failure;
    };
    // A zero area fails, but a negative area passes, so the area check rejects only a missing
    // value or zero.
    const Case fieldCases[] = {
        {"nothing", [&] { campo.initController(std::nullopt); }, texts.campoErroInformeProprietario()},
        {"owner only", [&] { campo.proprietario = fazenda.proprietario; }, texts.campoErroInformePropriedade()},
        {"no name", [&] { campo.campo.propriedade = fazenda; }, texts.informeONome()},
        {"no area", [&] { campo.setNome(u"Talhão 9"_s); }, texts.campoErroInformeArea()},
        {"area 0", [&] { campo.setArea(0); }, texts.campoErroInformeArea()},
        {"a negative area passes", [&] { campo.setArea(-2); }, std::nullopt},
        {"the owner check comes first", [&] { campo.proprietario.reset(); campo.setNome(QString()); },
         texts.campoErroInformeProprietario()},
    };
    for (const Case& c : fieldCases) {
        SCOPED_TRACE(c.label);
        c.arrange();
        EXPECT_EQ(campo.firstFailure(texts), c.failure);
    }

    // The three registry forms check only the name; spaces pass.
    ProprietarioController dono;
    PropriedadeController propriedade;
    SolicitanteController solicitante;
    const std::pair<QString, std::optional<QString>> names[] = {
        {QString(), texts.informeONome()}, {u""_s, texts.informeONome()}, {u"  "_s, std::nullopt}};
    for (const auto& [name, failure] : names) {
        dono.setNome(name);
        propriedade.setNome(name);
        solicitante.setNome(name);
        EXPECT_EQ(dono.firstFailure(texts), failure);
        EXPECT_EQ(propriedade.firstFailure(texts), failure);
        EXPECT_EQ(solicitante.firstFailure(texts), failure);
    }

    // On screen: the warning, the page open, nothing written.
    auto* page = new CampoPage;
    auto task = open(page);
    save(page);
    EXPECT_EQ(snack(), texts.campoErroInformeProprietario());
    EXPECT_EQ(SnackBarApp::current(window)->status(), Status::warning);
    EXPECT_EQ(nav->top(), page);
    EXPECT_EQ(countRows(u"tb_campo"_s), 1);
    Nav::pop(page);
    // Closing by back resolves the task with no value.
    EXPECT_FALSE(await(std::move(task)).has_value()) << "back answers nothing";
}

// A successful save closes the form, and the task carries the saved SolicitanteApi with its new
// id.
TEST_F(RegistryPagesTest, AFormClosesWithTheSavedRecord)
{
    auto* page = new SolicitantePage;
    auto task = open(page);
    page->controller()->setNome(u"Agrônoma Lia"_s);
    page->controller()->setFuncao(u"Consultora"_s);
    save(page);
    const std::optional<QVariant> result = await(std::move(task));
    ASSERT_TRUE(result && result->canConvert<SolicitanteApi>());
    const SolicitanteApi saved = result->value<SolicitanteApi>();
    ASSERT_TRUE(saved.id);
    EXPECT_EQ(row(u"tb_solicitante"_s, *saved.id).value(u"funcao"_s), u"Consultora"_s);
    // A field the user never typed into is stored as NULL, not as an empty string.
    EXPECT_EQ(row(u"tb_solicitante"_s, *saved.id).value(u"registro"_s), QVariant()) << "never typed: NULL";
}

// The seeded owner is found by its base code, opened under English and saved without edits.
TEST_F(RegistryPagesTest, OwnerSavesStoreWhatTheFormShowed)
{
    english();
    // The seeded owner, saved unchanged under English.
    Proprietario seeded;
    for (const Proprietario& p : ProprietarioRepository().select())
        if (p.baseCode == u"DEFAULT_OWNER"_s)
            seeded = p;
    ASSERT_TRUE(seeded.id);
    auto* page = new ProprietarioPage(seeded);
    auto task = open(page);
    save(page);
    const std::optional<QVariant> result = await(std::move(task));
    ASSERT_TRUE(result && result->canConvert<ProprietarioApi>()) << "the owner page answers a ProprietarioApi";
    const QVariantMap stored = row(u"tb_proprietario"_s, *seeded.id);
    // After the save the record holds the English name that was on screen, is no longer the
    // default, and its i18n key and base code are NULL. It has become a plain record.
    EXPECT_EQ(stored.value(u"nome"_s), u"Default owner"_s);
    EXPECT_EQ(stored.value(u"is_default"_s).toInt(), 0);
    EXPECT_EQ(stored.value(u"i18n_key"_s), QVariant());
    EXPECT_EQ(stored.value(u"base_code"_s), QVariant());

    // A new owner without a city stores NULL; read back and saved again, ''.
    auto* novo = new ProprietarioPage;
    auto first = open(novo);
    novo->controller()->setNome(u"Rui"_s);
    save(novo);
    const ProprietarioApi rui = await(std::move(first))->value<ProprietarioApi>();
    EXPECT_EQ(row(u"tb_proprietario"_s, *rui.id).value(u"cidade"_s), QVariant());
    // Read back through the repository and saved again unchanged, the same owner now stores an
    // empty string in cidade.
    Proprietario again;
    for (const Proprietario& p : ProprietarioRepository().select())
        if (p.id == rui.id)
            again = p;
    auto* edit = new ProprietarioPage(again);
    auto second = open(edit);
    save(edit);
    (void)await(std::move(second));
    EXPECT_EQ(row(u"tb_proprietario"_s, *rui.id).value(u"cidade"_s), u""_s);
}

// Adds a second owner so the picker has two rows: the seeded owner first and this one second.
TEST_F(RegistryPagesTest, ThePropertyFormsOwnerChoice)
{
    ProprietarioApi outro;
    outro.uuid = u"7e000000-0000-4000-8000-000000000077"_s;
    outro.nome = u"Zé"_s;
    ASSERT_TRUE(ProprietarioRepository().insert(outro));

    auto* page = new PropriedadePage(*PropriedadeRepository().selectApiById(1));
    auto task = open(page);
    PropriedadeController* c = page->controller();
    ASSERT_TRUE(c->propriedade.proprietario);

    // The list: owners in table order, the current one marked, no "+".
    Async::start(c->setProprietario(page));
    SelectOneItemDialog* list = openDialog<SelectOneItemDialog>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->addButton(), nullptr);
    EXPECT_EQ(list->visibleRows(), QList<int>({0, 1}));
    list->choose(1);
    ASSERT_TRUE(waitUntil([&] { return c->propriedade.proprietario && c->propriedade.proprietario->id == outro.id; }));

    // Dismissed without a choice: the property has no owner any more.
    Async::start(c->setProprietario(page));
    list = openDialog<SelectOneItemDialog>();
    ASSERT_NE(list, nullptr);
    list->reject();
    ASSERT_TRUE(waitUntil([&] { return !c->propriedade.proprietario; }));

    // "+" with no owner: the new owner becomes the property's.
    const auto addOwner = [&](const QString& name) {
        Async::start(c->cadastraProprietario(page));
        ASSERT_TRUE(waitUntil([&] { return qobject_cast<ProprietarioPage*>(nav->top()) != nullptr; }));
        auto* form = static_cast<ProprietarioPage*>(nav->top());
        form->controller()->setNome(name);
        save(form);
        ASSERT_TRUE(waitUntil([&] { return nav->top() == page; }));
        pumpEvents(10);
    };
    // The property has no owner at this point, so the new owner is assigned to it.
    addOwner(u"Ana"_s);
    ASSERT_TRUE(c->propriedade.proprietario);
    EXPECT_EQ(c->propriedade.proprietario->nome, u"Ana"_s);
    // "+" again: the owner already chosen stays; the new one only exists.
    addOwner(u"Bia"_s);
    EXPECT_EQ(c->propriedade.proprietario->nome, u"Ana"_s);
    EXPECT_EQ(countRows(u"tb_proprietario"_s, u"nome = 'Bia'"_s), 1);
    Nav::pop(page);
    (void)await(std::move(task));
}

// Builds a property holding a field with a four-point perimeter, a requester, and analyses named
// by raw SQL. a-1 names only seeded records, a-2 names the new property, and a-3 names the new
// requester; all three name field 1.
TEST_F(RegistryPagesTest, DeletesAskThenCascadeAndCloseWithoutAResult)
{
    // A property with a field that has a perimeter, analyses naming each.
    PropriedadeApi fazenda;
    fazenda.uuid = u"7e000000-0000-4000-8000-000000000101"_s;
    fazenda.nome = u"Fazenda"_s;
    fazenda.proprietario = ProprietarioRepository().selectApiById(1);
    ASSERT_TRUE(PropriedadeRepository().insert(fazenda));
    CampoApi talhao;
    talhao.uuid = u"7e000000-0000-4000-8000-000000000102"_s;
    talhao.nome = u"Talhão"_s;
    talhao.area = 3;
    talhao.propriedade = fazenda;
    talhao.perimetro = PerimetroApi(u"7e000000-0000-4000-8000-000000000103"_s, std::nullopt, {}, square(4));
    ASSERT_TRUE(CampoRepository().insert(talhao));
    SolicitanteApi ana;
    ana.uuid = u"7e000000-0000-4000-8000-000000000104"_s;
    ana.nome = u"Ana"_s;
    ASSERT_TRUE(SolicitanteRepository().insert(ana));
    const auto analise = [](const QString& u, qint64 sol, qint64 prop, qint64 campo) {
        SqlService::execute(u"INSERT INTO tb_analise (uuid, id_solicitante, id_propriedade, id_campo) VALUES (?, ?, ?, ?)"_s,
                            {u, sol, prop, campo});
    };
    analise(u"a-1"_s, 1, 1, 1);                            // seeded records
    analise(u"a-2"_s, 1, *fazenda.id, 1);                 // names the property
    analise(u"a-3"_s, *ana.id, 1, 1);                     // names the requester
    // Perimeter count taken after the field's perimeter exists; it must be unchanged after the
    // delete.
    const qint64 perimeters = countRows(u"tb_perimetro"_s);

    // Cancelled: nothing happens.
    auto* page = new PropriedadePage(fazenda);
    auto task = open(page);
    // Cancelling the question leaves the page open and the property row in place.
    remove(page, false);
    EXPECT_EQ(nav->top(), page);
    EXPECT_EQ(countRows(u"tb_propriedade"_s, u"id = %1"_s.arg(*fazenda.id)), 1);
    // Confirmed: the property, its field and the analysis naming it go; the perimeter stays.
    remove(page, true);
    EXPECT_FALSE(await(std::move(task)).has_value());
    EXPECT_EQ(countRows(u"tb_propriedade"_s, u"id = %1"_s.arg(*fazenda.id)), 0);
    EXPECT_EQ(countRows(u"tb_campo"_s, u"id = %1"_s.arg(*talhao.id)), 0);
    EXPECT_EQ(countRows(u"tb_analise"_s, u"uuid = 'a-2'"_s), 0);
    EXPECT_EQ(countRows(u"tb_perimetro"_s), perimeters);

    auto* requester = new SolicitantePage(ana);
    task = open(requester);
    // Deleting the requester removes only the analysis naming it (a-3); a-1 remains.
    remove(requester, true);
    EXPECT_FALSE(await(std::move(task)).has_value());
    EXPECT_EQ(countRows(u"tb_analise"_s, u"uuid = 'a-3'"_s), 0);
    EXPECT_EQ(countRows(u"tb_analise"_s, u"uuid = 'a-1'"_s), 1);

    // Deleting seeded field 1 removes the last remaining analysis, a-1, since every analysis named
    // that field, leaving tb_analise empty.
    auto* field = new CampoPage(*CampoRepository().selectApiById(1));
    task = open(field);
    remove(field, true);
    EXPECT_FALSE(await(std::move(task)).has_value());
    EXPECT_EQ(countRows(u"tb_analise"_s), 0);

    // A record never saved: deletes nothing, closes.
    auto* fresh = new ProprietarioPage;
    task = open(fresh);
    const qint64 owners = countRows(u"tb_proprietario"_s);
    remove(fresh, true);
    EXPECT_FALSE(await(std::move(task)).has_value());
    EXPECT_EQ(countRows(u"tb_proprietario"_s), owners);
}

TEST_F(RegistryPagesTest, TheFieldListSortsByCodeUnitsAndShowsTheArea)
{
    const PropriedadeApi fazenda = *PropriedadeRepository().selectApiById(1);
    const struct {
        const char* nome;
        std::optional<double> area;
        int pontos;
    } fields[] = {{"Ábacate", 1234.5, 0}, {"abacate", std::nullopt, 3}, {"Zucchini", 0.456, 5}};
    // Counter for unique uuids: n = 200 becomes the 12-digit suffix "000000000200". A field with a
    // perimeter takes the next number for the perimeter's uuid.
    int n = 200;
    for (const auto& f : fields) {
        CampoApi c;
        c.uuid = u"7e000000-0000-4000-8000-%1"_s.arg(n++, 12, 10, QLatin1Char('0'));
        c.nome = QString::fromUtf8(f.nome);
        c.area = f.area;
        c.propriedade = fazenda;
        if (f.pontos)
            c.perimetro = PerimetroApi(u"7e000000-0000-4000-8000-%1"_s.arg(n++, 12, 10, QLatin1Char('0')),
                                       std::nullopt, {}, square(f.pontos));
        ASSERT_TRUE(CampoRepository().insert(c));
    }
    auto* page = new CamposPage;
    auto task = open(page);
    QStringList names;
    for (const CampoApi& c : page->controller()->campos)
        names << c.nome;
    // The seeded field is "Talhão 1" in Portuguese.
    const QString seeded = CampoRepository().selectApiById(1)->nome;
    // QString's operator< compares UTF-16 code units, so 'Z' (0x5A) sorts before 'a' (0x61), which
    // sorts before 'Á' (0xC1). The seeded name is placed by the same rule, and the page must match
    // this order rather than a case- or accent-aware one.
    QStringList expected = {u"Zucchini"_s, u"abacate"_s, u"Ábacate"_s, seeded};
    std::stable_sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) { return a < b; });
    EXPECT_EQ(names, expected);
    EXPECT_LT(names.indexOf(u"Zucchini"_s), names.indexOf(u"abacate"_s));
    EXPECT_LT(names.indexOf(u"abacate"_s), names.indexOf(u"Ábacate"_s));
    EXPECT_EQ(page->list()->cardCount(), 4);

    // Areas use a dot for thousands and a comma for decimals with two decimals, so 0.456 rounds to
    // "0,46". A missing area shows "- ha".
    const std::pair<std::optional<double>, QString> areas[] = {
        {1234.5, u"1.234,50 ha"_s}, {0.456, u"0,46 ha"_s}, {std::nullopt, u"- ha"_s}};
    for (const auto& [area, text] : areas)
        EXPECT_EQ(CardCampo::areaText(area), text);
    // A card shows a thumbnail for any perimeter with points, even three; the
    // others the landscape box; every one its area under it.
    for (int i = 0; i < page->list()->cardCount(); ++i) {
        const CampoApi& campo = page->controller()->campos.at(page->list()->recordAt(i));
        EXPECT_EQ(CardCampo::desenhaPerimetro(campo), campo.nome == u"abacate"_s || campo.nome == u"Zucchini"_s)
            << campo.nome.toStdString();
        const RecordCard card = page->list()->card(i);
        EXPECT_EQ(card.texts().value(0), CardCampo::areaText(campo.area));
        EXPECT_TRUE(card.texts().contains(campo.nome)) << campo.nome.toStdString();
    }

    shot(u"campos_pt.png"_s);
    english();
    pumpEvents(20);
    shot(u"campos_en.png"_s);

    // "+" opens the editor; the list reloads when it closes.
    static_cast<QAbstractButton*>(page->floatingActionButton())->click();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CampoPage*>(nav->top()) != nullptr; }));
    auto* editor = static_cast<CampoPage*>(nav->top());
    CampoController* c = editor->controller();
    c->proprietario = fazenda.proprietario;
    c->campo.propriedade = fazenda;
    c->setNome(u"Beta"_s);
    c->setArea(2);
    save(editor);
    // Back on the list, the new field must appear without reopening the page, making five fields.
    ASSERT_TRUE(waitUntil([&] { return nav->top() == page && page->controller()->campos.size() == 5; }));
    Nav::pop(page);
    (void)await(std::move(task));
}

TEST_F(RegistryPagesTest, FieldEditorChoicesPerimeterAndArea)
{
    const PropriedadeApi seededProperty = *PropriedadeRepository().selectApiById(1);
    CampoApi campo;
    campo.uuid = u"7e000000-0000-4000-8000-000000000301"_s;
    campo.nome = u"Talhão 7"_s;
    campo.area = 12.34567;
    campo.propriedade = seededProperty;
    campo.perimetro = PerimetroApi(u"7e000000-0000-4000-8000-000000000302"_s, std::nullopt, {}, square(5));
    ASSERT_TRUE(CampoRepository().insert(campo));

    auto* page = new CampoPage(campo);
    auto task = open(page);
    CampoController* c = page->controller();
    // The area text is rounded to three decimals with a comma, so 12.34567 shows as "12,346".
    EXPECT_EQ(c->area.text(), u"12,346"_s) << "at most three decimals";
    // The owner is filled from the field's property when the editor opens.
    ASSERT_TRUE(c->proprietario);
    ASSERT_NE(page->findChild<CustomPolygon*>(), nullptr);
    EXPECT_EQ(page->findChild<CustomPolygon*>()->width(), 100);
    EXPECT_TRUE(page->findChild<QWidget*>(u"campoPerimetroBloco"_s)->isEnabled());
    shot(u"campo_pt.png"_s);

    // Removing the perimeter keeps the area.
    Async::start(c->deletePoligono(page));
    ConfirmDialog* dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->actionButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !c->campo.perimetro; }));
    EXPECT_EQ(c->campo.area, 12.34567);
    pumpEvents(10);
    EXPECT_EQ(page->findChild<CustomPolygon*>(), nullptr);

    // Three points or fewer: no thumbnail in the editor.
    c->campo.perimetro = PerimetroApi(u"p"_s, std::nullopt, {}, square(3));
    EXPECT_FALSE(c->showsThumbnail());

    // Choosing a property sets its owner; choosing an owner empties the property.
    c->proprietario.reset();
    Async::start(c->setPropriedade(page));
    SelectOneItemDialog* list = openDialog<SelectOneItemDialog>();
    ASSERT_NE(list, nullptr);
    list->choose(0);
    ASSERT_TRUE(waitUntil([&] { return c->proprietario.has_value(); }));
    EXPECT_EQ(c->proprietario->id, seededProperty.proprietario->id);
    // Choosing an owner, even from row 0, empties the chosen property while keeping the owner.
    Async::start(c->setProprietario(page));
    list = openDialog<SelectOneItemDialog>();
    ASSERT_NE(list, nullptr);
    list->choose(0);
    ASSERT_TRUE(waitUntil([&] { return !c->campo.propriedade; }));
    EXPECT_TRUE(c->proprietario);

    Nav::pop(page);
    (void)await(std::move(task));
}

// Runs only when a shots folder is set. For Portuguese and then English, it pictures the seeded
// property page and the seeded field page stacked on it, then pops them in reverse order.
TEST_F(RegistryPagesTest, PropertyFormPicture)
{
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR not set";
    for (const bool en : {false, true}) {
        if (en)
            english();
        auto* page = new PropriedadePage(*PropriedadeRepository().selectApiById(1));
        auto task = open(page);
        pumpEvents(50);
        shot(en ? u"propriedade_en.png"_s : u"propriedade_pt.png"_s);
        auto* field = new CampoPage(*CampoRepository().selectApiById(1));
        auto inner = open(field);
        pumpEvents(50);
        shot(en ? u"campo_vazio_en.png"_s : u"campo_vazio_pt.png"_s);
        Nav::pop(field);
        (void)await(std::move(inner));
        Nav::pop(page);
        (void)await(std::move(task));
    }
}

TEST_F(RegistryPagesTest, TheSideMenusOwnerLoopRunsEndToEnd)
{
    // The registered destinations are checked before the menu loop that depends on them runs.
    registerFeatureDestinations();
    EXPECT_TRUE(Destinations::hasPage(Destination::campos)) << "the home screen's fields card is enabled";
    EXPECT_TRUE(Destinations::hasRecordPage<Destination::proprietario>());
    EXPECT_TRUE(Destinations::hasRecordPage<Destination::propriedade>());
    EXPECT_TRUE(Destinations::hasRecordPage<Destination::solicitante>());
    EXPECT_TRUE(Destinations::hasRecordPage<Destination::campo>());

    DrawerCalagemController menu;
    // The side menu's owner loop: a picker with an add button, opening a form for an added or
    // chosen owner, and returning to the picker each time a form closes.
    auto loop = menu.editProprietarios(root);
    // "+", save: the picker opens again and lists the new owner.
    SelectOneItemDialog* list = openDialog<SelectOneItemDialog>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->addButton(), nullptr);
    list->addButton()->click();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ProprietarioPage*>(nav->top()) != nullptr; }));
    auto* form = static_cast<ProprietarioPage*>(nav->top());
    form->controller()->setNome(u"Olga"_s);
    save(form);
    // After the save the root is on top again and a fresh picker lists the seeded owner and the
    // new one.
    ASSERT_TRUE(waitUntil([&] { return nav->top() == root; }));
    list = openDialog<SelectOneItemDialog>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->visibleRows().size(), 2);
    EXPECT_EQ(countRows(u"tb_proprietario"_s, u"nome = 'Olga'"_s), 1);
    // Pick: the owner's form with that owner; back: the picker again.
    list->choose(0);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ProprietarioPage*>(nav->top()) != nullptr; }));
    form = static_cast<ProprietarioPage*>(nav->top());
    ASSERT_TRUE(form->controller()->proprietario.id.has_value());
    EXPECT_FALSE(form->controller()->nome.text().isEmpty());
    EXPECT_EQ(form->controller()->nome.text(), form->controller()->proprietario.nome);
    Nav::pop(form);
    list = nullptr;
    // Back from the form brings a new picker; the visible one is captured into list, and the
    // assignment yields true because d is not null.
    ASSERT_TRUE(waitUntil([&] {
        for (SelectOneItemDialog* d : window->findChildren<SelectOneItemDialog*>())
            if (d->isVisible())
                return (list = d) != nullptr;
        return false;
    }));
    // Dismissing the picker ends the loop and leaves the root on top.
    list->reject();
    (void)await(std::move(loop));
    EXPECT_EQ(nav->top(), root);
    // Clears the registered destinations so later tests start without them.
    Destinations::clear();
}

// One row that cannot be read (binary data in an owner's name, as a backup of
// another program may hold) hides nothing else: the picker lists the other
// owners and says how many records it could not read, and so does a list page.
TEST_F(RegistryPagesTest, AListShowsWhatItCanReadAndSaysHowManyRecordsItCouldNot)
{
    registerFeatureDestinations();
    const AppLocalizations& texts = *LocalizationScope::instance().catalogue();
    // The second owner's name is a blob, not text; the picker must skip that row yet still list
    // the seeded owner and Olga.
    SqlService::execute(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('o-1', 'Olga'), ('o-2', X'00ff41')"_s);
    // c-2 has text where the area should be a number, and c-3 gets a text creation date, so two
    // field rows cannot be read while 'Bom' can.
    SqlService::execute(u"INSERT INTO tb_campo (uuid, id_propriedade, nome, area) VALUES ('c-1', 1, 'Bom', 2), "
                        "('c-2', 1, 'Ruim', 'grande'), ('c-3', 1, 'Sem data', 3)"_s);
    SqlService::execute(u"UPDATE tb_campo SET data_criacao = 'ontem' WHERE uuid = 'c-3'"_s);

    DrawerCalagemController menu;
    auto loop = menu.editProprietarios(root);
    SelectOneItemDialog* picker = openDialog<SelectOneItemDialog>();
    ASSERT_NE(picker, nullptr);
    QStringList owners;
    for (const PickerRow& r : picker->pickerPanel()->rows())
        owners << r.title;
    EXPECT_EQ(owners.size(), 2) << owners.join(u", "_s).toStdString();
    EXPECT_TRUE(owners.contains(u"Olga"_s));
    EXPECT_TRUE(picker->pickerPanel()->unreadableNote()->isVisibleTo(picker));
    // The note under the picker counts the one unreadable owner.
    EXPECT_EQ(picker->pickerPanel()->unreadableNote()->text(), texts.registrosNaoLidos(u"1"_s));
    if (!shotsDir().isEmpty()) {
        pumpEvents(50);
        saveShot(picker, u"picker_registros_nao_lidos.png"_s);
    }
    picker->reject();
    (void)await(std::move(loop));

    auto* page = new CamposPage;
    auto task = open(page);
    QStringList fields;
    for (const CampoApi& c : page->controller()->campos)
        fields << c.nome;
    EXPECT_TRUE(fields.contains(u"Bom"_s)) << fields.join(u", "_s).toStdString();
    EXPECT_FALSE(fields.contains(u"Ruim"_s));
    EXPECT_FALSE(fields.contains(u"Sem data"_s));
    // The card count equals the readable fields, and the note counts the two unreadable rows.
    EXPECT_EQ(page->list()->cardCount(), fields.size());
    EXPECT_TRUE(page->list()->unreadableNote()->isVisibleTo(page));
    EXPECT_EQ(page->list()->unreadableNote()->text(), texts.registrosNaoLidos(u"2"_s));
    shot(u"campos_registros_nao_lidos.png"_s);
    Nav::pop(page);
    (void)await(std::move(task));
    Destinations::clear();
}

TEST_F(RegistryPagesTest, AWriteOnAFullDiskSaysSoAndTheFormStays)
{
    const AppLocalizations& texts = *LocalizationScope::instance().catalogue();
    // Only a full disk has its own message.
    EXPECT_EQ(FormFlow::fullDiskMessage(std::make_exception_ptr(DbError(u"cheio"_s, SQLITE_FULL))),
              texts.erroDiscoCheio());
    EXPECT_EQ(FormFlow::fullDiskMessage(std::make_exception_ptr(DbError(u"só leitura"_s, SQLITE_READONLY))),
              std::nullopt);
    EXPECT_EQ(FormFlow::fullDiskMessage(std::make_exception_ptr(AppError(u"outro"_s))), std::nullopt);
    EXPECT_EQ(FormFlow::fullDiskMessage(nullptr), std::nullopt);

    // The database may not grow by a page: a long name fails as on a full disk.
    const auto pragma = [](const QString& name) { return SqlService::select(u"PRAGMA "_s + name).first().first().toLongLong(); };
    // Caps the file at its current page count, so any write that needs a new page fails as on a
    // full disk.
    SqlService::select(u"PRAGMA max_page_count = "_s + QString::number(pragma(u"page_count"_s)));
    // Longer than the free pages the file still has.
    const QString longName((pragma(u"freelist_count"_s) + 16) * pragma(u"page_size"_s), u'x');
    const struct {
        const char* label;
        std::function<QWidget*()> page;
        QString table;
    } cases[] = {
        {"new owner", [&] { auto* p = new ProprietarioPage; p->controller()->setNome(longName); return p; },
         u"tb_proprietario"_s},
        {"property renamed",
         [&] {
             auto* p = new PropriedadePage(*PropriedadeRepository().selectApiById(1));
             p->controller()->setNome(longName);
             return p;
         },
         u"tb_propriedade"_s},
        {"new requester", [&] { auto* p = new SolicitantePage; p->controller()->setNome(longName); return p; },
         u"tb_solicitante"_s},
    };
    // Each failed save shows the full-disk error, keeps the form on top and leaves the row count
    // unchanged. The length check also catches the rename, where the row count alone would not
    // change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const qint64 before = countRows(c.table);
        QWidget* page = c.page();
        auto task = open(page);
        save(page);
        EXPECT_EQ(snack(), texts.erroDiscoCheio());
        EXPECT_EQ(SnackBarApp::current(window)->status(), Status::error);
        EXPECT_EQ(nav->top(), page) << "the form stays, with what was typed";
        EXPECT_EQ(countRows(c.table), before);
        EXPECT_EQ(countRows(c.table, u"length(nome) > 1000"_s), 0);
        Nav::pop(page);
        EXPECT_FALSE(await(std::move(task)).has_value());
    }

    // Any other failed write has the general message, never silence.
    SqlService::select(u"PRAGMA max_page_count = 1000000"_s);
    SqlService::select(u"PRAGMA query_only = 1"_s);
    auto* page = new ProprietarioPage;
    page->controller()->setNome(u"Olga"_s);
    auto task = open(page);
    save(page);
    EXPECT_EQ(snack(), texts.erroGravarAlteracao());
    EXPECT_EQ(nav->top(), page);
    // Writes are allowed again before the page is popped.
    SqlService::select(u"PRAGMA query_only = 0"_s);
    Nav::pop(page);
    EXPECT_FALSE(await(std::move(task)).has_value());
}

// The "⊕" beside "Proprietário/Cliente", reached by Tab: Enter opens the new
// owner's form (not the owner picker), and when that form closes, by Escape
// or by discarding its edits, the keys are back on the "⊕", where Enter opens
// it again.
TEST_F(RegistryPagesTest, TheAddOwnerIconTakesEnterAndGetsTheKeysBack)
{
    // The window must be active for keyboard focus and key clicks to reach its widgets.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* page = new PropriedadePage(*PropriedadeRepository().selectApiById(1));
    auto task = open(page);
    pumpEvents(300);
    // The add icon is the first InputItem whose add button is visible.
    const auto addIcon = [&]() -> QToolButton* {
        for (InputItem* item : page->findChildren<InputItem*>())
            if (item->addButton()->isVisible())
                return item->addButton();
        return nullptr;
    };
    struct Case {
        const char* name;
        std::function<void(ProprietarioPage*)> close;
    };
    // Two ways to close the owner form: Escape on an untouched form, or typing, pressing Escape
    // and confirming the discard question.
    const QList<Case> cases{
        {"Escape", [](ProprietarioPage*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"Descartar",
         [this](ProprietarioPage* form) {
             QLineEdit* nome = form->findChild<QLineEdit*>();
             ASSERT_NE(nome, nullptr);
             QTest::keyClicks(nome, u"Ze"_s);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
             ConfirmDialog* question = openDialog<ConfirmDialog>();
             ASSERT_NE(question, nullptr);
             question->actionButton()->click();
         }},
    };
    // Each round focuses the icon as Tab would, opens the owner form with Return rather than the
    // picker, closes it, waits for the transition to end, and expects focus back on the icon.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QToolButton* add = addIcon();
        ASSERT_NE(add, nullptr);
        add->setFocus(Qt::TabFocusReason);
        pumpEvents(10);
        QTest::keyClick(add, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return qobject_cast<ProprietarioPage*>(nav->top()) && !nav->isFading(); }));
        EXPECT_EQ(openDialog<SelectOneItemDialog>(), nullptr) << "not the owner picker";
        c.close(static_cast<ProprietarioPage*>(nav->top()));
        ASSERT_TRUE(waitUntil([&] { return nav->top() == page && !nav->isFading(); }));
        pumpEvents(20);
        ASSERT_NE(addIcon(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), addIcon());
    }
    // Enter there opens the form again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return qobject_cast<ProprietarioPage*>(nav->top()) != nullptr; }));
    // Pops any form the last Return opened, leaving only the root, before the property page's task
    // is awaited.
    while (nav->depth() > 1)
        nav->pop(std::nullopt);
    (void)await(std::move(task));
}
