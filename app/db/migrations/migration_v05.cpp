/*
 * Renames one crop, adds two crops under fixed ids and uuids, and creates the tb_adubacao_completa
 * table. The two crop rows get explicit ids 27 and 28 because other code reaches them by id:
 * version 19 tags crops 1 through 28, and the seeded crop interpretation tables point at crops 27
 * and 28.
 */
#include "db/migration.h"

// Returns a reference to a function-local static list, built once on the first call and valid for
// the rest of the program; every caller gets the same object.
const QStringList& migrationV5()
{
    // The UPDATE matches the name exactly, so a database without that row is left as it is, and
    // the INSERT gives both new rows the same fixed creation and change text. In the new table
    // only id and uuid carry constraints: uuid must be present and unique, and every other column
    // defaults to NULL, so a row can be created from a uuid alone and filled in later. Reference
    // columns such as idCultura, idAnaliseSolo and the idPlantioFonte and idLancoFonte columns are
    // plain integers with no foreign-key clause, so SQLite does not check them.
    static const QStringList statements{
        QStringLiteral("UPDATE tb_cultura SET nome = 'Beterraba' WHERE nome = 'Beteraba'"),
        QStringLiteral("INSERT INTO tb_cultura (id, uuid, nome, nome_cientifico, data_criacao, data_alteracao) VALUES "
                       "(27, 'fb03fcfb-6735-4d97-8c68-099d797a46b7', 'Hortaliças', '-', '2023-05-20T12:00:00.0000', '2023-05-20T12:00:00.0000'),"
                       "(28, '50160b28-48f0-4563-b501-13ab80bf5d71', 'Frutiferas', '-', '2023-05-20T12:00:00.0000', '2023-05-20T12:00:00.0000')"),
        QStringLiteral("CREATE TABLE tb_adubacao_completa (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL,"
                       " idCultura INTEGER DEFAULT NULL, correcao INTEGER DEFAULT NULL, producao INTEGER DEFAULT NULL,"
                       " idAnaliseSolo INTEGER DEFAULT NULL, teorFosforoSolo REAL DEFAULT NULL, unidadeFosforoSolo TEXT DEFAULT NULL,"
                       " teorFosforoDesejado REAL DEFAULT NULL, unidadeFosforoDesejado TEXT DEFAULT NULL,"
                       " teorPotassioSolo REAL DEFAULT NULL, unidadePotassioSolo TEXT DEFAULT NULL,"
                       " teorPotassioDesejado REAL DEFAULT NULL, unidadePotassioDesejado TEXT DEFAULT NULL,"
                       " producaoEstimada REAL DEFAULT NULL, unidadeProducaoEstimada TEXT DEFAULT NULL,"
                       " exportacaoNitrogenio REAL DEFAULT NULL, unidadeExportacaoNitrogenio TEXT DEFAULT NULL,"
                       " exportacaoFosforo REAL DEFAULT NULL, unidadeExportacaoFosforo TEXT DEFAULT NULL,"
                       " exportacaoPotassio REAL DEFAULT NULL, unidadeExportacaoPotassio TEXT DEFAULT NULL,"
                       " aplicacaoCova INTEGER DEFAULT NULL, aplicacaoLinha INTEGER DEFAULT NULL, aplicacaoLanco INTEGER DEFAULT NULL,"
                       " plantioPorcentoNitrogenio REAL DEFAULT NULL, plantioPorcentoFosforo REAL DEFAULT NULL,"
                       " plantioPorcentoPotassio REAL DEFAULT NULL, covaEspacamento1 REAL DEFAULT NULL,"
                       " covaEspacamento2 REAL DEFAULT NULL, covaPopulacao INTEGER DEFAULT NULL, linhaEspacamento REAL DEFAULT NULL,"
                       " linhaPlantasMetro REAL DEFAULT NULL, linhaPopulacao INTEGER DEFAULT NULL,"
                       " plantioTipoAdubacao TEXT DEFAULT NULL, idPlantioFonteN INTEGER DEFAULT NULL,"
                       " idPlantioFonteP INTEGER DEFAULT NULL, idPlantioFonteK INTEGER DEFAULT NULL,"
                       " plantioTotalFonteNitrogenio REAL DEFAULT NULL, plantioTotalFonteFosforo REAL DEFAULT NULL,"
                       " plantioTotalFontePotassio REAL DEFAULT NULL, lancoTipoAdubacao TEXT DEFAULT NULL,"
                       " lancoPorcentoNitrogenio REAL DEFAULT NULL, lancoPorcentoFosforo REAL DEFAULT NULL,"
                       " lancoPorcentoPotassio REAL DEFAULT NULL, idLancoFonteN INTEGER DEFAULT NULL,"
                       " idLancoFonteP INTEGER DEFAULT NULL, idLancoFonteK INTEGER DEFAULT NULL,"
                       " lancoTotalFonteNitrogenio REAL DEFAULT NULL, lancoTotalFonteFosforo REAL DEFAULT NULL,"
                       " lancoTotalFontePotassio REAL DEFAULT NULL, qtdNitrogenio REAL DEFAULT NULL, qtdFosforo REAL DEFAULT NULL,"
                       " qtdPotassio REAL DEFAULT NULL, qtdNitrogenioCorrecao REAL DEFAULT NULL, qtdFosforoCorrecao REAL DEFAULT NULL,"
                       " qtdPotassioCorrecao REAL DEFAULT NULL, qtdNitrogenioManutencao REAL DEFAULT NULL,"
                       " qtdFosforoManutencao REAL DEFAULT NULL, qtdPotassioManutencao REAL DEFAULT NULL,"
                       " plantioAplicarN INTEGER DEFAULT NULL, plantioAplicarP INTEGER DEFAULT NULL,"
                       " plantioAplicarK INTEGER DEFAULT NULL, lancoAplicarN INTEGER DEFAULT NULL, lancoAplicarP INTEGER DEFAULT NULL,"
                       " lancoAplicarK INTEGER DEFAULT NULL, plantioFormuladoN REAL DEFAULT NULL, plantioFormuladoP REAL DEFAULT NULL,"
                       " plantioFormuladoK REAL DEFAULT NULL, lancoFormuladoN REAL DEFAULT NULL, lancoFormuladoP REAL DEFAULT NULL,"
                       " lancoFormuladoK REAL DEFAULT NULL, data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL)"),
    };
    // None of the three statements reads what another writes, so their order here carries no
    // dependency.
    return statements;
}
