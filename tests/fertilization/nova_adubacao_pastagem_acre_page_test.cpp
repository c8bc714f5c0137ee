// The pasture fertilization form as a person fills it.

#include "common/async.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"
#include "fertilization/adubacao_pastagem_acre_repository.h"
#include "fertilization/ui/nova_adubacao_pastagem_acre_controller.h"
#include "fertilization/ui/nova_adubacao_pastagem_acre_page.h"
#include "kit/action_button.h"
#include "kit/form_card.h"
#include "kit/snack_bar_app.h"

#include "fertilization_fixtures.h"
#include "kit/kit_fixture.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using PastagemController = NovaAdubacaoPastagemAcreController;

namespace {

// Returns a renamed copy, so the fixture source keeps its own name.
AduboSimplesApi nomeadaPastagem(AduboSimplesApi a, const QString& nome)
{
    a.nome = nome;
    return a;
}

class PastagemPageTest : public KitFixture {
protected:
    // KitFixture::SetUp comes first to prepare the window, and the temporary database opens
    // afterwards.
    void SetUp() override
    {
        KitFixture::SetUp();
        temp.open();
    }

    // Soil P 4 and K 30 mg/dm³, 40 % clay, stored.
    AnaliseApi analise(double p = 4, double k = 30, const QString& uuid = u"00000000-0000-4000-8000-0000000000f1"_s)
    {
        // The clay is set to 40 after the fixture call, so tests can check that the form copies it
        // from the analysis.
        AnaliseApi a = FertilizationFixtures::analise(p, k, 5, 6);
        a.uuid = uuid;
        a.teorArgila = 40;
        EXPECT_TRUE(AnaliseRepository().insertApi(a));
        return a;
    }

    // Pushes the page, optionally with a stored record, and pumps events so it is laid out before
    // any check.
    NovaAdubacaoPastagemAcrePage* abrir(std::optional<AdubacaoPastagemAcreApi> registro = std::nullopt)
    {
        auto* page = new NovaAdubacaoPastagemAcrePage(std::move(registro));
        pushed = Nav::push(root, page);
        pumpEvents(150);
        return page;
    }

    // Renewal of grasses on the analysis' clay, 50 kg/ha of N, the three sources.
    void preencher(PastagemController* c, const AnaliseApi& a)
    {
        // The analysis goes first because it fills the clay. The N text and setDoseN are both set
        // because the controller keeps the input text apart from the value, as typing would update
        // both.
        c->setAnalise(a);
        c->nText.setText(u"50"_s);
        c->setDoseN(50);
        c->setFonte('N', nomeadaPastagem(FertilizationFixtures::ureia(), u"Ureia"_s));
        c->setFonte('P', nomeadaPastagem(FertilizationFixtures::superfosfatoSimples(), u"Superfosfato simples"_s));
        c->setFonte('K', nomeadaPastagem(FertilizationFixtures::cloretoPotassio(), u"Cloreto de potássio"_s));
    }

    // The result counts as shown only when the card exists, is visible and Save is visible. Events
    // are pumped first so the widgets catch up with the controller.
    bool mostraResultado(NovaAdubacaoPastagemAcrePage* page)
    {
        pumpEvents(20);
        return page->resultCard() && page->resultCard()->isVisible() && page->saveButton()->isVisible();
    }

    int linhas() { return int(SqlService::select(u"SELECT id FROM tb_adubacao_pastagem_acre"_s).size()); }

    QString mensagem(QWidget* page)
    {
        // Returns the text of the current snack bar message, or an empty string when none is
        // showing.
        SnackMessage* m = SnackBarApp::current(page);
        return m ? m->text() : QString();
    }

    FakePlatform platform;
    TempDatabase temp;
    QCoro::Task<std::optional<QVariant>> pushed = []() -> QCoro::Task<std::optional<QVariant>> { co_return std::nullopt; }();
};

} // namespace

