/*
 * Tests the analyses list: its order, its text search, the period and choice filters, both empty
 * messages, the card menu actions, the overlay shown while a file is read, and reaching things by
 * keys, with optional pictures. AnalisesFiltro is called directly on lists built in memory by
 * analise(). Page tests store rows in a temporary database with store(), push an AnalisesPage onto
 * the navigator, pump events, act through its widgets, then pop the page and await the pushed
 * task. The fixture opens the database before KitFixture::SetUp and answers platform channels
 * through FakePlatform, so the file picker returns whatever its handler gives. Pictures are saved
 * only when a shots directory is set.
 */
#include "common/app_settings.h"
#include "common/json_text.h"
#include "common/platform_channels.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "farm/ai_service_http.h"
#include "farm/analise_repository.h"
#include "farm/analises_filtro.h"
#include "farm/campo_repository.h"
#include "farm/perimetro_api.h"
#include "farm/propriedade_repository.h"
#include "farm/proprietario_repository.h"
#include "farm/solicitante_repository.h"
#include "farm/ui/analise_controller.h"
#include "farm/ui/analise_page.h"
#include "farm/ui/analises_controller.h"
#include "farm/ui/analises_page.h"
#include "farm/ui/card_analise.h"
#include "kit/input_item.h"
#include "kit/record_list_view.h"
#include "kit/select_one_item_dialog.h"
#include "farm/ui/modal_tipo_preenchimento_analise.h"
#include "kit/confirm_dialog.h"
#include "kit/floating_action_button_app.h"
#include "kit/mensagem_lista_vazia.h"
#include "kit/popup_menu_button_app.h"
#include "kit/snack_bar_app.h"
#include "kit/tap_target.h"

#include "kit/kit_fixture.h"
#include "support/local_http_server.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QListView>
#include <QMenu>
#include <QUuid>

#include <limits>

using namespace Qt::StringLiterals;
using engine::MethodCall;
using engine::MethodResult;

namespace {

// Accepts only "yyyy-MM-dd HH:mm". Any other text gives an invalid QDateTime, which is how undated
// rows are written.
QDateTime at(const char* text) { return QDateTime::fromString(QString::fromLatin1(text), u"yyyy-MM-dd HH:mm"_s); }

// An owner name adds a property named "Fazenda" with that owner. A field name adds a field. An
// empty string leaves that part out, so the search has no text there.
AnaliseApi analise(std::optional<qint64> id, QDateTime data = {}, QString dono = {}, QString campo = {},
                   std::optional<double> area = std::nullopt)
{
    AnaliseApi a;
    a.id = id;
    a.data = data;
    a.area = area;
    if (!dono.isEmpty()) {
        a.propriedade = PropriedadeApi();
        a.propriedade->nome = u"Fazenda"_s;
        a.propriedade->proprietario = ProprietarioApi();
        a.propriedade->proprietario->nome = dono;
    }
    if (!campo.isEmpty()) {
        a.campo = CampoApi();
        a.campo->nome = campo;
    }
    return a;
}

// An analysis without an id shows as -1, so the lists can still be compared.
QList<qint64> ids(const QList<AnaliseApi>& list)
{
    QList<qint64> out;
    for (const AnaliseApi& a : list)
        out.append(a.id.value_or(-1));
    return out;
}

class AnalisesListTest : public KitFixture {
protected:
    void SetUp() override
    {
        temp.open();
        KitFixture::SetUp();
        // The overlay delay is a static setting that some tests change, so each test resets it to
        // 2 seconds.
        AnalisesController::setOverlayDelayMs(2000);
    }
    // Each stored row gets a fresh UUID, so repeated calls never collide. It uses seeded field 1
    // with its property and requester 1. EXPECT is used here because an ASSERT cannot return from
    // a function that yields a value. It returns the id insertApi assigned.
    qint64 store(QDateTime data, double area = 2)
    {
        AnaliseApi a;
        a.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        a.data = data;
        a.area = area;
        a.campo = CampoRepository().selectApiById(1);
        a.propriedade = a.campo->propriedade;
        a.solicitante = SolicitanteApi::getById(1);
        EXPECT_TRUE(AnaliseRepository().insertApi(a));
        return *a.id;
    }
    // The text of the snack message now showing in the window, or empty when none shows.
    QString snack() const
    {
        SnackMessage* m = SnackBarApp::current(window);
        return m ? m->text() : QString();
    }
    // Events are pumped first so the window is painted before it is saved.
    void shot(const QString& name)
    {
        if (shotsDir().isEmpty())
            return;
        pumpEvents(50);
        saveShot(window, name);
    }
    FakePlatform platform;
    TempDatabase temp;
};

} // namespace

