// The fertilizers tab of the complete fertilization form.

#include "catalogs/cultura_repository.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "fertilization/adubacao_completa_repository.h"
#include "fertilization/nova_adubacao_completa_controller.h"
#include "fertilization/ui/adubos_tab_page.h"
#include "fertilization/ui/card_porcentagem_nutrientes.h"
#include "fertilization/ui/input_number2.h"
#include "fertilization/ui/nova_adubacao_completa_page.h"
#include "common/ui/formula_quimica_label.h"
#include "kit/input_item.h"
#include "kit/save_button.h"
#include "kit/snack_bar_app.h"
#include "kit/tap_target.h"

#include "fertilization_fixtures.h"
#include "kit/kit_fixture.h"
#include "support/fake_platform.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>

using namespace Qt::StringLiterals;
using Controller = NovaAdubacaoCompletaController;
using Modo = Controller::Modo;

namespace {

// Each test gets a fake platform and a fresh temporary database on top of the kit window.
class AdubosTabPageTest : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        temp.open();
    }

    // A record that opens the fertilizers tab: soybean with a correction of P only.
    AdubacaoCompletaApi registro(qint64 idCultura = 1)
    {
        // Only phosphorus is corrected: 15 − 8 = 7 units, times 2 × 2.29136, gives 32.08 kg/ha of
        // P2O5. Potassium is already at its target.
        AdubacaoCompletaApi a;
        a.cultura = CulturaRepository().selectApiById(idCultura);
        a.correcao = true;
        a.teorFosforoSolo = 8;
        a.teorFosforoDesejado = 15;
        a.teorPotassioSolo = 0.3;
        a.teorPotassioDesejado = 0.3;
        return a;
    }

    // The page is pushed above root and events are pumped, so the form has opened on its current
    // tab before the test inspects it.
    NovaAdubacaoCompletaPage* abrir(const AdubacaoCompletaApi& a)
    {
        auto* page = new NovaAdubacaoCompletaPage(a);
        pushed = Nav::push(root, page);
        pumpEvents(150);
        return page;
    }

    static AdubosTabPage* aba(NovaAdubacaoCompletaPage* page) { return page->adubosTab(); }

    // ASSERT_TRUE inside a void helper returns only from the helper, so a missing target fails the
    // test but the caller keeps running.
    void tocar(QWidget* page, const QString& nome)
    {
        auto* alvo = page->findChild<TapTarget*>(nome);
        ASSERT_TRUE(alvo) << nome.toStdString();
        QTest::mouseClick(alvo, Qt::LeftButton);
        pumpEvents(20);
    }

    FakePlatform platform;
    TempDatabase temp;
    QCoro::Task<std::optional<QVariant>> pushed = []() -> QCoro::Task<std::optional<QVariant>> { co_return std::nullopt; }();
};

// A null widget, or one of any other type, gives an empty string, so a missing label fails
// EXPECT_EQ with a readable diff instead of crashing.
QString textoDe(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* f = qobject_cast<FormulaQuimicaLabel*>(w))
        return f->text();
    return {};
}

} // namespace

