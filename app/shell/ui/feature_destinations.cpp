#include "shell/ui/feature_destinations.h"

#include "calibration/ui/calibracao_historico_page.h"
#include "calibration/ui/historico_calcario_pages.h"
#include "calibration/ui/modal_select_tipo_regulagem_calcario.h"
#include "calibration/ui/plantadeiras_page.h"
#include "catalogs/ui/adubo_simples_page.h"
#include "catalogs/ui/calcario_page.h"
#include "catalogs/ui/cultura_exportacao_page.h"
#include "catalogs/ui/cultura_page.h"
#include "catalogs/ui/formulacao_adubo_page.h"
#include "catalogs/ui/grupo_tabela_interpretacao_page.h"
#include "catalogs/ui/novo_grupo_tabela_interpretacao_page.h"
#include "common/ui/destinations.h"
#include "common/uuid_generate.h"
#include "farm/ui/analises_page.h"
#include "farm/ui/campo_page.h"
#include "farm/ui/campos_page.h"
#include "farm/ui/config_relatorio_page.h"
#include "farm/ui/propriedade_page.h"
#include "farm/ui/proprietario_page.h"
#include "farm/ui/solicitante_page.h"
#include "fertilization/ui/adubacao_completa_resultado_destination.h"
#include "fertilization/ui/adubacao_form_destination.h"
#include "fertilization/ui/adubacao_manual_page.h"
#include "fertilization/ui/adubacao_simplidicada_resultado_page.h"
#include "fertilization/ui/campo_adubacoes_page.h"
#include "fertilization/ui/historico_adubacao_page.h"
#include "fertilization/ui/modal_select_metodo_adubacao.h"
#include "fertilization/ui/nova_adubacao_completa_page.h"
#include "fertilization/ui/nova_adubacao_page.h"
#include "liming/ui/calagem_navegacao.h"
#include "liming/ui/calagem_select_page.h"
#include "liming/ui/gessagem_historico_page.h"
#include "liming/ui/gessagem_page.h"
#include "liming/ui/historico_calagem_page.h"
#include "reference/ui/fitossanitario_page.h"
#include "reference/ui/hortalicas_page.h"
#include "reference/ui/vazio_sanitario_page.h"
#include "shell/ui/home_page.h"