TEST_F(AnalisesListTest, NewestFirstWithUndatedAnalysesOnTop)
{
    const qint64 older = store(at("2024-12-31 10:00"));
    const qint64 newer = store(at("2025-03-01 08:00"));
    const qint64 undated = store(QDateTime());
    // Read back, the undated one holds today (the form always writes a date).
    QList<AnaliseApi> list = {analise(older, at("2024-12-31 10:00")), analise(undated),
                              analise(newer, at("2025-03-01 08:00"))};
    // Undated analyses come first, then the rest newest first.
    AnalisesFiltro::ordena(list);
    EXPECT_EQ(ids(list), QList<qint64>({undated, newer, older}));

    // The controller reads the database, which may hold seeded rows too, so only the relative
    // order of the two dated rows is checked.
    AnalisesController c;
    c.getAnalises();
    ASSERT_GE(c.analises.size(), 3);
    const QList<qint64> loaded = ids(c.analises);
    EXPECT_LT(loaded.indexOf(newer), loaded.indexOf(older));
}

TEST_F(AnalisesListTest, TheSearchLooksIntoNineTextsIgnoringCase)
{
    // Id 3 is the control: it matches only the empty query. Ids 7, 8 and 9 each hit "12" through
    // one text, and id 120 hits it through its padded number.
    const QList<AnaliseApi> list = {
        analise(12, at("2025-01-05 09:30"), u"Maria"_s, u"Talhão A"_s, 3),
        analise(7, at("2025-02-06 08:00"), u"João"_s, u"Gleba 12"_s, 4),      // field name
        analise(8, at("2025-02-06 08:00"), u"Ana"_s, u"B"_s, 12),             // area 12,00
        analise(9, at("2024-11-12 08:00"), u"Ana"_s, u"C"_s, 1),              // day 12
        analise(120, at("2025-02-06 08:00"), u"Ana"_s, u"D"_s, 5),            // #0120
        analise(3, at("2025-02-06 08:00"), u"Ana"_s, u"E"_s, 5),
    };
    struct Case {
        QString q;
        QList<qint64> found;
    };
    // "#0012" and "0012" find only id 12, because the number is padded to four digits. Case and
    // surrounding spaces are ignored. The empty query keeps every row in list order. The last two
    // rows join two texts of one row, once directly and once with a control character between
    // them, and must find nothing.
    const Case cases[] = {
        {u"#0012"_s, {12}},
        {u"0012"_s, {12}},
        {u"12"_s, {12, 7, 8, 9, 120}},
        {u"  mARIA "_s, {12}},
        {u"talhão a"_s, {12}},
        {u"05/01/2025 09:30"_s, {12}},
        {u""_s, {12, 7, 8, 9, 120, 3}},
        {u"nada"_s, {}},
        // A match never runs from one text into the next ("Maria" then "Talhão A").
        {u"mariatalhão"_s, {}},
        {u"maria\u001ftalhão"_s, {}},
    };
    // The page's search reads the texts once and must answer the same, also
    // when a search starts with only some of them read ahead.
    const AnalisesFiltro::Pesquisa pesquisa(list);
    // The test expects prepara(2) to return false on a fresh search. After every query has been
    // answered, prepara(1) must return true. Either way, its answers must equal those of the
    // search read whole.
    const AnalisesFiltro::Pesquisa emParte(list);
    EXPECT_FALSE(emParte.prepara(2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q.toStdString());
        // filtra is the reference. Each prepared search is asked row by row with the query
        // normalised by normaliza, and must give the same ids in the same order.
        EXPECT_EQ(ids(AnalisesFiltro::filtra(list, c.q, {})), c.found);
        for (const AnalisesFiltro::Pesquisa* p : {&pesquisa, &emParte}) {
            QList<qint64> found;
            for (int i = 0; i < list.size(); ++i)
                if (p->corresponde(i, AnalisesFiltro::Pesquisa::normaliza(c.q)))
                    found << *list[i].id;
            EXPECT_EQ(found, c.found) << "the page's search";
        }
    }
    EXPECT_TRUE(emParte.prepara(1));
}