TEST_F(AdubosTabPageTest, PitAndRowExcludeEachOtherAndTheSharesSplitTheNeed)
{
    AdubacaoCompletaApi a = registro(11); // tomato: the pit section shows
    NovaAdubacaoCompletaPage* page = abrir(a);
    ASSERT_EQ(page->stack()->currentIndex(), Controller::abaAdubos);
    AdubosTabPage* tab = aba(page);
    EXPECT_TRUE(tab->findChild<QWidget*>(u"secaoCova"_s));
    EXPECT_TRUE(tab->findChild<QWidget*>(u"secaoLinha"_s));
    EXPECT_TRUE(tab->findChild<QWidget*>(u"secaoLanco"_s));

    // Ticking pit after row clears row, and ticking row clears pit again. Broadcast is then ticked
    // as well, so there is a second card.
    tocar(tab, u"checkLinha"_s);
    tocar(tab, u"checkCova"_s);
    EXPECT_TRUE(page->controller()->adubacao().aplicacaoCova);
    EXPECT_FALSE(page->controller()->adubacao().aplicacaoLinha);
    tocar(tab, u"checkLinha"_s);
    EXPECT_FALSE(page->controller()->adubacao().aplicacaoCova);
    EXPECT_TRUE(page->controller()->adubacao().aplicacaoLinha);
    tocar(tab, u"checkLanco"_s);

    // 60 % of the N at planting: 40 % broadcast, the kg/ha split 60/40.
    page->controller()->setAdubacaoProducao(true);
    page->controller()->setQuantia(&AdubacaoCompletaApi::producaoEstimada, 1000);
    page->controller()->setQuantia(&AdubacaoCompletaApi::exportacaoNitrogenio, 100); // 100 kg/ha of N
    // Two cards after the ticks above, used here as the planting (row) card first and the
    // broadcast card second.
    const QList<CardPorcentagemNutrientes*> cards = tab->findChildren<CardPorcentagemNutrientes*>();
    ASSERT_EQ(cards.size(), 2);
    auto* share = cards[0]->findChild<InputNumber2*>(u"share0"_s);
    ASSERT_TRUE(share);
    // Typing 60 into the planting N share sets the broadcast share to 100 − 60 = 40. Of the 100
    // kg/ha, 60 go at planting and 40 are broadcast.
    share->lineEdit()->selectAll();
    QTest::keyClicks(share->lineEdit(), u"60"_s);
    pumpEvents(20);
    EXPECT_EQ(page->controller()->adubacao().lancoPorcentoNitrogenio, 40.0);
    auto* lancoShare = cards[1]->findChild<InputNumber2*>(u"share0"_s);
    ASSERT_TRUE(lancoShare);
    EXPECT_EQ(lancoShare->lineEdit()->text(), u"40"_s);
    EXPECT_EQ(cards[0]->doseLabel(0)->text(), u"60 kg/ha de N"_s);
    EXPECT_EQ(cards[1]->doseLabel(0)->text(), u"40 kg/ha de N"_s);
    // The typed field kept its focus and text through the recompute.
    EXPECT_EQ(share->lineEdit()->text(), u"60"_s);
}

// Whether the pit section shows depends on the crop. Tomato matches by base code and pitaya by
// name. Soybean, bean and irrigated rice do not show it, whatever the language of the name. A
// stored pit mode shows it for any crop.
TEST_F(AdubosTabPageTest, ThePitSectionByCrop)
{
    struct Caso {
        QString baseCode;
        QString nome;
        bool cova;
        bool mostra;
    };
    const Caso casos[] = {
        {u"CULTURA_11"_s, u"Tomate"_s, false, true},
        {u"CULTURA_1"_s, u"Soja"_s, false, false},
        {u"CULTURA_1"_s, u"Soybean"_s, false, false},
        {u"CULTURA_4"_s, u"Feijao"_s, false, false},
        {QString(), u"Feijão"_s, false, false},
        {QString(), u"Arroz irrigado"_s, false, false},
        {QString(), u"Pitaia"_s, false, true},
        {u"CULTURA_1"_s, u"Soja"_s, true, true}, // a saved pit mode keeps its section
    };
    for (const Caso& caso : casos) {
        Controller c;
        AdubacaoCompletaApi a;
        CulturaApi cultura;
        cultura.baseCode = caso.baseCode;
        cultura.nome = caso.nome;
        a.cultura = cultura;
        a.aplicacaoCova = caso.cova;
        c.initController(a);
        EXPECT_EQ(c.mostraCova(), caso.mostra) << caso.nome.toStdString();
    }
    // On the page, a soybean record has a row section but no pit section.
    NovaAdubacaoCompletaPage* page = abrir(registro(1));
    EXPECT_FALSE(aba(page)->findChild<QWidget*>(u"secaoCova"_s));
    EXPECT_TRUE(aba(page)->findChild<QWidget*>(u"secaoLinha"_s));
}

