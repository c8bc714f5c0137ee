// Every form and editor that writes: on a database that refuses writes the
// write says so (the full-disk message, the feature's own failure text or
// the general one) and the form stays as it was.

#include "calibration/calibracao_calcario_bandeja_repository.h"
#include "calibration/calibracao_calcario_total_repository.h"
#include "calibration/calibracao_repository.h"
#include "calibration/plantadeira_repository.h"
#include "calibration/ui/calcario_bandeja_controller.h"
#include "calibration/ui/calcario_bandeja_page.h"
#include "calibration/ui/calcario_total_controller.h"
#include "calibration/ui/calcario_total_page.h"
#include "calibration/ui/calibracao_historico_controller.h"
#include "calibration/ui/calibracao_historico_page.h"
#include "calibration/ui/calibracao_passo_passo_controller.h"
#include "calibration/ui/calibracao_passo_passo_page.h"
#include "calibration/ui/calibracao_resultado_page.h"
#include "calibration/ui/coleta_bicos_controller.h"
#include "calibration/ui/coleta_bicos_page.h"
#include "calibration/ui/coleta_valor_page.h"
#include "calibration/ui/nova_calibracao_controller.h"
#include "calibration/ui/nova_calibracao_page.h"
#include "calibration/ui/plantadeira_controller.h"
#include "calibration/ui/plantadeira_page.h"
#include "calibration/ui/plantadeiras_controller.h"
#include "calibration/ui/plantadeiras_page.h"
#include "calibration/ui/step_results.h"
#include "catalogs/adubo_simples_repository.h"
#include "catalogs/calcario_repository.h"
#include "catalogs/cultura_exportacao_repository.h"
#include "catalogs/cultura_repository.h"
#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/extrator_api.h"
#include "catalogs/formulacao_adubo_repository.h"
#include "catalogs/grupo_tabela_interpretacao_repository.h"
#include "catalogs/interpretacao_edicao.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "catalogs/ui/add_nivel_solo_controller.h"
#include "catalogs/ui/add_nivel_solo_page.h"
#include "catalogs/ui/add_teor_solo_controller.h"
#include "catalogs/ui/add_teor_solo_page.h"
#include "catalogs/ui/add_valor_classe_nutriente_controller.h"
#include "catalogs/ui/add_valor_classe_nutriente_page.h"
#include "catalogs/ui/adubo_simples_controller.h"
#include "catalogs/ui/adubo_simples_page.h"
#include "catalogs/ui/calcario_controller.h"
#include "catalogs/ui/calcario_page.h"
#include "catalogs/ui/classe_disponibilidade_nutriente_controller.h"
#include "catalogs/ui/classe_disponibilidade_nutriente_page.h"
#include "catalogs/ui/copiar_cultura_tabela_controller.h"
#include "catalogs/ui/copiar_cultura_tabela_page.h"
#include "catalogs/ui/cultura_controller.h"
#include "catalogs/ui/cultura_exportacao_controller.h"
#include "catalogs/ui/cultura_exportacao_page.h"
#include "catalogs/ui/cultura_page.h"
#include "catalogs/ui/cultura_tabela_interpretacao_controller.h"
#include "catalogs/ui/cultura_tabela_interpretacao_page.h"
#include "catalogs/ui/formulacao_adubo_controller.h"
#include "catalogs/ui/formulacao_adubo_page.h"
#include "catalogs/ui/grupo_tabela_interpretacao_controller.h"
#include "catalogs/ui/grupo_tabela_interpretacao_page.h"
#include "catalogs/ui/novo_grupo_tabela_interpretacao_controller.h"
#include "catalogs/ui/novo_grupo_tabela_interpretacao_page.h"
#include "common/async.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"
#include "farm/campo_repository.h"
#include "farm/propriedade_repository.h"
#include "farm/proprietario_repository.h"
#include "farm/solicitante_repository.h"
#include "farm/ui/analise_controller.h"
#include "farm/ui/analise_page.h"
#include "farm/ui/campo_controller.h"
#include "farm/ui/campo_page.h"
#include "farm/ui/card_analise.h"
#include "farm/ui/propriedade_controller.h"
#include "farm/ui/propriedade_page.h"
#include "farm/ui/proprietario_controller.h"
#include "farm/ui/proprietario_page.h"
#include "farm/ui/solicitante_controller.h"
#include "farm/ui/solicitante_page.h"
#include "fertilization/ui/nova_adubacao_completa_page.h"
#include "fertilization/ui/nova_adubacao_pastagem_acre_controller.h"
#include "fertilization/ui/nova_adubacao_pastagem_acre_page.h"
#include "kit/confirm_dialog.h"
#include "kit/snack_bar_app.h"
#include "liming/gessagem_repository.h"
#include "liming/ui/gessagem_controller.h"
#include "liming/ui/gessagem_page.h"
#include "liming/ui/gessagem_resultado_controller.h"
#include "liming/ui/gessagem_resultado_page.h"
#include "liming/ui/smp_controller.h"
#include "liming/ui/smp_page.h"