TEST_F(AnalisesListTest, ThePreparedSearchAnswersAsTheTextsDoInEveryLanguage)
{
    // Every printable Latin-1 character, capitals and small letters.
    QString latin1;
    // One string of every Latin-1 code point from the space up. It is used both as an owner name
    // and as single-character queries.
    for (char16_t c = 0x20; c <= 0xFF; ++c)
        latin1 += QChar(c);
    // Edge rows: accented capitals, no id, a negative id with no date, a six-digit id with no
    // owner or field, a tiny area and a NaN area, two rows whose field names differ only in case,
    // and an owner made of the whole Latin-1 string.
    const QList<AnaliseApi> list = {
        analise(12, at("2025-01-05 09:30"), u"MARIA Ávila"_s, u"Talhão Á"_s, 3),
        analise(std::nullopt, at("2024-12-31 23:59"), u"Ana"_s, u"B"_s, 1234.5),
        analise(-5, {}, u"İZMİR"_s, u"C"_s),
        analise(123456, at("1999-03-04 00:00"), {}, {}, 0.004),
        analise(7, at("2025-02-06 08:00"), u"João"_s, u"GLEBA 12"_s, std::numeric_limits<double>::quiet_NaN()),
        analise(8, at("2025-02-06 08:00"), u"João"_s, u"Gleba 12"_s, 3),
        analise(21, at("2025-02-07 08:00"), latin1, u"ÇÃO"_s, 3),
    };
    // The translations are installed into the window for each language in turn, and the texts and
    // queries are rebuilt under each one.
    for (const char* idioma : {"pt", "en", "es", "ru", "hi"}) {
        SCOPED_TRACE(idioma);
        LocalizationScope::instance().install(window, lookupAppLocalizations(QLocale(QString::fromLatin1(idioma))));
        // Every text of every analysis, whole, its start, its end and its middle, as typed in capitals.
        QStringList consultas{u"#"_s, u"-5"_s, u"#-005"_s, u"nada"_s};
        for (const QChar c : latin1)
            consultas << QString(c);
        for (const AnaliseApi& a : list)
            for (const QString& text : AnalisesFiltro::textosPesquisa(a)) {
                if (text.isEmpty())
                    continue;
                // Each text is tried whole, by its first three, its last three and its middle
                // characters, and in capitals, so partial and case-changed matches are all
                // compared.
                consultas << text << text.left(3) << text.right(3) << text.mid(1, text.size() - 2) << text.toUpper();
            }
        const AnalisesFiltro::Pesquisa inteira(list);
        const AnalisesFiltro::Pesquisa emParte(list);
        emParte.prepara(2);
        for (const QString& q : consultas) {
            SCOPED_TRACE(q.toStdString());
            // For this language and query the plain filter gives the expected ids, and both
            // prepared searches must agree with it.
            const QList<qint64> esperado = ids(AnalisesFiltro::filtra(list, q, {}));
            for (const AnalisesFiltro::Pesquisa* p : {&inteira, &emParte}) {
                QList<qint64> found;
                for (int i = 0; i < list.size(); ++i)
                    if (p->corresponde(i, AnalisesFiltro::Pesquisa::normaliza(q)))
                        found << list[i].id.value_or(-1);
                EXPECT_EQ(found, esperado);
            }
        }
    }
}

