// The fertilization history: the three kinds in one list and the ways out of it.

#include "catalogs/tipo_adubacao_repository.h"
#include "common/async.h"
#include "farm/analise_repository.h"
#include "fertilization/ui/button_tipo_adubacao.h"
#include "fertilization/ui/nova_adubacao_pastagem_acre_controller.h"
#include "fertilization/ui/nova_adubacao_pastagem_acre_page.h"
#include "fertilization_fixtures.h"
#include "common/ui/destinations.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "fertilization/adubacao_completa_repository.h"
#include "fertilization/adubacao_pastagem_acre_repository.h"
#include "fertilization/adubacao_repository.h"
#include "fertilization/ui/adubacao_tipo_page.h"
#include "fertilization/ui/historico_adubacao_controller.h"
#include "fertilization/ui/historico_adubacao_page.h"
#include "fertilization/ui/resultado_adubacao_controller.h"
#include "fertilization/ui/resultado_adubacao_manutencao_page.h"
#include "fertilization/ui/resultado_calculo_correcao_page.h"
#include "kit/snack_bar_app.h"
#include "common/app_locale.h"

#include "kit/kit_fixture.h"
#include "support/shots.h"
#include "support/temp_database.h"

using namespace Qt::StringLiterals;

namespace {

// Gives every test a database of its own and a Brazilian Portuguese system locale. The list
// labels, the snack-bar text and the plus-button route all follow that locale.
class HistoricoAdubacaoTest : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        temp.open();
        AppLocale::setSystemLocaleForTests(AppLocale::SystemLocale{{u"pt-BR"_s}, u"BR"_s});
    }
    // The locale override and the registered complete-form page are undone before the kit's own
    // teardown, so neither leaks into later tests.
    void TearDown() override
    {
        AppLocale::setSystemLocaleForTests(std::nullopt);
        Destinations::remove(Destination::novaAdubacaoCompleta);
        KitFixture::TearDown();
    }

    // Pushes a new history page on the root navigator and keeps the push task alive in pushed; the
    // event pump lets the first asynchronous load of the list finish.
    HistoricoAdubacaoPage* abrir()
    {
        auto* page = new HistoricoAdubacaoPage;
        pushed = Nav::push(root, page);
        pumpEvents(150);
        return page;
    }

    // Rewrites a record's change date, which the history sorts by; the table name comes only from
    // the tests' own literals.
    void datar(const char* tabela, qint64 id, const QVariant& data)
    {
        SqlService::execute(u"UPDATE "_s + QString::fromLatin1(tabela) + u" SET data_alteracao = ? WHERE id = ?"_s,
                            {data, id});
    }

    // Inserts a table-based record whose type is read from the catalogue by id, or left out when
    // no id is given; insertApi fills in the id that is returned. In these tests type 1 opens the
    // correction result and type 2 the maintenance result.
    qint64 tabelada(std::optional<qint64> tipo)
    {
        AdubacaoApi a;
        if (tipo)
            a.tipoAdubacao = TipoAdubacaoRepository().selectApiById(*tipo);
        AdubacaoRepository().insertApi(a);
        return *a.id;
    }

    FakePlatform platform;
    TempDatabase temp;
    // Starts as an already finished task yielding nothing, so the member is valid before abrir
    // replaces it.
    QCoro::Task<std::optional<QVariant>> pushed = []() -> QCoro::Task<std::optional<QVariant>> { co_return std::nullopt; }();
};

} // namespace

