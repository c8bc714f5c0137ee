// The result page of a stored complete fertilization.

#include "catalogs/cultura_repository.h"
#include "common/ui/nav.h"
#include "common/ui/formula_quimica_label.h"
#include "fertilization/adubacao_completa_repository.h"
#include "fertilization/nova_adubacao_completa_controller.h"
#include "fertilization/ui/adubacao_completa_resultado_controller.h"
#include "fertilization/ui/adubacao_simplidicada_resultado_page.h"
#include "fertilization/ui/divider_app.h"
#include "fertilization/ui/nova_adubacao_completa_page.h"

#include "kit/kit_fixture.h"
#include "support/fake_platform.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// SetUp runs the kit's own setup first and then opens the temporary database, so the crop lookups
// and repository calls in the tests read from it.
class AdubacaoCompletaResultadoPageTest : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        temp.open();
    }

    // Pushes the page onto the root navigation and lets events run for 150 ms, so the page is laid
    // out before its labels are read. The push's task is kept in a member rather than discarded.
    AdubacaoSimplidicadaResultadoPage* abrir(const AdubacaoCompletaApi& a)
    {
        auto* page = new AdubacaoSimplidicadaResultadoPage(a);
        pushed = Nav::push(root, page);
        pumpEvents(150);
        return page;
    }

    // Only the name shows in the page's lines, so every source can share id 1.
    static AduboSimplesApi fonte(const QString& nome)
    {
        AduboSimplesApi f;
        f.id = 1;
        f.nome = nome;
        return f;
    }

    // Returns "(none)" when the section or the named label is missing, so an absent line can be
    // checked with the same string comparison as a present one.
    static QString texto(QWidget* section, const QString& nome)
    {
        auto* l = section ? section->findChild<QLabel*>(nome) : nullptr;
        return l ? l->text() : u"(none)"_s;
    }

    FakePlatform platform;
    TempDatabase temp;
    // Starts as an already finished task that yields nothing, so the member holds a valid task
    // before the first push.
    QCoro::Task<std::optional<QVariant>> pushed = []() -> QCoro::Task<std::optional<QVariant>> { co_return std::nullopt; }();
};

// Collects the divider captions in findChildren order, which the tests compare against the
// expected top-to-bottom order.
QStringList divisores(QWidget* page)
{
    QStringList d;
    for (DividerApp* div : page->findChildren<DividerApp*>())
        d.append(div->label()->text());
    return d;
}

} // namespace