TEST_F(AnalisesListTest, PeriodsAndChoicesFilterTheList)
{
    const QList<AnaliseApi> list = {
        analise(1, at("2025-03-02 23:59")), // Sunday before
        analise(2, at("2025-03-03 00:00")), // Monday
        analise(3, at("2025-03-05 12:00")), // Wednesday
        analise(4, at("2025-03-09 23:59")), // Sunday
        analise(5, at("2025-03-10 00:00")), // next Monday
        analise(6, at("2025-04-01 00:00")),
        analise(7), // undated
    };
    using T = TipoFiltroDataDinamico;
    // Builds a filter of one period type. Invalid dates leave the optional fields unset, which is
    // how "no reference", "no start" and "no end" are expressed.
    const auto filtro = [](T tipo, QDateTime ref = {}, QDateTime ini = {}, QDateTime fim = {}) {
        ResultadoFiltroDinamico f;
        f.tipoData = tipo;
        if (ref.isValid())
            f.dataReferencia = ref;
        if (ini.isValid())
            f.dataInicial = ini;
        if (fim.isValid())
            f.dataFinal = fim;
        return f;
    };
    struct Case {
        const char* label;
        ResultadoFiltroDinamico f;
        QList<qint64> found;
    };
    // The Wednesday reference gives a week from Monday 00:00 to Sunday 23:59, so rows 1 and 5 fall
    // just outside it. Interval ends count whole days, so 18:00 and 06:00 still take in the rows
    // of those days. The undated row 7 passes only "all".
    const Case cases[] = {
        {"all", filtro(T::todos), {1, 2, 3, 4, 5, 6, 7}},
        {"a week from a Wednesday", filtro(T::semana, at("2025-03-05 15:00")), {2, 3, 4}},
        {"a day", filtro(T::dia, at("2025-03-05 01:00")), {3}},
        {"a month", filtro(T::mes, at("2025-03-20 00:00")), {1, 2, 3, 4, 5}},
        {"a day without reference: every dated one", filtro(T::dia), {1, 2, 3, 4, 5, 6}},
        {"an interval, both days inclusive",
         filtro(T::intervaloPersonalizado, {}, at("2025-03-03 18:00"), at("2025-03-09 06:00")), {2, 3, 4}},
        {"from a day on", filtro(T::intervaloPersonalizado, {}, at("2025-03-10 12:00")), {5, 6}},
        {"up to a day", filtro(T::intervaloPersonalizado, {}, {}, at("2025-03-02 00:00")), {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ids(AnalisesFiltro::filtra(list, {}, c.f)), c.found);
    }

    // A choice matches the whole text, ignoring case.
    const QList<AnaliseApi> owners = {analise(1, {}, u"Maria"_s), analise(2, {}, u"Maria José"_s),
                                      analise(3, {}, u"maria"_s), analise(4)};
    // kProdutor filters on the owner name. "maria" matches "Maria" and "maria", but not "Maria
    // José" and not the row without an owner.
    ResultadoFiltroDinamico f;
    f.valores.insert(AnalisesFiltro::kProdutor, u"maria"_s);
    EXPECT_EQ(ids(AnalisesFiltro::filtra(owners, {}, f)), QList<qint64>({1, 3}));
    f.valores.insert(AnalisesFiltro::kProdutor, u"  "_s);
    EXPECT_EQ(ids(AnalisesFiltro::filtra(owners, {}, f)).size(), 4) << "a blank value filters nothing";
    // The options: trimmed, no blanks or duplicates, by their lower-case form.
    const QList<AnaliseApi> names = {analise(1, {}, u" Zé "_s), analise(2, {}, u"ana"_s), analise(3, {}, u"Bia"_s),
                                     analise(4, {}, u"Zé"_s), analise(5)};
    // " Zé " and "Zé" collapse into one option, and the row without an owner adds none. Sorting by
    // the lower-case form puts "ana" before "Bia".
    EXPECT_EQ(AnalisesFiltro::opcoes(names, AnalisesFiltro::kProdutor), QStringList({u"ana"_s, u"Bia"_s, u"Zé"_s}));
}

TEST_F(AnalisesListTest, TheTwoEmptyMessagesAndWhatTheyDo)
{
    // An empty table gives the message for having no analyses at all.
    SqlService::execute(u"DELETE FROM tb_analise"_s);
    auto* page = new AnalisesPage;
    auto task = Nav::push(root, page);
    pumpEvents();
    const AppLocalizations& texts = t();
    auto* vazia = page->findChild<MensagemListaVazia*>(u"analisesVazia"_s);
    ASSERT_NE(vazia, nullptr);
    EXPECT_EQ(vazia->mensagem(), texts.analisesMensagemListaVazia());
    // Its tap starts the add flow: the entry-mode sheet.
    QTest::mouseClick(vazia->invitation(), Qt::LeftButton);
    TipoPreenchimentoSheet* sheet = openDialog<TipoPreenchimentoSheet>();
    ASSERT_NE(sheet, nullptr);
    // Rejecting the sheet closes it without a choice and leaves the list page as it was.
    sheet->reject();
    pumpEvents(10);

    // One stored row and a query that matches nothing give the second message, the one for an
    // empty search result.
    store(at("2025-03-01 08:00"));
    page->controller()->getAnalises();
    page->setPesquisando(true);
    page->pesquisaField()->setText(u"nada disso"_s);
    pumpEvents();
    vazia = page->findChild<MensagemListaVazia*>(u"analisesVazia"_s);
    ASSERT_NE(vazia, nullptr);
    EXPECT_EQ(vazia->mensagem(), texts.filtroDinamicoNenhumResultado());
    // Its tap leaves search mode and clears the query, so the single card shows again.
    QTest::mouseClick(vazia->invitation(), Qt::LeftButton);
    pumpEvents();
    EXPECT_FALSE(page->pesquisando());
    EXPECT_TRUE(page->pesquisaField()->text().isEmpty());
    EXPECT_EQ(page->list()->cardCount(), 1);
    // Popping and then awaiting the push task closes the page before the test ends.
    Nav::pop(page);
    (void)await(std::move(task));
}

// All 120 orders of five analyses are tried.
TEST(AnalisesOrdem, EveryArrangementComesOutNewestFirstKeepingTiesInTheirOrder)
{
    // Ids 1..5: 1 and 4 share their date (1 stays before 4), 5 is undated.
    const QDateTime datas[] = {at("2025-01-01 08:00"), at("2025-03-01 08:00"), at("2024-06-01 08:00"),
                               at("2025-01-01 08:00"), QDateTime()};
    QList<qint64> arranjo = {1, 2, 3, 4, 5};
    do {
        QList<AnaliseApi> list;
        for (const qint64 id : arranjo)
            list.append(analise(id, datas[id - 1]));
        AnalisesFiltro::ordena(list);
        // Expected order: the undated 5, then 2, then the tied 1 and 4 in their input order, then
        // the oldest 3. This only holds if the sort keeps ties in their input order.
        const QList<qint64> esperado = arranjo.indexOf(1) < arranjo.indexOf(4) ? QList<qint64>{5, 2, 1, 4, 3}
                                                                             : QList<qint64>{5, 2, 4, 1, 3};
        QStringList de;
        for (const qint64 id : arranjo)
            de << QString::number(id);
        // On failure the input order is printed, and ASSERT stops at the first bad arrangement.
        ASSERT_EQ(ids(list), esperado) << de.join(u',').toStdString();
    } while (std::next_permutation(arranjo.begin(), arranjo.end()));
}

TEST_F(AnalisesListTest, DeletingFromTheCardSaysSoAndTheCardGoes)
{
    SqlService::execute(u"DELETE FROM tb_analise"_s);
    const qint64 id = store(at("2025-03-01 08:00"));
    store(at("2025-03-02 08:00"));
    auto* page = new AnalisesPage;
    auto task = Nav::push(root, page);
    pumpEvents();
    // The first text of each card is the id padded to four digits.
    const QString numero = u"#"_s + QString::number(id).rightJustified(4, u'0');
    int card = -1;
    for (int i = 0; i < page->list()->cardCount(); ++i)
        if (page->list()->card(i).texts().value(0) == numero)
            card = i;
    ASSERT_NE(card, -1) << "the card shows the number " << numero.toStdString();
    QMenu* menu = page->list()->openMenu(card);
    ASSERT_NE(menu, nullptr);
    // The card menu has five actions. The fifth deletes, and the third must stay disabled in this
    // setup.
    ASSERT_EQ(menu->actions().size(), 5);
    EXPECT_FALSE(menu->actions().at(2)->isEnabled()) << "liming not installed here";
    menu->actions().at(4)->trigger();
    ConfirmDialog* dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->actionButton()->click();
    // The delete runs only after the confirmation. The test waits until the list has reloaded down
    // to one card.
    ASSERT_TRUE(waitUntil([&] { return page->list()->cardCount() == 1; }));
    EXPECT_EQ(snack(), t().cardAnaliseExcluidaSucesso());
    EXPECT_FALSE(AnaliseRepository().selectApiById(id));
    Nav::pop(page);
    (void)await(std::move(task));
}

TEST_F(AnalisesListTest, TheMenuOpensTheAnalysisReadWholeWithItsFieldsOutline)
{
    SqlService::execute(u"DELETE FROM tb_analise"_s);
    // Seeded field 1 gets a three-point outline, with points numbered from 1 in the order given.
    // It is saved through CampoRepository before store() attaches that field to the new rows.
    CampoApi campo = *CampoRepository().selectApiById(1);
    QList<GeoPos> pontos = {GeoPos(-24.70, -53.50), GeoPos(-24.69, -53.50), GeoPos(-24.69, -53.49)};
    for (qsizetype i = 0; i < pontos.size(); ++i)
        pontos[i].ordem = i + 1;
    campo.perimetro = PerimetroApi(u"7e000000-0000-4000-8000-00000000a001"_s, std::nullopt, {}, pontos);
    ASSERT_TRUE(CampoRepository().insert(campo));
    const qint64 kept = store(at("2025-03-01 08:00"));
    const qint64 gone = store(at("2025-03-02 08:00"));
    auto* page = new AnalisesPage;
    auto task = Nav::push(root, page);
    pumpEvents();
    ASSERT_EQ(page->list()->cardCount(), 2);
    const auto cardOf = [&](qint64 id) {
        for (int i = 0; i < page->list()->cardCount(); ++i)
            if (page->list()->card(i).texts().value(0) == u"#"_s + QString::number(id).rightJustified(4, u'0'))
                return i;
        return -1;
    };

    // Edit: the form holds the analysis with its field's outline, so saving it changes no field.
    QMenu* menu = page->list()->openMenu(cardOf(kept));
    ASSERT_NE(menu, nullptr);
    menu->actions().at(0)->trigger();
    pumpEvents();
    // The first menu action edits. It pushes an AnalisePage whose controller holds the analysis
    // read whole, including its field's outline.
    auto* form = qobject_cast<AnalisePage*>(nav->top());
    ASSERT_NE(form, nullptr);
    const AnaliseApi& aberta = form->controller()->analise;
    EXPECT_EQ(aberta.id, kept);
    ASSERT_TRUE(aberta.campo && aberta.campo->perimetro);
    EXPECT_EQ(aberta.campo->perimetro->pontos.size(), 3);
    Nav::pop(form);
    pumpEvents(20);

    // Deleted meanwhile: nothing opens and the list is read again.
    SqlService::execute(u"DELETE FROM tb_analise WHERE id = ?"_s, {gone});
    menu = page->list()->openMenu(cardOf(gone));
    ASSERT_NE(menu, nullptr);
    menu->actions().at(0)->trigger();
    pumpEvents();
    EXPECT_EQ(nav->top(), page);
    EXPECT_EQ(page->list()->cardCount(), 1);

    // A read that fails says so and opens nothing.
    SqlService::select(u"ALTER TABLE tb_analise RENAME TO tb_analise_fora"_s);
    menu = page->list()->openMenu(0);
    ASSERT_NE(menu, nullptr);
    menu->actions().at(0)->trigger();
    pumpEvents();
    EXPECT_EQ(nav->top(), page);
    EXPECT_EQ(snack(), t().calagemNovaErroCarregar());
    SqlService::select(u"ALTER TABLE tb_analise_fora RENAME TO tb_analise"_s);
    Nav::pop(page);
    (void)await(std::move(task));
}

TEST_F(AnalisesListTest, TheReadingOverlayShowsOnlyWhileASlowReadingRuns)
{
    LocalHttpServer server;
    ASSERT_TRUE(server.listen());
    // The AI service is pointed at the local server with a test key. The file picker handler
    // answers with the path of a small PDF file written just below.
    qputenv("GLEBORA_AI_SERVICE_URL", server.baseUrl().toUtf8());
    qputenv("GLEBORA_AI_SERVICE_KEY", "test-key");
    const QString pdf = platform.folder() + u"/laudo.pdf"_s;
    {
        QFile f(pdf);
        f.open(QIODevice::WriteOnly);
        f.write("%PDF-1.4");
    }
    // Captured by reference, so a later case can turn the picker's answer into an empty, cancelled
    // one.
    QVariant picked = QStringList{pdf};
    platform.setHandler(PlatformChannels::kFilePicker,
                        [&picked](const MethodCall&, MethodResult result) { result.success(picked); });
    // Routes the model path to a canned JSON reply, sent 8 bytes at a time after pauseMs, so the
    // test sets how long the read lasts.
    const auto reply = [&](int pauseMs) {
        LocalHttpServer::Reply r;
        r.body = R"({"candidates":[{"content":{"parts":[{"text":"{\"vCa\": 2, \"uCa\": \"cmolinf(c)/dmsup(3)\"}"}]}}]})";
        r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        r.pauseMs = pauseMs;
        r.pieceSize = 8;
        server.route(AiServiceHttp::kModelPath.toUtf8(), r);
    };
    // The overlay is due after 100 ms. The paused reply below is expected to outlast that, so the
    // overlay appears.
    AnalisesController::setOverlayDelayMs(100);
    auto* page = new AnalisesPage;
    auto task = Nav::push(root, page);
    pumpEvents();
    // Taps the "+" and picks the file entry mode in the sheet, which starts the file pick and the
    // read.
    const auto chooseFile = [&] {
        QTest::mouseClick(page->findChild<FloatingActionButtonApp*>(u"analisesAdicionar"_s), Qt::LeftButton);
        TipoPreenchimentoSheet* sheet = openDialog<TipoPreenchimentoSheet>();
        ASSERT_NE(sheet, nullptr);
        emit sheet->row(EnTipoPreenchimento::arquivo)->tapped();
    };

    // Slow: the overlay shows, the add button hides, until the form opens.
    reply(40);
    chooseFile();
    ASSERT_TRUE(waitUntil([&] { return page->overlay() != nullptr; }));
    EXPECT_FALSE(page->floatingActionButton()->isVisible());
    shot(u"analises_leitura_pt.png"_s);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<AnalisePage*>(nav->top()) != nullptr; }));
    EXPECT_EQ(page->overlay(), nullptr);
    EXPECT_FALSE(page->controller()->carregando);
    Nav::pop(nav->top());
    pumpEvents(20);

    // Fast: no overlay at any time.
    AnalisesController::setOverlayDelayMs(10000);
    reply(0);
    bool overlaySeen = false;
    QMetaObject::Connection watch = QObject::connect(page->controller(), &AnalisesController::changed, page,
                                            [&] { overlaySeen = overlaySeen || page->controller()->carregando; });
    chooseFile();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<AnalisePage*>(nav->top()) != nullptr; }));
    EXPECT_FALSE(overlaySeen);
    Nav::pop(nav->top());
    pumpEvents(20);

    // Cancelled file dialog: nothing, even after the delay (long enough for the
    // cancel to arrive first on a slow machine).
    AnalisesController::setOverlayDelayMs(1000);
    // An empty QVariant answers the picker as a cancel. The request count taken next shows that no
    // read reached the server.
    picked = QVariant();
    const int requests = server.requests(AiServiceHttp::kModelPath.toUtf8());
    chooseFile();
    pumpEvents(1300);
    EXPECT_FALSE(overlaySeen);
    EXPECT_EQ(page->overlay(), nullptr);
    EXPECT_EQ(nav->top(), page);
    EXPECT_EQ(server.requests(AiServiceHttp::kModelPath.toUtf8()), requests);
    QObject::disconnect(watch);

    // The environment is shared by the whole process, so the variables are cleared for later
    // tests.
    qunsetenv("GLEBORA_AI_SERVICE_URL");
    qunsetenv("GLEBORA_AI_SERVICE_KEY");
    Nav::pop(page);
    (void)await(std::move(task));
}

