// The six liming method pages beside SMP: their checks in order, their
// inputs, what they save, and one dose on the page, in the record and in the
// report.

#include "common/double_format.h"
#include "common/platform_channels.h"
#include "common/start_flags.h"
#include "db/sql_service.h"
#include "kit/action_button.h"
#include "kit/input_number.h"
#include "liming/pdf_calagem.h"
#include "liming/relatorio_evolucao.h"
#include "liming/ui/acre_ca_mg_controller.h"
#include "liming/ui/acre_ca_mg_page.h"
#include "liming/ui/aluminio_suprimento_controller.h"
#include "liming/ui/aluminio_suprimento_page.h"
#include "liming/ui/aluminio_trocavel_controller.h"
#include "liming/ui/aluminio_trocavel_page.h"
#include "liming/ui/calagem_select_page.h"
#include "liming/ui/card_resultado.h"
#include "kit/tap_target.h"
#include "liming/ui/equilibrio_base_controller.h"
#include "liming/ui/equilibrio_bases_page.h"
#include "liming/ui/saturacao_base_controller.h"
#include "liming/ui/saturacao_bases_page.h"
#include "liming/ui/usa_buffer_ph_controller.h"
#include "liming/ui/usa_buffer_ph_page.h"
#include "liming/usa_buffer_ph_const.h"

#include "kit/action_button.h"
#include "liming_pages_fixture.h"
#include "report/poppler.h"
#include "support/shots.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

class MetodosCalagemTest : public LimingPagesFixture {
protected:
    // Opens method page P either fresh on the fixture analysis or, when given a record, on that
    // record with no analysis passed.
    template<typename P>
    P* abrir(std::optional<Calagem> calagem = std::nullopt)
    {
        return push(new P(calagem ? std::nullopt : std::optional<AnaliseApi>(analise), std::move(calagem)));
    }
    // Runs the calculation and answers the message it showed.
    QString calcula(CalagemMetodoController* c, QWidget* page)
    {
        clearSnack();
        c->calculaCalagem(page);
        return snack();
    }
    // Reads the stored records again on every call, so checks see what the last save wrote.
    static QList<Calagem> salvas() { return CalagemRepository().select(); }
    // Pops the page and lets the stack settle before the next page is pushed.
    void fechar(QWidget* page)
    {
        Nav::pop(page);
        pumpEvents(20);
    }
};

} // namespace

TEST_F(MetodosCalagemTest, BaseSaturationTargetDefaultsChecksAndSavedV)
{
    auto* page = abrir<SaturacaoBasesPage>();
    SaturacaoBaseController* c = page->controller();
    // The target V% starts at 70, shown with a comma decimal. The missing lime is reported before
    // anything else.
    EXPECT_EQ(c->v2Texto.text(), u"70,0"_s);
    EXPECT_EQ(c->v2(), 70.0);
    EXPECT_EQ(calcula(c, page), u"Informe o calcário"_s);
    c->escolheCalcario(calcitico);

    // Clearing the field makes V2 0.
    auto* campo = page->findChild<InputNumber*>(u"v2"_s);
    ASSERT_TRUE(campo);
    campo->lineEdit()->setFocus();
    campo->lineEdit()->selectAll();
    // Selecting everything and pressing Backspace empties the field. That sets V2 to 0, so the
    // next calculation asks for V%.
    QTest::keyClick(campo->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(c->v2(), 0.0);
    EXPECT_EQ(calcula(c, page), u"Informe o V%"_s);
    EXPECT_FALSE(c->temResultado());

    // Text and value are set together so the field and the controller agree before calculating.
    c->v2Texto.setText(u"70,0"_s);
    c->setV2(70);
    EXPECT_TRUE(calcula(c, page).isEmpty());
    ASSERT_TRUE(c->temResultado());
    pumpEvents(10);
    // Typing a new V2 after a result hides it.
    campo = page->findChild<InputNumber*>(u"v2"_s);
    campo->lineEdit()->setFocus();
    campo->lineEdit()->end(false);
    QTest::keyClick(campo->lineEdit(), Qt::Key_Backspace);
    EXPECT_FALSE(c->temResultado());
    pumpEvents(10);
    EXPECT_TRUE(page->findChild<QWidget*>(u"calcular"_s));
    c->v2Texto.setText(u"70,0"_s);
    c->setV2(70);
    c->calculaCalagem(page);
    await(c->salvarCalagem(page));
    ASSERT_EQ(salvas().size(), 1);
    // After saving, exactly one record exists, holding V 70 and the base-saturation method.
    EXPECT_EQ(salvas()[0].v, 70.0);
    EXPECT_EQ(salvas()[0].tipo, EnumMetodoCalagem::SATURACAO_BASES);
}

// "Calcular" pressed with the keys gives way to the result: the keys go to
// the page's first input, never nowhere, and Escape still reaches the page.
TEST_F(MetodosCalagemTest, AfterCalcularTheKeysStayOnThePage)
{
    // The window must be active so that keyboard focus exists and can be checked.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, TestWaits::deadlineMs(5000)));
    auto* page = abrir<SaturacaoBasesPage>();
    page->controller()->escolheCalcario(calcitico);
    pumpEvents(300);
    auto* calcular = page->findChild<ActionButton*>(u"calcular"_s);
    ASSERT_NE(calcular, nullptr);
    // Space on the focused Calcular button runs the calculation.
    calcular->button()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(calcular->button(), Qt::Key_Space);
    pumpEvents(50);
    ASSERT_TRUE(page->controller()->temResultado());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus, page->firstInput());
    // Escape reaches the page: a result not saved is a question first.
    QTest::keyClick(focus, Qt::Key_Escape);
    // answerDelete answers yes to the confirmation raised by leaving with an unsaved result, and
    // the page then leaves the top.
    answerDelete(true);
    pumpEvents(300);
    EXPECT_NE(nav->top(), page);
}