#include "fertilization/fertilization_fixtures.h"
#include "forms/forms_fixture.h"

#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class FailedWritesTest : public FormsFixture {
protected:
    void TearDown() override
    {
        readOnly(false);
        FormsFixture::TearDown();
    }
    static void readOnly(bool on) { SqlService::select(on ? u"PRAGMA query_only = 1"_s : u"PRAGMA query_only = 0"_s); }
    // "Yes" to the delete question when the action asks one (it comes before
    // any message), then waits for the action's message.
    void confirmIfAskedAndWaitForTheMessage()
    {
        ASSERT_TRUE(waitUntil([&] { return question() || SnackBarApp::current(window); }));
        if (ConfirmDialog* d = question())
            d->actionButton()->click();
        ASSERT_TRUE(waitUntil([&] { return SnackBarApp::current(window) != nullptr; }));
    }
};

// The action runs the controller's operation on the page, as its button does.
template<typename Page, typename Controller>
std::function<void(QWidget*)> run(QCoro::Task<> (Controller::*operation)(QWidget*))
{
    return [operation](QWidget* page) { Async::start((static_cast<Page*>(page)->controller()->*operation)(page)); };
}

qint64 firstId(const QString& table)
{
    return SqlService::select(u"SELECT MIN(id) AS id FROM "_s + table).first().value(u"id"_s).toLongLong();
}

AnaliseApi storedAnalysis()
{
    AnaliseApi a = FertilizationFixtures::analise(4, 30, 5, 4.0);
    a.uuid = u"00000000-0000-4000-8000-0000000000e1"_s;
    a.pH = 5.9;
    a.aluminio = Nutriente(EnNutriente::aluminio, 0.6, Nutriente::kCmolc);
    a.calcio = Nutriente(EnNutriente::calcio, 2.0, Nutriente::kCmolc);
    a.magnesio = Nutriente(EnNutriente::magnesio, 0.5, Nutriente::kCmolc);
    a.mo = 2.5;
    a.campo = CampoRepository().selectApiById(1);
    a.propriedade = a.campo->propriedade;
    a.solicitante = SolicitanteRepository().selectApi().first();
    a.area = 3;
    a.teorArgila = 40;
    EXPECT_TRUE(AnaliseRepository().insertApi(a));
    return a;
}

CalibracaoPtr storedSprayer()
{
    auto c = std::make_shared<Calibracao>();
    c->tipoCalibracao = EnumTipoCalibracao::manual;
    c->velocidade = std::make_shared<Velocidade>();
    c->velocidade->velocidade = 6;
    c->faixaAplicacao = 18;
    c->espacamento = 50;
    c->vazaoDesejada = 120;
    c->pressaoAtual = 40;
    auto coleta = std::make_shared<Coleta>();
    coleta->valores.append(std::make_shared<ValorColeta>(1, 120.0, 30.0));
    c->coletas.append(coleta);
    EXPECT_TRUE(CalibracaoRepository().save(*c));
    return c;
}

