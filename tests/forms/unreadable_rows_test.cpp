// A row that cannot be read (binary data, text where a number or a date
// belongs, as another program or a backup may leave) is left out of every
// list and picker that reads it, with the records read with it, and each list
// says how many it left out: its own count, exact, and no other list's. A read
// of one record to open, edit or print it fails on such a row, never reading
// as gone.

#include "calibration/calibracao_calcario_bandeja_repository.h"
#include "calibration/calibracao_calcario_total_repository.h"
#include "calibration/calibracao_repository.h"
#include "calibration/plantadeira_repository.h"
#include "calibration/ui/calibracao_historico_controller.h"
#include "calibration/ui/calibracao_historico_page.h"
#include "catalogs/adubo_simples_repository.h"
#include "catalogs/calcario_repository.h"
#include "catalogs/cultura_exportacao_repository.h"
#include "catalogs/cultura_repository.h"
#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/extrator_repository.h"
#include "catalogs/formulacao_adubo_repository.h"
#include "catalogs/grupo_tabela_interpretacao_repository.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "catalogs/select_repository_catalogs.h"
#include "catalogs/tipo_adubacao_repository.h"
#include "catalogs/tipo_adubo_repository.h"
#include "catalogs/unidade_medida_repository.h"
#include "common/app_error.h"
#include "common/repository_guard.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "db/ui/select_picker.h"
#include "farm/analise_repository.h"
#include "farm/campo_repository.h"
#include "farm/propriedade_repository.h"
#include "farm/proprietario_repository.h"
#include "farm/select_repository_farm.h"
#include "farm/solicitante_repository.h"
#include "farm/ui/analises_controller.h"
#include "farm/ui/analises_page.h"
#include "farm/ui/campos_controller.h"
#include "farm/ui/campos_page.h"
#include "farm/ui/campo_controller.h"
#include "farm/ui/campo_page.h"
#include "fertilization/adubacao_completa_repository.h"
#include "fertilization/adubacao_pastagem_acre_repository.h"
#include "fertilization/adubacao_repository.h"
#include "fertilization/ui/historico_adubacao_controller.h"
#include "fertilization/ui/historico_adubacao_page.h"
#include "kit/mensagem_lista_vazia.h"
#include "kit/record_list_view.h"
#include "kit/select_one_item_dialog.h"
#include "kit/unreadable_notice.h"
#include "liming/calagem_repository.h"
#include "liming/gessagem_repository.h"
#include "liming/ui/gessagem_historico_controller.h"
#include "liming/ui/gessagem_historico_page.h"
#include "liming/ui/historico_calagem_controller.h"
#include "liming/ui/historico_calagem_page.h"
#include "liming/ui/nova_calagem_page.h"

#include "forms_fixture.h"
#include "support/record_lists.h"
#include "support/shots.h"

#include "support/log_capture.h"
#include "support/records_of_each_kind.h"
#include "support/temp_database.h"
#include "support/test_locale.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QMenu>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kId = RecordsOfEachKind::kId;

// The id of the one row of a table the test stored.
qint64 lastId(const QString& table)
{
    return SqlService::select(u"SELECT MAX(id) AS id FROM "_s + table).first().value(u"id"_s).toLongLong();
}

// What each list and picker answers of its count.
struct Read {
    const char* name;
    std::function<int()> leftOut;
};

