/*
 * Tests the picker lists that SelectRepository builds from a temporary database with seeded rows,
 * under a Portuguese test locale. Each test calls one select function and checks the list's title,
 * flags, selected id and rows. Rows are usually compared through shown(), which flattens each item
 * to one string, or titles(), which keeps only the order of titles. Several tests first insert or
 * update rows through exec() to reach edge cases such as NULL columns, empty names, orphaned
 * references and accented text. gtest builds a new fixture, and so a new TempDatabase and
 * TestLocale, for each test.
 */
#include "calibration/select_repository_calibration.h"
#include "catalogs/select_repository_catalogs.h"
#include "db/select_repository.h"
#include "db/sql_service.h"
#include "farm/select_repository_farm.h"
#include "liming/select_repository_liming.h"

#include "support/temp_database.h"
#include "support/test_locale.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One row as the picker shows it: id | title | subtitle ("~" when absent).
template<typename T>
QStringList shown(const PickerList<T>& list)
{
    // An absent id or subtitle becomes "~", but an empty one stays empty, so "1 | Soja | " and "5
    // | Baixada | ~" tell a blank subtitle from a missing one; for example id "2", title "Ureia",
    // subtitle "46% de N" gives "2 | Ureia | 46% de N".
    QStringList out;
    for (const ItemModal<T>& item : list.items)
        out << item.id.value_or(u"~"_s) + u" | "_s + item.title + u" | "_s + item.subtitle.value_or(u"~"_s);
    return out;
}

// Keeps only the titles, for tests that check order or membership and not the full row text.
template<typename T>
QStringList titles(const PickerList<T>& list)
{
    QStringList out;
    for (const ItemModal<T>& item : list.items)
        out << item.title;
    return out;
}

// SetUp opens the temporary database before each test body runs, so every select and exec call in
// a test works against it.
class SelectRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override { temp.open(); }
    void exec(const QString& sql) { SqlService::execute(sql); }
    TempDatabase temp;
    // Starts in Portuguese, which is why expected subtitles use a decimal comma such as "2,35ha";
    // EnglishTexts switches it with set().
    TestLocale locale{u"pt"_s};
};

} // namespace