NutrienteTabelaInterpretacaoApi storedNutrientTable(bool withExtractor)
{
    NutrienteTabelaInterpretacaoApi t;
    t.uuid = u"7b000000-0000-4000-8000-00000000000%1"_s.arg(withExtractor ? 1 : 2);
    t.culturaTabela = std::make_shared<CulturaTabelaInterpretacaoApi>();
    t.culturaTabela->id = 1;
    t.nutriente = NutrienteApi();
    t.nutriente->id = 2;
    if (withExtractor)
        t.extrator = ExtratorApi::fromMap({{u"id"_s, 1}, {u"nome"_s, u"Mehlich"_s}});
    EXPECT_TRUE(NutrienteTabelaInterpretacaoRepository().insertApi(t));
    if (withExtractor)
        return t;
    NivelSolo nivel;
    nivel.nivel = u"Baixo"_s;
    nivel.nivelCritico = true;
    QList<NivelSolo> niveis{nivel};
    EXPECT_TRUE(InterpretacaoEdicao::salvarNiveis(*t.id, niveis));
    TeorSolo teor;
    teor.min = 0;
    QList<TeorSolo> teores{teor};
    EXPECT_TRUE(InterpretacaoEdicao::salvarTeores(*t.id, u"CTC"_s, teores));
    // Its one cell, stored through the cell editor.
    AddValorClasseNutrienteController cells;
    cells.initController(*NutrienteTabelaInterpretacaoRepository().selectById(*t.id));
    for (const InterpretacaoValores::Cartao& cartao : cells.cartoes)
        for (qsizetype i : cartao.celulas)
            cells.setMin(i, 1.0);
    await(cells.salvar(nullptr));
    return *NutrienteTabelaInterpretacaoRepository().selectById(*t.id);
}

} // namespace