TEST_F(PastagemPageTest, CalculatesShowsTheResultAndSavesOneRowTwice)
{
    NovaAdubacaoPastagemAcrePage* page = abrir();
    PastagemController* c = page->controller();
    // Before any calculation the page has no result card at all, not merely a hidden one.
    EXPECT_FALSE(page->resultCard());
    EXPECT_FALSE(page->saveButton()->isVisible());
    const AnaliseApi a = analise();
    preencher(c, a);
    // The clay came from the analysis.
    EXPECT_EQ(c->entrada().teorArgila, 40.0);
    EXPECT_EQ(c->argilaText.text(), u"40"_s);
    page->calcular();
    ASSERT_TRUE(mostraResultado(page));
    // Band 3 (clay 40 stands for P-rem 13), soil P 4: 50 kg/ha of P2O5; K 30: 20 of K2O.
    EXPECT_EQ(c->resultado()->doseP2O5, 50.0);
    EXPECT_EQ(c->resultado()->doseK2O, 20.0);
    // The result is brought into view.
    QScrollBar* barra = page->scrollArea()->verticalScrollBar();
    // The scroll toward the result is waited for rather than checked at once; since the result
    // sits at the bottom, the value ends at the maximum.
    waitUntil([&] { return barra->value() > 0 && barra->value() == barra->maximum(); });
    EXPECT_GT(barra->value(), 0);
    EXPECT_EQ(barra->value(), barra->maximum());
    if (!shotsDir().isEmpty()) {
        saveShot(window, u"pastagem_resultado_pt.png"_s);
        barra->setValue(0);
        pumpEvents(100);
        saveShot(window, u"pastagem_form_pt.png"_s);
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        pumpEvents(200);
        page->scrollArea()->verticalScrollBar()->setValue(0);
        pumpEvents(100);
        saveShot(window, u"pastagem_form_en.png"_s);
        page->scrollArea()->verticalScrollBar()->setValue(page->scrollArea()->verticalScrollBar()->maximum());
        pumpEvents(100);
        saveShot(window, u"pastagem_resultado_en.png"_s);
        // Portuguese is installed back, so the save message below is compared with its Portuguese
        // text.
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsPt>());
        pumpEvents(100);
    }

    // salvar is a coroutine; Async::start runs it, and pumping lets it finish and show its
    // message.
    Async::start(c->salvar(page));
    pumpEvents(20);
    EXPECT_EQ(mensagem(page), u"Sucesso!"_s);
    ASSERT_TRUE(c->id());
    const QString criada =
        SqlService::select(u"SELECT data_criacao FROM tb_adubacao_pastagem_acre"_s).value(0).value(u"data_criacao"_s).toString();
    // Back-dating the stored row lets the later check tell whether the second save rewrote
    // data_criacao from the form.
    SqlService::execute(u"UPDATE tb_adubacao_pastagem_acre SET data_criacao = '2024-01-01T08:00:00.000'"_s);
    ASSERT_FALSE(criada.isEmpty());
    // The controller now holds an id, so this save updates the same row instead of adding one.
    Async::start(c->salvar(page));
    pumpEvents(20);
    EXPECT_EQ(linhas(), 1);
    EXPECT_TRUE(page->isVisible()) << "the page stays";
    // The second save wrote the creation time the form holds (the first save's).
    EXPECT_EQ(SqlService::select(u"SELECT data_criacao FROM tb_adubacao_pastagem_acre"_s).value(0).value(u"data_criacao"_s).toString(),
              criada);

    // Any input hides the result and Save.
    c->setDoseN(40);
    // Changing any input clears the calculated state, and with it the result card and Save.
    EXPECT_FALSE(mostraResultado(page));
    EXPECT_FALSE(c->calculado());
}

TEST_F(PastagemPageTest, ReopenedRecordShowsItsStoredResultUntilAnInputChanges)
{
    const AnaliseApi a = analise();
    AdubacaoPastagemAcreApi r;
    r.analise = a;
    // Maintenance with an N dose of 120 is what makes this input intensification, as the stored
    // note shows.
    r.renovacao = false;
    r.doseN = 120;
    r.usarPrem = true;
    r.prem = 13.5;
    r.fonteN = nomeadaPastagem(FertilizationFixtures::ureia(), u"Ureia"_s);
    r.premUtilizado = 13.5;
    r.pSolo = 4;
    r.kSolo = 30;
    r.doseP2O5 = 30;
    r.doseK2O = 40;
    r.doseFonteN = 260.87;
    AdubacaoPastagemAcreRepository().saveApi(r);
    // The record is read back, so the page opens with exactly what the repository returns.
    const AdubacaoPastagemAcreApi salvo = *AdubacaoPastagemAcreRepository().selectApiById(*r.id);

    NovaAdubacaoPastagemAcrePage* page = abrir(salvo);
    PastagemController* c = page->controller();
    // A reopened record shows its stored result without calcular being called.
    ASSERT_TRUE(mostraResultado(page));
    EXPECT_TRUE(page->reportButton()->isVisible());
    EXPECT_EQ(c->resultado()->doseFonteN, 260.87);
    EXPECT_TRUE(c->resultado()->observacaoN.contains(u"intensificação"_s));
    EXPECT_EQ(c->nText.text(), u"120"_s);
    // The Portuguese form writes 13.5 with a decimal comma.
    EXPECT_EQ(c->premText.text(), u"13,5"_s);
    EXPECT_TRUE(c->entrada().intensificacao());

    // Ticking mixed pasture is an input change, so the stored result is hidden.
    c->setPastoConsorciado(true);
    EXPECT_FALSE(mostraResultado(page));
}

