/*
 * Drives the form, result and history pages through a navigation stack on a temporary database,
 * and checks what the controller holds, what the labels show and which rows get stored. Each page
 * test pushes a page with open(), acts on it, pops it and then awaits the push task, so the page's
 * result is collected and the stack is empty again. Helpers type into named InputNumber fields as
 * a person would, find a page once it reaches the top, read labels and snack messages, and save
 * records straight through GessagemRepository. Screenshots are taken only when a shots directory
 * is set.
 */
#include "common/async.h"
#include "common/ui/destinations.h"
#include "common/ui/nav.h"
#include "common/value_range.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"
#include "kit/app_bar_app.h"
#include "kit/confirm_dialog.h"
#include "kit/input_number.h"
#include "kit/mensagem_lista_vazia.h"
#include "kit/record_list_view.h"
#include "kit/save_button.h"
#include "kit/select_one_item_dialog.h"
#include "kit/snack_bar_app.h"
#include "kit/tap_target.h"
#include "liming/gessagem_repository.h"
#include "liming/ui/gessagem_controller.h"
#include "liming/ui/gessagem_desfecho.h"
#include "liming/ui/gessagem_historico_controller.h"
#include "liming/ui/gessagem_historico_page.h"
#include "liming/ui/gessagem_page.h"
#include "liming/ui/gessagem_resultado_controller.h"
#include "liming/ui/gessagem_resultado_page.h"
#include "shell/ui/feature_destinations.h"

#include "kit/kit_fixture.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Gives no nutrient when the value is absent, so an analysis can leave potassium out entirely.
// analiseCompleta(std::nullopt) relies on this.
std::optional<Nutriente> cmolc(EnNutriente n, std::optional<double> v)
{
    return v ? std::optional<Nutriente>(Nutriente(n, v, Nutriente::kCmolc)) : std::nullopt;
}

// H+Al 3.8, Al 0.5, Ca 2, Mg 1, K 0.2 (cmolc/dm³), clay 35 %: CTC 7, CTCe 3.7,
// V 3.2 × 100 / 7.
AnaliseApi analiseCompleta(std::optional<double> k = 0.2)
{
    AnaliseApi a;
    a.uuid = u"00000000-0000-4000-8000-0000000000a1"_s;
    a.area = 12.5;
    a.hidroAlumi = cmolc(EnNutriente::outro, 3.8);
    a.aluminio = cmolc(EnNutriente::aluminio, 0.5);
    a.calcio = cmolc(EnNutriente::calcio, 2.0);
    a.magnesio = cmolc(EnNutriente::magnesio, 1.0);
    // With the default k of 0.2 the CTC is 3.8 + 2 + 1 + 0.2 = 7. Passing nullopt drops K, which
    // gives a CTC of 6.8 and a CTCe of 3.5.
    a.potassio = cmolc(EnNutriente::potassio, k);
    a.teorArgila = 35;
    return a;
}