// Every picker over the seeded database: title, marks, add form and rows in
// the stated order with their exact texts.
TEST_F(SelectRepositoryTest, SeededListsShowTheirRowsInOrder)
{
    // Lime rows are ordered by type name, and the subtitle joins company, CaO, MgO and PRNT from
    // the stored row.
    const auto calcario = SelectRepository::selectCalcario();
    EXPECT_EQ(calcario.title, u"Calcários"_s);
    EXPECT_EQ(shown(calcario), (QStringList{u"1 | Calcítico | Padrão (46% CaO, 4% MgO) | PRNT: 100%"_s,
                                            u"2 | Dolomítico | Padrão (26% CaO, 16% MgO) | PRNT: 100%"_s}));
    EXPECT_TRUE(calcario.isList);
    EXPECT_EQ(calcario.insertForm, PickerForm::calcario);

    // The extraction list has no add form and is not a list view; the expected texts keep a double
    // space and a trailing space exactly as the rows hold them.
    const auto extrator = SelectRepository::selectExtrator();
    EXPECT_EQ(extrator.title, u"Extrator"_s);
    EXPECT_FALSE(extrator.isList);
    EXPECT_FALSE(extrator.insertForm);
    EXPECT_EQ(shown(extrator),
              (QStringList{u"1 | Mehlich-1 | ácido clorídrico + ácido sulfúrico"_s,
                           u"2 | Mehlich-3 | ácido acético, ácido nítrico, ácido hidrofluorídrico e  complexante (EDTA)"_s,
                           u"3 | Resina | resinas trocadoras de íons "_s}));

    EXPECT_EQ(shown(SelectRepository::selectProprietario()),
              QStringList{u"1 | Proprietario padrao | Cidade padrao"_s});
    EXPECT_EQ(SelectRepository::selectProprietario().title, u"Proprietario/Cliente"_s);
    EXPECT_EQ(shown(SelectRepository::selectPropriedade()), QStringList{u"1 | Propriedade padrao | Cidade padrao"_s});
    EXPECT_EQ(SelectRepository::selectPropriedade().title, u"Propriedade/Fazenda"_s);
    EXPECT_EQ(shown(SelectRepository::selectCampo()), QStringList{u"1 | CAMPO 1 | 10ha - Propriedade padrao"_s});
    EXPECT_EQ(SelectRepository::selectCampo().title, u"Campo/Talhão"_s);
    EXPECT_EQ(shown(SelectRepository::selectSolicitante()),
              QStringList{u"1 | Solicitante padrao | funcao padrao\nregistro padrao"_s});

    const auto adubos = SelectRepository::selectAduboSimples();
    EXPECT_EQ(adubos.title, u"Adubo Simples"_s);
    // ASSERT stops the test here, so first(3) and last() below never run on a shorter list. The
    // rows are sorted by name and not by id, so ids 1, 19 and 26 come first and id 2 comes last.
    ASSERT_EQ(adubos.items.size(), 26);
    EXPECT_EQ(shown(adubos).first(3), (QStringList{u"1 | Amonia | 82% de N"_s,
                                                    u"19 | Cloreto de Potassio | 60% de Kinf(2)O"_s,
                                                    u"26 | Composto organico | 1,4% de N - 1,4% de Pinf(2)Oinf(5) - "
                                                    "0,8% de Kinf(2)O"_s}));
    EXPECT_EQ(shown(adubos).last(), u"2 | Ureia | 46% de N"_s);

    const auto culturas = SelectRepository::selectCultura();
    EXPECT_EQ(culturas.title, u"Culturas"_s);
    // Crops are sorted by common name; the subtitle is the scientific name.
    EXPECT_EQ(shown(culturas).first(2), (QStringList{u"22 | Abobrinha | Cucurbita pepo"_s, u"13 | Alface | Lactuca sativa"_s}));
    EXPECT_EQ(shown(culturas).last(), u"3 | Trigo | Triticum aestivum"_s);

    // This order is not alphabetical, so the groups are not sorted by title here.
    EXPECT_EQ(titles(SelectRepository::selectGrupoInterpretacao()),
              (QStringList{u"Paraná"_s, u"Cerrado"_s, u"Rio Grande do Sul"_s, u"São Paulo"_s}));
    EXPECT_EQ(SelectRepository::selectGrupoInterpretacao().title, u"Grupos de Tabelas de Interpretações"_s);

    const auto exportacao = SelectRepository::selectCulturaExportacao();
    EXPECT_EQ(exportacao.title, u"Reposição de nutrientes\nCulturas"_s);
    // Two rows share the crop title; the expected order puts id 5 before id 8.
    EXPECT_EQ(shown(exportacao).first(3),
              (QStringList{u"5 | Algodao | N:20,1 kg/t  -  P: 3,1 kg/t   -  K: 16 kg/t ..."_s,
                           u"8 | Algodao | N:34 kg/t  -  P: 12 kg/t   -  K: 22 kg/t ..."_s,
                           u"6 | Arroz | N:12,5 kg/t  -  P: 2,24 kg/t   -  K: 4,42 kg/t ..."_s}));

    // The only seeded kind here has no description, so its subtitle is absent and shows "~".
    EXPECT_EQ(shown(SelectRepository::selectTipoAdubo()), QStringList{u"2 | Simples (mineral) | ~"_s});
    // Fertilization kinds use text ids instead of numbers; the subtitle is the kind's description.
    EXPECT_EQ(shown(SelectRepository::selectTipoAdubacao()),
              (QStringList{u"331c7e77-0878-4ccd-973c-3010a91ea1f9 | Correção | Quando os teores de P e K do solo são "
                           "menores que o teor crítico."_s,
                           u"0ffa43b4-e2cf-4e91-a185-7237da23bb18 | Manutenção | Para a adição do P e K exportados "
                           "pelas plantas."_s}));

    const auto tabelas = SelectRepository::selectTabelaInterpretacao();
    EXPECT_EQ(tabelas.title, u"Tabelas de Interpretações"_s);
    // The first table has a present but empty subtitle, so shown() ends it with "| " and not "~".
    EXPECT_EQ(shown(tabelas).first(2), (QStringList{u"1 | Soja | "_s, u"3 | Soja | Sequeiro (Arvedo & Cintrel, 2004)."_s}));
    // Only the tables with both nutrient tables filled.
    EXPECT_EQ(tabelas.items.size(), 38);
    // Passing a group id keeps only that group's tables; the ASSERT keeps the loop below from
    // passing on an empty list.
    const auto saoPaulo = SelectRepository::selectTabelaInterpretacao(4);
    ASSERT_FALSE(saoPaulo.items.isEmpty());
    for (const auto& item : saoPaulo.items)
        EXPECT_EQ(item.value.grupo->id, 4) << item.title.toStdString();

    // Formulations and analyses have no seeded rows, yet the empty list still carries its title,
    // list flag and add form.
    const auto formulacao = SelectRepository::selectFormulacaoAdubo();
    EXPECT_EQ(formulacao.title, u"Formulação"_s);
    EXPECT_FALSE(formulacao.isList);
    EXPECT_EQ(formulacao.insertForm, PickerForm::formulacaoAdubo);
    EXPECT_TRUE(formulacao.items.isEmpty());
    EXPECT_TRUE(SelectRepository::selectAnaliseSolo().items.isEmpty());
}