TEST_F(HistoricoAdubacaoTest, ThreeKindsNewestFirstAndTheirPages)
{
    AdubacaoCompletaApi completa;
    AdubacaoCompletaRepository().insertApi(completa);
    const qint64 correcao = tabelada(1);
    AdubacaoPastagemAcreApi pastagem;
    AdubacaoPastagemAcreRepository().insertApi(pastagem);
    datar("tb_adubacao_completa", *completa.id, u"2024-05-01T09:00:00.000"_s);
    datar("tb_adubacao", correcao, u"2024-05-01T10:00:00.000"_s);
    datar("tb_adubacao_pastagem_acre", *pastagem.id, QVariant());

    HistoricoAdubacaoPage* page = abrir();
    HistoricoAdubacaoController* c = page->controller();
    ASSERT_EQ(c->itens.size(), 3);
    // The record whose date was cleared comes first, ahead of 10:00 and then 09:00.
    EXPECT_EQ(c->itens[0].tipo, u"Acre"_s);
    EXPECT_EQ(c->itens[1].tipo, u"Tabelada"_s);
    EXPECT_EQ(c->itens[2].tipo, u"Completa"_s);
    // Screenshots are taken only when a shots folder is configured; the page is switched back to
    // Portuguese afterwards so the rest of the test reads the same labels.
    if (!shotsDir().isEmpty()) {
        saveShot(window, u"historico_adubacao_pt.png"_s);
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        pumpEvents(100);
        saveShot(window, u"historico_adubacao_en.png"_s);
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsPt>());
        pumpEvents(50);
    }

    // A correction and a maintenance open their own result pages.
    const qint64 manutencao = tabelada(2);
    const qint64 semTipo = tabelada(std::nullopt);
    c->getAdubacoes();
    const auto tocar = [&](qint64 id, const QString& tipo) {
        // A tap may read the list again: walk a copy, as the list view does.
        const QList<ItemAdubcao> itens = c->itens;
        for (const ItemAdubcao& item : itens)
            if (item.id == id && item.tipo == tipo)
                item.onTap();
        pumpEvents(150);
    };
    tocar(correcao, u"Tabelada"_s);
    EXPECT_TRUE(qobject_cast<ResultadoCalculoCorrecaoPage*>(nav->top()));
    Nav::pop(nav->top());
    pumpEvents(150);
    tocar(manutencao, u"Tabelada"_s);
    EXPECT_TRUE(qobject_cast<ResultadoAdubacaoManutencaoPage*>(nav->top()));
    Nav::pop(nav->top());
    pumpEvents(150);
    EXPECT_EQ(nav->top(), page);
    // Without a kind: nothing opens, the list is read again.
    AdubacaoPastagemAcreApi outra;
    AdubacaoPastagemAcreRepository().insertApi(outra);
    tocar(semTipo, u"Tabelada"_s);
    EXPECT_EQ(nav->top(), page);
    EXPECT_EQ(c->itens.size(), 6);
}

TEST_F(HistoricoAdubacaoTest, ARecordOpensAsStoredNow)
{
    // A stored analysis linked to the correction lets the test check that opening a record
    // re-reads it with its analysis.
    AnaliseApi analise = FertilizationFixtures::analise(10, 80);
    analise.uuid = u"00000000-0000-4000-8000-0000000000d2"_s;
    ASSERT_TRUE(AnaliseRepository().insertApi(analise));
    AdubacaoApi correcao;
    correcao.tipoAdubacao = TipoAdubacaoRepository().selectApiById(1);
    correcao.analise = analise;
    AdubacaoRepository().insertApi(correcao);
    AdubacaoCompletaApi completa;
    AdubacaoCompletaRepository().insertApi(completa);
    const qint64 manutencao = tabelada(2);
    AdubacaoPastagemAcreApi pastagem;
    AdubacaoPastagemAcreRepository().insertApi(pastagem);
    HistoricoAdubacaoPage* page = abrir();
    HistoricoAdubacaoController* c = page->controller();
    ASSERT_EQ(c->itens.size(), 4);

    // Opened, a record holds its analysis.
    for (const ItemAdubcao& item : c->itens)
        if (item.id == *correcao.id && item.tipo == u"Tabelada"_s)
            item.onTap();
    pumpEvents(150);
    auto* resultado = qobject_cast<ResultadoCalculoCorrecaoPage*>(nav->top());
    ASSERT_NE(resultado, nullptr);
    ASSERT_TRUE(resultado->controller()->adubacao().analise);
    EXPECT_EQ(resultado->controller()->adubacao().analise->id, analise.id);
    Nav::pop(resultado);
    pumpEvents(150);
    ASSERT_EQ(nav->top(), page);

    // Deleted since the list was read: nothing opens, the list shows what is stored.
    const AdubacaoCompletaApi completaLida = c->completas.first();
    AdubacaoApi manutencaoLida;
    for (const AdubacaoListada& a : c->tabeladas)
        if (a.id == manutencao)
            manutencaoLida.id = a.id;
    const AdubacaoPastagemAcreApi pastagemLida = c->pastagens.first();
    SqlService::execute(u"DELETE FROM tb_adubacao_completa"_s);
    SqlService::execute(u"DELETE FROM tb_adubacao WHERE id = ?"_s, {manutencao});
    SqlService::execute(u"DELETE FROM tb_adubacao_pastagem_acre"_s);
    await(c->navAdubacaoCompleta(page, completaLida));
    await(c->navAdubacaoTabelada(page, manutencaoLida));
    await(c->navAdubacaoPastagemAcre(page, pastagemLida));
    pumpEvents(50);
    EXPECT_EQ(nav->top(), page);
    // Only the correction survives the deletes; one item shows the list was reloaded instead of a
    // page being opened.
    ASSERT_EQ(c->itens.size(), 1);
    EXPECT_EQ(c->itens.first().id, *correcao.id);
}