// blocoSuprimento sizes the planting formula on P2O5 and reports what that dose brings of N and
// K2O.
TEST_F(AdubosTabPageTest, WhatTheFormulaSupplies)
{
    struct Caso {
        double necessidadeN;
        double necessidadeK;
        const char* total;
        const char* nSuprido;
        bool ajusteN;
        const char* textoAjusteN;
        bool ajusteK;
    };
    // Grades 4-14-8 and 140 kg/ha of P2O5: 1000 kg/ha, 40 of N and 80 of K2O.
    const Caso casos[] = {
        {40, 80, "1.000", "100", false, nullptr, false},
        {60, 80, "1.000", "67", true, "66,7", false},
        {4000 / 98.95, 8000 / 98.95, "1.000", "99", true, nullptr, true},   // 98.95 %: whole 98
        {4000 / 101.9, 8000 / 101.05, "1.000", "102", false, nullptr, true}, // 101.9 %: whole 101
    };
    // The two lower rows pick needs so that supply lands at 98.95 % and at 101.9 % (N) or 101.05 %
    // (K2O). This checks which side of 100 each adjustment line appears on and how the percentage
    // is rounded for display.
    for (const Caso& caso : casos) {
        AdubacaoCompletaApi a;
        a.qtdNitrogenio = caso.necessidadeN;
        a.qtdFosforo = 140;
        a.qtdPotassio = caso.necessidadeK;
        a.plantioFormuladoN = 4;
        a.plantioFormuladoP = 14;
        a.plantioFormuladoK = 8;
        std::unique_ptr<QWidget> bloco(AdubosTabPage::blocoSuprimento(a));
        ASSERT_TRUE(bloco);
        const QString label = QString::number(caso.necessidadeN);
        EXPECT_EQ(textoDe(bloco->findChild<QLabel*>(u"totalAdubo"_s)), u"<b>Total de adubo: </b>%1 kg/ha"_s.arg(QString::fromUtf8(caso.total)))
            << label.toStdString();
        EXPECT_EQ(textoDe(bloco->findChild<QLabel*>(u"nitrogenioSuprido"_s)),
                  u"Nitrogenio suprido: %1 %"_s.arg(QString::fromUtf8(caso.nSuprido)))
            << label.toStdString();
        QLabel* ajusteN = bloco->findChild<QLabel*>(u"ajusteNitrogenio"_s);
        EXPECT_EQ(ajusteN != nullptr, caso.ajusteN) << label.toStdString();
        // Case 2: 40 supplied against 60 needed is 66.67 %. The headline shows 67 and the
        // adjustment line shows 66,7.
        if (ajusteN && caso.textoAjusteN)
            EXPECT_TRUE(ajusteN->text().contains(u"para %1%"_s.arg(QString::fromUtf8(caso.textoAjusteN))))
                << ajusteN->text().toStdString();
        EXPECT_EQ(bloco->findChild<QLabel*>(u"ajustePotassio"_s) != nullptr, caso.ajusteK) << label.toStdString();
    }
    // A grade missing: no block; N not applied: no N line.
    AdubacaoCompletaApi semGrade;
    // Without a K grade, no block is built at all. Once the grade is given but N is not applied at
    // planting, the N line is gone and the P line stays.
    semGrade.qtdFosforo = 140;
    semGrade.plantioFormuladoN = 4;
    semGrade.plantioFormuladoP = 14;
    EXPECT_EQ(AdubosTabPage::blocoSuprimento(semGrade), nullptr);
    semGrade.plantioFormuladoK = 8;
    semGrade.plantioAplicarN = false;
    std::unique_ptr<QWidget> semN(AdubosTabPage::blocoSuprimento(semGrade));
    EXPECT_FALSE(semN->findChild<QLabel*>(u"nitrogenioSuprido"_s));
    EXPECT_TRUE(semN->findChild<QLabel*>(u"fosforoSuprido"_s));
}