// Each feature adds its pages here as it arrives, for example
//     Destinations::setPage(Destination::analises, [] { return new AnalisesPage; });
//     Destinations::setRecordPage<Destination::cultura>([](const CulturaApi& c) { return new CulturaPage(c); });
// Until then the home screen shows the feature's card disabled and the side
// menu's pickers offer no form.
void registerFeatureDestinations()
{
    // Farm registry: owners, properties, requesters and fields. The side
    // menu's owner loop hands a Proprietario; the others their Api records.
    Destinations::setPage(Destination::campos, [] { return new CamposPage; });
    Destinations::setPage(Destination::proprietario, [] { return new ProprietarioPage; });
    Destinations::setRecordPage<Destination::proprietario>([](const Proprietario& p) { return new ProprietarioPage(p); });
    Destinations::setPage(Destination::propriedade, [] { return new PropriedadePage; });
    Destinations::setRecordPage<Destination::propriedade>([](const PropriedadeApi& p) { return new PropriedadePage(p); });
    Destinations::setPage(Destination::solicitante, [] { return new SolicitantePage; });
    Destinations::setRecordPage<Destination::solicitante>([](const SolicitanteApi& s) { return new SolicitantePage(s); });
    Destinations::setPage(Destination::campo, [] { return new CampoPage; });
    Destinations::setRecordPage<Destination::campo>([](const CampoApi& c) { return new CampoPage(c); });

    // Sprayer calibration: the history is the home screen's sprayer card.
    Destinations::setPage(Destination::calibracaoHistorico, [] { return new CalibracaoHistoricoPage; });

    // Catalog editors: crops, crop export, simple fertilizers, formulations
    // and limes. The side menu's crop loop hands over a copy of the crop.
    Destinations::setPage(Destination::cultura, [] { return new CulturaPage; });
    Destinations::setRecordPage<Destination::cultura>([](const CulturaApi& c) { return new CulturaPage(c); });
    Destinations::setPage(Destination::culturaExportacao, [] { return new CulturaExportacaoPage; });
    Destinations::setRecordPage<Destination::culturaExportacao>(
        [](const CulturaExportacaoApi& e) { return new CulturaExportacaoPage(e); });
    Destinations::setPage(Destination::aduboSimples, [] { return new AduboSimplesPage; });
    Destinations::setRecordPage<Destination::aduboSimples>([](const AduboSimplesApi& a) { return new AduboSimplesPage(a); });
    Destinations::setPage(Destination::formulacaoAdubo, [] { return new FormulacaoAduboPage; });
    Destinations::setRecordPage<Destination::formulacaoAdubo>(
        [](const FormulacaoAduboApi& f) { return new FormulacaoAduboPage(f); });
    Destinations::setPage(Destination::calcario, [] { return new CalcarioPage; });
    Destinations::setRecordPage<Destination::calcario>([](const CalcarioApi& c) { return new CalcarioPage(c); });

    // Interpretation tables: the picker's "+" opens an empty group form,
    // a chosen group opens its screen.
    Destinations::setPage(Destination::grupoInterpretacao, [] { return new NovoGrupoTabelaInterpretacaoPage; });
    Destinations::setRecordPage<Destination::grupoInterpretacao>(
        [](const GrupoTabelaInterpretacaoApi& g) { return new GrupoTabelaInterpretacaoPage(g); });

    // Soil analyses: the list (home card).
    Destinations::setPage(Destination::analises, [] { return new AnalisesPage; });

    // Gypsum: the history (home card) and, from an analysis card, a new
    // calculation holding that analysis.
    Destinations::setPage(Destination::gessagemHistorico, [] { return new GessagemHistoricoPage; });
    Destinations::setRecordPage<Destination::gessagemNova>([](const AnaliseApi& analise) {
        GessagemApi gessagem;
        gessagem.uuid = UuidGenerate::newUuidV4();
        gessagem.analise = analise;
        return new GessagemPage(gessagem);
    });

    // Report settings.
    Destinations::setPage(Destination::configRelatorio, [] { return new ConfigRelatorioPage; });

    // Field reference tools: the sanitary-void calendar and the vegetable
    // planting seasons.
    Destinations::setPage(Destination::vazioSanitario, [] { return new VazioSanitarioPage; });
    Destinations::setPage(Destination::hortalicas, [] { return new HortalicasPage; });

    // Phytosanitary search: the registry's download, the filters, the products and reports.
    Destinations::setPage(Destination::fitossanitario, [] { return new FitossanitarioPage; });

    // Seeder registry and regulation.
    Destinations::setPage(Destination::plantadeiras, [] { return new PlantadeirasPage; });

    // Simplified fertilization: the result pages edit through the form.
    AdubacaoFormDestination::set([](const AdubacaoApi& a) { return new NovaAdubacaoPage(a); });

    // Liming: the history is the home screen's liming card, an analysis
    // card's liming action opens the method picker, and a saved liming
    // leaves the stack at home with a fresh history.
    Destinations::setPage(Destination::historicoCalagem, [] { return new HistoricoCalagemPage; });
    Destinations::setRecordPage<Destination::calagemSelect>([](const AnaliseApi& a) { return new CalagemSelectPage(a); });
    CalagemNavegacao::setHome([] { return new HomePage; });

    // Ways into fertilization: the history (home card), a field's
    // fertilizations and its method dialog, the new simplified form and the
    // manual page.
    Destinations::setPage(Destination::historicoAdubacao, [] { return new HistoricoAdubacaoPage; });
    Destinations::setRecordPage<Destination::campoAdubacoes>([](const CampoApi& c) { return new CampoAdubacoesPage(c); });
    Destinations::setChooser(Destination::metodoAdubacao, modalSelectMetodoAdubacaoNome);
    Destinations::setPage(Destination::novaAdubacao, [] { return new NovaAdubacaoPage; });
    Destinations::setPage(Destination::adubacaoManual, [] { return new AdubacaoManualPage; });

    // Lime-spreader calibration: the kind chooser, then the tray or the
    // total-collection history.
    Destinations::setChooser(Destination::tipoRegulagemCalcario, modalSelectTipoRegulagemCalcario);
    Destinations::setPage(Destination::historicoCalcarioBandeja, [] { return new HistoricoCalcarioBandejaPage; });
    Destinations::setPage(Destination::historicoCalcarioTotal, [] { return new HistoricoCalcarioTotalPage; });

    // Complete fertilization: the new form (the field detail and the kind
    // chooser open it).
    Destinations::setPage(Destination::novaAdubacaoCompleta, [] { return new NovaAdubacaoCompletaPage; });
    // A saved one opens its result page from the history and a field's list.
    AdubacaoCompletaResultadoDestination::set(
        [](const AdubacaoCompletaApi& a) { return new AdubacaoSimplidicadaResultadoPage(a); });
}