TEST_F(MetodosCalagemTest, AluminiumSupplyCropLinesAndChecks)
{
    auto* page = abrir<AluminioSuprimentoPage>();
    AluminioSuprimentoController* c = page->controller();
    // The checks run lime first, then crop.
    EXPECT_EQ(calcula(c, page), u"Informe o calcário"_s);
    c->escolheCalcario(calcitico);
    EXPECT_EQ(calcula(c, page), u"Informe a cultura"_s);
    // Crop string: the assertions show that the first field is the name, the second the tolerated
    // Al saturation and the third the requirement. This crop therefore reads Soja, 20 % and 2.0.
    c->escolheCultura(u"Soja;20;2.0;50"_s);
    EXPECT_EQ(c->nomeCultura(), u"Soja"_s);
    EXPECT_TRUE(calcula(c, page).isEmpty());
    ASSERT_TRUE(c->temResultado());
    EXPECT_EQ(c->exigencia(), 2.0);
    EXPECT_EQ(c->saturacaoTolerada(), 20.0);
    pumpEvents(10);
    auto* exigencia = page->findChild<QLabel*>(u"exigenciaCultura"_s);
    ASSERT_TRUE(exigencia);
    // The requirement label ends in its value with the trailing zero dropped, so 2.0 shows as 2.
    EXPECT_TRUE(exigencia->text().endsWith(u": 2"_s)) << exigencia->text().toStdString();
    auto* saturacao = page->findChild<QLabel*>(u"saturacaoTolerada"_s);
    EXPECT_EQ(saturacao->text(), u"Saturação de Al tolerada pela cultura: 20%"_s);
    EXPECT_EQ(page->findChild<InputItem*>(u"cultura"_s)->args().value, u"Soja"_s);

    // Unreadable numbers count 0.
    const auto v = AluminioSuprimentoController::valores(u"X;abc;;"_s);
    EXPECT_EQ(v.exigencia, 0.0);
    EXPECT_EQ(v.saturacaoTolerada, 0.0);

    // No aluminium and Ca + Mg above the requirement: a real 0.
    AnaliseApi rico = novaAnalise(u"00000000-0000-4000-8000-0000000000b1"_s);
    // With Ca at 4 plus the fixture's Mg of 0.5, against the requirement of 2.0, the dose comes
    // out as 0. It is still shown with its unit and saved together with the crop string.
    rico.aluminio = Nutriente(EnNutriente::aluminio, 0, Nutriente::kCmolc);
    rico.calcio = Nutriente(EnNutriente::calcio, 4, Nutriente::kCmolc);
    AnaliseRepository().insertApi(rico);
    fechar(page);
    page = push(new AluminioSuprimentoPage(rico));
    c = page->controller();
    c->escolheCalcario(calcitico);
    c->escolheCultura(u"Soja;20;2.0;50"_s);
    c->calculaCalagem(page);
    ASSERT_EQ(c->dose(), 0.0);
    pumpEvents(10);
    EXPECT_TRUE(textos(page).contains(u"0 Kg/ha"_s));
    await(c->salvarCalagem(page));
    EXPECT_EQ(salvas()[0].cultura, u"Soja;20;2.0;50"_s);
    EXPECT_EQ(salvas()[0].calcitico->quantidade, 0.0);

    // A record without a crop opens without calculating, silently.
    SqlService::execute(u"UPDATE calagem SET cultura = NULL"_s);
    clearSnack();
    page = abrir<AluminioSuprimentoPage>(salvas()[0]);
    EXPECT_FALSE(page->controller()->temResultado());
    EXPECT_TRUE(snack().isEmpty());
}