TEST_F(SelectRepositoryTest, FixedListsAndTheirMarks)
{
    // Each row's id and value are the whole soil text; the passed text equals the third row's id,
    // so that row is marked.
    const auto solo = SelectRepository::selectTipoSolo(u"3 - Textura média - 15% a 25% de argila"_s);
    EXPECT_EQ(solo.title, u"Tipos de Solo"_s);
    ASSERT_EQ(solo.items.size(), 8);
    // Title: after the second dash; subtitle: between the dashes, both as cut.
    EXPECT_EQ(solo.items.first().title, u" menos de 7% de argila"_s);
    EXPECT_EQ(solo.items.first().subtitle, u" Textura arenosa "_s);
    EXPECT_EQ(solo.items.first().value, u"1 - Textura arenosa - menos de 7% de argila"_s);
    EXPECT_EQ(solo.items.last().id, u"8 - Muito argiloso - mais de 70% de argila"_s);
    EXPECT_EQ(solo.idSelected, solo.items.at(2).id);

    // Limestone kinds use their code as id and pair the shown name with the code in the value; the
    // passed code becomes idSelected.
    const auto tipos = SelectRepository::selectTipoCalcario(u"CALCARIO_MAGNESIANO"_s);
    EXPECT_EQ(tipos.title, u"Tipos de Calcário"_s);
    EXPECT_EQ(shown(tipos), (QStringList{u"CALCARIO_CALCITICO | Calcítico | 1% a 5% de MgO e 45% a 55% de CaO"_s,
                                         u"CALCARIO_DOLOMITICO | Dolomítico | 13% a 21% de MgO e 25% a 35% de CaO"_s,
                                         u"CALCARIO_MAGNESIANO | Magnesiano | 5% a 12% de MgO e 40% a 42% de CaO"_s}));
    EXPECT_EQ(tipos.items.at(1).value, (SelectCalcarioTipoOption{u"Dolomítico"_s, u"CALCARIO_DOLOMITICO"_s}));
    EXPECT_EQ(tipos.idSelected, u"CALCARIO_MAGNESIANO"_s);

    // Values are semicolon-joined records; the passed record equals row 10's, so that row is the
    // selected one, and row 3 shows how the title is the first field.
    const auto calagem = SelectRepository::selectCulturaCalagem(u"Soja;20;2.0;50"_s);
    ASSERT_EQ(calagem.items.size(), 13);
    EXPECT_EQ(calagem.items.at(3).title, u"Cana-de-açucar"_s);
    EXPECT_EQ(calagem.items.at(3).value, u"Cana-de-açucar;30;3.5;60"_s);
    EXPECT_EQ(calagem.idSelected, calagem.items.at(10).id);

    // The integer 3 is marked as the text id "3", which is the third row.
    const auto gesso = SelectRepository::selectMetodoGessagem(3);
    EXPECT_EQ(gesso.title, u"Método de Gessagem"_s);
    EXPECT_EQ(shown(gesso).at(2), u"3 | Elevação da saturação por bases | Demattê, 1986; Vitti et al., 2008"_s);
    EXPECT_EQ(gesso.idSelected, u"3"_s);

    // Buffer calibration rows use text ids; each subtitle adds the target pH values with the
    // locale's decimal comma.
    const auto usa = SelectRepository::selectUsaBufferCalibrationProfile(u"us_smp_osu_2025"_s);
    EXPECT_EQ(usa.title, u"Tabela de calibracao (Buffer pH)"_s);
    EXPECT_EQ(shown(usa), (QStringList{u"us_sikora_osu_2025 | US - Sikora (OSU/Oregon 2025) | Sikora buffer index table "
                                       "(ton/ac ECCE).\nTargets: 6,0 / 6,4 / 6,8"_s,
                                       u"us_smp_osu_2025 | US - SMP (OSU/Oregon 2025) | SMP buffer index table (ton/ac "
                                       "ECCE).\nTargets: 6,0 / 6,4 / 6,8"_s,
                                       u"legacy_app_buffer_2024 | Legacy - App (2024) | Historical app calibration "
                                       "table (ton/ac).\nTargets: 6,0 / 6,5 / 6,8"_s}));

    // For a plain string list, id and title are the string itself and the given order is kept;
    // with no current choice idSelected stays empty.
    const auto strings = SelectRepository::selectString({u"b"_s, u"a"_s}, u"Letras"_s);
    EXPECT_EQ(shown(strings), (QStringList{u"b | b | ~"_s, u"a | a | ~"_s}));
    EXPECT_EQ(strings.title, u"Letras"_s);
    EXPECT_FALSE(strings.idSelected);

    // Integers become their decimal text for both id and title, the given order is kept, and the
    // value stays the integer.
    const auto ints = SelectRepository::selectIntList({12, 7}, 7, u"Dentes"_s);
    EXPECT_EQ(shown(ints), (QStringList{u"12 | 12 | ~"_s, u"7 | 7 | ~"_s}));
    EXPECT_EQ(ints.idSelected, u"7"_s);
    EXPECT_EQ(ints.items.at(1).value, 7);
}

