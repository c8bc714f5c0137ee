// The complete fertilization form as a person fills it.

#include "catalogs/cultura_repository.h"
#include "common/ui/nav.h"
#include "fertilization/adubacao_completa_repository.h"
#include "fertilization/nova_adubacao_completa_controller.h"
#include "fertilization/ui/abas_adubacao_completa.h"
#include "fertilization/ui/card_cultura_tab.h"
#include "fertilization/ui/correcao_tab_page.h"
#include "fertilization/ui/input_number2.h"
#include "fertilization/ui/linha_nutriente.h"
#include "fertilization/ui/list_culturas_tab_pages.h"
#include "fertilization/ui/nova_adubacao_completa_page.h"
#include "fertilization/ui/producao_tab_page.h"
#include "kit/select_dropdown.h"
#include "kit/switch_app.h"
#include "kit/tap_target.h"

#include "fertilization_fixtures.h"
#include "kit/kit_fixture.h"
#include "support/fake_platform.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

using namespace Qt::StringLiterals;
using Controller = NovaAdubacaoCompletaController;

namespace {

// Opens the page on the kit fixture's root window, with a fake platform and its own temporary
// database.
class NovaAdubacaoCompletaPageTest : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        temp.open();
    }

    // Pushes the page through Nav and keeps the returned task in pushed. The pause lets the page
    // settle before it is inspected.
    NovaAdubacaoCompletaPage* abrir(std::optional<AdubacaoCompletaApi> adubacao = std::nullopt)
    {
        auto* page = new NovaAdubacaoCompletaPage(std::move(adubacao));
        pushed = Nav::push(root, page);
        pumpEvents(150);
        return page;
    }

    // Clicks the centre of the tab's rectangle, so the tap goes through the same guard a person's
    // tap would.
    void tocarAba(NovaAdubacaoCompletaPage* page, int aba)
    {
        QTest::mouseClick(page->abas(), Qt::LeftButton, {}, page->abas()->tabRect(aba).center());
        pumpEvents(20);
    }

    // Availability of the four tabs, in tab order.
    static QList<bool> disponiveis(NovaAdubacaoCompletaPage* page)
    {
        QList<bool> d;
        for (int i = 0; i < 4; ++i)
            d.append(page->abas()->isDisponivel(i));
        return d;
    }

    FakePlatform platform;
    TempDatabase temp;
    // Starts as an already finished task, so pushed holds a task even before any page is pushed.
    QCoro::Task<std::optional<QVariant>> pushed = []() -> QCoro::Task<std::optional<QVariant>> { co_return std::nullopt; }();
};

} // namespace

TEST_F(NovaAdubacaoCompletaPageTest, ANewFormChoosesItsCultureFirst)
{
    NovaAdubacaoCompletaPage* page = abrir();
    EXPECT_EQ(page->appBar()->title(), u"Nova adubação avançada"_s);
    EXPECT_EQ(page->stack()->currentIndex(), Controller::abaCultura);
    EXPECT_EQ(disponiveis(page), (QList<bool>{true, false, false, false}));
    EXPECT_EQ(page->abas()->labels(), (QStringList{u"Cultura"_s, u"Correção"_s, u"Produção"_s, u"Adubos"_s}));

    // A tab before the culture: back to the culture.
    tocarAba(page, Controller::abaProducao);
    EXPECT_EQ(page->stack()->currentIndex(), Controller::abaCultura);
    EXPECT_EQ(page->abas()->current(), Controller::abaCultura);

    ListCulturasTabPages* lista = page->culturaTab();
    ASSERT_GE(lista->rows().size(), 2);
    const QList<CulturaApi> culturas = page->controller()->culturas();
    // Picking the second row renames the title after that crop, opens correction and enables
    // correction and production. Only the picked row is marked escolhida.
    QTest::mouseClick(lista->rows()[1], Qt::LeftButton);
    pumpEvents(50);
    EXPECT_EQ(page->appBar()->title(), u"Adubação "_s + culturas[1].nome);
    EXPECT_EQ(page->stack()->currentIndex(), Controller::abaCorrecao);
    EXPECT_EQ(disponiveis(page), (QList<bool>{true, true, true, false}));
    EXPECT_TRUE(lista->rows()[1]->property("escolhida").toBool());
    EXPECT_FALSE(lista->rows()[0]->property("escolhida").toBool());

    // Neither calculation on: the fertilizers tab stays shut, production opens.
    tocarAba(page, Controller::abaAdubos);
    EXPECT_EQ(page->stack()->currentIndex(), Controller::abaCorrecao);
    tocarAba(page, Controller::abaProducao);
    EXPECT_EQ(page->stack()->currentIndex(), Controller::abaProducao);
    // Production on with the crop's exports and a yield typed: open.
    QTest::mouseClick(page->producaoTab()->switchButton(), Qt::LeftButton);
    pumpEvents(20);
    EXPECT_FALSE(page->abas()->isDisponivel(Controller::abaAdubos));
    auto* rendimento = page->producaoTab()->findChild<LinhaNutriente*>(u"producaoEstimada"_s);
    ASSERT_TRUE(rendimento);
    QTest::keyClicks(rendimento->input()->lineEdit(), u"3600"_s);
    pumpEvents(20);
    EXPECT_EQ(page->controller()->adubacao().producaoEstimada, 3600.0);
    // Whether the tab opens depends on the seeded crop having P and K exports, so the test reads
    // them rather than assuming.
    const bool temExportacao = page->controller()->adubacao().exportacaoFosforo
                               && page->controller()->adubacao().exportacaoPotassio;
    EXPECT_EQ(page->abas()->isDisponivel(Controller::abaAdubos), temExportacao);
}