TEST_F(AdubacaoCompletaResultadoPageTest, PerPlantPerMetreAndPerSquareMetre)
{
    AdubacaoCompletaApi a;
    a.id = 12;
    a.cultura = CulturaRepository().selectApiById(11);
    a.aplicacaoCova = true;
    a.aplicacaoLanco = true;
    a.plantioTipoAdubacao = u"simples"_s;
    a.lancoTipoAdubacao = AdubacaoCompletaApi::kSimples;
    a.qtdNitrogenio = 100;
    a.qtdFosforo = 100;
    a.qtdPotassio = 0;
    a.plantioPorcentoNitrogenio = 50;
    a.lancoPorcentoNitrogenio = 50;
    a.lancoPorcentoFosforo = 0;
    a.lancoPorcentoPotassio = 0;
    a.plantioFonteN = fonte(u"Ureia"_s);
    a.plantioFonteP = fonte(u"Superfosfato simples"_s);
    a.plantioTotalFonteNitrogenio = 50;
    a.plantioTotalFonteFosforo = 100;
    // With 3333 plants per hectare, 50 kg/ha of urea is 50000 g / 3333 ≈ 15,00 g per plant, and
    // 100 kg/ha of superphosphate gives 30 g per plant.
    a.covaPopulacao = 3333;
    a.lancoFonteN = fonte(u"Ureia"_s);
    a.lancoTotalFonteNitrogenio = 100;
    a.lancoAplicarP = false;
    a.lancoAplicarK = false;
    AdubacaoSimplidicadaResultadoPage* page = abrir(a);
    // The title pads the id to four digits, so 12 becomes #0012.
    EXPECT_EQ(page->appBar()->title(), u"Adubação #0012"_s);
    // Only the pit and broadcast modes are on, so their dividers appear, followed by the detail.
    EXPECT_EQ(divisores(page), (QStringList{u"ADUBAÇÃO NA COVA"_s, u"ADUBAÇÃO A LANÇO"_s, u"DETALHE"_s}));
    QWidget* cova = page->findChild<QWidget*>(u"secaoCova"_s);
    EXPECT_EQ(texto(cova, u"fonte0"_s), u"Ureia: 50 kg/ha | 15,00 g/planta"_s);
    EXPECT_EQ(texto(cova, u"fonte1"_s), u"Superfosfato simples: 100 kg/ha | 30 g/planta"_s);
    // With no K source, the line still appears, with an empty name and zero amounts.
    EXPECT_EQ(texto(cova, u"fonte2"_s), u": 0 kg/ha | 0 g/planta"_s) << "K applied without a source";
    QWidget* lanco = page->findChild<QWidget*>(u"secaoLanco"_s);
    // For broadcast, 100 kg/ha is 100000 g spread over 10000 m², which is 10,00 g/m².
    EXPECT_EQ(texto(lanco, u"fonte0"_s), u"Ureia: 100 kg/ha | 10,00 g/m²"_s);
    EXPECT_EQ(texto(lanco, u"fonte1"_s), u"(none)"_s) << "P is not broadcast";
    // The amounts: 50 % of 100 kg/ha of N at planting.
    auto* n = cova->findChild<FormulaQuimicaLabel*>(u"quantidade0"_s);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->text(), u"50 kg/ha"_s);
    // P is not broadcast here, so the broadcast section has no P amount line.
    EXPECT_FALSE(lanco->findChild<FormulaQuimicaLabel*>(u"quantidade1"_s));

    // Without a population: no per-plant amounts. The row: per metre.
    a.covaPopulacao = 0;
    a.aplicacaoCova = false;
    a.aplicacaoLinha = true;
    a.linhaEspacamento = 50;
    a.plantioTotalFonteNitrogenio = 100;
    // initController reloads the same page with the changed record, so the sections are rebuilt
    // without pushing a new page.
    page->controller()->initController(a);
    pumpEvents(50);
    QWidget* linha = page->findChild<QWidget*>(u"secaoLinha"_s);
    // A row spacing of 50, taken as 0,5 m, gives 10000 / 0,5 = 20000 m of row per hectare; 100000
    // g / 20000 m = 5,00 g/m.
    EXPECT_EQ(texto(linha, u"fonte0"_s), u"Ureia: 100 kg/ha | 5,00 g/m"_s);
    a.aplicacaoLinha = false;
    a.aplicacaoCova = true;
    page->controller()->initController(a);
    pumpEvents(50);
    // With a population of 0, the pit line keeps only its kg/ha part.
    EXPECT_EQ(texto(page->findChild<QWidget*>(u"secaoCova"_s), u"fonte0"_s), u"Ureia: 100 kg/ha"_s);
}

