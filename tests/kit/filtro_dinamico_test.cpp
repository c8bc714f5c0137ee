/*
 * Tests the dynamic filter at three levels: its controller, its result type and its page.
 * ControladorFiltroDinamico takes the field configurations, the texts and an initial result, and
 * changes its applied result through its definir and limpar methods. It emits changed once for
 * each of these calls, and obterResultadoAplicado reads the result back. PaginaFiltroDinamico
 * wraps a controller and answers through the task returned by Nav::push: the result when applied,
 * nothing when the user goes back. The helpers build two single-choice fields, dates at midnight
 * and expected results for comparison.
 */
#include "common/ui/nav.h"
#include "kit/app_bar_app.h"
#include "kit/filtro_dinamico_controller.h"
#include "kit/filtro_dinamico_page.h"
#include "kit/formula_elided_label.h"
#include "kit/input_item.h"
#include "kit/modal_date_picker.h"
#include "kit/select_one_item_dialog.h"

#include "kit_fixture.h"
#include "support/test_locale.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Tipo = TipoFiltroDataDinamico;

// Two single-choice fields, produtor with options "1" and "2" and campo with option "7". Tests
// address them by index, 0 and 1.
QList<ConfiguracaoCampoFiltroDinamico> campos()
{
    return {{u"produtor"_s, u"Produtor"_s, TipoCampoFiltroDinamico::selecaoUnica,
             {{u"1"_s, u"Proprietario padrao"_s}, {u"2"_s, u"João"_s}}},
            {u"campo"_s, u"Campo"_s, TipoCampoFiltroDinamico::selecaoUnica, {{u"7"_s, u"CAMPO 1"_s}}}};
}

// Midnight matches what the controller stores from a bare QDate, so these values compare equal to
// its result.
QDateTime dia(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

// Builds an expected result field by field. valores defaults to empty, meaning no field chosen.
ResultadoFiltroDinamico resultado(Tipo tipo, std::optional<QDateTime> ref, std::optional<QDateTime> ini,
                                  std::optional<QDateTime> fim, QMap<QString, QString> valores = {})
{
    ResultadoFiltroDinamico r;
    r.tipoData = tipo;
    r.dataReferencia = ref;
    r.dataInicial = ini;
    r.dataFinal = fim;
    r.valores = valores;
    return r;
}

} // namespace