// isEscolhida compares ids when both rows have one, then uuids, then names. A non-empty uuid
// decides on its own, so "u-2" fails even though the names match.
TEST_F(NovaAdubacaoCompletaPageTest, TheChosenRowByIdUuidOrName)
{
    CulturaApi soja;
    soja.id = 1;
    soja.uuid = u"u-1"_s;
    soja.nome = u"Soja"_s;
    struct Caso {
        std::optional<qint64> id;
        QString uuid;
        QString nome;
        bool escolhida;
    };
    const Caso casos[] = {
        {1, u"outra"_s, u"Outra"_s, true},      // both ids: the ids decide
        {2, u"u-1"_s, u"Soja"_s, false},
        {std::nullopt, u"u-1"_s, u"Outra"_s, true}, // no id: the uuids
        {std::nullopt, u"u-2"_s, u"Soja"_s, false},
        {std::nullopt, QString(), u"Soja"_s, true}, // neither: the names
        {std::nullopt, QString(), u"Milho"_s, false},
    };
    for (const Caso& caso : casos) {
        CulturaApi escolhida;
        escolhida.id = caso.id;
        escolhida.uuid = caso.uuid;
        escolhida.nome = caso.nome;
        EXPECT_EQ(ListCulturasTabPages::isEscolhida(soja, escolhida), caso.escolhida) << caso.nome.toStdString();
    }
    // With no crop chosen, no row is marked.
    EXPECT_FALSE(ListCulturasTabPages::isEscolhida(soja, std::nullopt));

    // A crop without a picture keeps its row, with an empty space for it.
    CulturaApi semFoto;
    semFoto.nome = u"Pitaia"_s;
    CardCulturaTab card(semFoto);
    EXPECT_TRUE(card.picture()->pixmap().isNull());
    // A crop without a picture still gets a 35-pixel slot, so its name stays aligned with the
    // other rows.
    EXPECT_EQ(card.picture()->width(), 35);
    EXPECT_EQ(card.name()->text(), u"Pitaia"_s);
}