TEST_F(MetodosCalagemTest, AcreTakesDolomiticLimesOnlyAndSavesTheDolomiticSlot)
{
    auto* page = abrir<AcreCaMgPage>();
    AcreCaMgController* c = page->controller();
    // Acre asks for a dolomitic lime, and its list offers only limes that isDolomitico accepts.
    EXPECT_EQ(calcula(c, page), u"Informe calcario dolomitico"_s);
    const auto lista = c->listaCalcarios();
    ASSERT_FALSE(lista.items.isEmpty());
    for (const auto& item : lista.items)
        EXPECT_TRUE(item.value.isDolomitico()) << item.value.tipo.toStdString();
    c->escolheCalcario(dolomitico);
    c->calculaCalagem(page);
    ASSERT_TRUE(c->dose());
    pumpEvents(10);
    // The page echoes the fixture analysis values, Ca 2.0 and Mg 0.5, written with comma decimals.
    EXPECT_TRUE(textos(page).contains(u"Teores da análise: Ca = 2 e Mg = 0,5 (cmolc/dm³)."_s)) << textos(page).toStdString();
    // The report entry carries no calcitic lime and puts the whole dose in the dolomitic slot, as
    // the saved record does.
    const PdfCalagem::Entrada e = c->entradaRelatorio();
    EXPECT_FALSE(e.calcitico);
    EXPECT_EQ(e.doseCalcitico, 0.0);
    EXPECT_EQ(e.doseDolomitico, *c->dose());
    await(c->salvarCalagem(page));
    const Calagem s = salvas()[0];
    EXPECT_FALSE(s.calcitico);
    ASSERT_TRUE(s.dolomitico && s.dolomitico->calcario);
    EXPECT_EQ(s.dolomitico->calcario->id, dolomitico.id);

    // Reopening the saved record restores the dolomitic lime and recalculates.
    page = abrir<AcreCaMgPage>(s);
    EXPECT_EQ(page->controller()->calcario()->id, dolomitico.id);
    EXPECT_TRUE(page->controller()->temResultado());
}