// The current choice of a real list is its shortest text with a point, so
// 6.0 marks the second target pH and 6.25 marks none.
TEST_F(SelectRepositoryTest, RealChoicesMarkTheRowWithTheSameText)
{
    // The id keeps a point while the title uses the locale's comma, so 6.0 has id "6.0" and title
    // "6,0".
    const auto ph = SelectRepository::selectpHdesejado(6.0);
    EXPECT_EQ(ph.title, u"pH desejado"_s);
    EXPECT_EQ(shown(ph), (QStringList{u"5.5 | 5,5 | ~"_s, u"6.0 | 6,0 | ~"_s, u"6.5 | 6,5 | ~"_s}));
    EXPECT_EQ(ph.idSelected, u"6.0"_s);
    // A value with no row still becomes idSelected as "6.25", and the loop shows no row id equals
    // it.
    const auto none = SelectRepository::selectpHdesejado(6.25);
    EXPECT_EQ(none.idSelected, u"6.25"_s);
    for (const auto& item : none.items)
        EXPECT_NE(item.id, none.idSelected);

    // Whole numbers keep ".0" (1200 gives "1200.0"), negatives keep their sign, and very large
    // values switch to exponent form (1e21 gives "1e+21").
    const struct {
        double value;
        QString text;
    } cases[] = {{6.0, u"6.0"_s}, {5.5, u"5.5"_s}, {0.1, u"0.1"_s}, {1200, u"1200.0"_s}, {-2.5, u"-2.5"_s},
                 {1e21, u"1e+21"_s}};
    for (const auto& c : cases)
        EXPECT_EQ(SelectRepository::realId(c.value), c.text) << c.value;

    // The title is rounded for display while the id keeps every digit: 1.25 has id "1.25" but
    // title "1,3".
    const auto list = SelectRepository::selectDoubleList({0.5, 1.25}, 1.25, u"Faixa"_s);
    EXPECT_EQ(shown(list), (QStringList{u"0.5 | 0,5 | ~"_s, u"1.25 | 1,3 | ~"_s}));
    EXPECT_EQ(list.idSelected, u"1.25"_s);
}