// Adds a temporary database to the kit fixture. Every test starts with an empty tb_gessagem.
class GessagemPagesTest : public KitFixture {
protected:
    void SetUp() override
    {
        // The database is opened before the kit fixture's own setup runs.
        temp.open();
        KitFixture::SetUp();
    }
    // Swaps the window's catalogue to English. Tests switch back by installing AppLocalizationsPt
    // themselves.
    void english() { LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>()); }
    const AppLocalizations& texts() const { return *LocalizationScope::instance().catalogue(); }

    // Pumps events after the push so the page is shown before the caller touches it. The returned
    // task ends with the page's result once the page is popped.
    QCoro::Task<std::optional<QVariant>> open(QWidget* page)
    {
        auto task = Nav::push(root, page);
        pumpEvents();
        return task;
    }
    template<typename P>
    P* top(int timeoutMs = 5000)
    {
        // Polls until the top of the stack has type P, then casts again. The method returns
        // nullptr on timeout, which callers catch with ASSERT_NE.
        waitUntil([this] { return qobject_cast<P*>(nav->top()) != nullptr; }, timeoutMs);
        return qobject_cast<P*>(nav->top());
    }
    // Replaces the field's text as a person would: focus, select all, delete, type. Passing an
    // empty text only clears the field.
    static void type(QWidget* page, const char* field, const QString& text)
    {
        auto* input = page->findChild<InputNumber*>(QString::fromLatin1(field));
        ASSERT_NE(input, nullptr) << field;
        QLineEdit* edit = input->lineEdit();
        edit->setFocus();
        edit->selectAll();
        // Backspace deletes the selection. It is skipped on an empty field, so typing into a blank
        // field adds nothing extra.
        if (!edit->text().isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    static QString label(QWidget* page, const char* name)
    {
        auto* l = page->findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QString();
    }
    // True only when the button exists and is not hidden.
    static bool calcularShown(GessagemPage* page) { return page->calcularButton() && !page->calcularButton()->isHidden(); }
    // Returns the message of the snack currently on the window, or an empty string when none is
    // showing.
    QString snack() const
    {
        SnackMessage* m = SnackBarApp::current(window);
        return m ? m->text() : QString();
    }
    // Waits for the navigator's fade to end and pumps events again, so the image is not caught
    // mid-transition.
    void shot(const QString& name)
    {
        if (shotsDir().isEmpty())
            return;
        waitUntil([this] { return !nav->isFading(); });
        pumpEvents(50);
        saveShot(window, name);
    }
    // Builds a record with only the chosen method's inputs and returns what
    // GessagemRepository().insert returns.
    GessagemApi salva(int metodo, std::optional<double> argila, std::optional<double> v1 = {},
                      std::optional<double> v2 = {}, std::optional<double> ctc = {})
    {
        GessagemApi g;
        g.metodo = MetodoGessagem::byId(metodo);
        g.teorArgila = argila;
        g.v1 = v1;
        g.v2 = v2;
        g.ctc = ctc;
        return GessagemRepository().insert(g);
    }

    TempDatabase temp;
};

// Counts the rows of tb_gessagem directly in SQL, without going through the repository.
qint64 linhas() { return SqlService::select(u"SELECT COUNT(*) AS n FROM tb_gessagem"_s).first().value(u"n"_s).toLongLong(); }

} // namespace

TEST_F(GessagemPagesTest, TheFormsTypedValuesAndItsDefaults)
{
    auto* page = new GessagemPage;
    auto task = open(page);
    GessagemController* c = page->controller();
    // A new form shows V2 as "50" in both text and record, and already has a uuid before any save.
    EXPECT_EQ(c->v2.text(), u"50"_s) << "a new form starts with V2 50";
    EXPECT_EQ(c->gessagem().v2, 50);
    EXPECT_FALSE(c->gessagem().uuid.isEmpty());
    // With no method chosen there is no Calcular button and no number field at all.
    EXPECT_FALSE(calcularShown(page)) << "no method yet";
    EXPECT_EQ(page->findChild<InputNumber*>(), nullptr) << "only the method shows";

    c->escolherMetodo(*MetodoGessagem::byId(1));
    // Clay typed as 120 is held at 100. Both the controller's text and the visible field are
    // rewritten as "100,00", with a decimal comma.
    type(page, "gessagemTeorArgila", u"120"_s);
    EXPECT_EQ(c->gessagem().teorArgila, 100);
    EXPECT_EQ(c->teorArgila.text(), u"100,00"_s);
    EXPECT_EQ(page->findChild<InputNumber*>(u"gessagemTeorArgila"_s)->lineEdit()->text(), u"100,00"_s);
    EXPECT_TRUE(calcularShown(page));

    // A V2 the person typed survives choosing a method again, even another.
    c->escolherMetodo(*MetodoGessagem::byId(3));
    // The typed 60 survives choosing method 3 again, switching to method 4, and coming back to 3.
    type(page, "gessagemV2", u"60"_s);
    c->escolherMetodo(*MetodoGessagem::byId(3));
    c->escolherMetodo(*MetodoGessagem::byId(4));
    c->escolherMetodo(*MetodoGessagem::byId(3));
    EXPECT_EQ(c->gessagem().v2, 60);
    EXPECT_EQ(page->findChild<InputNumber*>(u"gessagemV2"_s)->lineEdit()->text(), u"60"_s);
    // Emptied, it takes the usual target again with the next choice.
    type(page, "gessagemV2", QString());
    EXPECT_FALSE(c->gessagem().v2);
    c->escolherMetodo(*MetodoGessagem::byId(3));
    EXPECT_EQ(c->gessagem().v2, 50);
    EXPECT_EQ(c->v2.text(), u"50"_s);

    // A stored record keeps its V2; one without gets the target.
    GessagemController stored;
    // Stores method 3 with no clay, V1 40, V2 70 and CTC 8. A stored V2 shows two decimals
    // ("70,00"), while the default shows "50".
    GessagemApi com = salva(3, {}, 40, 70, 8);
    stored.initController(com);
    EXPECT_EQ(stored.v2.text(), u"70,00"_s);
    // Only V2 is removed from the same record, so reinitializing gives the default 50 while V1
    // still shows the stored 40.
    com.v2.reset();
    stored.initController(com);
    EXPECT_EQ(stored.gessagem().v2, 50);
    EXPECT_EQ(stored.v1.text(), u"40,00"_s);
    // The page is popped before awaiting, otherwise the open task would never end.
    Nav::pop(page);
    (void)await(std::move(task));
}