TEST_F(MetodosCalagemTest, BaseBalanceChecksInOrderSharesAndReopening)
{
    auto* page = abrir<EquilibrioBasesPage>();
    EquilibrioBaseController* c = page->controller();
    // The default shares are Ca 55, Mg 15 and K 4 percent.
    EXPECT_EQ(c->caTexto.text(), u"55"_s);
    EXPECT_EQ(c->mgTexto.text(), u"15"_s);
    EXPECT_EQ(c->kTexto.text(), u"4"_s);

    // Ca is zeroed first so its check fails once it is reached. Each step fixes the reported gap
    // and zeroes the next share, so the six messages appear in order: calcitic lime, dolomitic
    // lime, potassium source, Ca, Mg, K. No step leaves a result.
    c->setCa(0);
    const QList<std::pair<QString, std::function<void()>>> passos = {
        {u"Informe calcario calcitico"_s, [&] { c->escolheCalcitico(calcitico); }},
        {u"Informe calcario dolomitico"_s, [&] { c->escolheDolomitico(dolomitico); }},
        {u"Informe a fonte de potássio"_s, [&] { c->escolheFonte(potassio); }},
        {u"Informe participacao calcio"_s, [&] { c->setCa(55); c->setMg(0); }},
        {u"Informe participacao magnesio"_s, [&] { c->setMg(15); c->setK(0); }},
        {u"Informe participacao potassio"_s, [&] { c->setK(4); }},
    };
    for (const auto& [mensagem, proximo] : passos) {
        EXPECT_EQ(calcula(c, page), mensagem);
        EXPECT_FALSE(c->temResultado());
        proximo();
    }
    EXPECT_TRUE(calcula(c, page).isEmpty());
    ASSERT_TRUE(c->temResultado());

    // Another source clears the three doses like every other input.
    c->escolheFonte(potassio);
    EXPECT_FALSE(c->temResultado());
    EXPECT_FALSE(c->dosePotassio());
    c->calculaCalagem(page);
    // The recalculated doses are kept so they can be compared with what the save stores in each
    // slot, along with the three shares.
    const double calc = *c->doseCalcitico(), dolo = *c->doseDolomitico(), k = *c->dosePotassio();
    await(c->salvarCalagem(page));
    Calagem s = salvas()[0];
    EXPECT_EQ(s.calcitico->quantidade, calc);
    EXPECT_EQ(s.dolomitico->quantidade, dolo);
    EXPECT_EQ(s.aduboPotassio->quantidade, k);
    EXPECT_EQ(s.aduboPotassio->adubo->id, potassio.id);
    EXPECT_EQ(s.ca, 55.0);
    EXPECT_EQ(s.mg, 15.0);
    EXPECT_EQ(s.k, 4.0);

    clearSnack();
    // Reopening a complete record recalculates without any message.
    page = abrir<EquilibrioBasesPage>(s);
    EXPECT_TRUE(page->controller()->temResultado());
    EXPECT_TRUE(snack().isEmpty());
    fechar(page);

    // Deleting the dolomitic lime from the catalog table leaves the record pointing at nothing.
    // Reopening then stops at the same check the page raises for a missing dolomitic lime, and
    // shows no result.
    SqlService::execute(u"DELETE FROM tb_calcario WHERE id = ?"_s, {*dolomitico.id});
    clearSnack();
    page = abrir<EquilibrioBasesPage>(salvas()[0]);
    EXPECT_FALSE(page->controller()->temResultado());
    EXPECT_EQ(snack(), u"Informe calcario dolomitico"_s);
}

// Targets and readings outside what soil can show are refused with their range,
// and nothing is calculated.
TEST_F(MetodosCalagemTest, ImpossibleTargetsAndReadingsAreRefusedWithTheirRange)
{
    // Three pages are open at once, each with everything it needs except the value under test. The
    // cases run in order on the same controllers, so each arrange step starts from the state the
    // previous case left.
    auto* saturacao = abrir<SaturacaoBasesPage>();
    SaturacaoBaseController* s = saturacao->controller();
    s->escolheCalcario(calcitico);
    auto* equilibrio = abrir<EquilibrioBasesPage>();
    EquilibrioBaseController* e = equilibrio->controller();
    e->escolheCalcitico(calcitico);
    e->escolheDolomitico(dolomitico);
    e->escolheFonte(potassio);
    auto* buffer = abrir<UsaBufferPhPage>();
    UsaBufferPhController* b = buffer->controller();
    b->escolheCalcario(calcitico);
    struct Case {
        const char* label;
        CalagemMetodoController* controller;
        QWidget* page;
        std::function<void()> arrange;
        QString message;
    };
    const Case cases[] = {
        {"V2 above 100 %", s, saturacao, [&] { s->setV2(120); },
         u"Saturação desejada (V%): informe um valor de 0 a 100."_s},
        {"V2 below 0", s, saturacao, [&] { s->setV2(-70); },
         u"Saturação desejada (V%): informe um valor de 0 a 100."_s},
        {"a Ca share above 100 %", e, equilibrio, [&] { e->setCa(155); },
         u"Ca(%): informe um valor de 0 a 100."_s},
        {"a K share below 0", e, equilibrio,
         [&] {
             e->setCa(55);
             e->setK(-4);
         },
         u"K(%): informe um valor de 0 a 100."_s},
        {"shares summing to 110 %", e, equilibrio,
         [&] {
             // Ca is still 55 from the case before, K goes back to 4 and Mg becomes 51: 55 + 51 +
             // 4 = 110, which is above 100.
             e->setK(4);
             e->setMg(51);
         },
         u"A soma Ca + Mg + K não pode passar de 100 %."_s},
        {"a buffer pH of 99", b, buffer, [&] { b->escolhePhBuffer(99); },
         u"pH buffer do laudo: informe um valor de 0 a 14."_s},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        k.arrange();
        EXPECT_EQ(calcula(k.controller, k.page), k.message);
        EXPECT_FALSE(k.controller->temResultado());
    }
    // What agronomists ask for is calculated.
    s->setV2(80);
    EXPECT_TRUE(calcula(s, saturacao).isEmpty());
    e->setMg(15);
    EXPECT_TRUE(calcula(e, equilibrio).isEmpty());
    b->escolhePhBuffer(6.2);
    EXPECT_TRUE(calcula(b, buffer).isEmpty());
}