// 51 makers are sorted by code units and "Outro" is appended last with "-" as subtitle, which
// makes 52 rows; index 50 is the last sorted name.
TEST_F(SelectRepositoryTest, MakersAreSortedByCodeUnitsAndEndWithOutro)
{
    const auto makers = SelectRepository::selectFabricanteSemeadoras(u"Outro"_s);
    EXPECT_EQ(makers.title, u"Fabricantes Semeadoras"_s);
    ASSERT_EQ(makers.items.size(), 52);
    const QStringList names = titles(makers);
    EXPECT_EQ(names.first(), u"Baldan"_s);
    // An all-capitals name sorts before one with the same first letter followed by small letters,
    // since capitals have lower code units.
    EXPECT_LT(names.indexOf(u"IPACOL"_s), names.indexOf(u"Imasa"_s)) << "upper case first";
    EXPECT_LT(names.indexOf(u"Kverneland"_s), names.indexOf(u"Külzer e Kliemann"_s)) << "accents after z";
    EXPECT_EQ(names.at(50), u"Vence Tudo Agro"_s);
    EXPECT_EQ(shown(makers).last(), u"Outro | Outro | -"_s);
    EXPECT_EQ(makers.items.last().value, u"Outro"_s);
    EXPECT_EQ(shown(makers).first(), u"Baldan | Baldan | Matão - SP"_s);
    EXPECT_EQ(makers.idSelected, u"Outro"_s);
}

// Texts are ordered by their UTF-16 code units: capitals, then small
// letters, then accented letters; a record without a name shows "-".
TEST_F(SelectRepositoryTest, RecordsSortWithoutCollation)
{
    // The empty name shows "-" and comes first; "abacate" follows every capitalised name, and
    // "Ábacaxi" comes last because its accented first letter has a higher code unit than any plain
    // letter.
    exec(u"INSERT INTO tb_cultura (id, uuid, nome, nome_cientifico) VALUES (90, 'c90', 'Ábacaxi', NULL),"
         " (91, 'c91', 'abacate', 'Persea'), (92, 'c92', 'Zimbro', NULL), (93, 'c93', '', NULL)"_s);
    const QStringList names = titles(SelectRepository::selectCultura());
    EXPECT_EQ(names.first(), u"-"_s);
    EXPECT_LT(names.indexOf(u"Trigo"_s), names.indexOf(u"Zimbro"_s));
    EXPECT_EQ(names.at(names.size() - 2), u"abacate"_s);
    EXPECT_EQ(names.last(), u"Ábacaxi"_s);
    // The options struct passes the chosen id, which comes back as text, and the list flag through
    // unchanged.
    const auto chosen = SelectRepository::selectCultura({.idSelected = 91, .isList = false});
    EXPECT_EQ(chosen.idSelected, u"91"_s);
    EXPECT_FALSE(chosen.isList);
}