TEST_F(PastagemPageTest, StoredDoseBelowZeroShowsAsNotCalculable)
{
    const AnaliseApi a = analise();
    struct Row {
        const char* coluna;
    } const rows[] = {{"dose_n"}, {"dose_p2o5"}, {"dose_fonte_k"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.coluna);
        // The table is emptied each round, so each round reads back only its own row.
        SqlService::execute(u"DELETE FROM tb_adubacao_pastagem_acre"_s);
        AdubacaoPastagemAcreApi r;
        r.analise = a;
        r.doseN = 40;
        r.doseP2O5 = 30;
        r.doseK2O = 20;
        r.doseFonteK = 33.3;
        AdubacaoPastagemAcreRepository().saveApi(r);
        // As an old backup may hold it.
        SqlService::execute(u"UPDATE tb_adubacao_pastagem_acre SET %1 = -40"_s.arg(QString::fromLatin1(row.coluna)));
        const AdubacaoPastagemAcreApi salvo = *AdubacaoPastagemAcreRepository().selectApiById(*r.id);
        // Already at the repository level a negative stored dose gives no result.
        EXPECT_FALSE(salvo.resultado());

        NovaAdubacaoPastagemAcrePage* page = abrir(salvo);
        PastagemController* c = page->controller();
        pumpEvents(20);
        EXPECT_FALSE(c->resultado());
        EXPECT_TRUE(c->resultadoNaoCalculavel());
        ASSERT_TRUE(page->resultCard());
        auto* aviso = page->resultCard()->findChild<QLabel*>(u"pastagemNaoCalculavel"_s);
        ASSERT_TRUE(aviso);
        EXPECT_EQ(aviso->text(), u"Mistura de adubos não calculável"_s);
        // No label in the card may show the raw -40.
        for (QLabel* label : page->resultCard()->findChildren<QLabel*>())
            EXPECT_FALSE(label->text().contains(u"-40"_s)) << label->text().toStdString();
        EXPECT_FALSE(page->saveButton()->isVisible());
        // The report needs a result: nothing is written.
        EXPECT_FALSE(page->reportButton());
        // The page is popped, so the next round's page is the only one open.
        Nav::pop(page);
        pumpEvents(50);
    }
}

TEST_F(PastagemPageTest, AStoredNDoseFollowsTheRuleOfATypedOne)
{
    const AnaliseApi a = analise();
    struct Caso {
        const char* what;
        bool renovacao;
        double guardada;
        double dose;
        QString texto;
        bool resultado; // the stored result shown
        bool naoCalculavel;
    };
    // Renewal caps N at 50 and a stored value below 0 reads as 0. In those cases the stored result
    // is not shown, and only the negative stored values mark it as not calculable. A maintenance
    // dose of 120 keeps its stored result.
    const Caso casos[] = {
        {"renewal, below 0", true, -50, 0, u"0"_s, false, true},
        {"maintenance, below 0", false, -50, 0, u"0"_s, false, true},
        {"renewal above its cap", true, 80, 50, u"50"_s, false, false}, // not the result of 50
        {"maintenance, 120", false, 120, 120, u"120"_s, true, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.what);
        SqlService::execute(u"DELETE FROM tb_adubacao_pastagem_acre"_s);
        AdubacaoPastagemAcreApi r;
        r.analise = a;
        r.renovacao = caso.renovacao;
        r.teorArgila = 40;
        r.doseN = 40;
        r.doseP2O5 = 50;
        r.doseK2O = 20;
        r.doseFonteN = 88.9;
        AdubacaoPastagemAcreRepository().saveApi(r);
        // As an old backup may hold it.
        SqlService::execute(u"UPDATE tb_adubacao_pastagem_acre SET dose_n = %1"_s.arg(caso.guardada));

        // A controller without a page is enough here; initController loads the stored record the
        // way the page would.
        PastagemController c;
        c.initController(*AdubacaoPastagemAcreRepository().selectApiById(*r.id));
        EXPECT_EQ(c.entrada().doseN, caso.dose);
        EXPECT_EQ(c.nText.text(), caso.texto);
        EXPECT_EQ(c.calculado(), caso.resultado);
        EXPECT_EQ(c.resultadoNaoCalculavel(), caso.naoCalculavel);
        // Calculated again with sources: the dose the form shows, never the stored one.
        if (caso.dose > 0) // no N, no N source
            c.setFonte('N', nomeadaPastagem(FertilizationFixtures::ureia(), u"Ureia"_s));
        c.setFonte('P', nomeadaPastagem(FertilizationFixtures::superfosfatoSimples(), u"Superfosfato simples"_s));
        c.setFonte('K', nomeadaPastagem(FertilizationFixtures::cloretoPotassio(), u"Cloreto de potássio"_s));
        // calcular returns nothing on success, and the recalculated N dose must equal the dose the
        // form holds.
        ASSERT_FALSE(c.calcular());
        EXPECT_EQ(c.resultado()->doseN, caso.dose);
    }
}

