#include "db/database_indexes.h"
#include "db/database_manager.h"
#include "db/factory_db.h"
#include "db/migration.h"
#include "db/sqlite_database.h"

#include "support/db_fixtures.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// One table of the current version: its name and the column part of its CREATE TABLE, which the
// layout test replays into a reference database.
struct TableLayout {
    const char* name;
    const char* columns; // the column declarations, as CREATE TABLE writes them
};

// Every table of the current version with its columns in their final order
// (columns added by later versions last, in the order they were added).
const TableLayout kLayout[] = {
    {"tb_analise",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, id_solicitante INTEGER DEFAULT NULL,"
     " id_propriedade INTEGER DEFAULT NULL, id_campo INTEGER DEFAULT NULL, data TEXT DEFAULT NULL,"
     " area NUMBER DEFAULT NULL, vAl NUMBER DEFAULT NULL, uAl TEXT DEFAULT NULL, vH NUMBER DEFAULT NULL,"
     " uH TEXT DEFAULT NULL, vHAl NUMBER DEFAULT NULL, uHAl TEXT DEFAULT NULL, vCa NUMBER DEFAULT NULL,"
     " uCa TEXT DEFAULT NULL, vMg NUMBER DEFAULT NULL, uMg TEXT DEFAULT NULL, vK NUMBER DEFAULT NULL,"
     " uK TEXT DEFAULT NULL, vNa NUMBER DEFAULT NULL, uNa TEXT DEFAULT NULL, vP NUMBER DEFAULT NULL,"
     " uP TEXT DEFAULT NULL, pH NUMBER DEFAULT NULL, mo NUMBER DEFAULT NULL, tipo_solo TEXT DEFAULT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL, eK INTEGER NOT NULL DEFAULT 1,"
     " eP INTEGER NOT NULL DEFAULT 1, teorArgila NUMBER"},
    {"tb_proprietario",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, nome TEXT NOT NULL, cidade TEXT DEFAULT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL,"
     " is_default INTEGER NOT NULL DEFAULT 0, i18n_key TEXT, base_code TEXT"},
    {"tb_propriedade",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, id_proprietario INTEGER DEFAULT NULL,"
     " nome TEXT NOT NULL, cidade TEXT DEFAULT NULL, data_criacao TEXT DEFAULT NULL,"
     " data_alteracao TEXT DEFAULT NULL, is_default INTEGER NOT NULL DEFAULT 0, i18n_key TEXT,"
     " base_code TEXT"},
    {"tb_solicitante",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, nome TEXT NOT NULL, funcao TEXT DEFAULT NULL,"
     " registro TEXT DEFAULT NULL, data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL,"
     " is_default INTEGER NOT NULL DEFAULT 0, i18n_key TEXT, base_code TEXT"},
    {"tb_campo",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, id_propriedade INTEGER DEFAULT NULL,"
     " nome TEXT NOT NULL, area NUMBER DEFAULT NULL, data_criacao TEXT DEFAULT NULL,"
     " data_alteracao TEXT DEFAULT NULL, id_perimetro INTEGER NULL, is_default INTEGER NOT NULL DEFAULT 0,"
     " i18n_key TEXT, base_code TEXT"},
    {"tb_calcario",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, tipo TEXT NOT NULL, empresa TEXT DEFAUL NULL,"
     " cao NUMBER NOT NULL, mgo NUMBER NOT NULL, prnt NUMBER NOT NULL, data_criacao TEXT DEFAULT NULL,"
     " data_alteracao TEXT DEFAULT NULL, is_default INTEGER NOT NULL DEFAULT 0, i18n_key TEXT,"
     " base_code TEXT"},
    {"tb_plantadeira",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, fabricante TEXT DEFAULT NULL, nome TEXT NOT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL"},
    {"tb_plantadeira_movida",
     "id INTEGER PRIMARY KEY, id_plantadeira INTEGER NOT NULL, movida INTEGER NOT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL"},
    {"tb_plantadeira_motora",
     "id INTEGER PRIMARY KEY, id_plantadeira INTEGER NOT NULL, motora INTEGER NOT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL"},
    {"tb_extrator",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, nome TEXT NOT NULL, descricao TEXT NOT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL,"
     " is_default INTEGER NOT NULL DEFAULT 0, i18n_key TEXT, base_code TEXT"},
    {"tb_cultura",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, nome TEXT NOT NULL,"
     " nome_cientifico TEXT DEFAUL NULL, data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL,"
     " is_default INTEGER NOT NULL DEFAULT 0, i18n_key TEXT, base_code TEXT"},
    {"tb_cultura_exportacao",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, id_cultura INTEGER NOT NULL,"
     " vN NUMBER DEFAULT NULL, uN TEXT DEFAULT NULL, vP NUMBER DEFAULT NULL, uP TEXT DEFAULT NULL,"
     " vK NUMBER DEFAULT NULL, uK TEXT DEFAULT NULL, vCa NUMBER DEFAULT NULL, uCa TEXT DEFAULT NULL,"
     " vMg NUMBER DEFAULT NULL, uMg TEXT DEFAULT NULL, vS NUMBER DEFAULT NULL, uS TEXT DEFAULT NULL,"
     " vB NUMBER DEFAULT NULL, uB TEXT DEFAULT NULL, vFe NUMBER DEFAULT NULL, uFe TEXT DEFAULT NULL,"
     " vMn NUMBER DEFAULT NULL, uMn TEXT DEFAULT NULL, vCu NUMBER DEFAULT NULL, uCu TEXT DEFAULT NULL,"
     " vZn NUMBER DEFAULT NULL, uZn TEXT DEFAULT NULL, vMo NUMBER DEFAULT NULL, uMo TEXT DEFAULT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL"},
    {"tb_formulacao_adubo",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, fabricante TEXT DEFAULT NULL,"
     " vN NUMBER DEFAULT NULL, vP NUMBER DEFAULT NULL, vK NUMBER DEFAULT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL"},
    {"tb_tipo_adubacao",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, nome TEXT NOT NULL, descricao TEXT DEFAULT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL,"
     " is_default INTEGER NOT NULL DEFAULT 0, i18n_key TEXT, base_code TEXT"},
    {"tb_nutriente",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, nome TEXT DEFAULT NULL,"
     " abreviacao TEXT DEFAULT NULL, fonte TEXT DEFAULT NULL, data_criacao TEXT DEFAULT NULL,"
     " data_alteracao TEXT DEFAULT NULL, is_default INTEGER NOT NULL DEFAULT 0, i18n_key TEXT,"
     " base_code TEXT"},
    {"tb_unidade",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, nome TEXT DEFAULT NULL,"
     " abreviacao TEXT DEFAULT NULL, descricao TEXT DEFAULT NULL, tipo TEXT DEFAULT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL,"
     " is_default INTEGER NOT NULL DEFAULT 0, i18n_key TEXT, base_code TEXT"},
    {"tb_adubo_simples",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, id_tipo_adubo INTEGER NOT NULL,"
     " materia_organica NUMBER DEFAULT NULL, eficiencia NUMBER DEFAULT NULL, nome TEXT DEFAULT NULL,"
     " formula TEXT DEFAULT NULL, teorN NUMBER DEFAULT NULL, teorP NUMBER DEFAULT NULL,"
     " teorK NUMBER DEFAULT NULL, teorCa NUMBER DEFAULT NULL, teorMg NUMBER DEFAULT NULL,"
     " teorS NUMBER DEFAULT NULL, tipo TEXT DEFAULT NULL, data_criacao TEXT DEFAULT NULL,"
     " data_alteracao TEXT DEFAULT NULL, is_default INTEGER NOT NULL DEFAULT 0, i18n_key TEXT,"
     " base_code TEXT"},
    {"tb_adubacao",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, id_tipo_adubacao INTEGER DEFAULT NULL,"
     " id_interpretacao INTEGER DEFAULT NULL, id_tabela_interpretacao INTEGER DEFAULT NULL,"
     " id_cultura INTEGER DEFAULT NULL, id_cultura_exportacao INTEGER DEFAULT NULL,"
     " id_analise INTEGER DEFAULT NULL, desejado_p NUMBER DEFAULT NULL, desejado_k NUMBER DEFAULT NULL,"
     " id_tipo_adubo INTEGER DEFAULT NULL, id_adubo_fonte_n INTEGER DEFAULT NULL,"
     " qtd_adubo_fonte_n NUMBER DEFAUL NULL, id_adubo_fonte_p INTEGER DEFAULT NULL,"
     " qtd_adubo_fonte_p NUMBER DEFAUL NULL, id_adubo_fonte_k INTEGER DEFAULT NULL,"
     " qtd_adubo_fonte_k NUMBER DEFAUL NULL, n NUMBER DEFAULT NULL, p NUMBER DEFAULT NULL,"
     " k NUMBER DEFAULT NULL, complementacao_n NUMBER DEFAULT NULL, complementacao_p NUMBER DEFAULT NULL,"
     " complementacao_k NUMBER DEFAULT NULL, id_formulado INTEGER DEFAULT NULL,"
     " qtd_formulado NUMBER DEFAULT NULL, producao_estimada NUMBER DEFAULT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL"},
    {"tb_tipo_adubo",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, nome TEXT DEFAULT NULL,"
     " descricao TEXT DEFAULT NULL, data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL,"
     " is_default INTEGER NOT NULL DEFAULT 0, i18n_key TEXT, base_code TEXT"},
    {"tb_calibracao_calcario_total",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, equipamento TEXT DEFAULT NULL,"
     " distancia NUMBER DEFAULT NULL, tempo NUMBER DEFAULT NULL, velocidade NUMBER DEFAULT NULL,"
     " dosagem NUMBER DEFAULT NULL, faixa NUMBER DEFAULT NULL, pesoColeta NUMBER DEFAULT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL"},
    {"tb_calibracao_calcario_bandeja",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, equipamento TEXT DEFAULT NULL,"
     " largura NUMBER DEFAULT NULL, comprimento NUMBER DEFAULT NULL, velocidade NUMBER DEFAULT NULL,"
     " dosagem NUMBER DEFAULT NULL, dosagem_atual NUMBER DEFAULT NULL,"
     " velocidade_ideal NUMBER DEFAULT NULL, proporcao_ideal NUMBER DEFAULT NULL,"
     " diferenca NUMBER DEFAULT NULL, porcentagem NUMBER DEFAULT NULL, pesos TEXT DEFAULT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL"},
    {"tb_fitossanitario",
     "id INTEGER PRIMARY KEY, NR_REGISTRO TEXT DEFAULT NULL, MARCA_COMERCIAL TEXT DEFAULT NULL,"
     " FORMULACAO TEXT DEFAULT NULL, INGREDIENTE_ATIVO TEXT DEFAULT NULL,"
     " TITULAR_DE_REGISTRO TEXT DEFAULT NULL, CLASSE TEXT DEFAULT NULL, MODO_DE_ACAO TEXT DEFAULT NULL,"
     " CULTURA TEXT DEFAULT NULL, PRAGA_NOME_CIENTIFICO TEXT DEFAULT NULL,"
     " PRAGA_NOME_COMUM TEXT DEFAULT NULL, EMPRESA_PAIS_TIPO TEXT DEFAULT NULL,"
     " CLASSE_TOXICOLOGICA TEXT DEFAULT NULL, CLASSE_AMBIENTAL TEXT DEFAULT NULL,"
     " ORGANICOS TEXT DEFAULT NULL, SITUACAO TEXT DEFAULT NULL"},
    {"tb_adubacao_completa",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, idCultura INTEGER DEFAULT NULL,"
     " correcao INTEGER DEFAULT NULL, producao INTEGER DEFAULT NULL, idAnaliseSolo INTEGER DEFAULT NULL,"
     " teorFosforoSolo REAL DEFAULT NULL, unidadeFosforoSolo TEXT DEFAULT NULL,"
     " teorFosforoDesejado REAL DEFAULT NULL, unidadeFosforoDesejado TEXT DEFAULT NULL,"
     " teorPotassioSolo REAL DEFAULT NULL, unidadePotassioSolo TEXT DEFAULT NULL,"
     " teorPotassioDesejado REAL DEFAULT NULL, unidadePotassioDesejado TEXT DEFAULT NULL,"
     " producaoEstimada REAL DEFAULT NULL, unidadeProducaoEstimada TEXT DEFAULT NULL,"
     " exportacaoNitrogenio REAL DEFAULT NULL, unidadeExportacaoNitrogenio TEXT DEFAULT NULL,"
     " exportacaoFosforo REAL DEFAULT NULL, unidadeExportacaoFosforo TEXT DEFAULT NULL,"
     " exportacaoPotassio REAL DEFAULT NULL, unidadeExportacaoPotassio TEXT DEFAULT NULL,"
     " aplicacaoCova INTEGER DEFAULT NULL, aplicacaoLinha INTEGER DEFAULT NULL,"
     " aplicacaoLanco INTEGER DEFAULT NULL, plantioPorcentoNitrogenio REAL DEFAULT NULL,"
     " plantioPorcentoFosforo REAL DEFAULT NULL, plantioPorcentoPotassio REAL DEFAULT NULL,"
     " covaEspacamento1 REAL DEFAULT NULL, covaEspacamento2 REAL DEFAULT NULL,"
     " covaPopulacao INTEGER DEFAULT NULL, linhaEspacamento REAL DEFAULT NULL,"
     " linhaPlantasMetro REAL DEFAULT NULL, linhaPopulacao INTEGER DEFAULT NULL,"
     " plantioTipoAdubacao TEXT DEFAULT NULL, idPlantioFonteN INTEGER DEFAULT NULL,"
     " idPlantioFonteP INTEGER DEFAULT NULL, idPlantioFonteK INTEGER DEFAULT NULL,"
     " plantioTotalFonteNitrogenio REAL DEFAULT NULL, plantioTotalFonteFosforo REAL DEFAULT NULL,"
     " plantioTotalFontePotassio REAL DEFAULT NULL, lancoTipoAdubacao TEXT DEFAULT NULL,"
     " lancoPorcentoNitrogenio REAL DEFAULT NULL, lancoPorcentoFosforo REAL DEFAULT NULL,"
     " lancoPorcentoPotassio REAL DEFAULT NULL, idLancoFonteN INTEGER DEFAULT NULL,"
     " idLancoFonteP INTEGER DEFAULT NULL, idLancoFonteK INTEGER DEFAULT NULL,"
     " lancoTotalFonteNitrogenio REAL DEFAULT NULL, lancoTotalFonteFosforo REAL DEFAULT NULL,"
     " lancoTotalFontePotassio REAL DEFAULT NULL, qtdNitrogenio REAL DEFAULT NULL,"
     " qtdFosforo REAL DEFAULT NULL, qtdPotassio REAL DEFAULT NULL,"
     " qtdNitrogenioCorrecao REAL DEFAULT NULL, qtdFosforoCorrecao REAL DEFAULT NULL,"
     " qtdPotassioCorrecao REAL DEFAULT NULL, qtdNitrogenioManutencao REAL DEFAULT NULL,"
     " qtdFosforoManutencao REAL DEFAULT NULL, qtdPotassioManutencao REAL DEFAULT NULL,"
     " plantioAplicarN INTEGER DEFAULT NULL, plantioAplicarP INTEGER DEFAULT NULL,"
     " plantioAplicarK INTEGER DEFAULT NULL, lancoAplicarN INTEGER DEFAULT NULL,"
     " lancoAplicarP INTEGER DEFAULT NULL, lancoAplicarK INTEGER DEFAULT NULL,"
     " plantioFormuladoN REAL DEFAULT NULL, plantioFormuladoP REAL DEFAULT NULL,"
     " plantioFormuladoK REAL DEFAULT NULL, lancoFormuladoN REAL DEFAULT NULL,"
     " lancoFormuladoP REAL DEFAULT NULL, lancoFormuladoK REAL DEFAULT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL"},
    {"tb_gessagem",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, idMetodoGessagem INTEGER DEFAULT NULL,"
     " idAnalise INTEGER DEFAULT NULL, teorArgila REAL DEFAULT NULL, v1 REAL DEFAULT NULL,"
     " v2 REAL DEFAULT NULL, ctc REAL DEFAULT NULL, ctcE REAL DEFAULT NULL, ca REAL DEFAULT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL"},
    {"tb_profissional",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, personalizarRelatorio INTEGER DEFAULT 0,"
     " exibirAviso INTEGER DEFAULT 0, exibirAssinatura INTEGER DEFAULT 0, nome TEXT DEFAULT NULL,"
     " nomeEmpresa TEXT DEFAULT NULL, cnpj TEXT DEFAULT NULL, formacao TEXT DEFAULT NULL,"
     " registro TEXT DEFAULT NULL, data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL"},
    {"tb_perimetro",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, ativo INTEGER DEFAULT 1,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL"},
    {"tb_ponto_perimetro",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, ativo INTEGER DEFAULT 1,"
     " id_perimetro INTEGER NULL, ordem INTEGER NOT NULL, lat NUMBER DEFAULT NULL, lng NUMBER DEFAULT NULL,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL"},
    {"tb_amostragem",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, ativo INTEGER DEFAULT 1,"
     " referencia TEXT DEFAULT NULL, id_campo INTEGER NULL, data_criacao TEXT DEFAULT NULL,"
     " data_alteracao TEXT DEFAULT NULL"},
    {"tb_ponto_amostragem",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, ativo INTEGER DEFAULT 1,"
     " id_amostragem INTEGER NULL, ordem INTEGER NOT NULL, lat NUMBER DEFAULT NULL,"
     " lng NUMBER DEFAULT NULL, coletado INTEGER DEFAULT 0, data_criacao TEXT DEFAULT NULL,"
     " data_alteracao TEXT DEFAULT NULL"},
    {"calibracao",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, tipoCalibracao TEXT,"
     " velocidade_distancia REAL DEFAULT NULL, velocidade_tempo REAL DEFAULT NULL,"
     " velocidade_velocidade REAL DEFAULT NULL, faixaAplicacao REAL DEFAULT NULL,"
     " espacamento REAL DEFAULT NULL, vazaoDesejada REAL DEFAULT NULL, pressaoAtual REAL DEFAULT NULL,"
     " constante REAL DEFAULT NULL, tipoConstante TEXT DEFAULT NULL, dataCriacao TEXT DEFAULT NULL,"
     " dataAlteracao TEXT DEFAULT NULL"},
    {"coleta",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, idCalibracao INTEGER DEFAULT NULL, ordem INTEGER,"
     " dataCriacao TEXT DEFAULT NULL, dataAlteracao TEXT DEFAULT NULL"},
    {"valor_coleta",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, idColeta INTEGER DEFAULT NULL,"
     " numeroBico INTEGER DEFAULT NULL, tempo REAL DEFAULT NULL, quantidade REAL DEFAULT NULL,"
     " dataCriacao TEXT DEFAULT NULL, dataAlteracao TEXT DEFAULT NULL"},
    {"calagem",
     "id INTEGER PRIMARY KEY, uuid TEXT, ativo INTEGER, tipo TEXT, idAnalise INTEGER, idCalcitico INTEGER,"
     " qtdCalcitico REAL, idDolomitico INTEGER, qtdDolomitico REAL, idAduboPotassio INTEGER,"
     " qtdAduboPotassio REAL, ca REAL, mg REAL, k REAL, v REAL, phFinal REAL, cultura TEXT,"
     " dataCriacao TEXT, dataAlteracao TEXT, phBuffer REAL, usaBufferCalibrationKey TEXT"},
    {"acesso_app",
     "id INTEGER PRIMARY KEY, uuid TEXT, ativo INTEGER, data TEXT, dataCriacao TEXT, dataAlteracao TEXT"},
    {"historico_banco_dados",
     "id INTEGER PRIMARY KEY, tabela TEXT, operacao TEXT, data TEXT"},
    {"tb_adubacao_pastagem_acre",
     "id INTEGER PRIMARY KEY, id_analise INTEGER, renovacao INTEGER DEFAULT 1,"
     " pasto_consorciado INTEGER DEFAULT 0, usar_prem INTEGER DEFAULT 0, prem REAL DEFAULT NULL,"
     " teor_argila REAL DEFAULT NULL, dose_n REAL DEFAULT 0, id_adubo_fonte_n INTEGER DEFAULT NULL,"
     " id_adubo_fonte_p INTEGER DEFAULT NULL, id_adubo_fonte_k INTEGER DEFAULT NULL,"
     " prem_utilizado REAL DEFAULT 0, p_solo REAL DEFAULT 0, k_solo REAL DEFAULT 0,"
     " dose_p2o5 REAL DEFAULT 0, dose_k2o REAL DEFAULT 0, dose_fonte_n REAL DEFAULT 0,"
     " dose_fonte_p REAL DEFAULT 0, dose_fonte_k REAL DEFAULT 0, data_criacao TEXT, data_alteracao TEXT"},
    {"tb_grupo_tabela_interpretacao",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, nome TEXT DEFAULT NULL,"
     " descricao TEXT DEFAULT NULL, data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL,"
     " is_default INTEGER NOT NULL DEFAULT 0, i18n_key TEXT, base_code TEXT"},
    {"tb_cultura_tabela_interpretacao",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, id_grupo_tabela_interpretacao INTEGER NOT NULL,"
     " id_cultura INTEGER NOT NULL, descricao TEXT DEFAULT NULL, data_criacao TEXT DEFAULT NULL,"
     " data_alteracao TEXT DEFAULT NULL"},
    {"tb_nutriente_tabela_interpretacao",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, id_cultura_tabela_interpretacao INTEGER NOT NULL,"
     " id_nutriente INTEGER NOT NULL, id_unidade INTEGER DEFAULT 1, id_extrator INTEGER DEFAULT 1,"
     " data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL"},
    {"tb_nivel_solo",
     "id INTEGER PRIMARY KEY, ordem INTEGER NOT NULL, id_nutriente_tabela_interpretacao INTEGER NOT NULL,"
     " nivel_critico INTEGER DEFAULT NULL, nivel TEXT DEFAULT NULL"},
    {"tb_teor_solo",
     "id INTEGER PRIMARY KEY, ordem INTEGER NOT NULL, id_nutriente_tabela_interpretacao INTEGER NOT NULL,"
     " classe TEXT NOT NULL, min NUMBER DEFAULT NULL, max NUMBER DEFAULT NULL"},
    {"tb_nutriente_solo",
     "id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL,"
     " id_nutriente_tabela_interpretacao INTEGER NOT NULL, id_nivel_solo INTEGER NOT NULL,"
     " id_teor_solo INTEGER NOT NULL, de NUMBER DEFAULT NULL, ate NUMBER DEFAULT NULL,"
     " qtd NUMBER DEFAULT NULL, data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL"},
};

QStringList uniqueColumns(Database& db, const QString& table)
{
    QStringList columns;
    // index_list gives one row per index of the table with its unique flag; index_info then gives
    // that index's columns by name.
    for (const QVariantMap& index : db.query(u"PRAGMA index_list(%1)"_s.arg(quoteIdentifier(table)))) {
        if (index.value(u"unique"_s).toInt() != 1)
            continue;
        for (const QVariantMap& c : db.query(u"PRAGMA index_info(%1)"_s.arg(quoteIdentifier(index.value(u"name"_s).toString()))))
            columns << c.value(u"name"_s).toString();
    }
    columns.sort();
    return columns;
}

QString describe(const QList<QVariantMap>& info)
{
    QStringList lines;
    for (const QVariantMap& c : info)
        lines << u"%1|%2|%3|%4|%5"_s.arg(c.value(u"name"_s).toString(), c.value(u"type"_s).toString(),
                                        c.value(u"notnull"_s).toString(),
                                        c.value(u"dflt_value"_s).isNull() ? u"<none>"_s : c.value(u"dflt_value"_s).toString(),
                                        c.value(u"pk"_s).toString());
    return lines.join(u'\n');
}

// Returns the column from the first row, or a null QVariant when no row matches, so a missing row
// fails the comparison instead of indexing past the list.
QVariant columnOf(Database& db, const QString& sql, const QString& column, const QVariantList& args = {})
{
    const auto rows = db.query(sql, args);
    return rows.isEmpty() ? QVariant() : rows.first().value(column);
}

// Each test gets its own temporary file, opened and so created and upgraded through the manager.
class SchemaTest : public ::testing::Test {
protected:
    TempDatabase temp;
    // Members are initialised in declaration order, so temp exists before open() is called on it;
    // moving db above temp would call open() on an object not yet built.
    Database& db = temp.open();
};

} // namespace

TEST_F(SchemaTest, ANewFileHoldsTheFortyTwoTablesWithTheirColumnsAsDeclared)
{
    // Names from kLayout are sorted before the comparison with tableNames, so kLayout's own order
    // of tables does not matter.
    QStringList expected;
    for (const TableLayout& t : kLayout)
        expected << QString::fromUtf8(t.name);
    expected.sort();
    // Stops the test if kLayout itself no longer lists 42 tables, before the comparisons below run
    // against a wrong reference.
    ASSERT_EQ(expected.size(), 42);
    EXPECT_EQ(tableNames(db), expected);
    // The file may hold no view or trigger, so its tables and indexes describe the whole schema.
    EXPECT_EQ(db.query(u"SELECT name FROM sqlite_master WHERE type IN ('view', 'trigger')"_s).size(), 0);
    // No index but the lists' own, made at every open.
    QStringList indexes;
    // sqlite_autoindex_ names belong to the indexes SQLite makes for UNIQUE constraints, which
    // uniqueColumns checks table by table. Here only named indexes are compared, by name, against
    // DatabaseIndexes::all().
    for (const QVariantMap& row :
         db.query(u"SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_autoindex_%'"_s))
        indexes << row.value(u"name"_s).toString();
    QStringList listIndexes;
    for (const DatabaseIndexes::Index& index : DatabaseIndexes::all())
        listIndexes << index.name();
    indexes.sort();
    listIndexes.sort();
    // Both sides are sorted, so only the set of names counts, not the order in which they were
    // made.
    EXPECT_EQ(indexes, listIndexes);

    // What SQLite makes of the declarations themselves, table by table.
    Database reference(u":memory:"_s);
    for (const TableLayout& t : kLayout) {
        const QString name = QString::fromUtf8(t.name);
        reference.exec(u"CREATE TABLE %1 (%2)"_s.arg(name, QString::fromUtf8(t.columns)));
        // Comparing describe output instead of the stored SQL checks each column's name, type, NOT
        // NULL, default and key, in order. The unique columns catch a UNIQUE constraint that was
        // lost or added.
        EXPECT_EQ(describe(tableInfo(db, name)).toStdString(), describe(tableInfo(reference, name)).toStdString()) << t.name;
        EXPECT_EQ(uniqueColumns(db, name), uniqueColumns(reference, name)) << t.name;
    }
}

TEST_F(SchemaTest, OddDeclarationsKeepTheMeaningSqliteGivesThem)
{
    struct Case {
        const char* table;
        const char* column;
        const char* type;
        int notNull;
    };
    // SQLite takes unknown words after a type as part of the type name. DEFAUL is no keyword, so
    // TEXT DEFAUL is the whole type and the column has no default. A NULL constraint only allows
    // null, so notnull stays 0.
    const Case cases[] = {
        {"tb_calcario", "empresa", "TEXT DEFAUL", 0},
        {"tb_cultura", "nome_cientifico", "TEXT DEFAUL", 0},
        {"tb_adubacao", "qtd_adubo_fonte_n", "NUMBER DEFAUL", 0},
        {"tb_adubacao", "qtd_adubo_fonte_p", "NUMBER DEFAUL", 0},
        {"tb_adubacao", "qtd_adubo_fonte_k", "NUMBER DEFAUL", 0},
        {"tb_campo", "id_perimetro", "INTEGER", 0},
        {"tb_ponto_perimetro", "id_perimetro", "INTEGER", 0},
        {"tb_amostragem", "id_campo", "INTEGER", 0},
        {"tb_ponto_amostragem", "id_amostragem", "INTEGER", 0},
        {"calagem", "uuid", "TEXT", 0},
        {"tb_analise", "teorArgila", "NUMBER", 0},
    };
    for (const Case& c : cases) {
        bool found = false;
        // Looks for the named column in the file's table_info; found stays false if the column was
        // renamed or dropped.
        for (const QVariantMap& col : tableInfo(db, QString::fromUtf8(c.table))) {
            if (col.value(u"name"_s).toString() != QLatin1String(c.column))
                continue;
            found = true;
            EXPECT_EQ(col.value(u"type"_s).toString(), QLatin1String(c.type)) << c.table << "." << c.column;
            EXPECT_EQ(col.value(u"notnull"_s).toInt(), c.notNull) << c.table << "." << c.column;
            // dflt_value is null when the column has no DEFAULT clause at all, which holds even
            // for the misspelled ones.
            EXPECT_TRUE(col.value(u"dflt_value"_s).isNull()) << c.table << "." << c.column << " has no default clause";
        }
        EXPECT_TRUE(found) << c.table << "." << c.column;
    }
    // "TEXT DEFAUL" has text affinity: a number goes in as text.
    db.exec(u"INSERT INTO tb_cultura (uuid, nome, nome_cientifico) VALUES ('u-1', 'x', 12)"_s);
    // typeof reports the storage class the value really has, which shows the conversion rather
    // than how the value is read back.
    EXPECT_EQ(columnOf(db, u"SELECT typeof(nome_cientifico) AS t FROM tb_cultura WHERE uuid = 'u-1'"_s, u"t"_s), u"text"_s);
    // "NUMBER DEFAUL" has numeric affinity.
    db.exec(u"INSERT INTO tb_adubacao (uuid, qtd_adubo_fonte_n) VALUES ('u-2', '7.0')"_s);
    // Numeric affinity turns the text 7.0 into a number, and a real with no fractional part is
    // stored as the integer 7.
    EXPECT_EQ(columnOf(db, u"SELECT qtd_adubo_fonte_n AS q FROM tb_adubacao WHERE uuid = 'u-2'"_s, u"q"_s), QVariant(qint64(7)));
}

TEST_F(SchemaTest, NumberColumnsGiveWholeValuesBackAsIntegers)
{
    // vN gets the real 2.0, vP gets 2.5 and vK gets the text 3.0; all three columns are NUMBER, so
    // numeric affinity applies to each.
    db.exec(u"INSERT INTO tb_formulacao_adubo (uuid, vN, vP, vK) VALUES (?, ?, ?, ?)"_s,
            {u"f-1"_s, 2.0, 2.5, u"3.0"_s});
    const QVariantMap row = db.query(u"SELECT vN, vP, vK FROM tb_formulacao_adubo WHERE uuid = 'f-1'"_s).first();
    // Whole values come back as qint64 whatever form they went in as, while 2.5 stays a double.
    // Code that reads these columns gets either type.
    EXPECT_EQ(row.value(u"vN"_s), QVariant(qint64(2)));
    EXPECT_EQ(row.value(u"vP"_s), QVariant(2.5));
    EXPECT_EQ(row.value(u"vK"_s), QVariant(qint64(3)));
    // Seed values written as reals or text come back as integers too.
    EXPECT_EQ(columnOf(db, u"SELECT area FROM tb_campo WHERE id = 1"_s, u"area"_s), QVariant(qint64(10)));
    // Seeded rows follow the same rule: a whole value comes back as an integer even if the seed
    // wrote it as a real or as text.
    EXPECT_EQ(columnOf(db, u"SELECT cao FROM tb_calcario WHERE id = 1"_s, u"cao"_s), QVariant(qint64(46)));
    EXPECT_EQ(columnOf(db, u"SELECT eficiencia FROM tb_adubo_simples WHERE id = 21"_s, u"eficiencia"_s), QVariant(qint64(100)));
    // A seeded value with a fraction stays a real.
    EXPECT_EQ(columnOf(db, u"SELECT teorN FROM tb_adubo_simples WHERE id = 21"_s, u"teorN"_s), QVariant(1.17));
}

TEST_F(SchemaTest, ColumnsLeftOutOfAnInsertTakeTheirDeclaredDefaults)
{
    // Only uuid is given: eK and eP take their DEFAULT 1, and teorArgila, which has no default, is
    // null.
    db.exec(u"INSERT INTO tb_analise (uuid) VALUES ('a-1')"_s);
    const QVariantMap analise = db.query(u"SELECT eK, eP, teorArgila FROM tb_analise WHERE uuid = 'a-1'"_s).first();
    EXPECT_EQ(analise.value(u"eK"_s), QVariant(qint64(1)));
    EXPECT_EQ(analise.value(u"eP"_s), QVariant(qint64(1)));
    EXPECT_TRUE(analise.value(u"teorArgila"_s).isNull());

    // The three flags are declared DEFAULT 0, and a row giving only uuid gets the integer 0 in
    // each.
    db.exec(u"INSERT INTO tb_profissional (uuid) VALUES ('p-2')"_s);
    const QVariantMap prof = db.query(u"SELECT * FROM tb_profissional WHERE uuid = 'p-2'"_s).first();
    for (const char* c : {"personalizarRelatorio", "exibirAviso", "exibirAssinatura"})
        EXPECT_EQ(prof.value(QString::fromLatin1(c)), QVariant(qint64(0))) << c;

    db.exec(u"INSERT INTO tb_perimetro (uuid) VALUES ('pe-1')"_s);
    db.exec(u"INSERT INTO tb_ponto_perimetro (uuid, ordem) VALUES ('pp-1', 1)"_s);
    // ativo defaults to 1 in both the perimeter and its point. ordem is NOT NULL without a
    // default, so the point's insert has to give it.
    EXPECT_EQ(columnOf(db, u"SELECT ativo FROM tb_perimetro WHERE uuid = 'pe-1'"_s, u"ativo"_s), QVariant(qint64(1)));
    EXPECT_EQ(columnOf(db, u"SELECT ativo FROM tb_ponto_perimetro WHERE uuid = 'pp-1'"_s, u"ativo"_s), QVariant(qint64(1)));

    db.exec(u"INSERT INTO tb_adubacao_pastagem_acre (id_analise) VALUES (7)"_s);
    const QVariantMap pasto = db.query(u"SELECT * FROM tb_adubacao_pastagem_acre WHERE id_analise = 7"_s).first();
    // renovacao defaults to 1.
    EXPECT_EQ(pasto.value(u"renovacao"_s), QVariant(qint64(1)));
    for (const char* c : {"pasto_consorciado", "usar_prem", "dose_n", "prem_utilizado", "p_solo", "k_solo", "dose_p2o5",
                          "dose_k2o", "dose_fonte_n", "dose_fonte_p", "dose_fonte_k"})
        EXPECT_EQ(pasto.value(QString::fromLatin1(c)).toDouble(), 0.0) << c;
    // Columns declared DEFAULT NULL, or with no default at all, stay null.
    for (const char* c : {"prem", "teor_argila", "id_adubo_fonte_n", "data_criacao"})
        EXPECT_TRUE(pasto.value(QString::fromLatin1(c)).isNull()) << c;

    // Unit and extractor of a nutrient table default to 1, and an explicit NULL stays.
    db.exec(u"INSERT INTO tb_nutriente_tabela_interpretacao (uuid, id_cultura_tabela_interpretacao, id_nutriente) "
            "VALUES ('n-1', 1, 2)"_s);
    // The second row names the two columns with explicit NULLs, while n-1 leaves them out.
    db.exec(u"INSERT INTO tb_nutriente_tabela_interpretacao (uuid, id_cultura_tabela_interpretacao, id_nutriente, "
            "id_unidade, id_extrator) VALUES ('n-2', 1, 2, NULL, NULL)"_s);
    const auto nt = db.query(u"SELECT id_unidade, id_extrator FROM tb_nutriente_tabela_interpretacao "
                             "WHERE uuid IN ('n-1', 'n-2') ORDER BY uuid"_s);
    // ORDER BY uuid puts n-1 first: the row that left the columns out gets 1 in both.
    EXPECT_EQ(nt[0].value(u"id_unidade"_s), QVariant(qint64(1)));
    EXPECT_EQ(nt[0].value(u"id_extrator"_s), QVariant(qint64(1)));
    // An explicit NULL is kept; DEFAULT 1 only fills columns left out of the insert.
    EXPECT_TRUE(nt[1].value(u"id_unidade"_s).isNull());
    EXPECT_TRUE(nt[1].value(u"id_extrator"_s).isNull());

    // A row the user creates is no seeded row.
    db.exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('o-1', 'Ana')"_s);
    // is_default is NOT NULL DEFAULT 0, so any row inserted without it holds 0.
    EXPECT_EQ(columnOf(db, u"SELECT is_default FROM tb_proprietario WHERE uuid = 'o-1'"_s, u"is_default"_s), QVariant(qint64(0)));
}

TEST_F(SchemaTest, UuidIsUniqueInEveryTableThatDeclaresItSoAndFreeInCalagemAndAccessLog)
{
    // calagem and acesso_app declare uuid without UNIQUE, so two of their rows may share one.
    const QSet<QString> free{u"calagem"_s, u"acesso_app"_s};
    QStringList withoutUuid;
    db.exec(u"BEGIN"_s); // a failing insert ends only itself
    for (const QString& table : tableNames(db)) {
        const QList<QVariantMap> info = tableInfo(db, table);
        QStringList columns;
        QVariantList values;
        bool hasUuid = false;
        // Builds one insert per table. uuid gets the same text, and every NOT NULL column without
        // a default gets 1. Every other column is left to its default. For tb_proprietario this
        // gives INSERT INTO tb_proprietario (uuid, nome) VALUES (?, ?).
        for (const QVariantMap& c : info) {
            const QString name = c.value(u"name"_s).toString();
            // id is INTEGER PRIMARY KEY; leaving it out lets SQLite pick the rowid, so the two
            // inserts never collide on it.
            if (name == u"id"_s)
                continue;
            if (name == u"uuid"_s) {
                hasUuid = true;
                columns << name;
                values << u"same-uuid"_s;
            } else if (c.value(u"notnull"_s).toInt() == 1 && c.value(u"dflt_value"_s).isNull()) {
                columns << name;
                values << 1;
            }
        }
        // Tables with no uuid column are collected and checked against the expected list at the
        // end instead.
        if (!hasUuid) {
            withoutUuid << table;
            continue;
        }
        // The VALUES part is one ? placeholder per bound value, joined by commas.
        const QString insert = u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
            table, columns.join(u", "_s), QStringList(QList<QString>(values.size(), u"?"_s)).join(u", "_s));
        // The first insert must succeed in every table; only the second one tests uniqueness.
        db.exec(insert, values);
        if (free.contains(table)) {
            // In a free table the duplicate uuid is accepted as a second row.
            EXPECT_NO_THROW(db.exec(insert, values)) << table.toStdString();
        } else {
            try {
                db.exec(insert, values);
                ADD_FAILURE() << table.toStdString() << " accepted a second row with the same uuid";
            } catch (const DbError& e) {
                // The error text must name the UNIQUE constraint, so a failure for another cause,
                // such as a NOT NULL column left out, does not pass as a duplicate.
                EXPECT_TRUE(e.message().contains(u"UNIQUE"_s)) << table.toStdString() << ": " << e.message().toStdString();
            }
        }
    }
    db.exec(u"COMMIT"_s);
    withoutUuid.sort();
    const QStringList expected{u"historico_banco_dados"_s, u"tb_adubacao_pastagem_acre"_s, u"tb_fitossanitario"_s,
                               u"tb_nivel_solo"_s,         u"tb_plantadeira_motora"_s,     u"tb_plantadeira_movida"_s,
                               u"tb_teor_solo"_s};
    // Seven tables have no uuid column; giving one of them a uuid would move it out of this list.
    EXPECT_EQ(withoutUuid, expected);
}