TEST_F(SelectRepositoryTest, LimesFilteredByBaseCodeOrTypeText)
{
    // Row 10's type is in capitals with an accent and a trailing space, and row 12's is in small
    // letters without an accent; the filters below still match them by type text.
    exec(u"INSERT INTO tb_calcario (id, uuid, tipo, empresa, cao, mgo, prnt) VALUES"
         " (10, 'l10', 'DOLOMÍTICO ', 'Mina Sul', 30.25, 18, 85.5),"
         " (11, 'l11', 'Outro', NULL, 40, 5, 90),"
         " (12, 'l12', 'calcitico', 'Cal', 50, 2.125, 95)"_s);
    // Giving row 11 a base code puts it under the dolomitic filter despite its "Outro" type, and
    // its title then comes from the code.
    exec(u"UPDATE tb_calcario SET base_code = 'CALCARIO_DOLOMITICO' WHERE id = 11"_s);

    const auto dolomiticos = SelectRepository::selectCalcario({.baseCodes = {u"CALCARIO_DOLOMITICO"_s}});
    // Row 11 has no company, so its subtitle starts with a space; numbers keep their decimals with
    // a comma, as in "30,25".
    EXPECT_EQ(shown(dolomiticos), (QStringList{u"10 | DOLOMÍTICO  | Mina Sul (30,25% CaO, 18% MgO) | PRNT: 85,5%"_s,
                                               u"2 | Dolomítico | Padrão (26% CaO, 16% MgO) | PRNT: 100%"_s,
                                               u"11 | Dolomítico |  (40% CaO, 5% MgO) | PRNT: 90%"_s}));
    // Clearing the code takes row 11 out of the dolomitic filter, leaving the two rows matched by
    // type text.
    exec(u"UPDATE tb_calcario SET base_code = NULL WHERE id = 11"_s);
    // A lime of another type without a code is listed only without a filter.
    EXPECT_EQ(SelectRepository::selectCalcario({.baseCodes = {u"CALCARIO_DOLOMITICO"_s}}).items.size(), 2);
    EXPECT_EQ(titles(SelectRepository::selectCalcario({.baseCodes = {u"CALCARIO_CALCITICO"_s}})),
              (QStringList{u"Calcítico"_s, u"calcitico"_s}));
    // With no filter every lime is listed by its stored type in code-unit order, and "calcitico"
    // sorts last; 2.125 keeps all its decimals as "2,125".
    const auto todos = SelectRepository::selectCalcario({.selected = 12});
    EXPECT_EQ(titles(todos), (QStringList{u"Calcítico"_s, u"DOLOMÍTICO "_s, u"Dolomítico"_s, u"Outro"_s,
                                          u"calcitico"_s}));
    EXPECT_EQ(todos.idSelected, u"12"_s);
    EXPECT_EQ(todos.items.last().subtitle, u"Cal (50% CaO, 2,125% MgO) | PRNT: 95%"_s);
}

TEST_F(SelectRepositoryTest, SimpleFertilizersByKindAndSource)
{
    // -1 for the kind returns the same count as no filter at all.
    const auto all = SelectRepository::selectAduboSimples({.idTipoAdubo = -1});
    EXPECT_EQ(all.items.size(), SelectRepository::selectAduboSimples().items.size());
    // Kind 3 keeps only organic simple fertilizers; with kind 2 the two counts add up to the full
    // list, so every seeded row is of one of these kinds.
    const auto organicos = SelectRepository::selectAduboSimples({.idTipoAdubo = 3});
    ASSERT_FALSE(organicos.items.isEmpty());
    for (const auto& item : organicos.items)
        EXPECT_TRUE(item.value.tipoAdubo && item.value.tipoAdubo->isSimplesOrganico()) << item.title.toStdString();
    const auto minerais = SelectRepository::selectAduboSimples({.idTipoAdubo = 2});
    EXPECT_EQ(minerais.items.size() + organicos.items.size(), all.items.size());
    // The source filter keeps only fertilizers with potassium content, and the selected id 20
    // comes back as "20".
    const auto potassio = SelectRepository::selectAduboSimples({.fontes = {u"teorK"_s}, .selected = 20});
    EXPECT_EQ(potassio.idSelected, u"20"_s);
    for (const auto& item : potassio.items)
        EXPECT_TRUE(item.subtitle->contains(u"Kinf(2)O"_s)) << item.title.toStdString();
    EXPECT_TRUE(titles(potassio).contains(u"Sulfato de Potassio"_s));
    EXPECT_FALSE(titles(potassio).contains(u"Ureia"_s));

    // A fertilizer without contents has an empty second line.
    exec(u"INSERT INTO tb_adubo_simples (id, uuid, nome, id_tipo_adubo, teorN, teorP, teorK) VALUES"
         " (80, 'a80', 'Calcario agricola', 2, 0, 0, NULL)"_s);
    // With zero and NULL contents the subtitle is present but empty, not absent.
    const auto semTeor = SelectRepository::selectAduboSimples();
    const qsizetype at = titles(semTeor).indexOf(u"Calcario agricola"_s);
    ASSERT_GE(at, 0);
    EXPECT_EQ(semTeor.items.at(at).subtitle, u""_s);
}