TEST_F(HistoricoAdubacaoTest, PlusFollowsTheLocaleRule)
{
    // Registers a factory for the complete-fertilization form that yields a plain widget with a
    // known object name, so the test can tell that form from the chooser.
    Destinations::setPage(Destination::novaAdubacaoCompleta, [] {
        auto* w = new QWidget;
        w->setObjectName(u"completaStandIn"_s);
        return w;
    });
    const struct {
        AppLocale::SystemLocale locale;
        bool chooser;
    } casos[] = {
        {{{u"pt-BR"_s}, u"BR"_s}, true},
        {{{u"pt"_s}, QString()}, true},
        {{{u"en-US"_s}, u"US"_s}, false},
        {{{u"pt-PT"_s}, u"PT"_s}, false},
    };
    HistoricoAdubacaoPage* page = abrir();
    for (const auto& caso : casos) {
        AppLocale::setSystemLocaleForTests(caso.locale);
        Async::start(page->controller()->addAdubacao(page));
        pumpEvents(150);
        QWidget* aberta = nav->top();
        EXPECT_EQ(bool(qobject_cast<AdubacaoTipoPage*>(aberta)), caso.chooser) << caso.locale.languages.join(u","_s).toStdString();
        EXPECT_EQ(aberta->objectName() == u"completaStandIn"_s, !caso.chooser);
        Nav::pop(aberta);
        pumpEvents(150);
        ASSERT_EQ(nav->top(), page);
    }
}

TEST_F(HistoricoAdubacaoTest, AKindThatFailsToLoadLeavesTheOthersAndAMessage)
{
    const qint64 correcao = tabelada(1);
    SqlService::execute(u"UPDATE tb_adubacao SET data_alteracao = '2024-05-01T10:00:00.000' WHERE id = ?"_s, {correcao});
    // Dropping one kind's table makes only that kind fail to load. The test expects the others to
    // be listed, loading to end, the failure flag to be set and a snack message to appear.
    SqlService::execute(u"DROP TABLE tb_adubacao_pastagem_acre"_s);
    HistoricoAdubacaoPage* page = abrir();
    HistoricoAdubacaoController* c = page->controller();
    EXPECT_FALSE(c->carregando);
    EXPECT_TRUE(c->falhou);
    ASSERT_EQ(c->itens.size(), 1);
    EXPECT_EQ(c->itens[0].id, correcao);
    SnackMessage* m = SnackBarApp::current(page);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text(), u"Não foi possível carregar todas as adubações."_s);
}

TEST_F(HistoricoAdubacaoTest, SavedFromTheChooserTheNewItemComesFirst)
{
    const qint64 antiga = tabelada(1);
    SqlService::execute(u"UPDATE tb_adubacao SET data_alteracao = '2024-05-01T10:00:00.000' WHERE id = ?"_s, {antiga});
    HistoricoAdubacaoPage* page = abrir();
    Async::start(page->controller()->addAdubacao(page));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<AdubacaoTipoPage*>(nav->top()) != nullptr; }));
    auto* chooser = qobject_cast<AdubacaoTipoPage*>(nav->top());
    chooser->findChild<ButtonTipoAdubacao*>(u"adubacaoTipoPastagemAcre"_s)->click();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<NovaAdubacaoPastagemAcrePage*>(nav->top()) != nullptr; }));
    auto* form = qobject_cast<NovaAdubacaoPastagemAcrePage*>(nav->top());
    // The analysis gets clay content and H+Al so the pasture calculation has what it needs to
    // finish and let the record be saved.
    AnaliseApi a = FertilizationFixtures::analise(4, 30, 5, 6);
    a.uuid = u"00000000-0000-4000-8000-0000000000d1"_s;
    a.teorArgila = 40;
    ASSERT_TRUE(AnaliseRepository().insertApi(a));
    NovaAdubacaoPastagemAcreController* c = form->controller();
    c->setAnalise(a);
    c->setFonte('P', FertilizationFixtures::superfosfatoSimples());
    c->setFonte('K', FertilizationFixtures::cloretoPotassio());
    form->calcular();
    ASSERT_TRUE(c->calculado());
    ASSERT_TRUE(await(c->salvar(form)));
    // Popping the form starts a chain of closings that ends back on the history page with two
    // items; waitUntil polls because that chain runs asynchronously.
    Nav::pop(form);
    // The form's closing closes the chooser, whose closing has the list read again.
    ASSERT_TRUE(waitUntil([&] { return nav->top() == page && page->controller()->itens.size() == 2; }))
        << page->controller()->itens.size() << " items";
    EXPECT_EQ(page->controller()->itens[0].tipo, u"Acre"_s);
}