// Sequences of choices on the filter and the filter they give.
TEST(FiltroDinamico, ChoicesGiveTheExpectedFilter)
{
    TestLocale locale;
    using Step = std::function<void(ControladorFiltroDinamico&)>;
    // Each helper returns a Step that makes one controller call. A case is a list of calls run in
    // order on a fresh controller.
    const auto tipo = [](Tipo t) -> Step { return [t](ControladorFiltroDinamico& c) { c.definirTipoData(t); }; };
    const auto ref = [](int y, int m, int d) -> Step {
        return [=](ControladorFiltroDinamico& c) { c.definirDataReferencia(QDate(y, m, d)); };
    };
    const auto ini = [](int y, int m, int d) -> Step {
        return [=](ControladorFiltroDinamico& c) { c.definirDataInicial(QDate(y, m, d)); };
    };
    const auto fim = [](int y, int m, int d) -> Step {
        return [=](ControladorFiltroDinamico& c) { c.definirDataFinal(QDate(y, m, d)); };
    };
    const auto opcao = [](int campo, const QString& valor) -> Step {
        // The field is taken from the controller's own list by index, so 0 is produtor and 1 is
        // campo.
        return [=](ControladorFiltroDinamico& c) { c.definirOpcaoCampo(c.campos().at(campo), valor); };
    };
    const auto limparCampo = [](int campo) -> Step {
        return [=](ControladorFiltroDinamico& c) { c.limparSelecaoCampo(c.campos().at(campo)); };
    };
    const Step limparTipo = [](ControladorFiltroDinamico& c) { c.limparTipoData(); };
    const Step limparTudo = [](ControladorFiltroDinamico& c) { c.limparFiltros(); };

    struct Case {
        const char* name;
        QList<Step> steps;
        ResultadoFiltroDinamico expected;
        bool ativos;
    };
    const Case cases[] = {
        {"nothing chosen", {}, {}, false},
        {"a day", {tipo(Tipo::dia), ref(2024, 3, 5)}, resultado(Tipo::dia, dia(2024, 3, 5), {}, {}), true},
        {"day then month keeps the reference",
         {tipo(Tipo::dia), ref(2024, 3, 5), tipo(Tipo::mes)},
         resultado(Tipo::mes, dia(2024, 3, 5), {}, {}),
         true},
        {"week then interval drops the reference",
         {tipo(Tipo::semana), ref(2024, 3, 5), tipo(Tipo::intervaloPersonalizado), ini(2024, 1, 1), fim(2024, 6, 30)},
         resultado(Tipo::intervaloPersonalizado, {}, dia(2024, 1, 1), dia(2024, 6, 30)),
         true},
        {"interval then day drops both ends",
         {tipo(Tipo::intervaloPersonalizado), ini(2024, 1, 1), fim(2024, 6, 30), tipo(Tipo::dia)},
         resultado(Tipo::dia, {}, {}, {}),
         true},
        {"all drops the reference", {tipo(Tipo::mes), ref(2023, 12, 1), tipo(Tipo::todos)}, {}, false},
        {"clearing the period", {tipo(Tipo::intervaloPersonalizado), ini(2024, 1, 1), limparTipo}, {}, false},
        {"one field", {opcao(0, u"2"_s)}, resultado(Tipo::todos, {}, {}, {}, {{u"produtor"_s, u"2"_s}}), true},
        {"two fields and a period",
         {opcao(0, u"1"_s), opcao(1, u"7"_s), opcao(0, u"2"_s), tipo(Tipo::semana), ref(2024, 2, 29)},
         resultado(Tipo::semana, dia(2024, 2, 29), {}, {}, {{u"produtor"_s, u"2"_s}, {u"campo"_s, u"7"_s}}),
         true},
        {"a field cleared", {opcao(0, u"1"_s), opcao(1, u"7"_s), limparCampo(0)},
         resultado(Tipo::todos, {}, {}, {}, {{u"campo"_s, u"7"_s}}), true},
        {"everything cleared", {opcao(0, u"1"_s), tipo(Tipo::dia), ref(2024, 3, 5), limparTudo}, {}, false},
        {"a blank value is no filter", {opcao(0, u"  "_s)}, resultado(Tipo::todos, {}, {}, {}, {{u"produtor"_s, u"  "_s}}),
         false},
    };
    for (const Case& c : cases) {
        ResultadoFiltroDinamico inicial;
        // A fresh controller per case, so no choice carries over from one case to the next.
        ControladorFiltroDinamico controlador(campos(), TextosFiltroDinamico::doCatalogo(), inicial);
        int notified = 0;
        // Counts changed signals to check that every step, clearing included, notifies exactly
        // once.
        QObject::connect(&controlador, &ControladorFiltroDinamico::changed, [&] { ++notified; });
        for (const Step& step : c.steps)
            step(controlador);
        const ResultadoFiltroDinamico got = controlador.obterResultadoAplicado();
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_EQ(got.possuiFiltrosAtivos(), c.ativos) << c.name;
        EXPECT_EQ(notified, c.steps.size()) << c.name;
        // The controller works on its own result, so the inicial value passed to it stays default
        // after all the steps.
        EXPECT_EQ(inicial, ResultadoFiltroDinamico()) << c.name << ": the caller's value never changes";
    }
}