TEST_F(NovaAdubacaoCompletaPageTest, NumbersAreReadInTheLanguageAndAClearedFieldGivesZero)
{
    TextEditingController texto;
    std::vector<double> recebidos;
    // Typed text is parsed in the current language, so "12,5" reaches the callback as 12.5 and is
    // also written to the text controller.
    InputNumber2 campo({&texto, u"No solo"_s, [&](double v) { recebidos.push_back(v); }, u" m"_s, 100});
    campo.show();
    QTest::keyClicks(campo.lineEdit(), u"12,5"_s);
    ASSERT_FALSE(recebidos.empty());
    EXPECT_EQ(recebidos.back(), 12.5);
    EXPECT_EQ(texto.text(), u"12,5"_s);
    campo.lineEdit()->selectAll();
    // Clearing the field delivers 0.
    QTest::keyClick(campo.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(recebidos.back(), 0.0);
    // The controller's text shows in the field.
    texto.setText(u"7"_s);
    EXPECT_EQ(campo.lineEdit()->text(), u"7"_s);
}

// A unit the selector does not offer (mmolc) shows no choice (index -1), while the record keeps
// that unit.
TEST_F(NovaAdubacaoCompletaPageTest, UnitSelectorsShowTheRecordsUnits)
{
    AdubacaoCompletaApi salvo;
    salvo.cultura = CulturaRepository().selectApiById(1);
    salvo.correcao = true;
    salvo.teorFosforoSolo = 2;
    salvo.unidadeFosforoSolo = Nutriente::kMmolc; // from an analysis: not offered
    salvo.teorFosforoDesejado = 15;
    salvo.teorPotassioSolo = 0.15;
    salvo.teorPotassioDesejado = 58;
    salvo.unidadePotassioDesejado = Nutriente::kMgDm3;
    salvo.producao = true;
    salvo.producaoEstimada = 50;
    salvo.unidadeProducaoEstimada = AdubacaoCompletaApi::kSacas60KgHa;
    salvo.exportacaoFosforo = 6;
    salvo.exportacaoPotassio = 18;
    salvo.unidadeExportacaoPotassio = u"g/kg"_s;
    AdubacaoCompletaRepository().insertApi(salvo);

    NovaAdubacaoCompletaPage* page = abrir(salvo);
    // A saved record opens on the fertilizers tab, which may open.
    EXPECT_EQ(page->stack()->currentIndex(), Controller::abaAdubos);
    EXPECT_EQ(disponiveis(page), (QList<bool>{true, true, true, true}));

    tocarAba(page, Controller::abaCorrecao);
    ASSERT_EQ(page->stack()->currentIndex(), Controller::abaCorrecao);
    // Returns "(none)" when the row is missing, which keeps a missing row apart from a row with no
    // choice.
    const auto unidade = [&](QWidget* tab, const QString& linha) {
        auto* l = tab->findChild<LinhaNutriente*>(linha);
        return l ? l->dropdown()->currentChoice() : u"(none)"_s;
    };
    EXPECT_EQ(unidade(page->correcaoTab(), u"fosforoSolo"_s), QString());
    EXPECT_EQ(unidade(page->correcaoTab(), u"fosforoDesejado"_s), Nutriente::kMgDm3);
    EXPECT_EQ(unidade(page->correcaoTab(), u"potassioSolo"_s), Nutriente::kCmolc);
    EXPECT_EQ(unidade(page->correcaoTab(), u"potassioDesejado"_s), Nutriente::kMgDm3);
    auto* fosforo = page->correcaoTab()->findChild<LinhaNutriente*>(u"fosforoSolo"_s);
    ASSERT_TRUE(fosforo);
    EXPECT_EQ(fosforo->input()->lineEdit()->text(), u"2"_s);
    EXPECT_EQ(fosforo->dropdown()->comboBox()->currentIndex(), -1);
    EXPECT_EQ(page->controller()->adubacao().unidadeFosforoSolo, Nutriente::kMmolc);

    tocarAba(page, Controller::abaProducao);
    EXPECT_EQ(unidade(page->producaoTab(), u"producaoEstimada"_s), AdubacaoCompletaApi::kSacas60KgHa);
    EXPECT_EQ(unidade(page->producaoTab(), u"exportacaoPotassio"_s), u"g/kg"_s);
    // An export without a stored unit shows kg/t.
    EXPECT_EQ(unidade(page->producaoTab(), u"exportacaoNitrogenio"_s), u"kg/t"_s);

    // Correction off: only the explanation; its values stay in the record.
    tocarAba(page, Controller::abaCorrecao);
    // Turning correction off removes its input rows but leaves their values in the record.
    QTest::mouseClick(page->correcaoTab()->switchButton(), Qt::LeftButton);
    pumpEvents(20);
    EXPECT_FALSE(page->controller()->adubacao().correcao);
    EXPECT_FALSE(page->correcaoTab()->findChild<LinhaNutriente*>(u"fosforoSolo"_s));
    EXPECT_EQ(page->controller()->adubacao().teorFosforoSolo, 2.0);
}

TEST_F(NovaAdubacaoCompletaPageTest, Screenshots)
{
    // The test runs only when a screenshot folder is configured, and is skipped otherwise.
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR not set";
    NovaAdubacaoCompletaPage* page = abrir();
    pumpEvents(500); // the page fades in
    saveShot(window, u"completa_cultura_pt.png"_s);
    QTest::mouseClick(page->culturaTab()->rows()[0], Qt::LeftButton);
    pumpEvents(50);
    QTest::mouseClick(page->correcaoTab()->switchButton(), Qt::LeftButton);
    pumpEvents(50);
    AnaliseApi analise = FertilizationFixtures::analise(8.5, std::nullopt);
    analise.id = 12;
    analise.area = 4.5;
    analise.potassio = Nutriente(EnNutriente::potassio, 0.15, Nutriente::kCmolc);
    // The analysis is set straight on the controller rather than through a picker.
    page->controller()->setAnaliseSolo(analise);
    pumpEvents(150);
    saveShot(window, u"completa_correcao_pt.png"_s);
    tocarAba(page, Controller::abaProducao);
    QTest::mouseClick(page->producaoTab()->switchButton(), Qt::LeftButton);
    pumpEvents(150);
    saveShot(window, u"completa_producao_pt.png"_s);
    // Switching the localization at run time retranslates the open page, which the English shots
    // capture.
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
    pumpEvents(150);
    saveShot(window, u"completa_producao_en.png"_s);
    tocarAba(page, Controller::abaCorrecao);
    pumpEvents(150);
    saveShot(window, u"completa_correcao_en.png"_s);
    tocarAba(page, Controller::abaCultura);
    pumpEvents(150);
    saveShot(window, u"completa_cultura_en.png"_s);
}