QList<Read> reads()
{
    using namespace SelectRepository;
    return {
        {"culturas", [] { return CulturaRepository().select().leftOut(); }},
        {"picker de culturas", [] { return selectCultura().leftOut; }},
        {"picker de várias culturas", [] { return selectMultiCultura({}).leftOut; }},
        {"calcários", [] { return CalcarioRepository().selectApi().leftOut(); }},
        {"picker de calcários", [] { return selectCalcario().leftOut; }},
        {"extratores", [] { return ExtratorRepository().select().leftOut(); }},
        {"picker de extratores", [] { return selectExtrator().leftOut; }},
        {"tipos de adubo", [] { return TipoAduboRepository().select().leftOut(); }},
        {"picker de tipos de adubo", [] { return selectTipoAdubo().leftOut; }},
        {"tipos de adubação", [] { return TipoAdubacaoRepository().select().leftOut(); }},
        {"picker de tipos de adubação", [] { return selectTipoAdubacao().leftOut; }},
        {"formulações", [] { return FormulacaoAduboRepository().select().leftOut(); }},
        {"picker de formulações", [] { return selectFormulacaoAdubo().leftOut; }},
        {"grupos", [] { return GrupoTabelaInterpretacaoRepository().select().leftOut(); }},
        {"picker de grupos", [] { return selectGrupoInterpretacao().leftOut; }},
        {"exportações", [] { return CulturaExportacaoRepository().select().leftOut(); }},
        {"picker de exportações", [] { return selectCulturaExportacao().leftOut; }},
        {"adubos simples", [] { return AduboSimplesRepository().select().leftOut(); }},
        {"picker de adubos simples", [] { return selectAduboSimples().leftOut; }},
        {"tabelas do grupo 1", [] { return CulturaTabelaInterpretacaoRepository().select(1).leftOut(); }},
        {"picker de tabelas do grupo 1", [] { return selectTabelaInterpretacao(1).leftOut; }},
        {"unidades", [] { return UnidadeMedidaRepository().select().leftOut(); }},
        {"proprietários", [] { return ProprietarioRepository().selectApi().leftOut(); }},
        {"proprietários do registro", [] { return ProprietarioRepository().select().leftOut(); }},
        {"picker de proprietários", [] { return selectProprietario().leftOut; }},
        {"propriedades", [] { return PropriedadeRepository().selectApi().leftOut(); }},
        {"picker de propriedades", [] { return selectPropriedade().leftOut; }},
        {"campos", [] { return CampoRepository().select().leftOut(); }},
        {"campos com dono", [] { return CampoRepository().selectApi().leftOut(); }},
        {"picker de campos", [] { return selectCampo().leftOut; }},
        {"solicitantes", [] { return SolicitanteRepository().selectApi().leftOut(); }},
        {"picker de solicitantes", [] { return selectSolicitante().leftOut; }},
        {"análises", [] { return AnaliseRepository().select().leftOut(); }},
        {"lista de análises", [] { return AnaliseRepository().selectLista().leftOut(); }},
        {"picker de análises", [] { return selectAnaliseSolo().leftOut; }},
        {"picker de análises para adubação", [] { return selectAnaliseSoloAdubacao().leftOut; }},
        {"calagens", [] { return CalagemRepository().select().leftOut(); }},
        {"histórico de calagens", [] { return CalagemRepository().selectHistorico().leftOut(); }},
        {"gessagens", [] { return GessagemRepository().select().leftOut(); }},
        {"histórico de gessagens", [] { return GessagemRepository().selectHistorico().leftOut(); }},
        {"adubações", [] { return AdubacaoRepository().select().leftOut(); }},
        {"histórico de adubações", [] { return AdubacaoRepository().selectHistorico().leftOut(); }},
        {"completas", [] { return AdubacaoCompletaRepository().select().leftOut(); }},
        {"histórico de completas", [] { return AdubacaoCompletaRepository().selectHistorico().leftOut(); }},
        {"pastagens", [] { return AdubacaoPastagemAcreRepository().select().leftOut(); }},
        {"histórico de pastagens", [] { return AdubacaoPastagemAcreRepository().selectHistorico().leftOut(); }},
        {"calibrações", [] { return CalibracaoRepository().getCalibracoes().leftOut(); }},
        {"histórico de calibrações", [] { return CalibracaoRepository().loadHistorico()->leftOut(); }},
        {"plantadeiras", [] { return PlantadeiraRepository().selectApi().leftOut(); }},
        {"bandejas", [] { return CalibracaoCalcarioBandejaRepository().selectApi().leftOut(); }},
        {"coletas totais", [] { return CalibracaoCalcarioTotalRepository().selectApi().leftOut(); }},
    };
}

