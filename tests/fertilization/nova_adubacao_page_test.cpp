// The simplified fertilization form as a person fills it.

#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/grupo_tabela_interpretacao_repository.h"
#include "catalogs/tipo_adubacao_repository.h"
#include "common/ui/nav.h"
#include "farm/analise_repository.h"
#include "fertilization/ui/nova_adubacao_controller.h"
#include "fertilization/ui/nova_adubacao_page.h"
#include "kit/input_item.h"
#include "kit/save_button.h"

#include "fertilization_fixtures.h"
#include "kit/kit_fixture.h"
#include "support/fake_platform.h"
#include "support/shots.h"
#include "support/temp_database.h"

using namespace Qt::StringLiterals;

namespace {

// KitFixture::SetUp runs first to prepare the window and root, and the database opens afterwards.
class NovaAdubacaoPageTest : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        temp.open();
    }
    FakePlatform platform;
    TempDatabase temp;
    // Holds the task Nav::push returns; it starts as a task that ends with nullopt, so the member
    // has a value before any page is pushed.
    QCoro::Task<std::optional<QVariant>> pushed = []() -> QCoro::Task<std::optional<QVariant>> { co_return std::nullopt; }();
};

// The form shows one InputItem per visible input, so this count tracks which inputs the rules
// reveal.
int campos(QWidget* page) { return int(page->findChildren<InputItem*>().size()); }

} // namespace

TEST_F(NovaAdubacaoPageTest, InputsFollowTheKindAndSaveShowsWhenComplete)
{
    auto* page = new NovaAdubacaoPage;
    pushed = Nav::push(root, page);
    pumpEvents(150);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(campos(page), 1) << "the kind only";
    NovaAdubacaoController* c = page->controller();
    // Drive the rules as the pickers would.
    auto& e = const_cast<NovaAdubacaoEdicao&>(c->edicao());
    e.setTipoAdubacao(TipoAdubacaoRepository().selectApiById(1));
    AnaliseApi a = FertilizationFixtures::analise(10, 100, 3);
    a.uuid = u"00000000-0000-4000-8000-0000000000e1"_s;
    // The analysis is stored with an empty CampoApi.
    a.campo = CampoApi();
    ASSERT_TRUE(AnaliseRepository().insertApi(a));
    ASSERT_FALSE(e.setAnaliseSolo(a));
    e.setGrupoTabelaInterpretacao(GrupoTabelaInterpretacaoRepository().selectById(1));
    e.setTabelaInterpretacao(CulturaTabelaInterpretacaoRepository().selectById(1));
    TipoAduboApi mineral = FertilizationFixtures::tipoAdubo(2);
    mineral.nome = u"Simples mineral"_s;
    e.setTipoAdubo(mineral);
    AduboSimplesApi ss = FertilizationFixtures::superfosfatoSimples();
    ss.nome = u"Superfosfato simples"_s;
    AduboSimplesApi kcl = FertilizationFixtures::cloretoPotassio();
    kcl.nome = u"Cloreto de potássio"_s;
    e.setAduboFonteP(ss);
    e.setAduboFonteK(kcl);
    emit c->changed();
    pumpEvents(300);
    EXPECT_TRUE(page->isVisible());
    // Correction hides the N source, so seven inputs show, not eight.
    EXPECT_EQ(campos(page), 7) << "kind, analysis, group, table, type, P and K; no N source";
    SaveButton* save = page->findChild<SaveButton*>();
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->isVisible());
    // Screenshots are taken only when a shots directory is set, first in Portuguese and then with
    // English installed.
    if (!shotsDir().isEmpty()) {
        saveShot(window, u"nova_adubacao_correcao_pt.png"_s);
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        pumpEvents(100);
        saveShot(window, u"nova_adubacao_correcao_en.png"_s);
    }
    // Maintenance with yield 0: no save button.
    e.setTipoAdubacao(TipoAdubacaoRepository().selectApiById(2));
    e.setProdEstimada(0);
    emit c->changed();
    pumpEvents(50);
    EXPECT_FALSE(page->findChild<SaveButton*>()->isVisible());
}