TEST_F(FailedWritesTest, OnAReadOnlyDatabaseEveryFormSaysSoAndStays)
{
    const AppLocalizations& texts = t();
    const QString general = texts.erroGravarAlteracao();
    const AnaliseApi analise = storedAnalysis();
    const CalibracaoPtr sprayer = storedSprayer();

    const CalibracaoCalcarioBandejaApi bandeja = storedTray();
    CalibracaoCalcarioTotalApi total;
    total.uuid = u"00000000-0000-4000-8000-0000000000b2"_s;
    total.equipamento = u"Distribuidor"_s;
    total.distancia = 20;
    total.tempo = 10;
    total.velocidade = 7.2;
    total.dosagem = 2000;
    total.faixa = 10;
    total.pesoColeta = 40;
    CalibracaoCalcarioTotalRepository().insertApi(total);
    const PlantadeiraApi plantadeira = storedSeeder();
    GessagemApi gessagem;
    gessagem.metodo = MetodoGessagem::byId(1);
    gessagem.teorArgila = 35;
    GessagemRepository().insert(gessagem);
    CulturaExportacaoApi exportacao;
    exportacao.uuid = u"00000000-0000-4000-8000-0000000000b4"_s;
    exportacao.cultura = CulturaRepository().select().first();
    exportacao.vN = exportacao.vP = exportacao.vK = 1;
    ASSERT_TRUE(CulturaExportacaoRepository().insertApi(exportacao));
    FormulacaoAduboApi formulacao;
    formulacao.uuid = u"00000000-0000-4000-8000-0000000000b5"_s;
    formulacao.fabricante = u"Fábrica"_s;
    formulacao.vN = 4;
    formulacao.vP = 14;
    formulacao.vK = 8;
    ASSERT_TRUE(FormulacaoAduboRepository().insertApi(formulacao));
    CalcarioApi calcitico;
    calcitico.uuid = u"00000000-0000-4000-8000-0000000000b6"_s;
    calcitico.tipo = u"Calcítico"_s;
    calcitico.cao = 48;
    calcitico.mgo = 3;
    calcitico.prnt = 80;
    ASSERT_TRUE(CalcarioRepository().insertApi(calcitico));
    const NutrienteTabelaInterpretacaoApi editada = storedNutrientTable(false);
    const NutrienteTabelaInterpretacaoApi comExtrator = storedNutrientTable(true);
    const GrupoTabelaInterpretacaoApi grupo = GrupoTabelaInterpretacaoRepository().select().first();
    CulturaTabelaInterpretacaoApi culturaTabela;
    for (const CulturaTabelaInterpretacaoApi& tabela : CulturaTabelaInterpretacaoRepository().select())
        if (tabela.cultura && !tabela.cultura->nome.isEmpty()) {
            culturaTabela = tabela;
            break;
        }
    ASSERT_TRUE(culturaTabela.id);

    using Pr = ProprietarioPage;
    struct Case {
        const char* label;
        std::function<QWidget*()> page;
        std::function<void(QWidget*)> act;
        QString message;
    };
    const Case cases[] = {
        // Registry and analyses.
        {"owner saved", [] { return new Pr(ProprietarioRepository().select().first()); },
         run<Pr>(&ProprietarioController::saveProprietario), general},
        {"owner deleted", [] { return new Pr(ProprietarioRepository().select().first()); },
         run<Pr>(&ProprietarioController::deleteProprietario), general},
        {"property saved", [] { return new PropriedadePage(PropriedadeRepository().selectApiById(1)); },
         run<PropriedadePage>(&PropriedadeController::savePropriedadeApi), general},
        {"property deleted", [] { return new PropriedadePage(PropriedadeRepository().selectApiById(1)); },
         run<PropriedadePage>(&PropriedadeController::deletePropriedade), general},
        {"requester saved", [] { return new SolicitantePage(SolicitanteRepository().selectApi().first()); },
         run<SolicitantePage>(&SolicitanteController::saveSolicitante), general},
        {"requester deleted", [] { return new SolicitantePage(SolicitanteRepository().selectApi().first()); },
         run<SolicitantePage>(&SolicitanteController::deleteSolicitante), general},
        {"field saved", [] { return new CampoPage(CampoRepository().selectApiById(1)); },
         run<CampoPage>(&CampoController::saveCampo), general},
        {"field deleted", [] { return new CampoPage(CampoRepository().selectApiById(1)); },
         run<CampoPage>(&CampoController::deleteCampo), general},
        {"analysis saved", [&] { return new AnalisePage(analise); }, run<AnalisePage>(&AnaliseController::salvaAnalise),
         general},
        {"analysis deleted", [&] { return new AnalisePage(analise); },
         run<AnalisePage>(&AnaliseController::deleteAnalise), general},
        {"analysis deleted from its card", [] { return new QWidget; },
         [&](QWidget* page) { Async::start(CardAnalise::excluir(page, analise, {})); }, general},
        // Catalogs and interpretation tables.
        {"crop saved", [] { return new CulturaPage(CulturaRepository().select().first()); },
         run<CulturaPage>(&CulturaController::saveCampo), general},
        {"crop deleted", [] { return new CulturaPage(CulturaRepository().select().first()); },
         run<CulturaPage>(&CulturaController::deleteCultura), general},
        {"crop export saved", [&] { return new CulturaExportacaoPage(exportacao); },
         run<CulturaExportacaoPage>(&CulturaExportacaoController::saveCulturaExportacao), general},
        {"crop export deleted", [&] { return new CulturaExportacaoPage(exportacao); },
         run<CulturaExportacaoPage>(&CulturaExportacaoController::deleteCulturaExportacao), general},
        {"simple fertilizer saved", [] { return new AduboSimplesPage(AduboSimplesRepository().select().first()); },
         run<AduboSimplesPage>(&AduboSimplesController::save), general},
        {"formulation saved", [&] { return new FormulacaoAduboPage(formulacao); },
         run<FormulacaoAduboPage>(&FormulacaoAduboController::saveFormulacao), general},
        {"formulation deleted", [&] { return new FormulacaoAduboPage(formulacao); },
         run<FormulacaoAduboPage>(&FormulacaoAduboController::deleteFormulacao), general},
        {"lime saved", [&] { return new CalcarioPage(calcitico); }, run<CalcarioPage>(&CalcarioController::saveCalcario),
         general},
        {"interpretation group saved", [&] { return new NovoGrupoTabelaInterpretacaoPage(grupo); },
         run<NovoGrupoTabelaInterpretacaoPage>(&NovoGrupoTabelaInterpretacaoController::saveInterpretacao), general},
        {"interpretation group deleted", [&] { return new GrupoTabelaInterpretacaoPage(grupo); },
         run<GrupoTabelaInterpretacaoPage>(&GrupoTabelaInterpretacaoController::deleteInterpretacaoDescricao), general},
        {"crop table saved", [&] { return new CulturaTabelaInterpretacaoPage(culturaTabela); },
         run<CulturaTabelaInterpretacaoPage>(&CulturaTabelaInterpretacaoController::saveTabela), general},
        {"crop table deleted", [&] { return new CulturaTabelaInterpretacaoPage(culturaTabela); },
         run<CulturaTabelaInterpretacaoPage>(&CulturaTabelaInterpretacaoController::deleteTable), general},
        {"crop table copied",
         [&] {
             auto* page = new CopiarCulturaTabelaPage(culturaTabela);
             page->controller()->grupoTabela = grupo;
             page->controller()->culturas = {*culturaTabela.cultura};
             return page;
         },
         run<CopiarCulturaTabelaPage>(&CopiarCulturaTabelaController::salvar), general},
        {"classes saved", [&] { return new AddNivelSoloPage(editada); },
         run<AddNivelSoloPage>(&AddNivelSoloController::salvar), general},
        {"class deleted", [&] { return new AddNivelSoloPage(editada); },
         [](QWidget* page) {
             Async::start(static_cast<AddNivelSoloPage*>(page)->controller()->deleteNivel(page, 0));
         },
         general},
        {"ranges saved", [&] { return new AddTeorSoloPage(editada); },
         run<AddTeorSoloPage>(&AddTeorSoloController::salvar), general},
        {"range deleted", [&] { return new AddTeorSoloPage(editada); },
         [](QWidget* page) {
             Async::start(static_cast<AddTeorSoloPage*>(page)->controller()->deleteTipo(page, 0));
         },
         general},
        {"cells saved", [&] { return new AddValorClasseNutrientePage(editada); },
         run<AddValorClasseNutrientePage>(&AddValorClasseNutrienteController::salvar), general},
        {"cells cleared", [&] { return new AddValorClasseNutrientePage(editada); },
         run<AddValorClasseNutrientePage>(&AddValorClasseNutrienteController::limpar), general},
        {"extractor cleared", [&] { return new ClasseDisponibilidadeNutrientePage(comExtrator); },
         [](QWidget* page) {
             static_cast<ClasseDisponibilidadeNutrientePage*>(page)->controller()->cleanExtrator(page);
         },
         general},
        {"nutrient table deleted", [&] { return new ClasseDisponibilidadeNutrientePage(editada); },
         run<ClasseDisponibilidadeNutrientePage>(&ClasseDisponibilidadeNutrienteController::deleteTabela), general},
        // Equipment calibration.
        {"sprayer step saved", [&] { return new CalibracaoPassoPassoPage(sprayer); },
         [](QWidget* page) {
             static_cast<CalibracaoPassoPassoPage*>(page)->controller()->aplicarValor(
                 page, StepValueKind::faixaAplicacao, 20.0);
         },
         texts.calibracaoErroSalvar()},
        {"sprayer readings saved", [&] { return new ColetaValorPage(sprayer, sprayer->coletas.first()); },
         [](QWidget* page) { static_cast<ColetaValorPage*>(page)->salvarColeta(); }, texts.calibracaoErroSalvar()},
        {"sprayer collection deleted", [&] { return new ColetaBicosPage(sprayer); },
         [](QWidget* page) {
             Async::start(static_cast<ColetaBicosPage*>(page)->controller()->deleteColeta(page, 0));
         },
         texts.calibracaoColetaErroExcluir()},
        {"sprayer calibration deleted from the history", [] { return new CalibracaoHistoricoPage; },
         [&](QWidget* page) {
             Async::start(static_cast<CalibracaoHistoricoPage*>(page)->controller()->onTapDelete(page, sprayer->id));
         },
         texts.calibracaoHistoricoErroExcluir()},
        {"quick calibration deleted", [&] { return new CalibracaoResultadoPage(sprayer); },
         [](QWidget* page) { Async::start(static_cast<CalibracaoResultadoPage*>(page)->deleteCalibracao()); },
         texts.calibracaoHistoricoErroExcluir()},
        {"quick calibration saved", [&] { return new NovaCalibracaoPage(sprayer); },
         [](QWidget* page) { static_cast<NovaCalibracaoPage*>(page)->controller()->calcular(page); },
         texts.calibracaoErroSalvar()},
        {"tray calibration saved", [&] { return new CalcarioBandejaPage(bandeja); },
         run<CalcarioBandejaPage>(&CalcarioBandejaController::onSaveClick), texts.calibracaoCalcarioErroSalvar()},
        {"tray calibration deleted", [&] { return new CalcarioBandejaPage(bandeja); },
         run<CalcarioBandejaPage>(&CalcarioBandejaController::onDeleteClick), texts.calibracaoCalcarioErroExcluir()},
        {"total calibration saved", [&] { return new CalcarioTotalPage(total); },
         run<CalcarioTotalPage>(&CalcarioTotalController::onSaveClick), texts.calibracaoCalcarioErroSalvar()},
        {"total calibration deleted", [&] { return new CalcarioTotalPage(total); },
         run<CalcarioTotalPage>(&CalcarioTotalController::onDeleteClick), texts.calibracaoCalcarioErroExcluir()},
        {"seeder saved", [&] { return new PlantadeiraPage(plantadeira); },
         run<PlantadeiraPage>(&PlantadeiraController::savePlantadeira), texts.plantadeiraErroSalvar()},
        {"seeder deleted", [] { return new PlantadeirasPage; },
         [&](QWidget* page) {
             Async::start(static_cast<PlantadeirasPage*>(page)->controller()->onDeleteClick(page, plantadeira));
         },
         texts.plantadeiraErroExcluir()},
        // Liming, gypsum and fertilization.
        {"liming saved",
         [&] {
             auto* page = new SmpPage(analise, std::nullopt);
             SmpController* c = page->controller();
             c->escolheIndice(5.9);
             c->escolhePh(6.0);
             c->escolheCalcario(calcitico);
             c->calculaCalagem(page);
             return page;
         },
         run<SmpPage>(&SmpController::salvarCalagem), texts.calagemErroSalvar()},
        {"gypsum saved", [&] { return new GessagemPage(gessagem); },
         run<GessagemPage>(&GessagemController::calcular), texts.gessagemErroSalvar()},
        {"gypsum deleted", [&] { return new GessagemResultadoPage(gessagem); },
         run<GessagemResultadoPage>(&GessagemResultadoController::deleteGessagem), texts.gessagemErroExcluir()},
        {"complete fertilization saved", [] { return new NovaAdubacaoCompletaPage; },
         [](QWidget* page) { static_cast<NovaAdubacaoCompletaPage*>(page)->salvar(); },
         texts.adubacaoCompletaErroSalvar()},
        {"pasture fertilization saved",
         [&] {
             auto* page = new NovaAdubacaoPastagemAcrePage;
             NovaAdubacaoPastagemAcreController* c = page->controller();
             c->setAnalise(analise);
             c->setDoseN(50);
             c->setFonte('N', FertilizationFixtures::ureia());
             c->setFonte('P', FertilizationFixtures::superfosfatoSimples());
             c->setFonte('K', FertilizationFixtures::cloretoPotassio());
             EXPECT_FALSE(c->calcular());
             return page;
         },
         [](QWidget* page) {
             Async::start(static_cast<NovaAdubacaoPastagemAcrePage*>(page)->controller()->salvar(page));
         },
         texts.adubacaoPastagemAcreErroSalvar()},
    };

    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        SnackBarApp::hideCurrent(window);
        QWidget* page = k.page();
        auto task = Nav::push(root, page);
        pumpEvents(20);
        ASSERT_EQ(nav->top(), page);
        readOnly(true);
        k.act(page);
        confirmIfAskedAndWaitForTheMessage();
        readOnly(false);
        EXPECT_EQ(snack(), k.message);
        ASSERT_NE(SnackBarApp::current(window), nullptr);
        EXPECT_EQ(SnackBarApp::current(window)->status(), Status::error);
        EXPECT_EQ(nav->top(), page) << "the form stays as it was";
        Nav::pop(page);
        (void)await(std::move(task));
    }
}