TEST(FiltroDinamico, CopyReplacesAndClears)
{
    const ResultadoFiltroDinamico base = resultado(Tipo::dia, dia(2024, 3, 5), dia(2024, 1, 1), {}, {{u"a"_s, u"1"_s}});
    ResultadoFiltroDinamico::Alteracao a;
    a.dataReferencia = dia(2025, 1, 1);
    // Both a new reference date and the flag to clear it are set, so the copy shows which of the
    // two takes effect.
    a.limparDataReferencia = true;
    a.dataFinal = dia(2024, 2, 2);
    // Members the Alteracao leaves unset keep the base values: the start date, the field values
    // and the date type.
    const ResultadoFiltroDinamico copia = base.copiarCom(a);
    EXPECT_FALSE(copia.dataReferencia) << "the clearing flag wins";
    EXPECT_EQ(copia.dataInicial, dia(2024, 1, 1));
    EXPECT_EQ(copia.dataFinal, dia(2024, 2, 2));
    EXPECT_EQ(copia.valores, base.valores);
    EXPECT_EQ(copia.tipoData, Tipo::dia);

    // The time of day is dropped: 15:00 on 5 March 2024 formats as "05/03/2024".
    EXPECT_EQ(ControladorFiltroDinamico::formatarData(QDateTime(QDate(2024, 3, 5), QTime(15, 0))), u"05/03/2024"_s);
    EXPECT_EQ(identificadorTipoData(Tipo::intervaloPersonalizado), u"intervalo-personalizado"_s);
}

TEST(FiltroDinamico, FieldValuesThatAreNoOptionShowAll)
{
    TestLocale locale;
    ResultadoFiltroDinamico inicial;
    // "99" is not among produtor's options.
    inicial.valores.insert(u"produtor"_s, u"99"_s);
    ControladorFiltroDinamico c(campos(), TextosFiltroDinamico::doCatalogo(), inicial);
    EXPECT_FALSE(c.possuiSelecaoNoCampo(c.campos().at(0)));
    EXPECT_EQ(c.obterValorCampoSelecao(c.campos().at(0)), u"Todos"_s);
    c.definirOpcaoCampo(c.campos().at(0), u"2"_s);
    EXPECT_TRUE(c.possuiSelecaoNoCampo(c.campos().at(0)));
    EXPECT_EQ(c.obterValorCampoSelecao(c.campos().at(0)), u"João"_s);
}

class FiltroPageTest : public KitFixture {
protected:
    // Clicks the widget's centre, so taps land on the input itself rather than on a child at its
    // edge.
    void tap(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
};

// The whole page: a month with its reference date and a producer, applied.
TEST_F(FiltroPageTest, ApplyingAnswersTheChosenFilter)
{
    ResultadoFiltroDinamico inicial;
    inicial.valores.insert(u"campo"_s, u"123"_s); // no option: shown as "all", no clear icon
    QPointer<PaginaFiltroDinamico> page = new PaginaFiltroDinamico(campos(), QString(), inicial);
    // The task resolves with the applied result, or with nothing if the page is left without
    // applying.
    auto task = Nav::push<ResultadoFiltroDinamico>(root, page);
    pumpEvents(30);
    ASSERT_EQ(nav->top(), page.data());
    EXPECT_EQ(page->appBar()->title(), u"Filtros"_s);
    EXPECT_EQ(page->periodoInput()->valueLabel()->markup(), u"Todos"_s);
    EXPECT_FALSE(page->periodoInput()->clearButton()->isVisible());
    EXPECT_FALSE(page->dataReferenciaBox()->isVisible());
    EXPECT_EQ(page->campoInputs().at(1)->valueLabel()->markup(), u"Todos"_s);
    EXPECT_FALSE(page->campoInputs().at(1)->clearButton()->isVisible());
    EXPECT_EQ(page->limparButton()->text(), u"Limpar"_s);
    EXPECT_EQ(page->aplicarButton()->text(), u"Aplicar"_s);

    // The period: "Mês".
    tap(page->periodoInput());
    auto* picker = openDialog<SelectOneItemDialog>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->appBar()->title(), u"Tipo de data"_s);
    // The fourth entry of the date-type list is "Mês", as the next check confirms.
    picker->choose(3);
    pumpEvents(30);
    EXPECT_EQ(page->periodoInput()->valueLabel()->markup(), u"Mês"_s);
    EXPECT_TRUE(page->periodoInput()->clearButton()->isVisible());
    ASSERT_TRUE(page->dataReferenciaBox()->isVisible());
    // A period that needs a date shows the box with a prompt until one is picked.
    EXPECT_EQ(page->dataReferenciaBox()->text(), u"Data de referência: Selecionar"_s);