// Grades that add up to more than 100 % cannot describe a product. The form shows no dose, and
// saving is refused with the rule as its message.
TEST_F(AdubosTabPageTest, GradesNoProductCanHaveSizeNothingAndAreNotSaved)
{
    const QString regra = u"A soma N + P2O5 + K2O não pode passar de 100 %."_s;
    // Stored so by an older version: 120 % of the product.
    AdubacaoCompletaApi a = registro(1);
    a.aplicacaoLinha = true;
    a.plantioTipoAdubacao = AdubacaoCompletaApi::kFormulado;
    a.plantioFormuladoN = 60;
    a.plantioFormuladoP = 30;
    a.plantioFormuladoK = 30;
    NovaAdubacaoCompletaPage* page = abrir(a);
    AdubosTabPage* tab = aba(page);
    // grade2 is the K2O grade field. It shows the stored 30 even though the sum is invalid.
    auto* gradeK = tab->findChild<InputNumber2*>(u"grade2"_s);
    ASSERT_TRUE(gradeK);
    EXPECT_EQ(gradeK->lineEdit()->text(), u"30"_s);
    EXPECT_FALSE(tab->findChild<QLabel*>(u"totalAdubo"_s));
    EXPECT_EQ(textoDe(tab->findChild<QLabel*>(u"semDoseFormulado"_s)), regra);

    SaveButton* salvar = tab->findChild<SaveButton*>();
    ASSERT_TRUE(salvar);
    QTest::mouseClick(salvar->button(), Qt::LeftButton);
    pumpEvents(50);
    // current may return null, so a missing snack compares as an empty string.
    SnackMessage* aviso = SnackBarApp::current(page);
    EXPECT_EQ(aviso ? aviso->text() : QString(), regra);
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(AdubacaoCompletaRepository().select().isEmpty());

    // 60-30-10 is a product: its dose shows and the record is stored.
    gradeK->lineEdit()->selectAll();
    // 60 + 30 + 10 = 100, which is accepted. The dose appears and the save goes through.
    QTest::keyClicks(gradeK->lineEdit(), u"10"_s);
    pumpEvents(20);
    EXPECT_FALSE(tab->findChild<QLabel*>(u"semDoseFormulado"_s));
    EXPECT_TRUE(tab->findChild<QLabel*>(u"totalAdubo"_s));
    QTest::mouseClick(salvar->button(), Qt::LeftButton);
    pumpEvents(150);
    const QList<AdubacaoCompletaApi> lista = AdubacaoCompletaRepository().select();
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista.first().plantioFormuladoK, 10.0);
}

