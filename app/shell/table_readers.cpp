/*
 * Registers, under each table's name, a function that reads a list of that table's rows with the
 * app's own code for that record. Three wrappers build these functions: eachRow runs a per-row
 * reader over every row through RecordRows::readAll, asListed hands the whole list to a
 * default-constructed repository's fromRows, and gears applies the planter gear reader to one
 * named column. Every result is discarded, so the only effect of a registered function is the
 * reading itself. Nothing is read here; the functions are only stored, to be called later by name.
 */
#include "shell/table_readers.h"

#include "calibration/calibracao.h"
#include "calibration/calibracao_calcario_bandeja_api.h"
#include "calibration/calibracao_calcario_total_api.h"
#include "calibration/coleta.h"
#include "calibration/plantadeira_api.h"
#include "calibration/plantadeira_repository.h"
#include "calibration/valor_coleta.h"
#include "catalogs/adubo_simples_repository.h"
#include "catalogs/calcario_api.h"
#include "catalogs/cultura_api.h"
#include "catalogs/cultura_exportacao_repository.h"
#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/extrator_api.h"
#include "catalogs/formulacao_adubo_api.h"
#include "catalogs/grupo_tabela_interpretacao_api.h"
#include "catalogs/nivel_solo.h"
#include "catalogs/nutriente_api.h"
#include "catalogs/nutriente_solo.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "catalogs/teor_solo.h"
#include "catalogs/tipo_adubacao_api.h"
#include "catalogs/tipo_adubo_api.h"
#include "catalogs/unidade_medida.h"
#include "db/record_rows.h"
#include "db/table_readers.h"
#include "farm/analise_repository.h"
#include "farm/campo_repository.h"
#include "farm/geo_pos.h"
#include "farm/perimetro_api.h"
#include "farm/profissional_api.h"
#include "farm/propriedade_repository.h"
#include "farm/proprietario.h"
#include "farm/proprietario_api.h"
#include "farm/solicitante_api.h"
#include "fertilization/adubacao_completa_repository.h"
#include "fertilization/adubacao_pastagem_acre_repository.h"
#include "fertilization/adubacao_repository.h"
#include "liming/calagem_repository.h"
#include "liming/gessagem_repository.h"

using namespace Qt::StringLiterals;

namespace {

// Each row by the record's own reader.
template<typename Read>
TableReaders::Read eachRow(Read read)
{
    // The reader is captured by copy, so the returned function stays valid after this call;
    // readAll's result is dropped.
    return [read](const QList<QVariantMap>& rows) { (void)RecordRows::readAll(rows, read); };
}

// The rows as their repository reads a list of them (the record and the ids it refers to).
template<typename Repository>
TableReaders::Read asListed()
{
    // A fresh repository is built on every call, so nothing carries over from one call to the
    // next.
    return [](const QList<QVariantMap>& rows) { (void)Repository().fromRows(rows); };
}

TableReaders::Read gears(const QString& column)
{
    // The column name is captured by value, so one reader serves both gear tables, each with its
    // own column.
    return eachRow([column](const QVariantMap& row) { return PlantadeiraRepository::engrenagem(row, column); });
}

} // namespace

// Each name is the key its reader is stored under, taken exactly as written. Most carry the tb_
// prefix, but "calagem", "calibracao", "coleta" and "valor_coleta" do not.
void registerTableReaders()
{
    using TableReaders::set;
    // Farm registry and analyses.
    set(u"tb_proprietario"_s, [](const QList<QVariantMap>& rows) {
        (void)RecordRows::readAll(rows, &ProprietarioApi::fromMap);
        (void)RecordRows::readAll(rows, &Proprietario::fromMap);
    });
    set(u"tb_propriedade"_s, asListed<PropriedadeRepository>());
    set(u"tb_campo"_s, asListed<CampoRepository>());
    set(u"tb_perimetro"_s, eachRow(&PerimetroApi::fromMap));
    set(u"tb_ponto_perimetro"_s, eachRow(&GeoPos::fromMap));
    set(u"tb_solicitante"_s, eachRow(&SolicitanteApi::fromMap));
    set(u"tb_profissional"_s, eachRow(&ProfissionalApi::fromMap));
    set(u"tb_analise"_s, asListed<AnaliseRepository>());
    // Catalogs and interpretation tables.
    set(u"tb_calcario"_s, eachRow(&CalcarioApi::fromMap));
    set(u"tb_cultura"_s, eachRow(&CulturaApi::fromMap));
    set(u"tb_cultura_exportacao"_s, asListed<CulturaExportacaoRepository>());
    set(u"tb_extrator"_s, eachRow(&ExtratorApi::fromMap));
    set(u"tb_formulacao_adubo"_s, eachRow(&FormulacaoAduboApi::fromMap));
    set(u"tb_tipo_adubacao"_s, eachRow(&TipoAdubacaoApi::fromMap));
    set(u"tb_tipo_adubo"_s, eachRow(&TipoAduboApi::fromMap));
    set(u"tb_adubo_simples"_s, asListed<AduboSimplesRepository>());
    set(u"tb_unidade"_s, eachRow(&UnidadeMedida::fromMap));
    set(u"tb_nutriente"_s, eachRow(&NutrienteApi::fromMap));
    set(u"tb_grupo_tabela_interpretacao"_s, eachRow(&GrupoTabelaInterpretacaoApi::fromMap));
    set(u"tb_cultura_tabela_interpretacao"_s, asListed<CulturaTabelaInterpretacaoRepository>());
    set(u"tb_nutriente_tabela_interpretacao"_s, asListed<NutrienteTabelaInterpretacaoRepository>());
    set(u"tb_nivel_solo"_s, eachRow(&NivelSolo::fromMap));
    set(u"tb_teor_solo"_s, eachRow(&TeorSolo::fromMap));
    set(u"tb_nutriente_solo"_s, eachRow(&NutrienteSolo::fromMap));
    // Liming, gypsum and fertilization.
    set(u"calagem"_s, asListed<CalagemRepository>());
    set(u"tb_gessagem"_s, [](const QList<QVariantMap>& rows) { (void)GessagemRepository().fromRows(rows, true); });
    set(u"tb_adubacao"_s, asListed<AdubacaoRepository>());
    set(u"tb_adubacao_completa"_s, asListed<AdubacaoCompletaRepository>());
    set(u"tb_adubacao_pastagem_acre"_s, asListed<AdubacaoPastagemAcreRepository>());
    // Equipment calibration.
    set(u"calibracao"_s, eachRow(&Calibracao::fromMap));
    set(u"coleta"_s, eachRow(&Coleta::fromMap));
    set(u"valor_coleta"_s, eachRow(&ValorColeta::fromMap));
    set(u"tb_calibracao_calcario_bandeja"_s, eachRow(&CalibracaoCalcarioBandejaApi::fromMap));
    set(u"tb_calibracao_calcario_total"_s, eachRow(&CalibracaoCalcarioTotalApi::fromMap));
    set(u"tb_plantadeira"_s, eachRow(&PlantadeiraApi::fromMap));
    set(u"tb_plantadeira_motora"_s, gears(u"motora"_s));
    set(u"tb_plantadeira_movida"_s, gears(u"movida"_s));
}