TEST_F(SelectRepositoryTest, RegistryRowsWithMissingParts)
{
    // A NULL area drops the whole subtitle, property included; an area of 2.345 is shown rounded
    // as "2,35ha".
    exec(u"INSERT INTO tb_campo (id, uuid, id_propriedade, nome, area) VALUES (5, 'f5', 1, 'Baixada', NULL),"
         " (6, 'f6', 1, 'Alto', 2.345)"_s);
    exec(u"INSERT INTO tb_solicitante (id, uuid, nome, funcao, registro) VALUES (5, 's5', 'Ana', NULL, 'CREA 1'),"
         " (6, 's6', 'Bruno', 'Agronomo', NULL)"_s);
    exec(u"INSERT INTO tb_cultura_exportacao (id, uuid, id_cultura) VALUES (30, 'e30', 999)"_s);
    exec(u"INSERT INTO tb_propriedade (id, uuid, id_proprietario, nome, cidade) VALUES (5, 'p5', 1, 'Zeta', NULL)"_s);

    EXPECT_EQ(shown(SelectRepository::selectCampo()),
              (QStringList{u"6 | Alto | 2,35ha - Propriedade padrao"_s, u"5 | Baixada | ~"_s,
                           u"1 | CAMPO 1 | 10ha - Propriedade padrao"_s}));
    // A property with no fields gives an empty list.
    EXPECT_EQ(SelectRepository::selectCampo({.idPropriedade = 5}).items.size(), 0);
    // A NULL role drops the subtitle even when the register is set; a NULL register leaves the
    // role followed by an empty second line.
    EXPECT_EQ(shown(SelectRepository::selectSolicitante()),
              (QStringList{u"5 | Ana | ~"_s, u"6 | Bruno | Agronomo\n"_s,
                           u"1 | Solicitante padrao | funcao padrao\nregistro padrao"_s}));
    // An export record whose crop is gone is left out.
    EXPECT_EQ(SelectRepository::selectCulturaExportacao().items.size(), 8);
    // Filtering by owner keeps properties with a NULL city; an owner with no properties gives an
    // empty list.
    EXPECT_EQ(titles(SelectRepository::selectPropriedade({.idProprietario = 1})),
              (QStringList{u"Propriedade padrao"_s, u"Zeta"_s}));
    EXPECT_TRUE(SelectRepository::selectPropriedade({.idProprietario = 2}).items.isEmpty());
}

TEST_F(SelectRepositoryTest, FormulationsOldestFirstWithWholeGrades)
{
    // The later inserted row has the earlier creation date and is listed first; a NULL maker gives
    // an empty subtitle, and grades are shown as whole numbers.
    exec(u"INSERT INTO tb_formulacao_adubo (id, uuid, fabricante, vN, vP, vK, data_criacao) VALUES"
         " (1, 'n1', 'Fertil', 10, 10, 10, '2024-05-01T10:00:00.000'),"
         " (2, 'n2', NULL, 4, 14, 8, '2023-01-09T08:30:00.000')"_s);
    EXPECT_EQ(shown(SelectRepository::selectFormulacaoAdubo()),
              (QStringList{u"2 | NPK:   4 - 14 - 8 | "_s, u"1 | NPK:   10 - 10 - 10 | Fertil"_s}));
}