TEST_F(AdubacaoCompletaResultadoPageTest, FormulatedViewsAndTheDetail)
{
    AdubacaoCompletaApi a;
    a.id = 3;
    a.aplicacaoLinha = true;
    a.aplicacaoLanco = true;
    // The types are written as "FORMULADO" and "Formulado", and the row section is still expected
    // to show the formula.
    a.plantioTipoAdubacao = u"FORMULADO"_s;
    a.lancoTipoAdubacao = u"Formulado"_s;
    a.qtdNitrogenio = 40;
    a.qtdFosforo = 140;
    a.qtdPotassio = 80;
    a.plantioFormuladoN = 4;
    a.plantioFormuladoP = 14;
    a.plantioFormuladoK = 8;
    a.linhaEspacamento = 50;
    a.lancoPorcentoNitrogenio = 30;
    a.lancoPorcentoFosforo = 60;
    a.lancoPorcentoPotassio = 90;
    a.correcao = true;
    a.qtdFosforoCorrecao = 32.08;
    AdubacaoSimplidicadaResultadoPage* page = abrir(a);
    // No crop is set, so the page is expected to show the semCultura placeholder.
    EXPECT_EQ(page->findChild<QWidget*>(u"semCultura"_s) != nullptr, true) << "a record without its crop";
    QWidget* linha = page->findChild<QWidget*>(u"secaoLinha"_s);
    EXPECT_EQ(texto(linha, u"formulacaoDisponivel"_s), u"Formulação disponível: 4 - 14 - 8"_s);
    // The formula dose is sized on P₂O₅: 140 kg/ha / 14 % = 1000 kg/ha. Over 20000 m of row per
    // hectare at spacing 50, that is 50,00 g/m.
    EXPECT_EQ(texto(linha, u"quantidadeFormulado"_s), u"Quantidade 1.000 kg/ha | 50,00 g/m"_s);
    QWidget* lanco = page->findChild<QWidget*>(u"secaoLanco"_s);
    // 12 : 84 : 72 kg/ha broadcast.
    EXPECT_EQ(texto(lanco, u"proporcao0"_s), u"1"_s);
    EXPECT_EQ(texto(lanco, u"proporcao1"_s), u"7"_s);
    EXPECT_EQ(texto(lanco, u"proporcao2"_s), u"6"_s);
    auto* correcao = page->findChild<QWidget*>(u"correcaoCard"_s);
    ASSERT_TRUE(correcao);
    QStringList linhas;
    for (FormulaQuimicaLabel* l : correcao->findChildren<FormulaQuimicaLabel*>())
        linhas.append(l->text());
    // The correction amount 32,08 is shown with one decimal as 32,1, and potassium, with no value
    // set, shows 0.
    EXPECT_EQ(linhas, (QStringList{u"Fósforo: 32,1 kg/ha de Pinf(2)Oinf(5)"_s, u"Potássio: 0 kg/ha de Kinf(2)O"_s}));
    // producao is off, so there is no production card.
    EXPECT_FALSE(page->findChild<QWidget*>(u"producaoCard"_s));

    // No mode on: the crop, the detail and its cards only.
    AdubacaoCompletaApi nada;
    nada.producao = true;
    page->controller()->initController(nada);
    pumpEvents(50);
    // With no application mode on, only the detail divider remains; producao on brings in its
    // card, and correcao off removes the correction card.
    EXPECT_EQ(divisores(page), (QStringList{u"DETALHE"_s}));
    EXPECT_TRUE(page->findChild<QWidget*>(u"producaoCard"_s));
    EXPECT_FALSE(page->findChild<QWidget*>(u"correcaoCard"_s));
}

TEST_F(AdubacaoCompletaResultadoPageTest, AStoredFormulaNoProductCanHaveShowsNoQuantity)
{
    AdubacaoCompletaApi a;
    a.id = 4;
    a.aplicacaoLinha = true;
    a.plantioTipoAdubacao = AdubacaoCompletaApi::kFormulado;
    a.qtdNitrogenio = 40;
    a.qtdFosforo = 13.5;
    a.qtdPotassio = 80;
    // 60 + 30 + 30 = 120 %, which exceeds 100, so no product can hold this formula; the page shows
    // a dash and gives the reason.
    a.plantioFormuladoN = 60;
    a.plantioFormuladoP = 30;
    a.plantioFormuladoK = 30;
    a.linhaEspacamento = 50;
    AdubacaoSimplidicadaResultadoPage* page = abrir(a);
    QWidget* linha = page->findChild<QWidget*>(u"secaoLinha"_s);
    EXPECT_EQ(texto(linha, u"formulacaoDisponivel"_s), u"Formulação disponível: 60 - 30 - 30"_s);
    EXPECT_EQ(texto(linha, u"quantidadeFormulado"_s), u"Quantidade –"_s);
    EXPECT_EQ(texto(linha, u"semDoseFormulado"_s), u"A soma N + P2O5 + K2O não pode passar de 100 %."_s);
}