TEST_F(GessagemPagesTest, CalcularShowsOnlyWhenTheMethodsDoseCanBeComputed)
{
    GessagemController c;
    // Sets the field's text, empty when the value is missing, and calls the setter with
    // value_or(0). A missing value therefore still reaches the setter as 0.
    const auto digita = [&](TextEditingController& field, void (GessagemController::*setter)(double),
                            std::optional<double> v) {
        field.setText(v ? QString::number(*v) : QString());
        (c.*setter)(v.value_or(0));
    };
    struct Caso {
        const char* nome;
        std::optional<int> metodo;
        std::optional<double> argila, v1, v2, ctc, ctcE, ca;
        bool mostra;
    };
    // An empty optional, so the case table reads as a grid of present and missing inputs.
    const std::optional<double> n;
    // Each row picks an optional method, the six inputs and whether Calcular should show. V1 70
    // above V2 60 still counts as computable, since a zero dose is a result.
    const Caso casos[] = {
        {"no method, every input", {}, 35, 40, 60, 8, 5, 2, false},
        {"annual with clay", 1, 35, n, n, n, n, n, true},
        {"perennial with clay 0", 2, 0, n, n, n, n, n, false},
        {"annual without clay", 1, n, 40, 60, 8, 5, 2, false},
        {"saturation complete", 3, n, 40, 60, 8, n, n, true},
        {"saturation with V1 0", 3, n, 0, 60, 8, n, n, false},
        {"saturation with V2 0", 3, n, 40, 0, 8, n, n, false},
        {"saturation without CTC", 3, n, 40, 60, n, n, n, false},
        {"saturation with V1 above V2: no gypsum, still computed", 3, n, 70, 60, 8, n, n, true},
        {"calcium complete", 4, n, n, n, n, 5, 2, true},
        {"calcium without Ca", 4, n, n, n, n, 5, n, false},
        {"calcium without CTCe", 4, n, n, n, n, n, 2, false},
        {"calcium with Ca 0", 4, n, n, n, n, 5, 0, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Resets the controller, so no value or method carries over from the previous row.
        c.initController(std::nullopt);
        if (k.metodo)
            c.escolherMetodo(*MetodoGessagem::byId(*k.metodo));
        digita(c.teorArgila, &GessagemController::setTeorArgila, k.argila);
        digita(c.v1, &GessagemController::setV1, k.v1);
        digita(c.v2, &GessagemController::setV2, k.v2);
        digita(c.ctc, &GessagemController::setCTC, k.ctc);
        digita(c.ctcE, &GessagemController::setCTCE, k.ctcE);
        digita(c.ca, &GessagemController::setCa, k.ca);
        // "calcium without Ca" and "calcium with Ca 0" both pass 0 to setCa and differ only in the
        // field's text. They expect false and true, so validaCalcular looks at what was typed, not
        // only at the record.
        EXPECT_EQ(c.validaCalcular(), k.mostra);
    }
}

// The method's own inputs must be values a soil can show; "Calcular" names the
// range of the first one outside it and saves nothing.
TEST_F(GessagemPagesTest, ImpossibleInputsAreRefusedWithTheirRange)
{
    // The catalogue is needed to build the calcium caption that the expected message uses.
    const AppLocalizations& texts = *LocalizationScope::instance().catalogue();
    // What the field holds and what it reports, as a person types it.
    const auto digita = [](TextEditingController& field, void (GessagemController::*setter)(double), double v,
                           GessagemController& c) {
        field.setText(QString::number(v));
        (c.*setter)(v);
    };
    struct Caso {
        const char* nome;
        int metodo;
        std::function<void(GessagemController&)> preenche;
        std::optional<QString> mensagem;
    };
    // Each row fills only the fields of its method. mensagem is the expected first failure, or
    // nullopt when every relevant field is in range.
    const Caso casos[] = {
        {"negative clay", 1,
         [&](GessagemController& c) { digita(c.teorArgila, &GessagemController::setTeorArgila, -35, c); },
         u"Teor de argila (%): informe um valor de 0 a 100."_s},
        {"V2 above 100 %", 3,
         [&](GessagemController& c) {
             digita(c.v1, &GessagemController::setV1, 40, c);
             digita(c.v2, &GessagemController::setV2, 160, c);
             digita(c.ctc, &GessagemController::setCTC, 8, c);
         },
         u"Saturação por bases desejada V2 (%): informe um valor de 0 a 100."_s},
        {"a CTC of 10^6", 3,
         [&](GessagemController& c) {
             digita(c.v1, &GessagemController::setV1, 40, c);
             digita(c.v2, &GessagemController::setV2, 60, c);
             digita(c.ctc, &GessagemController::setCTC, 1e6, c);
         },
         u"CTC (cmolc/dm3): informe um valor de 0 a 1.000."_s},
        {"negative Ca", 4,
         [&](GessagemController& c) {
             // Unlike the other rows, the expected Ca message starts with a caption built from the
             // catalogue's calcium label, not a literal.
             digita(c.ctcE, &GessagemController::setCTCE, 5, c);
             digita(c.ca, &GessagemController::setCa, -2, c);
         },
         ValueRanges::caption(texts.gessagemCalcio()) + u": informe um valor de 0 a 1.000."_s},
        {"another method's value does not count", 4,
         [&](GessagemController& c) {
             // Clay of -35 belongs to method 1. Under method 4 it is not checked, so firstFailure
             // finds nothing.
             digita(c.teorArgila, &GessagemController::setTeorArgila, -35, c);
             digita(c.ctcE, &GessagemController::setCTCE, 5, c);
             digita(c.ca, &GessagemController::setCa, 2, c);
         },
         std::nullopt},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // A fresh controller per row, initialized empty before the method is chosen.
        GessagemController c;
        c.initController(std::nullopt);
        c.escolherMetodo(*MetodoGessagem::byId(k.metodo));
        k.preenche(c);
        EXPECT_EQ(c.firstFailure(texts), k.mensagem);
    }

    // On screen: the message, and nothing saved.
    auto* page = new GessagemPage;
    auto task = open(page);
    GessagemController* c = page->controller();
    c->escolherMetodo(*MetodoGessagem::byId(1));
    digita(c->teorArgila, &GessagemController::setTeorArgila, -35, *c);
    // The row count is taken before Calcular, so the later comparison shows the refused
    // calculation inserted nothing.
    const qint64 antes = GessagemRepository().select().size();
    // Calcular is started without awaiting it. Pumping events lets it reach the snack with the
    // clay range message.
    Async::start(c->calcular(page));
    pumpEvents(10);
    EXPECT_EQ(snack(), u"Teor de argila (%): informe um valor de 0 a 100."_s);
    EXPECT_EQ(GessagemRepository().select().size(), antes);
    Nav::pop(page);
    (void)await(std::move(task));
}

TEST_F(GessagemPagesTest, ValuesFromAnAnalysis)
{
    GessagemController c;
    GessagemApi g;
    g.uuid = u"00000000-0000-4000-8000-0000000000b9"_s;
    g.analise = analiseCompleta();
    c.initController(g);
    // V1 is 3.2 × 100 / 7 = 45.714…, shown with two decimals as "45,71". CTC, CTCe, Ca and clay
    // come straight from the analysis.
    EXPECT_EQ(c.v1.text(), u"45,71"_s);
    EXPECT_EQ(c.ctc.text(), u"7,00"_s);
    EXPECT_EQ(c.ctcE.text(), u"3,70"_s);
    EXPECT_EQ(c.ca.text(), u"2,00"_s);
    EXPECT_EQ(c.teorArgila.text(), u"35,00"_s);
    EXPECT_NEAR(*c.gessagem().v1, 320.0 / 7.0, 1e-9);

    // Cleared, the analysis goes and its values stay.
    c.cleanAnaliseSolo();
    EXPECT_FALSE(c.gessagem().analise);
    EXPECT_EQ(c.ctc.text(), u"7,00"_s);
    EXPECT_EQ(c.gessagem().ca, 2);

    // Without K there is no V1; the others are filled. Without clay or a
    // texture the typed clay stays.
    c.setTeorArgila(20);
    c.teorArgila.setText(u"20"_s);
    AnaliseApi semK = analiseCompleta(std::nullopt);
    semK.teorArgila.reset();
    c.escolherAnalise(semK);
    EXPECT_FALSE(c.gessagem().v1);
    EXPECT_EQ(c.v1.text(), QString());
    // Without K, the CTC is 3.8 + 2 + 1 = 6.8 and the CTCe is 0.5 + 2 + 1 = 3.5, and V1 stays
    // empty.
    EXPECT_EQ(c.ctc.text(), u"6,80"_s);
    EXPECT_EQ(c.ctcE.text(), u"3,50"_s);
    EXPECT_EQ(c.ca.text(), u"2,00"_s);
    EXPECT_EQ(c.teorArgila.text(), u"20"_s);
    EXPECT_TRUE(c.gessagem().analise);
}

TEST_F(GessagemPagesTest, TheResultScreenShowsTheDose)
{
    struct Caso {
        const char* nome;
        GessagemApi gessagem;
        QString dose;
        bool semGesso;
    };
    const auto com = [](int metodo, std::optional<double> argila, std::optional<double> ctcE = {},
                        std::optional<double> ca = {}) {
        GessagemApi g;
        g.metodo = MetodoGessagem::byId(metodo);
        g.teorArgila = argila;
        g.ctcE = ctcE;
        g.ca = ca;
        return g;
    };
    // Method 2 with clay 35 gives 35 × 75 = 2625, shown grouped as "2.625". Method 4 with CTCe 5
    // and Ca 3.5 gives 0 and the no-need label. Method 1 without clay has no dose and shows a
    // dash.
    const Caso casos[] = {
        {"grouped thousands", com(2, 35), u"2.625"_s, false},
        {"no gypsum needed", com(4, {}, 5, 3.5), u"0"_s, true},
        {"no dose", com(1, {}), u"–"_s, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        auto* page = new GessagemResultadoPage(k.gessagem);
        auto task = open(page);
        EXPECT_EQ(label(page, "gessagemResultadoDose"), k.dose);
        EXPECT_EQ(label(page, "gessagemResultadoUnidade"), u" kg/ha"_s);
        // The no-need label is created only when semGesso holds, and its text comes from the
        // catalogue.
        EXPECT_EQ(page->findChild<QLabel*>(u"gessagemResultadoSemGesso"_s) != nullptr, k.semGesso);
        if (k.semGesso)
            EXPECT_EQ(label(page, "gessagemResultadoSemGesso"), texts().gessagemResultadoSemGesso());
        Nav::pop(page);
        (void)await(std::move(task));
    }
    auto* page = new GessagemResultadoPage(com(1, 35));
    auto task = open(page);
    // Clay shows two decimals followed by a percent sign. The edit button reads "EDITAR".
    EXPECT_EQ(label(page, "gessagemResultadoArgila"), u"35,00%"_s);
    EXPECT_EQ(page->findChild<QToolButton*>(u"gessagemEditar"_s)->text(), u"EDITAR"_s);
    Nav::pop(page);
    (void)await(std::move(task));
}

TEST_F(GessagemPagesTest, DeleteOnlyOnYes)
{
    // A stored record, so the delete can be seen in the row count.
    GessagemApi g = salva(1, 35);
    auto* page = new GessagemResultadoPage(g);
    auto task = open(page);
    auto* excluir = page->findChild<TapTarget*>(u"gessagemExcluir"_s);
    ASSERT_NE(excluir, nullptr);
    // Answering no keeps the result page on top and the row in place.
    emit excluir->tapped();
    answerDelete(false);
    EXPECT_EQ(nav->top(), page);
    EXPECT_EQ(linhas(), 1);
    emit excluir->tapped();
    // Answering yes removes the row and closes the page. The push task ends with a
    // GessagemDesfecho whose excluida is set.
    answerDelete(true);
    const std::optional<QVariant> fim = await(std::move(task));
    EXPECT_EQ(linhas(), 0);
    ASSERT_TRUE(fim && fim->canConvert<GessagemDesfecho>());
    EXPECT_TRUE(fim->value<GessagemDesfecho>().excluida);
}

TEST_F(GessagemPagesTest, AnEditReturnsToTheOuterResultWithTheNewValues)
{
    GessagemApi g = salva(1, 35);
    const QDateTime criada = g.dataCriacao;
    auto* outer = new GessagemResultadoPage(g);
    auto task = open(outer);
    // 35 × 50 = 1750, shown grouped as "1.750".
    EXPECT_EQ(label(outer, "gessagemResultadoDose"), u"1.750"_s);

    // Editar pushes a form over the result page, filled from the stored record.
    outer->findChild<QToolButton*>(u"gessagemEditar"_s)->click();
    auto* form = top<GessagemPage>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->controller()->teorArgila.text(), u"35,00"_s);
    type(form, "gessagemTeorArgila", u"40"_s);
    // The outer page's record keeps 35 while the form's field holds 40.
    EXPECT_EQ(outer->controller()->gessagem().teorArgila, 35) << "the form edits a copy";
    // Calcular saves and pushes a second result page. It shows 40 × 50 = 2000 as "2.000".
    form->calcularButton()->button()->click();
    auto* inner = top<GessagemResultadoPage>();
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(inner, outer);
    EXPECT_EQ(label(inner, "gessagemResultadoDose"), u"2.000"_s);
    Nav::pop(inner);
    // Polled, since the form closes and the outer page refreshes only as events run. Popping the
    // inner page leads straight back to the outer one.
    ASSERT_TRUE(waitUntil([&] { return nav->top() == outer && label(outer, "gessagemResultadoDose") == u"2.000"_s; }));
    EXPECT_EQ(outer->controller()->gessagem().teorArgila, 40);
    // Still one row: saving the edit rewrote the stored record instead of adding another.
    EXPECT_EQ(linhas(), 1);
    const GessagemApi lida = GessagemRepository().select().first();
    EXPECT_EQ(lida.teorArgila, 40);
    EXPECT_EQ(lida.dataCriacao, criada) << "an edit keeps its place in the history";

    // Deleted on an inner result screen: the form and the outer one close too.
    outer->findChild<QToolButton*>(u"gessagemEditar"_s)->click();
    form = top<GessagemPage>();
    ASSERT_NE(form, nullptr);
    form->calcularButton()->button()->click();
    inner = top<GessagemResultadoPage>();
    ASSERT_NE(inner, outer);
    // Deleting from the inner page closes the inner page, the form and the outer page. The outer
    // push task then ends with excluida, leaving root on top.
    emit inner->findChild<TapTarget*>(u"gessagemExcluir"_s)->tapped();
    answerDelete(true);
    const std::optional<QVariant> fim = await(std::move(task));
    EXPECT_EQ(nav->top(), root);
    EXPECT_EQ(linhas(), 0);
    ASSERT_TRUE(fim && fim->canConvert<GessagemDesfecho>());
    EXPECT_TRUE(fim->value<GessagemDesfecho>().excluida);
}

TEST_F(GessagemPagesTest, AFailedSaveSaysSoAndOpensNoResult)
{
    // The trigger aborts every insert into tb_gessagem, so the save from the form fails.
    SqlService::execute(u"CREATE TRIGGER recusa BEFORE INSERT ON tb_gessagem BEGIN SELECT RAISE(ABORT, 'recusada'); END"_s);
    auto* page = new GessagemPage;
    auto task = open(page);
    page->controller()->escolherMetodo(*MetodoGessagem::byId(1));
    type(page, "gessagemTeorArgila", u"35"_s);
    // After the failed save the form stays on top, the snack shows the catalogue's save error, and
    // the controller's record still has no id.
    page->calcularButton()->button()->click();
    pumpEvents(20);
    EXPECT_EQ(nav->top(), page);
    EXPECT_EQ(snack(), texts().gessagemErroSalvar());
    EXPECT_FALSE(page->controller()->gessagem().id);
    Nav::pop(page);
    (void)await(std::move(task));
}

TEST_F(GessagemPagesTest, TheHistoryOpensARecordAsStoredNow)
{
    AnaliseApi analise = analiseCompleta();
    // The analysis is stored first, so the first record can refer to it by id.
    ASSERT_TRUE(AnaliseRepository().insertApi(analise));
    GessagemApi comAnalise;
    comAnalise.metodo = MetodoGessagem::byId(1);
    comAnalise.teorArgila = 35;
    comAnalise.analise = analise;
    GessagemRepository().insert(comAnalise);
    // A second record, deleted below after the history has already read it.
    const GessagemApi apagada = salva(1, 40);
    auto* historico = new GessagemHistoricoPage;
    auto task = open(historico);
    // The controller read both records when the page opened.
    const QList<GessagemApi> lista = historico->controller()->gessagens;
    ASSERT_EQ(lista.size(), 2);

    // Deleted since the list was read: nothing opens, the list shows what is stored.
    GessagemRepository().deleteApi(apagada);
    const auto lidaApagada = std::find_if(lista.begin(), lista.end(), [&](const GessagemApi& g) { return g.id == apagada.id; });
    ASSERT_NE(lidaApagada, lista.end());
    (void)await(historico->controller()->verGessagem(historico, *lidaApagada));
    EXPECT_EQ(nav->top(), historico);
    EXPECT_EQ(historico->list()->cardCount(), 1);

    // The other opens with its analysis.
    historico->list()->tap(0);
    // Tapping the remaining card opens its result page, with the analysis loaded from storage
    // under the same id.
    auto* resultado = top<GessagemResultadoPage>();
    ASSERT_NE(resultado, nullptr);
    ASSERT_TRUE(resultado->controller()->gessagem().analise);
    EXPECT_EQ(resultado->controller()->gessagem().analise->id, analise.id);
    Nav::pop(resultado);
    ASSERT_TRUE(waitUntil([&] { return nav->top() == historico; }));
    Nav::pop(historico);
    (void)await(std::move(task));
}

TEST_F(GessagemPagesTest, FromTheHistoryAndFromAnAnalysisCard)
{
    // Registering the feature destinations lets makePage build the history page.
    registerFeatureDestinations();
    auto* historico = qobject_cast<GessagemHistoricoPage*>(Destinations::makePage(Destination::gessagemHistorico));
    ASSERT_NE(historico, nullptr);
    auto task = open(historico);
    EXPECT_EQ(historico->list()->cardCount(), 0);
    // An empty history shows the empty-list message from the catalogue.
    auto* vazia = historico->findChild<MensagemListaVazia*>();
    ASSERT_NE(vazia, nullptr);
    EXPECT_EQ(vazia->mensagem(), texts().gessagemHistoricoListaVazia());
    shot(u"gessagem_historico_vazio_pt.png"_s);

    // "+", a method, the clay, "Calcular": the result; back: the history lists it.
    qobject_cast<QAbstractButton*>(historico->floatingActionButton())->click();
    auto* form = top<GessagemPage>();
    ASSERT_NE(form, nullptr);
    // setMetodoGessagem opens a SelectOneItemDialog and is not awaited, so the dialog can be
    // answered. choose(0) picks the first method, and the wait lasts until the record holds it.
    Async::start(form->controller()->setMetodoGessagem(form));
    SelectOneItemDialog* metodos = openDialog<SelectOneItemDialog>();
    ASSERT_NE(metodos, nullptr);
    metodos->choose(0);
    ASSERT_TRUE(waitUntil([&] { return form->controller()->gessagem().metodo.has_value(); }));
    type(form, "gessagemTeorArgila", u"35"_s);
    form->calcularButton()->button()->click();
    auto* resultado = top<GessagemResultadoPage>();
    ASSERT_NE(resultado, nullptr);
    Nav::pop(resultado);
    // Returning from the result page leaves the history with one card.
    ASSERT_TRUE(waitUntil([&] { return nav->top() == historico && historico->list()->cardCount() == 1; }));

    // The analysis card's action: a new record holding the analysis.
    AnaliseApi analise = analiseCompleta();
    ASSERT_TRUE(AnaliseRepository().insertApi(analise));
    // makeRecordPage builds a form for a new record holding the analysis. It is pushed from the
    // history page, not from root.
    QWidget* nova = Destinations::makeRecordPage<Destination::gessagemNova>(analise);
    auto* novaForm = qobject_cast<GessagemPage*>(nova);
    ASSERT_NE(novaForm, nullptr);
    auto novaTask = Nav::push(historico, nova);
    pumpEvents();
    EXPECT_EQ(novaForm->controller()->gessagem().analise->id, analise.id);
    // No id yet, and the CTC of 7 is already filled in from the analysis.
    EXPECT_FALSE(novaForm->controller()->gessagem().id);
    EXPECT_EQ(novaForm->controller()->ctc.text(), u"7,00"_s);
    novaForm->controller()->escolherMetodo(*MetodoGessagem::byId(3));
    // Choosing method 3 fills the default V2 of "50", and Calcular becomes available.
    EXPECT_EQ(novaForm->controller()->v2.text(), u"50"_s);
    EXPECT_TRUE(calcularShown(novaForm));
    shot(u"gessagem_form_metodo3_pt.png"_s);
    // Each language switch is followed by pumping events, so relabelled widgets are repainted
    // before the screenshot.
    english();
    pumpEvents(20);
    shot(u"gessagem_form_metodo3_en.png"_s);
    novaForm->calcularButton()->button()->click();
    resultado = top<GessagemResultadoPage>();
    ASSERT_NE(resultado, nullptr);
    shot(u"gessagem_resultado_en.png"_s);
    // The Portuguese catalogue is installed again for the Portuguese screenshots.
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsPt>());
    pumpEvents(20);
    shot(u"gessagem_resultado_pt.png"_s);
    Nav::pop(resultado);
    (void)await(std::move(novaTask));
    // The analyses list opened it, so the history reads its records again itself.
    historico->controller()->getGessagens();
    // Two cards: one saved through the floating button, one from the analysis.
    ASSERT_EQ(historico->list()->cardCount(), 2);
    shot(u"gessagem_historico_pt.png"_s);
    english();
    pumpEvents(20);
    shot(u"gessagem_historico_en.png"_s);
    Nav::pop(historico);
    (void)await(std::move(task));
}