TEST(VersionListShape, ListsHoldTheirStatementsInTheirPlaces)
{
    // Where a statement stands in its list decides what an upgrade meets, so it is fixed.
    EXPECT_EQ(Migration::list(2).size(), 36);
    // Each list's statement count is fixed: a statement added or removed would shift every later
    // index the checks below rely on.
    EXPECT_EQ(Migration::list(3).size(), 20);
    EXPECT_EQ(Migration::list(4).size(), 12);
    EXPECT_EQ(Migration::list(10).size(), 5);
    EXPECT_EQ(Migration::list(19).size(), 36);
    // FactoryDB's table creations and its default values are counted as well.
    EXPECT_EQ(FactoryDB::createTables().size(), 9);
    EXPECT_EQ(FactoryDB::defaultValues().size(), 6);
    // Version 2: the six interpretation tables, each created then seeded, at 15 to 26.
    const QStringList interpretation{u"tb_grupo_tabela_interpretacao"_s, u"tb_cultura_tabela_interpretacao"_s,
                                     u"tb_nutriente_tabela_interpretacao"_s, u"tb_nivel_solo"_s, u"tb_teor_solo"_s,
                                     u"tb_nutriente_solo"_s};
    for (int i = 0; i < 6; ++i) {
        // Indexes start at 0: table i is created at 14 + 2i and seeded right after it at 15 + 2i.
        // For i = 5, tb_nutriente_solo, the CREATE TABLE is at 24 and the INSERT at 25.
        EXPECT_TRUE(Migration::list(2).at(14 + 2 * i).startsWith(u"CREATE TABLE "_s + interpretation[i] + u" ("_s)) << i;
        EXPECT_TRUE(Migration::list(2).at(15 + 2 * i).startsWith(u"INSERT INTO "_s + interpretation[i] + u" ("_s)) << i;
    }
    // Version 3: six drops, the rename, six creations, then the seeds.
    EXPECT_TRUE(Migration::list(3).at(6).startsWith(u"UPDATE tb_tipo_adubo"_s));
    // With the six drops at 0 to 5 and the UPDATE at 6, the six creations fill 7 to 12. So the
    // first seed, for tb_cultura, is at 13, and tb_nutriente_solo's seed is the last of the 20, at
    // 19.
    EXPECT_TRUE(Migration::list(3).at(13).startsWith(u"INSERT INTO tb_cultura "_s));
    EXPECT_TRUE(Migration::list(3).at(19).startsWith(u"INSERT INTO tb_nutriente_solo "_s));
    // Version 19: the group's three columns at 25 to 27, its tagging last.
    EXPECT_TRUE(Migration::list(19).at(24).startsWith(u"ALTER TABLE tb_grupo_tabela_interpretacao ADD COLUMN is_default"_s));
    // Indexes 24 to 26 are the 25th to 27th statements, with is_default first and base_code last.
    // Index 35, the group's UPDATE, is the last of the 36.
    EXPECT_TRUE(Migration::list(19).at(26).startsWith(u"ALTER TABLE tb_grupo_tabela_interpretacao ADD COLUMN base_code"_s));
    EXPECT_TRUE(Migration::list(19).at(35).startsWith(u"UPDATE tb_grupo_tabela_interpretacao"_s));
}