TEST_F(AdubacaoCompletaResultadoPageTest, AStoredFormulaWithNoPhosphorusToSizeOnShowsNoQuantityAndWhy)
{
    const QString semFosforo =
        u"Sem quantidade: a dose da fórmula no plantio é calculada pelo P₂O₅, e esta fórmula não tem P₂O₅."_s;
    // One case per formula and P₂O₅ need; each case opens its own page and pops it before the next
    // one.
    struct Caso {
        const char* what;
        double n, p, k;
        double fosforo; // total P2O5 need, all of it at planting
        bool aplicarP;
        QString quantidade;
        QString motivo; // "(none)": no such line
    };
    // The second case shows that the formula's missing P₂O₅ is given as the reason even when P is
    // not ticked at planting. The third has P₂O₅ in the formula but nothing to apply. The fourth
    // sizes 140 / 14 % = 1000 kg/ha, which is 50,00 g/m.
    const Caso casos[] = {
        {"20-0-20, 140 of P2O5", 20, 0, 20, 140, true, u"Quantidade –"_s, semFosforo},
        {"20-0-20, the P row not ticked", 20, 0, 20, 140, false, u"Quantidade –"_s, semFosforo},
        {"4-14-8, no P2O5 need", 4, 14, 8, 0, true, u"Quantidade –"_s,
         u"Sem quantidade: a dose da fórmula no plantio é calculada pelo P₂O₅, e não há P₂O₅ a aplicar no plantio."_s},
        {"4-14-8, 140 of P2O5", 4, 14, 8, 140, true, u"Quantidade 1.000 kg/ha | 50,00 g/m"_s, u"(none)"_s},
    };
    for (const Caso& caso : casos) {
        AdubacaoCompletaApi a;
        a.id = 5;
        a.aplicacaoLinha = true;
        a.plantioTipoAdubacao = AdubacaoCompletaApi::kFormulado;
        a.qtdNitrogenio = 40;
        a.qtdFosforo = caso.fosforo;
        a.qtdPotassio = 80;
        a.plantioAplicarP = caso.aplicarP;
        a.plantioFormuladoN = caso.n;
        a.plantioFormuladoP = caso.p;
        a.plantioFormuladoK = caso.k;
        a.linhaEspacamento = 50;
        AdubacaoSimplidicadaResultadoPage* page = abrir(a);
        QWidget* linha = page->findChild<QWidget*>(u"secaoLinha"_s);
        EXPECT_EQ(texto(linha, u"quantidadeFormulado"_s), caso.quantidade) << caso.what;
        EXPECT_EQ(texto(linha, u"semDoseFormulado"_s), caso.motivo) << caso.what;
        // Only the first case, a formula without P₂O₅ with P ticked, takes screenshots and checks
        // the English wording.
        if (caso.p == 0 && caso.aplicarP) {
            pumpEvents(500); // the page fades in
            saveShot(window, u"completa_resultado_sem_p_pt.png"_s);
            LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
            pumpEvents(150);
            linha = page->findChild<QWidget*>(u"secaoLinha"_s);
            EXPECT_EQ(texto(linha, u"quantidadeFormulado"_s), u"Quantity –"_s);
            EXPECT_EQ(texto(linha, u"semDoseFormulado"_s),
                      u"No quantity: the formula's planting dose is sized on P₂O₅, and this formula has no P₂O₅."_s);
            saveShot(window, u"completa_resultado_sem_p_en.png"_s);
            // Portuguese is reinstalled so that the later cases compare against the Portuguese
            // strings.
            LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsPt>());
            pumpEvents(150);
        }
        // Popping each page keeps only one result page open per case.
        Nav::pop(page);
        pumpEvents(50);
    }
}