TEST_F(MetodosCalagemTest, BaseBalanceZeroDoseHasNoCardAndIsZeroEverywhere)
{
    // The fake platform answers file-open requests with success, so opening the estimate completes
    // and its path can be read from the recorded call.
    platform.setHandler(PlatformChannels::kOpenFile,
                        [](const engine::MethodCall&, engine::MethodResult result) { result.success(true); });
    auto* page = abrir<EquilibrioBasesPage>();
    EquilibrioBaseController* c = page->controller();
    c->escolheCalcitico(calcitico);
    c->escolheDolomitico(dolomitico);
    c->escolheFonte(potassio);
    // Mg already above its share: no dolomitic lime.
    c->setMg(5);
    c->calculaCalagem(page);
    ASSERT_TRUE(c->temResultado());
    ASSERT_EQ(c->doseDolomitico(), 0.0);
    ASSERT_GT(*c->doseCalcitico(), 0.0);
    pumpEvents(10);
    // No result card names the dolomitic lime. The count is one card for calcitic, plus one more
    // only when the potassium dose is positive.
    const QList<CardResultado*> cards = page->findChildren<CardResultado*>();
    QStringList titulos;
    for (CardResultado* card : cards)
        titulos << textos(card);
    EXPECT_FALSE(titulos.join(u" "_s).contains(u"Calcário dolomítico"_s)) << titulos.join(u" / "_s).toStdString();
    EXPECT_EQ(cards.size(), *c->dosePotassio() > 0 ? 2 : 1);

    const QString relatorio = await(PdfCalagem::load(c->entradaRelatorio()));
    const QString texto = Poppler::text(relatorio);
    // The lookbehind refuses a digit or a dot before 0,00, so 10,00 or 1.000,00 do not match; only
    // a zero dose standing on its own would.
    EXPECT_TRUE(texto.contains(DoubleFormat::toFormatWithFixedTwoDecimals(*c->doseCalcitico()) + u" kg/ha"_s));
    // No row of its own: the zero dose is nowhere a dose.
    EXPECT_FALSE(texto.contains(QRegularExpression(u"(?<![\\d.])0,00 kg/ha"_s))) << texto.toStdString();
    // On desktop, navEstimativa opens the estimate file through the platform channel. The path
    // from the last recorded call is read back, and its text must not name the dolomitic lime.
    StartFlags::isDesktop = true;
    await(c->navEstimativa(page));
    const QString estimativa = Poppler::text(platform.calls(PlatformChannels::kOpenFile).last().argument(u"path"_s).toString());
    EXPECT_FALSE(estimativa.contains(dolomitico.toString())) << estimativa.toStdString();

    // The zero dose is still saved in the dolomitic slot.
    await(c->salvarCalagem(page));
    EXPECT_EQ(salvas()[0].dolomitico->quantidade, 0.0);
}