// When the planting need for a nutrient is zero, a percentage has no meaning, so the line shows
// kg/ha instead. Examples: 55.02 / 0.14 = 393 kg/ha of product, 4 % of that is 15.72 kg/ha of N,
// and 8 % is 31.44 kg/ha of K2O.
TEST_F(AdubosTabPageTest, WhereThePlantingNeedIsZeroTheLineShowsWhatTheFormulaBrings)
{
    struct Caso {
        const char* what;
        double k;                // the formula's K2O grade
        double necessidadeN;     // total N need
        double plantioN;         // its planting share, %
        double necessidadeK;     // total K2O need, all of it at planting
        QString nSuprido;
        QString ajusteN;         // empty: no red line
        QString kSuprido;
        QString ajusteK;
    };
    // 4-14-8 and 55.02 kg/ha of P2O5 at planting: 393 kg/ha of product, which
    // brings 15.72 kg/ha of N and 31.44 of K2O.
    const Caso casos[] = {
        {"no N need", 8, 0, 100, 80, u"Nitrogenio suprido: 15,7 kg/ha"_s, QString(), u"Potassio suprido: 39 %"_s,
         u"39,3"_s},
        {"all the N broadcast", 8, 40, 0, 80, u"Nitrogenio suprido: 15,7 kg/ha"_s, u"39,3"_s,
         u"Potassio suprido: 39 %"_s, u"39,3"_s},
        {"no K2O need", 8, 40, 100, 0, u"Nitrogenio suprido: 39 %"_s, u"39,3"_s, u"Potassio suprido: 31,4 kg/ha"_s,
         QString()},
        {"no K2O need, none in the formula", 0, 40, 100, 0, u"Nitrogenio suprido: 39 %"_s, u"39,3"_s,
         u"Potassio suprido: 0 kg/ha"_s, QString()},
        {"an ordinary need", 8, 15.72, 100, 31.44, u"Nitrogenio suprido: 100 %"_s, QString(),
         u"Potassio suprido: 100 %"_s, QString()},
    };
    // With 40 of N, 15.72 / 40 = 39.3 %. The line rounds this to 39 % and the adjustment shows
    // 39,3. The same figure holds for 31.44 of K2O against 80.
    for (const Caso& caso : casos) {
        AdubacaoCompletaApi a;
        a.qtdNitrogenio = caso.necessidadeN;
        a.plantioPorcentoNitrogenio = caso.plantioN;
        a.qtdFosforo = 55.02;
        a.qtdPotassio = caso.necessidadeK;
        a.plantioFormuladoN = 4;
        a.plantioFormuladoP = 14;
        a.plantioFormuladoK = caso.k;
        std::unique_ptr<QWidget> bloco(AdubosTabPage::blocoSuprimento(a));
        ASSERT_TRUE(bloco) << caso.what;
        EXPECT_EQ(textoDe(bloco->findChild<QLabel*>(u"totalAdubo"_s)).toStdString(),
                  "<b>Total de adubo: </b>393 kg/ha")
            << caso.what;
        EXPECT_EQ(textoDe(bloco->findChild<QLabel*>(u"nitrogenioSuprido"_s)).toStdString(), caso.nSuprido.toStdString())
            << caso.what;
        EXPECT_EQ(textoDe(bloco->findChild<QLabel*>(u"potassioSuprido"_s)).toStdString(), caso.kSuprido.toStdString())
            << caso.what;
        // Pairs each adjustment label with its expected text. An empty text means the label must
        // not exist.
        const struct {
            const char* nome;
            const QString& valor;
        } ajustes[] = {{"ajusteNitrogenio", caso.ajusteN}, {"ajustePotassio", caso.ajusteK}};
        for (const auto& [nome, valor] : ajustes) {
            QLabel* ajuste = bloco->findChild<QLabel*>(QString::fromLatin1(nome));
            EXPECT_EQ(ajuste != nullptr, !valor.isEmpty()) << caso.what << ": " << nome;
            if (ajuste && !valor.isEmpty())
                EXPECT_TRUE(ajuste->text().contains(u"para %1%"_s.arg(valor))) << caso.what << ": "
                                                                                << ajuste->text().toStdString();
        }
    }

    // The rest only takes screenshots, so it runs only when a shots directory is set.
    if (shotsDir().isEmpty())
        return;
    // On the form: soybean, 55.02 kg/ha of P2O5 to correct and no N need.
    AdubacaoCompletaApi a = registro(1);
    a.teorFosforoSolo = 0;
    // With soil P at 0, the correction works out to 55.02 kg/ha of P2O5, the same as the cases
    // above.
    a.teorFosforoDesejado = 55.02 / (2 * 2.29136);
    a.teorPotassioSolo = 0.2;
    a.teorPotassioDesejado = 0.3;
    a.aplicacaoLinha = true;
    a.plantioTipoAdubacao = AdubacaoCompletaApi::kFormulado;
    a.plantioFormuladoN = 4;
    a.plantioFormuladoP = 14;
    a.plantioFormuladoK = 8;
    NovaAdubacaoCompletaPage* page = abrir(a);
    // Recomputes the needs from the soil values set above before the tab is read.
    page->controller()->calculaNutrientes();
    pumpEvents(50);
    AdubosTabPage* tab = aba(page);
    EXPECT_EQ(textoDe(tab->findChild<QLabel*>(u"nitrogenioSuprido"_s)), u"Nitrogenio suprido: 15,7 kg/ha"_s);
    tab->verticalScrollBar()->setValue(tab->verticalScrollBar()->maximum());
    pumpEvents(500); // the page fades in
    saveShot(window, u"completa_sem_n_pt.png"_s);
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
    pumpEvents(150);
    // Looked up again after the language change instead of reusing the earlier pointer.
    tab = aba(page);
    tab->verticalScrollBar()->setValue(tab->verticalScrollBar()->maximum());
    pumpEvents(50);
    saveShot(window, u"completa_sem_n_en.png"_s);
}

