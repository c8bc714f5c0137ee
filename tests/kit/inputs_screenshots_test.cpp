// Pictures of the form inputs, the filter page and their dialogs for a person
// to look at: set GLEBORA_SHOTS_DIR to a folder and run this test; without it
// the test is skipped.
#include "catalogs/select_repository_catalogs.h"
#include "common/text_editing_controller.h"
#include "common/ui/nav.h"
#include "db/ui/select_picker.h"
#include "kit/app_bar_app.h"
#include "kit/filtro_dinamico_controller.h"
#include "kit/filtro_dinamico_page.h"
#include "kit/input_date.h"
#include "kit/input_item.h"
#include "kit/input_number.h"
#include "kit/input_nutriente.h"
#include "kit/input_text.h"
#include "kit/modal_date_picker.h"
#include "kit/modal_input_number.h"
#include "kit/save_button.h"
#include "kit/scaffold_app.h"
#include "kit/select_dropdown.h"
#include "kit/select_multi_item_dialog.h"
#include "kit/select_one_item_dialog.h"
#include "shell/ui/app_theme.h"

#include "kit_fixture.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Opens a temporary database before the base fixture's SetUp runs, and keeps it open for the whole
// test.
class InputScreenshots : public KitFixture {
protected:
    void SetUp() override
    {
        temp.open();
        KitFixture::SetUp();
    }
    TempDatabase temp;
};