TEST_F(AnalisesListTest, ListPictures)
{
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR not set";
    store(at("2025-03-01 08:00"), 12.5);
    store(at("2024-12-31 17:45"), 3);
    // Portuguese first, then English. The English translations stay installed for the rest of the
    // second pass.
    for (const bool en : {false, true}) {
        if (en)
            LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        auto* page = new AnalisesPage;
        auto task = Nav::push(root, page);
        pumpEvents(50);
        ResultadoFiltroDinamico f;
        f.tipoData = TipoFiltroDataDinamico::mes;
        f.dataReferencia = at("2025-03-10 00:00");
        // A month filter whose month holds a stored row, so at least one card remains for the menu
        // picture.
        page->setFiltro(f);
        shot(en ? u"analises_filtro_en.png"_s : u"analises_filtro_pt.png"_s);
        ASSERT_GT(page->list()->cardCount(), 0);
        QMenu* menu = page->list()->openMenu(0);
        ASSERT_NE(menu, nullptr);
        pumpEvents(50);
        if (!shotsDir().isEmpty())
            saveShot(menu, en ? u"analises_menu_en.png"_s : u"analises_menu_pt.png"_s);
        menu->close();
        Nav::pop(page);
        (void)await(std::move(task));
    }
}

// The analyses list by the keys: a card, whose only action is its menu, opens
// the menu on Enter or Space; Tab reaches its "⋮", where Enter opens it too,
// and then the "+", where Enter asks how to enter the new analysis.
TEST_F(AnalisesListTest, TheKeysReachTheCardsMenuAndThePlus)
{
    SqlService::execute(u"DELETE FROM tb_analise"_s);
    store(at("2025-03-01 08:00"));
    store(at("2025-03-02 08:00"));
    // The window must be active for key clicks to move focus and for popups to open.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* page = new AnalisesPage;
    auto task = Nav::push(root, page);
    pumpEvents(300);
    QListView* view = page->list()->view();
    view->setFocus(Qt::TabFocusReason);
    pumpEvents(10);
    // Sends the key to the focused widget and reports whether the popup that opened has the card
    // menu's five actions. It then closes the menu so focus returns for the next key.
    const auto menuOpens = [&](int key) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        pumpEvents(20);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        const bool ours = menu->actions().size() == 5;
        menu->close();
        pumpEvents(20);
        return ours;
    };
    EXPECT_TRUE(menuOpens(Qt::Key_Return)) << "Enter on the card";
    EXPECT_TRUE(menuOpens(Qt::Key_Space)) << "Space on the card";
    // Tab keeps focus on the list view but moves the inner focus to the card's menu button, index
    // 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_EQ(page->list()->focusedButton(), 0) << "Tab reaches the card's menu";
    EXPECT_TRUE(menuOpens(Qt::Key_Return)) << "Enter on the menu";

    // Tab on: the "+"; Enter there opens the way to a new analysis.
    QWidget* plus = page->floatingActionButton();
    ASSERT_NE(plus, nullptr);
    // At most ten Tabs are sent to reach the "+", so a broken focus chain fails the test instead
    // of looping.
    for (int i = 0; i < 10 && QApplication::focusWidget() != plus; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), plus);
    QTest::keyClick(plus, Qt::Key_Return);
    TipoPreenchimentoSheet* sheet = openDialog<TipoPreenchimentoSheet>();
    ASSERT_NE(sheet, nullptr) << "Enter on the + opened the entry sheet";
    sheet->reject();
    pumpEvents(20);
    Nav::pop(page);
    (void)await(std::move(task));
}