TEST_F(AdubacaoCompletaResultadoPageTest, EditingShowsWhatTheFormStored)
{
    AdubacaoCompletaApi a;
    a.cultura = CulturaRepository().selectApiById(2);
    a.producao = true;
    a.producaoEstimada = 6000;
    a.exportacaoFosforo = 6.3;
    a.exportacaoPotassio = 4;
    // insertApi gives a its id, which the page and the edit form then carry.
    AdubacaoCompletaRepository().insertApi(a);
    AdubacaoSimplidicadaResultadoPage* page = abrir(a);

    // Left without storing: nothing changes.
    page->findChild<QToolButton*>(u"editar"_s)->click();
    pumpEvents(150);
    auto* form = window->findChild<NovaAdubacaoCompletaPage*>();
    ASSERT_TRUE(form);
    form->controller()->setAplicacaoLanco(true);
    Nav::pop(form);
    pumpEvents(150);
    // Popping the form without saving leaves the result page on its old record, with no broadcast
    // section.
    EXPECT_FALSE(page->controller()->adubacao().aplicacaoLanco);
    EXPECT_FALSE(page->findChild<QWidget*>(u"secaoLanco"_s));

    // Stored: the page shows the stored record.
    page->findChild<QToolButton*>(u"editar"_s)->click();
    pumpEvents(150);
    // The earlier form may still be among the window's children, so the visible one is taken.
    form = nullptr;
    for (NovaAdubacaoCompletaPage* f : window->findChildren<NovaAdubacaoCompletaPage*>())
        if (f->isVisible())
            form = f;
    ASSERT_TRUE(form);
    form->controller()->setAplicacaoLanco(true);
    form->controller()->setLancoTipoAdubo();
    // After saving, the page is expected to show the stored record under the same id, and the
    // table to still hold one row, so the save updated the row rather than adding one.
    form->salvar();
    pumpEvents(150);
    EXPECT_TRUE(page->controller()->adubacao().aplicacaoLanco);
    EXPECT_TRUE(page->findChild<QWidget*>(u"secaoLanco"_s));
    EXPECT_EQ(page->controller()->adubacao().id, a.id);
    EXPECT_EQ(AdubacaoCompletaRepository().select().size(), 1);
}

// Runs only when GLEBORA_SHOTS_DIR gives a directory. It captures the result page in Portuguese
// and then in English, and leaves the checks to the other tests.
TEST_F(AdubacaoCompletaResultadoPageTest, Screenshots)
{
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR not set";
    AdubacaoCompletaApi a;
    a.id = 12;
    a.cultura = CulturaRepository().selectApiById(11);
    a.correcao = true;
    a.producao = true;
    a.aplicacaoCova = true;
    a.aplicacaoLanco = true;
    a.plantioTipoAdubacao = AdubacaoCompletaApi::kSimples;
    a.lancoTipoAdubacao = AdubacaoCompletaApi::kSimples;
    a.qtdNitrogenio = 120;
    a.qtdFosforo = 132.08;
    a.qtdPotassio = 141.29;
    a.qtdFosforoCorrecao = 32.08;
    a.qtdPotassioCorrecao = 141.29;
    a.qtdNitrogenioManutencao = 120;
    a.qtdFosforoManutencao = 100;
    a.qtdPotassioManutencao = 0;
    a.plantioPorcentoNitrogenio = 40;
    a.lancoPorcentoNitrogenio = 60;
    a.plantioPorcentoPotassio = 50;
    a.lancoPorcentoPotassio = 50;
    a.plantioFonteN = fonte(u"Ureia"_s);
    a.plantioFonteP = fonte(u"Superfosfato simples"_s);
    a.plantioFonteK = fonte(u"Cloreto de potássio"_s);
    a.plantioTotalFonteNitrogenio = 104.35;
    a.plantioTotalFonteFosforo = 733.78;
    a.plantioTotalFontePotassio = 117.74;
    a.covaPopulacao = 3333;
    a.lancoFonteN = fonte(u"Ureia"_s);
    a.lancoFonteK = fonte(u"Cloreto de potássio"_s);
    a.lancoTotalFonteNitrogenio = 156.52;
    a.lancoTotalFontePotassio = 117.74;
    a.lancoAplicarP = false;
    AdubacaoSimplidicadaResultadoPage* page = abrir(a);
    pumpEvents(500); // the page fades in
    saveShot(window, u"completa_resultado_pt.png"_s);
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
    pumpEvents(150);
    saveShot(window, u"completa_resultado_en.png"_s);
    (void)page;
}