    // Its reference date.
    QTest::mouseClick(page->dataReferenciaBox(), Qt::LeftButton);
    auto* calendar = openDialog<DatePickerDialog>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->calendar()->minimumDate(), QDate(2000, 1, 1));
    // The calendar runs from 1 January 2000 to 1 January ten years ahead and opens on today when
    // no reference date exists.
    EXPECT_EQ(calendar->calendar()->maximumDate(), QDate(QDate::currentDate().year() + 10, 1, 1));
    EXPECT_EQ(calendar->calendar()->selectedDate(), QDate::currentDate());
    // A date before the minimum is clamped to 1 January 2000.
    calendar->calendar()->setSelectedDate(QDate(1999, 12, 31));
    EXPECT_EQ(calendar->calendar()->selectedDate(), QDate(2000, 1, 1)) << "no day before 2000";
    calendar->calendar()->setSelectedDate(QDate(2024, 3, 5));
    QTest::mouseClick(calendar->selectButton(), Qt::LeftButton);
    pumpEvents(30);
    EXPECT_EQ(page->dataReferenciaBox()->text(), u"Data de referência: 05/03/2024"_s);

    // A producer.
    tap(page->campoInputs().at(0));
    picker = openDialog<SelectOneItemDialog>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->appBar()->title(), u"Produtor"_s);
    // Row 1 is "João", the option with value "2".
    picker->choose(1);
    pumpEvents(30);
    EXPECT_EQ(page->campoInputs().at(0)->valueLabel()->markup(), u"João"_s);
    EXPECT_TRUE(page->campoInputs().at(0)->clearButton()->isVisible());

    QTest::mouseClick(page->aplicarButton(), Qt::LeftButton);
    const std::optional<ResultadoFiltroDinamico> applied = await(std::move(task));
    ASSERT_TRUE(applied);
    // campo keeps "123" from inicial even though it matches no option. Values the page does not
    // recognise pass through unchanged to the applied result.
    EXPECT_EQ(*applied, resultado(Tipo::mes, dia(2024, 3, 5), {}, {},
                                  {{u"produtor"_s, u"2"_s}, {u"campo"_s, u"123"_s}}));
}

TEST_F(FiltroPageTest, LeavingWithoutApplyingAnswersNothingAndClearingEmpties)
{
    // The second test starts from a day, its reference date and a producer.
    ResultadoFiltroDinamico inicial = resultado(Tipo::dia, dia(2024, 3, 5), {}, {}, {{u"produtor"_s, u"1"_s}});
    QPointer<PaginaFiltroDinamico> page = new PaginaFiltroDinamico(campos(), u"Filtrar análises"_s, inicial);
    auto task = Nav::push<ResultadoFiltroDinamico>(root, page);
    pumpEvents(30);
    EXPECT_EQ(page->appBar()->title(), u"Filtrar análises"_s);
    EXPECT_EQ(page->dataReferenciaBox()->text(), u"Data de referência: 05/03/2024"_s);
    QTest::mouseClick(page->campoInputs().at(0)->clearButton(), Qt::LeftButton);
    EXPECT_EQ(page->campoInputs().at(0)->valueLabel()->markup(), u"Todos"_s);
    // Going back without applying answers an empty optional, whatever was changed on the page.
    nav->back();
    EXPECT_FALSE(await(std::move(task)).has_value());

    page = new PaginaFiltroDinamico(campos(), QString(), inicial);
    auto cleared = Nav::push<ResultadoFiltroDinamico>(root, page);
    pumpEvents(30);
    // Limpar resets the period and every field, which also hides the reference-date box.
    QTest::mouseClick(page->limparButton(), Qt::LeftButton);
    EXPECT_FALSE(page->dataReferenciaBox()->isVisible());
    EXPECT_EQ(page->periodoInput()->valueLabel()->markup(), u"Todos"_s);
    // Applies directly instead of clicking, the other way the first test's button leads to.
    page->aplicar();
    const auto applied = await(std::move(cleared));
    ASSERT_TRUE(applied);
    // After Limpar, the applied result equals a default-built one with no active filter.
    EXPECT_EQ(*applied, ResultadoFiltroDinamico());
    EXPECT_FALSE(applied->possuiFiltrosAtivos());
}