// Pictures of the keys at work, in Portuguese and English: a card focused,
// its "⋮" reached by Tab (ringed) and its menu opened by Enter; the soil-type
// picker opened by Enter with its first class highlighted.
TEST_F(AnalisesListTest, KeysPictures)
{
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR not set";
    SqlService::execute(u"DELETE FROM tb_analise"_s);
    store(at("2025-03-01 08:00"), 12.5);
    store(at("2024-12-31 17:45"), 3);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const bool en : {false, true}) {
        const QString lang = en ? u"en"_s : u"pt"_s;
        if (en)
            LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        auto* page = new AnalisesPage;
        auto task = Nav::push(root, page);
        pumpEvents(300);
        page->list()->view()->setFocus(Qt::TabFocusReason);
        shot(u"teclas_cartao_%1.png"_s.arg(lang));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        shot(u"teclas_cartao_menu_tab_%1.png"_s.arg(lang));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        pumpEvents(50);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // The popup menu is a window of its own, so the menu grab is painted over the window grab
        // at its offset to give one picture.
        QImage whole = window->grab().toImage();
        {
            QPainter p(&whole);
            p.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0)), menu->grab());
        }
        whole.save(QDir(shotsDir()).filePath(u"teclas_cartao_menu_aberto_%1.png"_s.arg(lang)));
        menu->close();
        pumpEvents(20);
        Nav::pop(page);
        (void)await(std::move(task));

        auto* form = new AnalisePage;
        auto formTask = Nav::push(root, form);
        pumpEvents(300);
        // Enter on the focused soil-type input opens its picker. Two Down keys move the highlight
        // before the second picture, and Escape closes it.
        auto* tipo = form->findChild<InputItem*>(u"analiseTipoSolo"_s);
        ASSERT_NE(tipo, nullptr);
        tipo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tipo, Qt::Key_Return);
        auto* picker = openDialog<SelectOneItemDialog>();
        ASSERT_NE(picker, nullptr);
        pumpEvents(100);
        saveShot(picker, u"teclas_tipo_solo_%1.png"_s.arg(lang));
        QTest::keyClick(picker->list(), Qt::Key_Down);
        QTest::keyClick(picker->list(), Qt::Key_Down);
        pumpEvents(50);
        saveShot(picker, u"teclas_tipo_solo_desce_%1.png"_s.arg(lang));
        QTest::keyClick(picker->list(), Qt::Key_Escape);
        pumpEvents(50);
        Nav::pop(form);
        (void)await(std::move(formTask));
    }
}