// A formula dose is sized on P2O5. With no P2O5 grade, or no P2O5 to apply at planting, there is
// no total. Only a reason is shown, and its wording depends on which of the two is missing.
TEST_F(AdubosTabPageTest, AFormulaWithNoPhosphorusToSizeOnGivesNoTotalAndSaysWhy)
{
    const QString semFosforo =
        u"Sem quantidade: a dose da fórmula no plantio é calculada pelo P₂O₅, e esta fórmula não tem P₂O₅."_s;
    const QString plantioSemFosforo =
        u"Sem quantidade: a dose da fórmula no plantio é calculada pelo P₂O₅, e não há P₂O₅ a aplicar no plantio."_s;
    struct Caso {
        const char* what;
        double n, p, k;
        double fosforo;       // total P2O5 need, all of it at planting
        bool aplicarP;
        QString motivo;       // empty: the formula's total and what it supplies
    };
    // A 20-0-20 formula gives the no-P2O5 message whether or not the P row is ticked. With 4-14-8
    // and no need, the reason is the lack of P2O5 at planting. 4-14-8 with 140 kg/ha gives 1000
    // kg/ha.
    const Caso casos[] = {
        {"20-0-20, 140 of P2O5", 20, 0, 20, 140, true, semFosforo},
        {"20-0-20, the P row not ticked", 20, 0, 20, 140, false, semFosforo},
        {"4-14-8, no P2O5 need", 4, 14, 8, 0, true, plantioSemFosforo},
        {"4-14-8, no P2O5 need, the P row not ticked", 4, 14, 8, 0, false, plantioSemFosforo},
        {"4-14-8, 140 of P2O5", 4, 14, 8, 140, true, QString()},
    };
    for (const Caso& caso : casos) {
        AdubacaoCompletaApi a;
        a.qtdNitrogenio = 40;
        a.qtdFosforo = caso.fosforo;
        a.qtdPotassio = 80;
        a.plantioAplicarP = caso.aplicarP;
        a.plantioFormuladoN = caso.n;
        a.plantioFormuladoP = caso.p;
        a.plantioFormuladoK = caso.k;
        std::unique_ptr<QWidget> bloco(AdubosTabPage::blocoSuprimento(a));
        ASSERT_TRUE(bloco) << caso.what;
        // Collects every label text, so the check can require that the reason is the block's only
        // label.
        const QStringList textos = [&] {
            QStringList out;
            for (QLabel* l : bloco->findChildren<QLabel*>())
                out << l->text();
            return out;
        }();
        const std::string todos = textos.join(u" | "_s).toStdString();
        if (caso.motivo.isEmpty()) {
            EXPECT_EQ(textoDe(bloco->findChild<QLabel*>(u"totalAdubo"_s)), u"<b>Total de adubo: </b>1.000 kg/ha"_s)
                << caso.what;
            EXPECT_EQ(textoDe(bloco->findChild<QLabel*>(u"fosforoSuprido"_s)), u"Fosforo suprido: 100 %"_s) << caso.what;
            EXPECT_FALSE(bloco->findChild<QLabel*>(u"semDoseFormulado"_s)) << caso.what;
            continue;
        }
        // No total, no line of what it supplies: only why.
        EXPECT_EQ(textoDe(bloco->findChild<QLabel*>(u"semDoseFormulado"_s)), caso.motivo) << caso.what;
        EXPECT_EQ(textos, QStringList{caso.motivo}) << caso.what << ": " << todos;
        EXPECT_FALSE(bloco->findChild<QLabel*>(u"totalAdubo"_s)) << caso.what;
    }

    // On the form: 20-0-20 typed in row mode, then a formula with P2O5 and all
    // the P2O5 broadcast.
    AdubacaoCompletaApi a = registro(1); // 32.08 kg/ha of P2O5 to correct
    a.aplicacaoLinha = true;
    a.plantioTipoAdubacao = AdubacaoCompletaApi::kFormulado;
    NovaAdubacaoCompletaPage* page = abrir(a);
    AdubosTabPage* tab = aba(page);
    // ASSERT_TRUE inside the lambda returns only from the lambda when the field is missing.
    const auto digitar = [&](const QString& nome, const QString& texto) {
        auto* campo = tab->findChild<InputNumber2*>(nome);
        ASSERT_TRUE(campo) << nome.toStdString();
        campo->lineEdit()->selectAll();
        QTest::keyClicks(campo->lineEdit(), texto);
        pumpEvents(20);
    };
    // Types 20-0-20 field by field. Each keystroke batch recomputes the block.
    digitar(u"grade0"_s, u"20"_s);
    digitar(u"grade1"_s, u"0"_s);
    digitar(u"grade2"_s, u"20"_s);
    EXPECT_FALSE(tab->findChild<QLabel*>(u"totalAdubo"_s));
    EXPECT_FALSE(tab->findChild<QLabel*>(u"fosforoSuprido"_s));
    EXPECT_EQ(textoDe(tab->findChild<QLabel*>(u"semDoseFormulado"_s)), semFosforo);
    // Scrolls the reason into view when it exists, then waits for the page to fade in before
    // taking the shot.
    const auto mostrar = [&](const QString& nome) {
        if (QLabel* motivo = tab->findChild<QLabel*>(u"semDoseFormulado"_s))
            tab->ensureWidgetVisible(motivo, 0, 200);
        pumpEvents(500); // the page fades in
        saveShot(window, nome);
    };
    mostrar(u"completa_formula_sem_p_pt.png"_s);
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
    pumpEvents(150);
    tab = aba(page);
    EXPECT_EQ(textoDe(tab->findChild<QLabel*>(u"semDoseFormulado"_s)),
              u"No quantity: the formula's planting dose is sized on P₂O₅, and this formula has no P₂O₅."_s);
    mostrar(u"completa_formula_sem_p_en.png"_s);
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsPt>());
    pumpEvents(150);
    tab = aba(page);

    // A P grade of 14 makes the formula 20-14-20, so it has a total again.
    digitar(u"grade1"_s, u"14"_s);
    EXPECT_TRUE(tab->findChild<QLabel*>(u"totalAdubo"_s));
    EXPECT_FALSE(tab->findChild<QLabel*>(u"semDoseFormulado"_s));
    const QList<CardPorcentagemNutrientes*> cards = tab->findChildren<CardPorcentagemNutrientes*>();
    // One card, because only row mode is ticked.
    ASSERT_EQ(cards.size(), 1);
    // share1 is the planting share of P2O5. Setting it to 0 sends all of it to broadcast, which
    // leaves none to size the formula on.
    auto* shareP = cards[0]->findChild<InputNumber2*>(u"share1"_s);
    ASSERT_TRUE(shareP);
    shareP->lineEdit()->selectAll();
    QTest::keyClicks(shareP->lineEdit(), u"0"_s);
    pumpEvents(20);
    EXPECT_FALSE(tab->findChild<QLabel*>(u"totalAdubo"_s));
    EXPECT_FALSE(tab->findChild<QLabel*>(u"fosforoSuprido"_s));
    EXPECT_EQ(textoDe(tab->findChild<QLabel*>(u"semDoseFormulado"_s)), plantioSemFosforo);
    mostrar(u"completa_plantio_sem_p_pt.png"_s);
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
    pumpEvents(150);
    mostrar(u"completa_plantio_sem_p_en.png"_s);
}