TEST_F(MetodosCalagemTest, BufferPhTargetsProfilesAndReopening)
{
    // For the Sikora profile, the targets 6.5, 7.0, 5.5 and 6.4 normalize to 6.4, 6.8, 6.0 and
    // 6.4, and an absent pH stays absent.
    const auto& sikora = UsaBufferPhConst::getProfileByKey(u"us_sikora_osu_2025"_s);
    struct Caso {
        std::optional<double> ph, esperado;
    };
    for (const Caso& k : {Caso{6.5, 6.4}, Caso{7.0, 6.8}, Caso{5.5, 6.0}, Caso{6.4, 6.4}, Caso{std::nullopt, std::nullopt}})
        EXPECT_EQ(UsaBufferPhController::normalizeTargetPh(sikora, k.ph), k.esperado) << k.ph.value_or(-1);

    auto* page = abrir<UsaBufferPhPage>();
    UsaBufferPhController* c = page->controller();
    // A fresh page starts on the Sikora profile with target 6.8 and no buffer pH, so the
    // calculation asks for both values.
    EXPECT_EQ(c->profile().key, u"us_sikora_osu_2025"_s);
    EXPECT_EQ(c->phAlvo(), 6.8);
    EXPECT_FALSE(c->phBuffer());
    c->escolheCalcario(calcitico);
    const QString aviso = u"Informe o pH buffer e o pH final desejado para calcular."_s;
    EXPECT_EQ(calcula(c, page), aviso);
    c->escolhePhBuffer(6.2);
    // Switching to another profile clears the target, so the same message returns until a target
    // from the new profile's list is chosen.
    c->escolheProfile(UsaBufferPhConst::getProfileByKey(u"us_smp_osu_2025"_s));
    EXPECT_FALSE(c->phAlvo());
    EXPECT_EQ(calcula(c, page), aviso);
    c->escolhePh(c->profile().targetPhs.first());
    EXPECT_TRUE(calcula(c, page).isEmpty());
    ASSERT_TRUE(c->temResultado());
    const double dose = *c->dose();
    await(c->salvarCalagem(page));
    Calagem s = salvas()[0];
    // The save stores the calibration key, the buffer pH and the chosen target.
    EXPECT_EQ(s.usaBufferCalibrationKey, u"us_smp_osu_2025"_s);
    EXPECT_EQ(s.phBuffer, 6.2);
    EXPECT_EQ(s.phFinal, c->profile().targetPhs.first());

    clearSnack();
    page = abrir<UsaBufferPhPage>(s);
    // Reopening the record reproduces the same dose without any message.
    EXPECT_EQ(page->controller()->dose(), dose);
    EXPECT_TRUE(snack().isEmpty());
    fechar(page);

    // A legacy profile keeps its 6.5; the Sikora profile brings 6.5 to 6.4.
    for (const auto& [chave, esperado] : {std::pair{u"legacy_app_buffer_2024"_s, 6.5}, std::pair{u"us_sikora_osu_2025"_s, 6.4}}) {
        // Each copy of the record differs only in its key and in a stored final pH of 6.5.
        Calagem r = s;
        r.usaBufferCalibrationKey = chave;
        r.phFinal = 6.5;
        page = abrir<UsaBufferPhPage>(r);
        EXPECT_EQ(page->controller()->phAlvo(), esperado) << chave.toStdString();
        fechar(page);
    }
}