// Failed, and not as a record that is gone: it threw, or a read that logs
// answered nothing with its failure kept.
bool failsWhole(const std::function<bool()>& readAnswered)
{
    try {
        return !readAnswered() && RepositoryGuard::lastFailure();
    } catch (const AppError&) {
        return true;
    }
}

} // namespace

TEST(UnreadableRows, EachListLeavesOutWhatItCannotReadAndCountsItItselfAndReadsOfOneRecordFail)
{
    const TestLocale locale{u"pt"_s};
    // The records an analysis carries: everything read with it leaves it out.
    const QStringList comAnalise{u"análises"_s, u"lista de análises"_s, u"picker de análises"_s,
                                 u"picker de análises para adubação"_s, u"calagens"_s, u"gessagens"_s,
                                 u"adubações"_s, u"completas"_s, u"pastagens"_s};
    const QStringList comCampo = QStringList{u"campos"_s, u"campos com dono"_s, u"picker de campos"_s} + comAnalise;
    const QStringList comPropriedade = QStringList{u"propriedades"_s, u"picker de propriedades"_s} + comCampo;
    QStringList semListaDeAnalises = comCampo;
    semListaDeAnalises.removeAll(u"lista de análises"_s); // its fields come without outlines

    struct Case {
        const char* name;
        QString spoil;
        // The lists and pickers that leave out one record; every other leaves out none.
        QStringList leaveOutOne;
        // The read of the spoiled record by its id, as a page opens it (none
        // for records only ever read in a list).
        std::function<bool()> readAnswered;
    };
    const Case cases[] = {
        {"binary data in an owner's name", u"UPDATE tb_proprietario SET nome = X'00ff' WHERE id = 9001"_s,
         QStringList{u"proprietários"_s, u"proprietários do registro"_s, u"picker de proprietários"_s} + comPropriedade,
         [] { return ProprietarioRepository().selectApiById(kId).has_value(); }},
        {"a property's date that is no date", u"UPDATE tb_propriedade SET data_criacao = 'ontem' WHERE id = 9001"_s,
         comPropriedade, [] { return PropriedadeRepository().selectApiById(kId).has_value(); }},
        {"text in a field's area", u"UPDATE tb_campo SET area = 'grande' WHERE id = 9001"_s, comCampo,
         [] { return CampoRepository().selectApiById(kId).has_value(); }},
        {"text in a point of the field's outline", u"UPDATE tb_ponto_perimetro SET lat = 'x' WHERE uuid = 'pt-1'"_s,
         semListaDeAnalises, [] { return CampoRepository().selectApiById(kId).has_value(); }},
        {"binary data in a requester's name", u"UPDATE tb_solicitante SET nome = X'00ff' WHERE id = 9001"_s,
         QStringList{u"solicitantes"_s, u"picker de solicitantes"_s} + comAnalise,
         [] { return SolicitanteRepository().selectApiById(kId).has_value(); }},
        {"text in an analysis' calcium", u"UPDATE tb_analise SET vCa = 'muito' WHERE id = 9001"_s, comAnalise,
         [] { return AnaliseRepository().selectById(kId).has_value(); }},
        {"text in a liming's calcium", u"UPDATE calagem SET ca = 'muito'"_s,
         {u"calagens"_s, u"histórico de calagens"_s},
         [] { return CalagemRepository().selectById(lastId(u"calagem"_s)).has_value(); }},
        {"text in a gypsum's clay", u"UPDATE tb_gessagem SET teorArgila = 'muito'"_s,
         {u"gessagens"_s, u"histórico de gessagens"_s},
         [] { return GessagemRepository().selectById(lastId(u"tb_gessagem"_s)).has_value(); }},
        {"text in a simplified fertilization's wanted P", u"UPDATE tb_adubacao SET desejado_p = 'muito'"_s,
         {u"adubações"_s}, [] { return AdubacaoRepository().selectById(lastId(u"tb_adubacao"_s)).has_value(); }},
        {"text in a complete fertilization's soil P", u"UPDATE tb_adubacao_completa SET teorFosforoSolo = 'muito'"_s,
         {u"completas"_s, u"histórico de completas"_s},
         [] { return AdubacaoCompletaRepository().selectById(lastId(u"tb_adubacao_completa"_s)).has_value(); }},
        {"a pasture's flag that is no flag", u"UPDATE tb_adubacao_pastagem_acre SET renovacao = 'sim'"_s,
         {u"pastagens"_s, u"histórico de pastagens"_s},
         [] { return AdubacaoPastagemAcreRepository().selectApiById(lastId(u"tb_adubacao_pastagem_acre"_s)).has_value(); }},
        {"a calibration's date that is no date", u"UPDATE calibracao SET dataCriacao = 'ontem'"_s,
         {u"calibrações"_s, u"histórico de calibrações"_s},
         [] { return bool(CalibracaoRepository().selectById(lastId(u"calibracao"_s))); }},
        {"a collection's date that is no date", u"UPDATE coleta SET dataCriacao = 'ontem'"_s, {u"calibrações"_s},
         [] { return bool(CalibracaoRepository().selectById(lastId(u"calibracao"_s))); }},
        {"text in a reading's time", u"UPDATE valor_coleta SET tempo = 'x' WHERE numeroBico = 2"_s,
         {u"calibrações"_s}, [] { return bool(CalibracaoRepository().selectById(lastId(u"calibracao"_s))); }},
        {"binary data in a seeder's name", u"UPDATE tb_plantadeira SET nome = X'00ff'"_s, {u"plantadeiras"_s},
         [] { return PlantadeiraRepository().selectApiById(lastId(u"tb_plantadeira"_s)).has_value(); }},
        {"text in a driving gear", u"UPDATE tb_plantadeira_motora SET motora = 'x' WHERE motora = 18"_s,
         {u"plantadeiras"_s}, [] { return PlantadeiraRepository().selectApiById(lastId(u"tb_plantadeira"_s)).has_value(); }},
        {"masses that are no list", u"UPDATE tb_calibracao_calcario_bandeja SET pesos = '[1,'"_s, {u"bandejas"_s},
         {}},
        {"text in a total collection's dose", u"UPDATE tb_calibracao_calcario_total SET dosagem = 'x'"_s,
         {u"coletas totais"_s}, {}},
        {"binary data in a crop's name", u"UPDATE tb_cultura SET nome = X'00ff' WHERE id = 9001"_s,
         {u"culturas"_s, u"picker de culturas"_s, u"picker de várias culturas"_s},
         [] { return CulturaRepository().selectApiById(kId).has_value(); }},
        {"text in a lime's PRNT", u"UPDATE tb_calcario SET prnt = 'alto' WHERE id = 9001"_s,
         {u"calcários"_s, u"picker de calcários"_s}, [] { return CalcarioRepository().selectApiById(kId).has_value(); }},
        {"binary data in an extractor's name", u"UPDATE tb_extrator SET nome = X'00ff' WHERE id = 9001"_s,
         {u"extratores"_s, u"picker de extratores"_s},
         [] { return ExtratorRepository().selectApiById(kId).has_value(); }},
        {"binary data in a fertilizer kind", u"UPDATE tb_tipo_adubo SET nome = X'00ff' WHERE id = 9001"_s,
         {u"tipos de adubo"_s, u"picker de tipos de adubo"_s},
         [] { return TipoAduboRepository().selectApiById(kId).has_value(); }},
        {"binary data in a fertilization kind", u"UPDATE tb_tipo_adubacao SET nome = X'00ff' WHERE id = 9001"_s,
         {u"tipos de adubação"_s, u"picker de tipos de adubação"_s},
         [] { return TipoAdubacaoRepository().selectApiById(kId).has_value(); }},
        {"a fractional grade", u"UPDATE tb_formulacao_adubo SET vN = 4.5 WHERE id = 9001"_s,
         {u"formulações"_s, u"picker de formulações"_s},
         [] { return FormulacaoAduboRepository().selectApiById(kId).has_value(); }},
        {"binary data in a group's name", u"UPDATE tb_grupo_tabela_interpretacao SET nome = X'00ff' WHERE id = 9001"_s,
         {u"grupos"_s, u"picker de grupos"_s},
         [] { return GrupoTabelaInterpretacaoRepository().selectById(kId).has_value(); }},
        {"text in a crop export's N", u"UPDATE tb_cultura_exportacao SET vN = 'muito' WHERE id = 9001"_s,
         {u"exportações"_s, u"picker de exportações"_s},
         [] { return CulturaExportacaoRepository().selectApiById(kId).has_value(); }},
        {"text in a simple fertilizer's N", u"UPDATE tb_adubo_simples SET teorN = 'muito' WHERE id = 9001"_s,
         {u"adubos simples"_s, u"picker de adubos simples"_s},
         [] { return AduboSimplesRepository().selectById(kId).has_value(); }},
        {"binary data in a crop table's description",
         u"UPDATE tb_cultura_tabela_interpretacao SET descricao = X'00ff' WHERE id = 9001"_s,
         {u"tabelas do grupo 1"_s, u"picker de tabelas do grupo 1"_s},
         [] { return CulturaTabelaInterpretacaoRepository().selectById(kId).has_value(); }},
        {"text in a cell of a crop table's phosphorus matrix",
         u"UPDATE tb_nutriente_solo SET de = 'muito' WHERE id = (SELECT s.id FROM tb_nutriente_solo s "
         "JOIN tb_nutriente_tabela_interpretacao n ON n.id = s.id_nutriente_tabela_interpretacao "
         "JOIN tb_cultura_tabela_interpretacao c ON c.id = n.id_cultura_tabela_interpretacao "
         "WHERE c.id_grupo_tabela_interpretacao = 1 AND n.id_nutriente = 2 ORDER BY c.id, n.id, s.id LIMIT 1)"_s,
         {u"tabelas do grupo 1"_s, u"picker de tabelas do grupo 1"_s},
         [] {
             const QList<QVariantMap> tabela = SqlService::select(
                 u"SELECT id_nutriente_tabela_interpretacao AS id FROM tb_nutriente_solo WHERE de = 'muito'"_s);
             return NutrienteTabelaInterpretacaoRepository().selectById(tabela.first().value(u"id"_s).toLongLong())
                 .has_value();
         }},
        {"a unit of no known kind", u"UPDATE tb_unidade SET tipo = 'outro' WHERE id = 9001"_s, {u"unidades"_s},
         [] { return UnidadeMedidaRepository().selectById(kId).has_value(); }},
    };
    const QList<Read> all = reads();
    {
        TempDatabase temp;
        temp.open();
        RecordsOfEachKind::plant();
        for (const Read& read : all)
            ASSERT_EQ(read.leftOut(), 0) << read.name << ": a sound database leaves nothing out";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDatabase temp;
        temp.open();
        RecordsOfEachKind::plant();
        SqlService::execute(c.spoil);
        LogCapture log;
        for (const Read& read : all)
            EXPECT_EQ(read.leftOut(), c.leaveOutOne.contains(QString::fromUtf8(read.name)) ? 1 : 0) << read.name;
        EXPECT_EQ(log.count(u"app.exceptions"_s), 0) << "a list that leaves a row out has not failed";
        if (c.readAnswered) {
            EXPECT_TRUE(failsWhole(c.readAnswered)) << "the record's own read";
        }
    }
}