// Each source field follows its nutrient's apply mark. Saving does not require a source for every
// nutrient.
TEST_F(AdubosTabPageTest, SourcesFollowTheApplyMarksAndSavingStoresWhateverIsThere)
{
    AdubacaoCompletaApi a = registro(11);
    a.aplicacaoLinha = true;
    a.plantioTipoAdubacao = AdubacaoCompletaApi::kSimples;
    NovaAdubacaoCompletaPage* page = abrir(a);
    AdubosTabPage* tab = aba(page);
    EXPECT_TRUE(tab->findChild<InputItem*>(u"fontePlantioN"_s));
    auto* card = tab->findChild<CardPorcentagemNutrientes*>();
    ASSERT_TRUE(card);
    // Unticking N at planting sets plantioAplicarN to false and removes the N source field. The P
    // and K fields stay.
    QTest::mouseClick(card->toggle(0), Qt::LeftButton);
    pumpEvents(20);
    EXPECT_FALSE(page->controller()->adubacao().plantioAplicarN);
    EXPECT_FALSE(tab->findChild<InputItem*>(u"fontePlantioN"_s));
    EXPECT_TRUE(tab->findChild<InputItem*>(u"fontePlantioP"_s));
    EXPECT_TRUE(tab->findChild<InputItem*>(u"fontePlantioK"_s));

    // A chosen source shows its dose: 32.08 kg/ha of P2O5 from 18 %.
    AduboSimplesApi ss = FertilizationFixtures::superfosfatoSimples();
    ss.nome = u"Superfosfato simples"_s;
    page->controller()->setFonte(Modo::plantio, 'P', ss);
    pumpEvents(20);
    auto* fonte = tab->findChild<InputItem*>(u"fontePlantioP"_s);
    ASSERT_TRUE(fonte);
    EXPECT_EQ(fonte->args().value, u"Superfosfato simples"_s);
    EXPECT_EQ(fonte->args().subtitle, u"178,2 kg/ha"_s);

    // Saving with no source for N or K stores the record and closes.
    SaveButton* salvar = tab->findChild<SaveButton*>();
    ASSERT_TRUE(salvar);
    QTest::mouseClick(salvar->button(), Qt::LeftButton);
    pumpEvents(150);
    const QList<AdubacaoCompletaApi> lista = AdubacaoCompletaRepository().select();
    ASSERT_EQ(lista.size(), 1);
    EXPECT_TRUE(lista.first().aplicacaoLinha);
    // The stored source total is in kg/ha of product and is compared within 1e-3.
    EXPECT_NEAR(*lista.first().plantioTotalFonteFosforo, 178.2169, 1e-3);
}