TEST_F(MetodosCalagemTest, EachPagesDoseIsTheRecordsAndTheReports)
{
    // Ca and Mg low enough for the Acre method to recommend lime.
    AnaliseApi pobre = novaAnalise(u"00000000-0000-4000-8000-0000000000c1"_s);
    // Only calcium is lowered, to 0.4; the rest of the fixture analysis stays as it is.
    pobre.calcio = Nutriente(EnNutriente::calcio, 0.4, Nutriente::kCmolc);
    AnaliseRepository().insertApi(pobre);
    struct Metodo {
        const char* nome;
        std::function<CalagemMetodoPage*()> abrir;
        std::function<void(CalagemMetodoPage*)> preencher;
    };
    const QList<Metodo> metodos = {
        {"base saturation", [&] { return abrir<SaturacaoBasesPage>(); },
         [&](CalagemMetodoPage* p) { static_cast<SaturacaoBasesPage*>(p)->controller()->escolheCalcario(calcitico); }},
        {"exchangeable Al", [&] { return abrir<AluminioTrocavelPage>(); },
         [&](CalagemMetodoPage* p) { static_cast<AluminioTrocavelPage*>(p)->controller()->escolheCalcario(dolomitico); }},
        {"Al supply", [&] { return abrir<AluminioSuprimentoPage>(); },
         [&](CalagemMetodoPage* p) {
             auto* c = static_cast<AluminioSuprimentoPage*>(p)->controller();
             c->escolheCalcario(magnesiano);
             c->escolheCultura(u"Milho;15;2.0;50"_s);
         }},
        {"Acre", [&] { return push(new AcreCaMgPage(pobre)); },
         [&](CalagemMetodoPage* p) { static_cast<AcreCaMgPage*>(p)->controller()->escolheCalcario(dolomitico); }},
        {"base balance", [&] { return abrir<EquilibrioBasesPage>(); },
         [&](CalagemMetodoPage* p) {
             auto* c = static_cast<EquilibrioBasesPage*>(p)->controller();
             c->escolheCalcitico(calcitico);
             c->escolheDolomitico(dolomitico);
             c->escolheFonte(potassio);
         }},
        {"buffer pH", [&] { return abrir<UsaBufferPhPage>(); },
         [&](CalagemMetodoPage* p) {
             auto* c = static_cast<UsaBufferPhPage*>(p)->controller();
             c->escolheCalcario(calcitico);
             c->escolhePhBuffer(6.0);
         }},
    };
    // For each method, the table is emptied, the page is opened and filled, and the report entry's
    // doses are checked against both the PDF text and the saved record.
    for (const Metodo& m : metodos) {
        SCOPED_TRACE(m.nome);
        SqlService::execute(u"DELETE FROM calagem"_s);
        CalagemMetodoPage* page = m.abrir();
        CalagemMetodoController* c = page->metodoController();
        m.preencher(page);
        c->calculaCalagem(page);
        ASSERT_TRUE(c->temResultado()) << snack().toStdString();
        const PdfCalagem::Entrada e = c->entradaRelatorio();
        // At least one lime dose must be positive, so the report check below has something to
        // compare.
        ASSERT_GT(e.doseCalcitico + e.doseDolomitico, 0.0);
        const QString texto = Poppler::text(await(PdfCalagem::load(e)));
        for (double dose : {e.doseCalcitico, e.doseDolomitico}) {
            if (dose > 0)
                EXPECT_TRUE(texto.contains(DoubleFormat::toFormatWithFixedTwoDecimals(dose) + u" kg/ha"_s)) << dose;
        }
        await(c->salvarCalagem(page));
        const Calagem s = salvas().value(0);
        // The saved total adds the calcitic and dolomitic quantities, with a missing quantity
        // counting as 0. When both slots hold the same lime id the dolomitic quantity is skipped,
        // so a lime kept in both slots is counted once.
        const double salva = (s.calcitico ? s.calcitico->quantidade.value_or(0) : 0.0) +
                             (s.dolomitico && !(s.calcitico && s.calcitico->calcario && s.dolomitico->calcario &&
                                                s.calcitico->calcario->id == s.dolomitico->calcario->id)
                                  ? s.dolomitico->quantidade.value_or(0)
                                  : 0.0);
        EXPECT_DOUBLE_EQ(salva, e.doseCalcitico + e.doseDolomitico);
        pumpEvents(20);
    }
}

TEST_F(MetodosCalagemTest, Screenshots)
{
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR not set";
    // Each screen is saved in Portuguese, then in English, and Portuguese is installed again so
    // the next screen starts from it.
    const auto shot = [&](const QString& name) {
        pumpEvents(400);
        saveShot(window, name + u"_pt.png"_s);
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        pumpEvents(100);
        saveShot(window, name + u"_en.png"_s);
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsPt>());
        pumpEvents(50);
    };
    auto* sat = abrir<SaturacaoBasesPage>();
    sat->controller()->escolheCalcario(calcitico);
    sat->controller()->calculaCalagem(sat);
    shot(u"calagem_saturacao"_s);
    fechar(sat);
    auto* al = abrir<AluminioTrocavelPage>();
    al->controller()->escolheCalcario(calcitico);
    al->controller()->calculaCalagem(al);
    shot(u"calagem_aluminio"_s);
    fechar(al);
    auto* sup = abrir<AluminioSuprimentoPage>();
    sup->controller()->escolheCalcario(calcitico);
    sup->controller()->escolheCultura(u"Soja;20;2.0;50"_s);
    sup->controller()->calculaCalagem(sup);
    shot(u"calagem_suprimento"_s);
    fechar(sup);
    auto* acre = abrir<AcreCaMgPage>();
    acre->controller()->escolheCalcario(dolomitico);
    acre->controller()->calculaCalagem(acre);
    shot(u"calagem_acre"_s);
    fechar(acre);
    auto* eq = abrir<EquilibrioBasesPage>();
    eq->controller()->escolheCalcitico(calcitico);
    eq->controller()->escolheDolomitico(dolomitico);
    eq->controller()->escolheFonte(potassio);
    eq->controller()->calculaCalagem(eq);
    shot(u"calagem_equilibrio"_s);
    fechar(eq);
    auto* usa = abrir<UsaBufferPhPage>();
    usa->controller()->escolheCalcario(calcitico);
    usa->controller()->escolhePhBuffer(6.0);
    usa->controller()->calculaCalagem(usa);
    shot(u"calagem_usa_buffer"_s);
}