TEST_F(InputScreenshots, FormFilterAndDialogs)
{
    // With no shots folder the test is skipped, so a normal test run writes no pictures.
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR is not set";
    // The theme is applied to the whole application before any widget is built, so the pictures
    // show the app's styling.
    AppTheme::apply(*qApp, 1.0);
    // A fixed window size keeps the pictures the same size from run to run.
    window->resize(1200, 860);
    pumpEvents(20);

    // A form with every kind of input.
    auto* page = new ScaffoldApp;
    page->setAppBar(new AppBarApp(u"Nova análise"_s));
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 8, 24, 16);
    column->setSpacing(0);
    // Some controllers start with text and some empty, so the picture shows filled and blank
    // inputs. The inputs get pointers to them, and they stay in scope until the test returns.
    TextEditingController nome(u"Talhão da baixada"_s), area, argila(u"41,5"_s), fosforo(u"12,4"_s), potassio;
    column->addWidget(new InputItem({.label = u"Campo/Talhão"_s,
                                     .value = u"CAMPO 1"_s,
                                     .subtitle = u"10ha - Propriedade padrao"_s,
                                     .onTap = [] {},
                                     .onClear = [] {}}));
    column->addWidget(new InputItem({.label = u"Solicitante"_s, .onTap = [] {}, .onAdd = [] {}}));
    column->addWidget(new InputText({.controller = &nome, .label = u"Descrição"_s}));
    column->addWidget(new InputNumber({.controller = &area, .label = u"Área (ha)"_s}));
    column->addWidget(new InputNumber({.controller = &argila, .label = u"Teor de argila (%)"_s}));
    column->addWidget(new InputDate({.date = QDateTime(QDate(2024, 3, 5), QTime(9, 0)), .onChanged = {}}));
    const QStringList unidades{u"mg/dmsup(3)"_s, u"cmolinf(c)/dmsup(3)"_s, u"mmolinf(c)/dmsup(3)"_s};
    column->addWidget(new InputNutriente({.controller = &fosforo,
                                          .label = u"Fósforo (P)"_s,
                                          .onChanged = [](double) {},
                                          .unidade = unidades.at(0),
                                          .unidades = unidades,
                                          .onChangedUnidade = [](qsizetype) {},
                                          .extrator = u"Mehlich-1"_s,
                                          .onTapExtrator = [] {}}));
    column->addWidget(new InputNutriente({.controller = &potassio,
                                          .label = u"Kinf(2)O"_s,
                                          .onChanged = [](double) {},
                                          .unidade = unidades.at(1),
                                          .unidades = unidades,
                                          .onChangedUnidade = [](qsizetype) {}}));
    column->addWidget(new SelectDropdown({.items = {u"Sequeiro"_s, u"Irrigado"_s}, .onChanged = {}}));
    column->addStretch(1);
    column->addWidget(new SaveButton({}));
    scroll->setWidget(body);
    page->setBody(scroll);
    // The form's task is awaited only after the page is popped.
    auto task = Nav::push(root, page);
    // A long pump lets the page settle before the first picture.
    pumpEvents(300);
    saveShot(window, u"form.png"_s);
    // The area field focused: its caption floats.
    auto* areaInput = body->findChildren<InputNumber*>().at(0);
    areaInput->lineEdit()->setFocus();
    QTest::keyClicks(areaInput->lineEdit(), u"12.5"_s);
    pumpEvents(50);
    saveShot(window, u"form_typing.png"_s);

    auto* date = body->findChild<InputDate*>();
    auto sheetTask = date->openSheet();
    auto* sheet = openDialog<DateWheelSheet>();
    ASSERT_NE(sheet, nullptr);
    pumpEvents(100);
    saveShot(sheet, u"date_sheet.png"_s);
    // Each dialog is rejected and its task awaited before the next one opens, so openDialog finds
    // the new dialog.
    sheet->reject();
    await(std::move(sheetTask));

    auto number = modalInputNumber(page, u"Peso (g)"_s, u"Bandeja 4"_s, std::nullopt, {1200, 12.5, 980.25},
                                   u"Informe o peso coletado na bandeja"_s);
    auto* numberDialog = openDialog<InputNumberDialog>();
    ASSERT_NE(numberDialog, nullptr);
    QTest::keyClicks(numberDialog->input()->lineEdit(), u"15,75"_s);
    pumpEvents(100);
    saveShot(numberDialog, u"input_number.png"_s);
    numberDialog->reject();
    await(std::move(number));

    // A value the check refuses: the range under the field, the line red.
    const std::optional<Qt::InputMethodHints> whole = Qt::ImhDigitsOnly;
    const QList<double> none;
    const std::optional<QString> subtitle = u"Informe o número de dentes da engrenagem"_s;
    // The check refuses every value, so any typed number shows the refusal.
    const InputNumberCheck check = [](double) -> std::optional<QString> {
        return u"Dentes: informe um número inteiro de 1 a 1.000."_s;
    };
    auto gear = modalInputNumber(page, u"Dentes"_s, u"Engrenagem Motora"_s, whole, none, subtitle, check);
    auto* gearDialog = openDialog<InputNumberDialog>();
    ASSERT_NE(gearDialog, nullptr);
    QTest::keyClicks(gearDialog->input()->lineEdit(), u"-5"_s);
    // Save is clicked so the refusal is shown under the field before the picture.
    QTest::mouseClick(gearDialog->saveButton(), Qt::LeftButton);
    pumpEvents(100);
    saveShot(gearDialog, u"input_number_refused.png"_s);
    gearDialog->reject();
    await(std::move(gear));

    QList<CulturaApi> escolhidas;
    // Takes the values titled "Milho" and "Soja" from the culture catalogue, so the multi picker
    // opens with them chosen.
    for (const auto& item : SelectRepository::selectCultura().items)
        if (item.title == u"Milho"_s || item.title == u"Soja"_s)
            escolhidas << item.value;
    auto many = pickMany(page, SelectRepository::selectMultiCultura(escolhidas));
    auto* multi = openDialog<SelectMultiItemDialog>();
    ASSERT_NE(multi, nullptr);
    pumpEvents(100);
    saveShot(multi, u"multi_picker.png"_s);
    multi->reject();
    await(std::move(many));

    // Opens the picker with an item already selected.
    auto limes = pickOne(page, SelectRepository::selectCalcario({.selected = 1}));
    auto* one = openDialog<SelectOneItemDialog>();
    ASSERT_NE(one, nullptr);
    pumpEvents(100);
    saveShot(one, u"picker_calcario.png"_s);
    one->reject();
    await(std::move(limes));

    // Pops the form so its task can finish before the filter page is pushed.
    Nav::pop(page);
    await(std::move(task));

    // The filter page, with a month, its date and a producer.
    ResultadoFiltroDinamico inicial;
    // Starts the filter page with a month, its reference date and a producer, as in the picture's
    // caption.
    inicial.tipoData = TipoFiltroDataDinamico::mes;
    inicial.dataReferencia = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    inicial.valores.insert(u"produtor"_s, u"1"_s);
    const QList<ConfiguracaoCampoFiltroDinamico> campos{
        {u"produtor"_s, u"Produtor"_s, TipoCampoFiltroDinamico::selecaoUnica, {{u"1"_s, u"Proprietario padrao"_s}}},
        {u"propriedade"_s, u"Propriedade"_s, TipoCampoFiltroDinamico::selecaoUnica, {{u"1"_s, u"Propriedade padrao"_s}}},
        {u"solicitante"_s, u"Solicitante"_s, TipoCampoFiltroDinamico::selecaoUnica, {{u"1"_s, u"Solicitante padrao"_s}}},
        {u"campo"_s, u"Campo"_s, TipoCampoFiltroDinamico::selecaoUnica, {{u"1"_s, u"CAMPO 1"_s}}}};
    auto* filtro = new PaginaFiltroDinamico(campos, u"Filtrar análises"_s, inicial);
    auto filterTask = Nav::push<ResultadoFiltroDinamico>(root, filtro);
    pumpEvents(300);
    saveShot(window, u"filter.png"_s);
    // Switching to an interval drops the reference date. Only the start date is set, so the
    // end-date box still invites a choice.
    filtro->controlador()->definirTipoData(TipoFiltroDataDinamico::intervaloPersonalizado);
    filtro->controlador()->definirDataInicial(QDate(2024, 1, 1));
    pumpEvents(50);
    saveShot(window, u"filter_interval.png"_s);
    // The end-date box opens the calendar dialog captured next.
    QTest::mouseClick(filtro->dataFinalBox(), Qt::LeftButton);
    auto* calendar = openDialog<DatePickerDialog>();
    ASSERT_NE(calendar, nullptr);
    pumpEvents(100);
    saveShot(calendar, u"filter_calendar.png"_s);
    calendar->reject();
    pumpEvents(50);
    // Applying ends the page, so its task can be awaited before the test returns.
    filtro->aplicar();
    await(std::move(filterTask));
}