// Analyses newest first; the fertilization picker marks those it cannot use.
TEST_F(SelectRepositoryTest, AnalysesWithTheirWarnings)
{
    // Rows are listed newest first by date; the title is "#" with the id padded to four digits,
    // then the field name, and analysis 3, with no field or property, leaves those parts empty.
    exec(u"INSERT INTO tb_analise (id, uuid, id_propriedade, id_campo, data, area, vP, uP, tipo_solo) VALUES"
         " (1, 'a1', 1, 1, '2024-03-05T14:30:00.000', 12.5, 8.2, 'mg/dmsup(3)', '3 - Textura média - 15% a 25% de argila'),"
         " (2, 'a2', 1, 1, '2024-07-01T08:00:00.000', 3, NULL, NULL, '3 - Textura média - 15% a 25% de argila'),"
         " (3, 'a3', NULL, NULL, '2023-12-31T23:59:00.000', NULL, 5, 'mg/dmsup(3)', 'sem classe'),"
         " (4, 'a4', 1, 1, '2024-05-20T09:00:00.000', 1, NULL, NULL, NULL)"_s);
    // In this picker each missing phosphorus value adds a line ending in a newline and a NULL soil
    // type adds a line without one; any soil text, even one outside the list, counts as present.
    const auto adubacao = SelectRepository::selectAnaliseSoloAdubacao(1);
    EXPECT_EQ(adubacao.title, u"Analises"_s);
    EXPECT_EQ(adubacao.idSelected, u"1"_s);
    EXPECT_EQ(shown(adubacao), (QStringList{u"2 | #0002 - CAMPO 1 | 01/07/2024 08:00\n3ha\nPropriedade padrao"_s,
                                            u"4 | #0004 - CAMPO 1 | 20/05/2024 09:00\n1ha\nPropriedade padrao"_s,
                                            u"1 | #0001 - CAMPO 1 | 05/03/2024 14:30\n12,5ha\nPropriedade padrao"_s,
                                            u"3 | #0003 -  | 31/12/2023 23:59\n\n"_s}));
    EXPECT_EQ(adubacao.items.at(0).warning, u"Análise não possui:\n- teor de fósforo!\n"_s);
    EXPECT_EQ(adubacao.items.at(1).warning, u"Análise não possui:\n- teor de fósforo!\n- tipo de solo!"_s);
    EXPECT_FALSE(adubacao.items.at(2).warning);
    EXPECT_EQ(adubacao.items.at(3).warning, u"Análise não possui:\n- tipo de solo!"_s);

    // The general picker lists the same rows in the same order but never sets a warning.
    const auto todas = SelectRepository::selectAnaliseSolo();
    EXPECT_EQ(shown(todas), shown(adubacao));
    for (const auto& item : todas.items)
        EXPECT_FALSE(item.warning);
}

TEST_F(SelectRepositoryTest, SeveralCropsStartWithTheGivenSelection)
{
    // Collects every crop value so the selection can be built from real records found by name.
    QList<CulturaApi> all;
    for (const auto& item : SelectRepository::selectCultura().items)
        all << item.value;
    const auto soja = std::find_if(all.begin(), all.end(), [](const CulturaApi& c) { return c.nome == u"Soja"_s; });
    const auto milho = std::find_if(all.begin(), all.end(), [](const CulturaApi& c) { return c.nome == u"Milho"_s; });
    ASSERT_NE(soja, all.end());
    ASSERT_NE(milho, all.end());
    // The multi-select list still holds every crop, and its selection holds the given crops, in
    // the given order, as items with id, title and subtitle.
    const auto list = SelectRepository::selectMultiCultura({*soja, *milho});
    EXPECT_EQ(list.title, u"Culturas"_s);
    EXPECT_EQ(list.items.size(), all.size());
    ASSERT_EQ(list.selection.size(), 2);
    EXPECT_EQ(list.selection.at(0).id, u"1"_s);
    EXPECT_EQ(list.selection.at(0).title, u"Soja"_s);
    EXPECT_EQ(list.selection.at(1).subtitle, u"Zea mays"_s);
}

// The texts follow the interface language.
TEST_F(SelectRepositoryTest, EnglishTexts)
{
    // After switching to English the limestone type name and title change and pH titles use a
    // point, while the company text, the buffer table title and "Outro" stay as stored.
    locale.set(u"en"_s);
    EXPECT_EQ(shown(SelectRepository::selectCalcario()).first(),
              u"1 | Calcitic | Padrão (46% CaO, 4% MgO) | PRNT: 100%"_s);
    EXPECT_EQ(SelectRepository::selectCalcario().title, u"Limestones"_s);
    EXPECT_EQ(SelectRepository::selectpHdesejado().items.first().title, u"5.5"_s);
    EXPECT_EQ(SelectRepository::selectUsaBufferCalibrationProfile().title, u"Tabela de calibracao (Buffer pH)"_s);
    EXPECT_EQ(shown(SelectRepository::selectFabricanteSemeadoras()).last(), u"Outro | Outro | -"_s);
}