// Dropping the table makes the store fail. The page stays open and the controller's record is
// given no id.
TEST_F(AdubosTabPageTest, AFailedStoreSaysSoAndTheFormStays)
{
    NovaAdubacaoCompletaPage* page = abrir(registro(1));
    SqlService::execute(u"DROP TABLE tb_adubacao_completa"_s);
    page->salvar();
    pumpEvents(50);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(page->controller()->adubacao().id);
}

// Runs only to produce screenshots, so it is skipped without a shots directory.
TEST_F(AdubosTabPageTest, Screenshots)
{
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR not set";
    AdubacaoCompletaApi a = registro(2);
    a.producao = true;
    a.producaoEstimada = 6000;
    a.exportacaoNitrogenio = 10;
    a.exportacaoFosforo = 6.3;
    a.exportacaoPotassio = 4;
    a.aplicacaoLinha = true;
    a.aplicacaoLanco = true;
    a.plantioTipoAdubacao = AdubacaoCompletaApi::kFormulado;
    a.plantioFormuladoN = 4;
    a.plantioFormuladoP = 14;
    a.plantioFormuladoK = 8;
    a.lancoTipoAdubacao = AdubacaoCompletaApi::kSimples;
    a.linhaEspacamento = 50;
    a.linhaPlantasMetro = 3;
    a.linhaPopulacao = 60000;
    NovaAdubacaoCompletaPage* page = abrir(a);
    // Sets both the field text and the controller value, so the shown share and the computed split
    // agree at 30 %.
    page->controller()->plantioPorcentoNitrogenio.setText(u"30"_s);
    page->controller()->setPorcentagem(Modo::plantio, 'N', 30);
    pumpEvents(150);
    pumpEvents(500); // the page fades in
    saveShot(window, u"completa_adubos_pt.png"_s);
    // Scrolls halfway to capture the middle of the tab. After the language change the position is
    // set again before the next shot.
    aba(page)->verticalScrollBar()->setValue(aba(page)->verticalScrollBar()->maximum() / 2);
    pumpEvents(50);
    saveShot(window, u"completa_adubos_meio_pt.png"_s);
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
    pumpEvents(150);
    aba(page)->verticalScrollBar()->setValue(aba(page)->verticalScrollBar()->maximum() / 2);
    pumpEvents(50);
    saveShot(window, u"completa_adubos_meio_en.png"_s);
}