TEST_F(PastagemPageTest, DeletedAnalysisRefusesCalculationAndSavesNothing)
{
    AdubacaoPastagemAcreApi r;
    r.idAnalise = 999; // gone
    r.doseP2O5 = 50;
    AdubacaoPastagemAcreRepository().saveApi(r);
    // A record whose analysis no longer exists still opens with its stored result.
    NovaAdubacaoPastagemAcrePage* page = abrir(*AdubacaoPastagemAcreRepository().selectApiById(*r.id));
    PastagemController* c = page->controller();
    ASSERT_TRUE(mostraResultado(page));
    // Recalculating is refused with the select-an-analysis message.
    page->calcular();
    EXPECT_EQ(mensagem(page), u"Selecione uma análise de solo."_s);
    // Marking the stored dose with 1 before saving shows that the save wrote nothing, since the 1
    // is still there afterwards.
    SqlService::execute(u"UPDATE tb_adubacao_pastagem_acre SET dose_p2o5 = 1"_s);
    Async::start(c->salvar(page));
    pumpEvents(20);
    EXPECT_EQ(SqlService::select(u"SELECT dose_p2o5 FROM tb_adubacao_pastagem_acre"_s).value(0).value(u"dose_p2o5"_s).toDouble(),
              1.0);
}

TEST_F(PastagemPageTest, ClayFollowsTheAnalysisAndTheCriterion)
{
    NovaAdubacaoPastagemAcrePage* page = abrir();
    PastagemController* c = page->controller();
    // Under P-rem the clay is filled all the same (hidden).
    c->setUsarPrem(true);
    c->setAnalise(analise());
    EXPECT_EQ(c->entrada().teorArgila, 40.0);
    // A typed clay value is replaced when the clay criterion is chosen.
    c->setUsarPrem(false);
    c->argilaText.setText(u"22"_s);
    // Choosing the clay criterion again, when it is already chosen, still puts the analysis' 40
    // back in place of the typed 22.
    c->setTeorArgila(22);
    c->setUsarPrem(false);
    EXPECT_EQ(c->entrada().teorArgila, 40.0);
    EXPECT_EQ(c->argilaText.text(), u"40"_s);
    // Removing the analysis empties the clay.
    c->deleteAnaliseSolo();
    EXPECT_FALSE(c->entrada().teorArgila);
    EXPECT_TRUE(c->argilaText.text().isEmpty());
    EXPECT_FALSE(c->entrada().analise);

    // Renewal caps the N dose at 50 and rewrites the input.
    c->setDoseN(60);
    // A new form is in renewal, so 60 becomes 50.
    EXPECT_EQ(c->entrada().doseN, 50.0);
    EXPECT_EQ(c->nText.text(), u"50"_s);
}

TEST_F(PastagemPageTest, SoilHighInPhosphorusAndPotassiumComputesAndSaves)
{
    NovaAdubacaoPastagemAcrePage* page = abrir();
    PastagemController* c = page->controller();
    // With soil P 20 and K 80 both doses come out as zero, and a result with zero doses still
    // saves one row.
    preencher(c, analise(20, 80, u"00000000-0000-4000-8000-0000000000f2"_s));
    page->calcular();
    ASSERT_TRUE(mostraResultado(page)) << mensagem(page).toStdString();
    EXPECT_EQ(c->resultado()->doseP2O5, 0.0);
    EXPECT_EQ(c->resultado()->doseK2O, 0.0);
    Async::start(c->salvar(page));
    pumpEvents(20);
    EXPECT_EQ(linhas(), 1);
}
