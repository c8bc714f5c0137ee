/*
 * Writes a fixed set of rows into the database open now, partly as raw SQL through
 * SqlService::execute and partly through repositories. The raw inserts build the chain from
 * tb_proprietario to tb_analise, all with id 9001, parents before children. That tb_analise row is
 * then read back through AnaliseRepository and attached to each record of the five kinds in the
 * second block before its repository inserts it. The calibration, plantadeira and calcario records
 * that follow are given no analise, and the catalog rows come last.
 */
#include "support/records_of_each_kind.h"

#include "calibration/calibracao_calcario_bandeja_repository.h"
#include "calibration/calibracao_calcario_total_repository.h"
#include "calibration/calibracao_repository.h"
#include "calibration/plantadeira_repository.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"
#include "fertilization/adubacao_completa_repository.h"
#include "fertilization/adubacao_pastagem_acre_repository.h"
#include "fertilization/adubacao_repository.h"
#include "liming/calagem_repository.h"
#include "liming/gessagem_repository.h"

using namespace Qt::StringLiterals;

namespace {
// One fixed timestamp for every data_criacao and for the analysis date, so each run writes the
// same values.
const QString kStamp = u"2024-06-01T09:15:00.000"_s;
} // namespace

void RecordsOfEachKind::plant()
{
    // args defaults to empty for statements without placeholders.
    const auto sql = [](const QString& text, const QVariantList& args = {}) { SqlService::execute(text, args); };
    // Every fixed id is 9001, the value of kId, and each child row names its parent by that id.
    sql(u"INSERT INTO tb_proprietario (id, uuid, nome, data_criacao) VALUES (9001, 'o', 'Olga', ?)"_s, {kStamp});
    sql(u"INSERT INTO tb_propriedade (id, uuid, id_proprietario, nome, data_criacao) "
        "VALUES (9001, 'p', 9001, 'Sítio', ?)"_s, {kStamp});
    sql(u"INSERT INTO tb_perimetro (id, uuid, data_criacao) VALUES (9001, 'pe', ?)"_s, {kStamp});
    // Three points, ordem 0 to 2, with lat -24.0, -24.001 and -24.002 and lng -53.
    for (int k = 0; k < 3; ++k)
        sql(u"INSERT INTO tb_ponto_perimetro (uuid, id_perimetro, ordem, lat, lng, ativo, data_criacao) "
            "VALUES (?, 9001, ?, ?, -53, 1, ?)"_s, {u"pt-%1"_s.arg(k), k, -24.0 - k * 0.001, kStamp});
    sql(u"INSERT INTO tb_campo (id, uuid, id_propriedade, nome, area, id_perimetro, data_criacao) "
        "VALUES (9001, 'c', 9001, 'Talhão', 1.5, 9001, ?)"_s, {kStamp});
    sql(u"INSERT INTO tb_solicitante (id, uuid, nome, data_criacao) VALUES (9001, 's', 'Sara', ?)"_s, {kStamp});
    sql(u"INSERT INTO tb_analise (id, uuid, id_solicitante, id_propriedade, id_campo, eK, eP, vCa, data, "
        "data_criacao) VALUES (9001, 'a', 9001, 9001, 9001, 2, 3, 4.5, ?, ?)"_s, {kStamp, kStamp});
    // The row just inserted is read back through the repository, so the records below carry the
    // analise in the form the repositories load it.
    const AnaliseApi analise = *AnaliseRepository().selectById(RecordsOfEachKind::kId);

    Calagem calagem;
    calagem.tipo = EnumMetodoCalagem::SMP;
    calagem.analise = analise;
    CalagemRepository().insert(calagem);
    GessagemApi gessagem;
    gessagem.metodo = MetodoGessagem::byId(1);
    gessagem.analise = analise;
    GessagemRepository().insert(gessagem);
    AdubacaoApi adubacao;
    adubacao.analise = analise;
    AdubacaoRepository().insertApi(adubacao);
    AdubacaoCompletaApi completa;
    completa.analiseSolo = analise;
    AdubacaoCompletaRepository().insertApi(completa);
    AdubacaoPastagemAcreApi pastagem;
    pastagem.analise = analise;
    // The pastagem record is given both the analise object and its id.
    pastagem.idAnalise = analise.id;
    AdubacaoPastagemAcreRepository().insertApi(pastagem);

    auto calibracao = std::make_shared<Calibracao>();
    calibracao->tipoCalibracao = EnumTipoCalibracao::manual;
    auto coleta = std::make_shared<Coleta>();
    coleta->valores = {std::make_shared<ValorColeta>(1, 900, 60), std::make_shared<ValorColeta>(2, 1100, 60)};
    calibracao->coletas = {coleta};
    CalibracaoRepository().save(*calibracao);
    PlantadeiraApi plantadeira;
    plantadeira.uuid = u"pl"_s;
    plantadeira.nome = u"Plantadeira"_s;
    // motora gets two values and movida one.
    plantadeira.motora = {24, 18};
    plantadeira.movida = {36};
    PlantadeiraRepository().insertApi(plantadeira);
    CalibracaoCalcarioBandejaApi bandeja;
    bandeja.uuid = u"b"_s;
    bandeja.pesos = {100, 120};
    CalibracaoCalcarioBandejaRepository().insertApi(bandeja);
    CalibracaoCalcarioTotalApi total;
    total.uuid = u"t"_s;
    total.dosagem = 2000;
    CalibracaoCalcarioTotalRepository().insertApi(total);

    sql(u"INSERT INTO tb_cultura (id, uuid, nome) VALUES (9001, 'cu', 'Cultura')"_s);
    sql(u"INSERT INTO tb_calcario (id, uuid, tipo, cao, mgo, prnt) VALUES (9001, 'ca', 'Calcário', 40, 10, 90)"_s);
    sql(u"INSERT INTO tb_extrator (id, uuid, nome, descricao) VALUES (9001, 'ex', 'Extrator', 'x')"_s);
    sql(u"INSERT INTO tb_tipo_adubo (id, uuid, nome) VALUES (9001, 'ta', 'Simples (mineral)')"_s);
    sql(u"INSERT INTO tb_tipo_adubacao (id, uuid, nome) VALUES (9001, 'tc', 'Outra')"_s);
    sql(u"INSERT INTO tb_formulacao_adubo (id, uuid, vN, vP, vK) VALUES (9001, 'fo', 4, 14, 8)"_s);
    sql(u"INSERT INTO tb_grupo_tabela_interpretacao (id, uuid, nome) VALUES (9001, 'gr', 'Grupo')"_s);
    // These catalog rows point at id 1 (and id_tipo_adubo 2), not at the 9001 rows written here.
    sql(u"INSERT INTO tb_cultura_exportacao (id, uuid, id_cultura, vN, uN) VALUES (9001, 'ce', 1, 1.5, 'kg/t')"_s);
    sql(u"INSERT INTO tb_adubo_simples (id, uuid, id_tipo_adubo, nome, teorN) VALUES (9001, 'as', 2, 'Ureia 2', 45)"_s);
    sql(u"INSERT INTO tb_cultura_tabela_interpretacao (id, uuid, id_grupo_tabela_interpretacao, id_cultura) "
        "VALUES (9001, 'ct', 1, 1)"_s);
    sql(u"INSERT INTO tb_unidade (id, uuid, abreviacao, tipo) VALUES (9001, 'un', 'x', 'analise')"_s);
}