// A liming method by the keys alone: Enter in the target V% field does what
// "Calcular" does, with its message; Enter on a focused "Calcular" and on the
// result's "Salvar" presses them.
TEST_F(MetodosCalagemTest, EnterCalculatesFromTheFieldAndPressesTheFocusedButton)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* page = abrir<SaturacaoBasesPage>();
    pumpEvents(300);
    auto* campo = page->findChild<InputNumber*>(u"v2"_s);
    ASSERT_NE(campo, nullptr);
    campo->lineEdit()->setFocus(Qt::TabFocusReason);
    clearSnack();
    // Enter in the V% field runs the same checks as Calcular, so with no lime chosen it shows the
    // lime message.
    QTest::keyClick(campo->lineEdit(), Qt::Key_Return);
    pumpEvents(10);
    EXPECT_EQ(snack(), u"Informe o calcário"_s) << "Enter in the field says what Calcular says";

    auto* calcular = page->findChild<ActionButton*>(u"calcular"_s);
    ASSERT_NE(calcular, nullptr);
    calcular->button()->setFocus(Qt::TabFocusReason);
    clearSnack();
    QTest::keyClick(calcular->button(), Qt::Key_Return);
    pumpEvents(10);
    EXPECT_EQ(snack(), u"Informe o calcário"_s) << "Enter on Calcular presses it";

    page->controller()->escolheCalcario(calcitico);
    pumpEvents(20);
    // After a lime is chosen the button is looked up again, and Enter on it calculates.
    calcular = page->findChild<ActionButton*>(u"calcular"_s);
    ASSERT_NE(calcular, nullptr);
    calcular->button()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(calcular->button(), Qt::Key_Return);
    pumpEvents(20);
    ASSERT_TRUE(page->controller()->temResultado());

    auto* salvar = page->findChild<QPushButton*>(u"botaoSalvarCalagem"_s);
    ASSERT_NE(salvar, nullptr);
    salvar->setFocus(Qt::TabFocusReason);
    pumpEvents(10);
    // Enter on the focused save button stores one base-saturation record; the wait gives the save
    // time to complete.
    QTest::keyClick(salvar, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return salvas().size() == 1; })) << "Enter on Salvar saves";
    EXPECT_EQ(salvas()[0].tipo, EnumMetodoCalagem::SATURACAO_BASES);
}

// The list of methods opens with its first method focused and shown; Down
// moves to the next one, and Enter opens it.
TEST_F(MetodosCalagemTest, TheMethodListOpensOnItsFirstMethodAndTheArrowsMove)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* page = push(new CalagemSelectPage(analise));
    pumpEvents(300);
    auto* primeiro = page->findChild<TapTarget*>(u"metodo_EQUILIBRIO_BASES"_s);
    auto* segundo = page->findChild<TapTarget*>(u"metodo_SATURACAO_BASES"_s);
    ASSERT_TRUE(primeiro && segundo);
    ASSERT_TRUE(primeiro->isEnabled() && segundo->isEnabled());
    // Focus starts on the first method tile, and the tile draws its focus mark.
    EXPECT_EQ(QApplication::focusWidget(), primeiro);
    EXPECT_TRUE(primeiro->showsFocus()) << "the method Enter takes shows";
    // Down moves the focus and its mark to the second method, and Return opens that method's
    // base-saturation page.
    QTest::keyClick(primeiro, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), segundo);
    EXPECT_TRUE(segundo->showsFocus());
    saveShot(window, u"teclas_metodos_calagem.png"_s);
    QTest::keyClick(segundo, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return qobject_cast<SaturacaoBasesPage*>(nav->top()) != nullptr; }));
}