namespace {

class UnreadableRowsPagesTest : public FormsFixture {
protected:
    QCoro::Task<std::optional<QVariant>> open(QWidget* page)
    {
        auto task = Nav::push(root, page);
        pumpEvents();
        return task;
    }
    static QString notice(const RecordListView* list)
    {
        return list->unreadableNote()->isVisible() ? list->unreadableNote()->text() : QString();
    }
};

} // namespace

// A record the history lists (read without what only its own page needs) but
// cannot read whole when opened says the history's "could not load" and stays
// listed; it never reads as gone, nor opens without its analysis.
TEST_F(UnreadableRowsPagesTest, ARecordThatCannotBeReadWholeSaysSoWhenOpened)
{
    struct Case {
        const char* name;
        QString spoil;
        std::function<QWidget*()> page;
        std::function<void(QWidget*)> openFirst;
        QString message;
    };
    const Case cases[] = {
        {"a liming whose analysis cannot be read", u"UPDATE tb_analise SET vCa = 'muito'"_s,
         [] { return new HistoricoCalagemPage; },
         [](QWidget* p) {
             auto* page = static_cast<HistoricoCalagemPage*>(p);
             ASSERT_TRUE(waitUntil([&] { return !page->controller()->loading(); }));
             ASSERT_EQ(page->controller()->calagens().size(), 1);
             await(page->controller()->onTapAbrirCalagem(page, page->controller()->calagens().first()));
         },
         t().calagemErroCarregar()},
        {"a gypsum whose analysis cannot be read", u"UPDATE tb_analise SET vCa = 'muito'"_s,
         [] { return new GessagemHistoricoPage; },
         [](QWidget* p) {
             auto* page = static_cast<GessagemHistoricoPage*>(p);
             ASSERT_EQ(page->controller()->gessagens.size(), 1);
             await(page->controller()->verGessagem(page, page->controller()->gessagens.first()));
         },
         t().gessagemErroCarregar()},
        {"a simplified fertilization with text in its wanted P", u"UPDATE tb_adubacao SET desejado_p = 'muito'"_s,
         [] { return new HistoricoAdubacaoPage; },
         [](QWidget* p) {
             auto* page = static_cast<HistoricoAdubacaoPage*>(p);
             ASSERT_EQ(page->controller()->tabeladas.size(), 1);
             AdubacaoApi listada;
             listada.id = page->controller()->tabeladas.first().id;
             await(page->controller()->navAdubacaoTabelada(page, listada));
         },
         t().adubacaoHistoricoErroCarregar()},
        {"a complete fertilization whose analysis cannot be read", u"UPDATE tb_analise SET vCa = 'muito'"_s,
         [] { return new HistoricoAdubacaoPage; },
         [](QWidget* p) {
             auto* page = static_cast<HistoricoAdubacaoPage*>(p);
             ASSERT_EQ(page->controller()->completas.size(), 1);
             await(page->controller()->navAdubacaoCompleta(page, page->controller()->completas.first()));
         },
         t().adubacaoHistoricoErroCarregar()},
        {"a pasture fertilization whose analysis cannot be read", u"UPDATE tb_analise SET vCa = 'muito'"_s,
         [] { return new HistoricoAdubacaoPage; },
         [](QWidget* p) {
             auto* page = static_cast<HistoricoAdubacaoPage*>(p);
             ASSERT_EQ(page->controller()->pastagens.size(), 1);
             await(page->controller()->navAdubacaoPastagemAcre(page, page->controller()->pastagens.first()));
         },
         t().adubacaoHistoricoErroCarregar()},
        {"a calibration with a reading that cannot be read", u"UPDATE valor_coleta SET tempo = 'x'"_s,
         [] { return new CalibracaoHistoricoPage; },
         [](QWidget* p) {
             auto* page = static_cast<CalibracaoHistoricoPage*>(p);
             ASSERT_EQ(page->controller()->calibracoes.size(), 1);
             await(page->controller()->openCalibracao(page, page->controller()->calibracoes.first()));
         },
         t().calibracaoHistoricoErroCarregar()},
        {"an analysis whose field's outline cannot be read", u"UPDATE tb_ponto_perimetro SET lat = 'x'"_s,
         [] { return new AnalisesPage; },
         [](QWidget* p) {
             auto* page = static_cast<AnalisesPage*>(p);
             ASSERT_TRUE(waitUntil([&] { return page->list()->cardCount() == 1; }));
             QMenu* menu = page->list()->openMenu(0);
             ASSERT_NE(menu, nullptr);
             menu->actions().at(0)->trigger();
         },
         t().calagemNovaErroCarregar()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDatabase own;
        own.open();
        RecordsOfEachKind::plant();
        SqlService::execute(c.spoil);
        QWidget* page = c.page();
        auto task = open(page);
        c.openFirst(page);
        pumpEvents(50);
        EXPECT_EQ(nav->top(), page) << "nothing opened";
        EXPECT_EQ(snack(), c.message);
        EXPECT_EQ(recordListTexts(page).isEmpty(), false) << "the record stays listed";
        Nav::pop(page);
        (void)await(std::move(task));
        SnackBarApp::hideCurrent(window);
    }
}

// Each page says how many records its own read left out, also over an empty
// list, and a list read after it, elsewhere, says nothing of them.
TEST_F(UnreadableRowsPagesTest, EachListPageSaysHowManyOfItsOwnRecordsItLeftOut)
{
    RecordsOfEachKind::plant();
    SqlService::execute(u"UPDATE tb_analise SET vCa = 'muito'"_s);
    SqlService::execute(u"DELETE FROM tb_analise WHERE id <> 9001"_s);
    const QString one = t().registrosNaoLidos(u"1"_s);

    auto* analises = new AnalisesPage;
    auto analisesTask = open(analises);
    ASSERT_TRUE(waitUntil([&] { return !notice(analises->list()).isEmpty(); }));
    EXPECT_EQ(notice(analises->list()), one);
    EXPECT_TRUE(analises->list()->emptyMessage() && analises->list()->emptyMessage()->isVisible())
        << "no analysis to show, and the count over the empty message";
    if (!shotsDir().isEmpty()) {
        waitUntil([&] { return !nav->isFading(); });
        pumpEvents(50);
        saveShot(window, u"analises_registros_nao_lidos.png"_s);
    }
    Nav::pop(analises);
    (void)await(std::move(analisesTask));

    // The new liming lists the analyses alone: over its empty message too.
    auto* nova = new NovaCalagemPage;
    auto novaTask = open(nova);
    ASSERT_TRUE(waitUntil([&] { return nova->list() != nullptr; }));
    EXPECT_EQ(notice(nova->list()), one);
    Nav::pop(nova);
    (void)await(std::move(novaTask));

    // The fields were read: none left out, whatever the lists read before.
    auto* campos = new CamposPage;
    auto camposTask = open(campos);
    EXPECT_EQ(notice(campos->list()), QString());
    EXPECT_EQ(campos->controller()->campos.leftOut(), 0);
    Nav::pop(campos);
    (void)await(std::move(camposTask));

    // Nor does a picker opened after them.
    auto picker = pickOne<CalcarioApi>(root, SelectRepository::selectCalcario());
    auto* dialog = openDialog<SelectOneItemDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->pickerPanel()->unreadableNote()->isVisibleTo(dialog));
    dialog->reject();
    (void)await(std::move(picker));
}

// The field form reads the field it opens again, as stored now: when that
// read fails the form says so, and keeps the field as it was listed.
TEST_F(UnreadableRowsPagesTest, TheFieldFormSaysWhenItCannotReadTheFieldAgain)
{
    RecordsOfEachKind::plant();
    std::optional<CampoApi> listado;
    for (const CampoApi& c : CampoRepository().select())
        if (c.id == kId)
            listado = c;
    ASSERT_TRUE(listado);
    SqlService::execute(u"UPDATE tb_propriedade SET data_criacao = 'ontem' WHERE id = 9001"_s);
    auto* page = new CampoPage(*listado);
    auto task = open(page);
    ASSERT_TRUE(waitUntil([&] { return snack() == t().registroErroCarregar(); }));
    EXPECT_EQ(page->controller()->campo.nome, listado->nome);
    Nav::pop(page);
    (void)await(std::move(task));
}
