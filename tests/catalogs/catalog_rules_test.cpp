/*
 * Tests catalog rules that need no database. These cover how fertilizer, fertilization and lime
 * types are recognised by base code, seed id or normalised name; name normalisation; labels built
 * from whichever localizations are passed in; crop picture paths; the fixed aluminium supply list;
 * and fertilizer descriptions. A second fixture then opens a seeded database to test repository
 * rules: content filters and refused columns, code-unit sorting, leaving out rows that cannot be
 * read, and crop deletes that cascade one level and roll back on failure. The helpers build
 * minimal API values holding only the fields the rules read.
 */
#include "catalogs/adubo_simples_repository.h"
#include "catalogs/calcario_api.h"
#include "catalogs/catalog_label_helper.h"
#include "catalogs/catalog_name.h"
#include "catalogs/cultura.h"
#include "catalogs/cultura_asset_helper.h"
#include "catalogs/cultura_exportacao_repository.h"
#include "catalogs/cultura_repository.h"
#include "catalogs/formulacao_adubo_repository.h"
#include "catalogs/tipo_adubacao_api.h"
#include "catalogs/tipo_adubo_api.h"
#include "catalogs/unidade_medida.h"
#include "catalogs/unidade_medida_repository.h"
#include "common/app_error.h"
#include "db/sql_service.h"
#include "l10n/localizations.h"

#include "support/log_capture.h"
#include "support/temp_database.h"
#include "support/test_locale.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Brace initialisation fills the fields in the order id, nome, code, so the helper's own argument
// order (code before nome) differs from the struct's.
TipoAduboApi tipoAdubo(std::optional<qint64> id, const QString& code, const QString& nome = {})
{
    return TipoAduboApi{id, nome, code};
}

// Sets only the fields the recognition rules read; everything else keeps its default.
TipoAdubacaoApi tipoAdubacao(std::optional<qint64> id, const QString& code, const QString& nome)
{
    TipoAdubacaoApi t;
    t.id = id;
    t.baseCode = code;
    t.nome = nome;
    return t;
}

CalcarioApi calcario(const QString& code, const QString& tipo)
{
    CalcarioApi c;
    c.baseCode = code;
    c.tipo = tipo;
    return c;
}

} // namespace

TEST(CatalogRules, FertilizerTypesByCodeOrSeedIdNeverByName)
{
    struct Case {
        TipoAduboApi tipo;
        bool formulado, mineral, organico;
    };
    // Recognition goes by exact base code, or by seed id when the code is empty, never by name. Id
    // 8 named Formulado matches nothing, and so does a lower-case code with no id.
    const Case cases[] = {
        {tipoAdubo(1, {}), true, false, false},
        {tipoAdubo(7, u"TIPO_ADUBO_FORMULADO"_s), true, false, false},
        {tipoAdubo(8, {}, u"Formulado"_s), false, false, false},
        {tipoAdubo(2, u""_s), false, true, false},
        {tipoAdubo(9, u"TIPO_ADUBO_SIMPLES_ORGANICO"_s), false, false, true},
        {tipoAdubo(std::nullopt, u"tipo_adubo_formulado"_s), false, false, false},
    };
    // value_or(-1) tags the failing case; the case without an id shows as -1.
    for (const Case& c : cases) {
        EXPECT_EQ(c.tipo.isFormulado(), c.formulado) << c.tipo.id.value_or(-1);
        EXPECT_EQ(c.tipo.isSimplesMineral(), c.mineral) << c.tipo.id.value_or(-1);
        EXPECT_EQ(c.tipo.isSimplesOrganico(), c.organico) << c.tipo.id.value_or(-1);
    }
}

TEST(CatalogRules, FertilizationTypesByCodeIdOrNormalisedName)
{
    struct Case {
        TipoAdubacaoApi tipo;
        bool correcao, manutencao, ambas;
    };
    // A normalised name also counts: outer spaces, accents and case are folded, so " Correção "
    // and "CORREÇÃO + MANUTENÇÃO" match, but "Correção+Manutenção" without the inner spaces does
    // not. A base code decides even against the name, as id 20 named x shows; an empty type
    // matches nothing.
    const Case cases[] = {
        {tipoAdubacao(9, {}, u" Correção "_s), true, false, false},
        {tipoAdubacao(12, {}, u"Manutenção"_s), false, true, false},
        {tipoAdubacao(13, {}, u"CORREÇÃO + MANUTENÇÃO"_s), false, false, true},
        {tipoAdubacao(14, {}, u"Correção+Manutenção"_s), false, false, false},
        {tipoAdubacao(3, u"TIPO_ADUBACAO_CORRECAO_MANUTENCAO"_s, u"Correção + Manutenção"_s), false, false, true},
        {tipoAdubacao(20, u"TIPO_ADUBACAO_MANUTENCAO"_s, u"x"_s), false, true, false},
        {tipoAdubacao(std::nullopt, {}, {}), false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.tipo.isCorrecao(), c.correcao) << c.tipo.nome.toStdString();
        EXPECT_EQ(c.tipo.isManutencao(), c.manutencao) << c.tipo.nome.toStdString();
        EXPECT_EQ(c.tipo.isCorrecaoManutencao(), c.ambas) << c.tipo.nome.toStdString();
    }
}

TEST(CatalogRules, NormalisationFoldsOnlyThePortugueseAccents)
{
    // The accented letters shown fold to plain letters, all text is lower-cased and trimmed at
    // both ends, and Ü and è keep their accents. Inner runs of spaces stay, and a null string
    // gives an empty one.
    EXPECT_EQ(CatalogName::normalize(u"  ÇÃO Éê Íí ÓÔÕ Úú  "_s), u"cao ee ii ooo uu"_s);
    EXPECT_EQ(CatalogName::normalize(u"Über Crème"_s), u"über crème"_s);
    EXPECT_EQ(CatalogName::normalize(u"a  b"_s), u"a  b"_s);
    EXPECT_EQ(CatalogName::normalize(QString()), u""_s);
}

TEST(CatalogRules, LimeTestsAndTypeCodes)
{
    struct Case {
        CalcarioApi lime;
        bool calcitico, dolomitico;
    };
    // A lime is calcitic or dolomitic if either its code or its normalised tipo says so. The
    // magnesian code with tipo Calcítico is calcitic, and the calcitic code with tipo Dolomítico
    // is both. The tipo must match as a whole, so "Calcário calcítico" matches neither.
    const Case cases[] = {
        {calcario({}, u"CALCÍTICO"_s), true, false},
        {calcario({}, u"Calcário calcítico"_s), false, false},
        {calcario(u"CALCARIO_MAGNESIANO"_s, u"Magnesiano"_s), false, false},
        {calcario(u"CALCARIO_MAGNESIANO"_s, u"Calcítico"_s), true, false},
        {calcario(u"CALCARIO_CALCITICO"_s, u"Dolomítico"_s), true, true},
        {calcario(u"CALCARIO_DOLOMITICO"_s, {}), false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.lime.isCalcitico(), c.calcitico) << c.lime.tipo.toStdString();
        EXPECT_EQ(c.lime.isDolomitico(), c.dolomitico) << c.lime.tipo.toStdString();
    }
    // The same normalisation applies, so " dolomítico" maps to the dolomitic code. Text that names
    // none of the three types, or is empty, gives an empty code.
    EXPECT_EQ(CalcarioApi::baseCodeFromTipo(u"CALCÍTICO"_s), u"CALCARIO_CALCITICO"_s);
    EXPECT_EQ(CalcarioApi::baseCodeFromTipo(u" dolomítico"_s), u"CALCARIO_DOLOMITICO"_s);
    EXPECT_EQ(CalcarioApi::baseCodeFromTipo(u"Magnesiano"_s), u"CALCARIO_MAGNESIANO"_s);
    EXPECT_TRUE(CalcarioApi::baseCodeFromTipo(u"Calcário calcítico"_s).isEmpty());
    EXPECT_TRUE(CalcarioApi::baseCodeFromTipo(QString()).isEmpty());
}

TEST(CatalogRules, LabelsComeFromTheTextsOfTheCaller)
{
    // Labels are built from the localizations object passed in, not from the current locale;
    // lookupAppLocalizations returns a pointer to one language's texts.
    const auto pt = lookupAppLocalizations(QLocale(u"pt"_s));
    const auto en = lookupAppLocalizations(QLocale(u"en"_s));
    // The base code wins over the tipo text: "qualquer" with the magnesian code gives the English
    // magnesian label.
    EXPECT_EQ(CatalogLabelHelper::calcarioTipoLabel(*en, calcario(u"CALCARIO_MAGNESIANO"_s, u"qualquer"_s)),
              u"Magnesian"_s);
    // Without a base code the lime shows its own type text, in every language.
    EXPECT_EQ(CatalogLabelHelper::calcarioTipoLabel(*en, calcario({}, u"Calcítico"_s)), u"Calcítico"_s);
    EXPECT_EQ(CatalogLabelHelper::calcarioTipoLabel(*en, std::nullopt), u""_s);
    // Seed id 3 with neither name nor code still gets its translated label. Id 12 is translated
    // because its name normalises to a known type. An unknown name such as Cobertura is shown as
    // is, and an empty name as empty.
    EXPECT_EQ(CatalogLabelHelper::tipoAdubacaoLabel(*pt, tipoAdubacao(3, {}, {})), u"Correção + Manutenção"_s);
    EXPECT_EQ(CatalogLabelHelper::tipoAdubacaoLabel(*en, tipoAdubacao(12, {}, u"Manutenção"_s)), u"Maintenance"_s);
    EXPECT_EQ(CatalogLabelHelper::tipoAdubacaoLabel(*en, tipoAdubacao(15, {}, u"Cobertura"_s)), u"Cobertura"_s);
    EXPECT_EQ(CatalogLabelHelper::tipoAdubacaoLabel(*en, tipoAdubacao(15, {}, QString())), u""_s);
    // Seed id 3 gives the organic label; unknown id 5 falls back to its own name.
    EXPECT_EQ(CatalogLabelHelper::tipoAduboLabel(*pt, tipoAdubo(3, {})), u"Simples (orgânico)"_s);
    EXPECT_EQ(CatalogLabelHelper::tipoAduboLabel(*pt, tipoAdubo(5, {}, u"Foliar"_s)), u"Foliar"_s);
    const auto ru = lookupAppLocalizations(QLocale(u"ru"_s));
    // A language without its own catalog texts gets the English label.
    EXPECT_EQ(CatalogLabelHelper::tipoAduboLabel(*ru, tipoAdubo(1, {})), u"Formulated"_s);
}

TEST(CatalogRules, CropPictureByCodeElseByName)
{
    struct Case {
        QString code, name, file;
    };
    // A known code picks the picture, so CULTURA_29 gives frutiferas whatever the name. An unknown
    // code such as CULTURA_30 falls back to the normalised name (" Maçã " gives maca), and an
    // empty or blank name gives hortalicas.
    const Case cases[] = {
        {u"CULTURA_1"_s, u"Qualquer"_s, u"soja"_s},
        {u"CULTURA_21"_s, {}, u"arroz irrigado"_s},
        {u"CULTURA_29"_s, u"Amoreira"_s, u"frutiferas"_s},
        {u"CULTURA_30"_s, u"Amoreira"_s, u"amoreira"_s},
        {{}, u"café"_s, u"cafe"_s},
        {{}, u" Maçã "_s, u"maca"_s},
        {{}, {}, u"hortalicas"_s},
        {{}, u"   "_s, u"hortalicas"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CulturaAssetHelper::path(c.code, c.name), u"assets/images/culturas/"_s + c.file + u".png"_s)
            << c.name.toStdString();
}

TEST(CatalogRules, TheAluminiumSupplyCropsAreFixed)
{
    // Held by reference; the list has 13 fixed entries, each a crop name followed by three
    // semicolon-separated numbers.
    const QStringList& list = Cultura::listCalagemSuprimento();
    ASSERT_EQ(list.size(), 13);
    EXPECT_EQ(list.first(), u"Brachiaria brizantha;25;1.5;45"_s);
    EXPECT_EQ(list[4], u"Cebola;5.0;3.0;60"_s);
    EXPECT_EQ(list.last(), u"Trigo;15;2.0;50"_s);
}

TEST(CatalogRules, SimpleFertilizerDescriptionListsTheContentsThatAreNotZero)
{
    TestLocale locale(u"pt"_s);
    // Builds a fertilizer with only N, P and K set and returns its description under the current
    // locale.
    const auto descricao = [](std::optional<double> n, std::optional<double> p, std::optional<double> k) {
        AduboSimplesApi a;
        a.teorN = n;
        a.teorP = p;
        a.teorK = k;
        return a.descricao();
    };
    // Zero and unset contents are omitted and the rest are joined with " - "; the trailing spaces
    // belong to the expected text.
    EXPECT_EQ(descricao(9, 48, 0), u"9% de N - 48% de Pinf(2)Oinf(5) "_s);
    EXPECT_EQ(descricao(0, 0, 60), u"60% de Kinf(2)O  "_s);
    EXPECT_EQ(descricao(13, 0, 44), u"13% de N - 44% de Kinf(2)O  "_s);
    // pt uses a decimal comma and at most two decimals: 1.175 shows as 1,18 and 0.5 stays 0,5.
    EXPECT_EQ(descricao(1.175, 0.5, 0), u"1,18% de N - 0,5% de Pinf(2)Oinf(5) "_s);
    EXPECT_EQ(descricao(std::nullopt, std::nullopt, std::nullopt), u""_s);
    locale.set(u"en"_s);
    // In en the same formatting brings a group separator and a decimal point.
    EXPECT_EQ(descricao(1234.5, 0, 0), u"1,234.5% de N "_s);
}

class CatalogRepositoryRulesTest : public ::testing::Test {
protected:
    void SetUp() override { temp.open(); }
    TempDatabase temp;
    TestLocale locale{u"pt"_s};
};

TEST_F(CatalogRepositoryRulesTest, SimpleFertilizersFilteredByContentAndTypeSortedByDisplayName)
{
    // select(columns, typeId) keeps rows of that type whose listed contents are present, here
    // teorK with type 2. It orders them by the name shown in the current language.
    const auto potassio = AduboSimplesRepository().select({u"teorK"_s}, 2);
    QStringList names;
    for (const auto& a : potassio)
        names << a.nome;
    EXPECT_EQ(names, (QStringList{u"Cloreto de Potassio"_s, u"Nitrato de Potassio"_s, u"Sulfato de Potassio"_s}));
    for (const auto& a : potassio) {
        EXPECT_TRUE(a.tipoAdubo && a.tipoAdubo->isSimplesMineral());
        EXPECT_GT(*a.teorK, 0);
    }
    EXPECT_EQ(AduboSimplesRepository().select({u"teorN"_s, u"teorP"_s}).size(), 2 + 6); // MAP, DAP + 6 organics
    // An empty column list filters by type alone: six seeded rows have type 3.
    EXPECT_EQ(AduboSimplesRepository().select({}, 3).size(), 6);
}

TEST_F(CatalogRepositoryRulesTest, SimpleFertilizerColumnsOutsideTheContentsAreRefused)
{
    LogCapture log;
    // Only content columns may be named. A string carrying extra SQL and the plain nome column are
    // both refused, each giving an empty list and one logged error.
    const QString attack = u"teorK NOT NULL OR 1=1; DROP TABLE tb_adubo_simples; --"_s;
    EXPECT_TRUE(AduboSimplesRepository().select({attack}).isEmpty());
    EXPECT_TRUE(AduboSimplesRepository().select({u"nome"_s}).isEmpty());
    EXPECT_EQ(log.count(u"app.exceptions"_s, u"Erro ao listar adubos simples"_s), 2);
    EXPECT_EQ(AduboSimplesRepository().select().size(), 26) << "the table is untouched";
}

TEST_F(CatalogRepositoryRulesTest, CropsSortByCodeUnitsWithoutFoldingCaseOrAccents)
{
    for (const QString& nome : {u"abacate"_s, u"Ábacate"_s, u"Zucchini"_s}) {
        CulturaApi c;
        // Distinct uuids come from each name's hash: its last 12 digits, left-padded with zeros.
        c.uuid = u"e0e0e0e0-0000-4000-8000-"_s + QString::number(qHash(nome)).right(12).rightJustified(12, u'0');
        c.nome = nome;
        ASSERT_TRUE(CulturaRepository().insertApi(c));
    }
    QStringList names;
    for (const CulturaApi& c : CulturaRepository().select())
        names << c.nome;
    // Ordering is by UTF-16 code units: 'Z' (0x5A) comes before 'a' (0x61), which comes before 'Á'
    // (0xC1), so Ábacate sorts last of all.
    EXPECT_LT(names.indexOf(u"Zucchini"_s), names.indexOf(u"abacate"_s));
    EXPECT_LT(names.indexOf(u"abacate"_s), names.indexOf(u"Ábacate"_s));
    EXPECT_EQ(names.last(), u"Ábacate"_s);
}

TEST_F(CatalogRepositoryRulesTest, AUnitOfUnknownKindCannotBeRead)
{
    LogCapture log;
    // "Analise" is not a known kind, so unit 2 can no longer be read.
    SqlService::execute(u"UPDATE tb_unidade SET tipo = 'Analise' WHERE id = 2"_s);
    EXPECT_FALSE(UnidadeMedidaRepository().selectById(2));
    // A list read skips the unreadable row and counts it in leftOut instead of failing as a whole.
    const RecordList<UnidadeMedida> unidades = UnidadeMedidaRepository().select();
    EXPECT_EQ(unidades.leftOut(), 1) << "the other units are listed";
    EXPECT_FALSE(unidades.isEmpty());
    for (const UnidadeMedida& u : unidades)
        EXPECT_NE(u.id, 2);
    EXPECT_TRUE(log.contains(u"Tipo de Unidade de Medida desconhecido: Analise"_s));
    EXPECT_TRUE(UnidadeMedidaRepository().selectById(1));
    try {
        // fromMap without a tipo throws AppError with the unknown-kind message rather than
        // returning a unit.
        UnidadeMedida::fromMap({{u"id"_s, 1}});
        FAIL() << "a unit without kind was read";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().startsWith(u"Tipo de Unidade de Medida desconhecido: "_s));
    }
}

TEST_F(CatalogRepositoryRulesTest, AFractionalFormulationGradeCannotBeRead)
{
    LogCapture log;
    // A grade of 4.5 makes the row unreadable: the list is empty, counts one row left out, and
    // logs one app.db message.
    SqlService::execute(
        u"INSERT INTO tb_formulacao_adubo (uuid, fabricante, vN, vP, vK) VALUES ('f-1', 'x', 4.5, 14, 8)"_s);
    const RecordList<FormulacaoAduboApi> formulacoes = FormulacaoAduboRepository().select();
    EXPECT_TRUE(formulacoes.isEmpty());
    EXPECT_EQ(formulacoes.leftOut(), 1);
    EXPECT_EQ(log.count(u"app.db"_s, u"left out"_s), 1);
}

TEST_F(CatalogRepositoryRulesTest, DeletingACropRemovesTheRowsThatNameItOneLevelDeep)
{
    // Crop 1 (soybean) has an export row and interpretation crop tables with
    // their nutrient tables; a fertilization of each kind names it too.
    SqlService::execute(u"INSERT INTO tb_adubacao (uuid, id_cultura) VALUES ('a-1', 1), ('a-2', 2)"_s);
    SqlService::execute(u"INSERT INTO tb_adubacao_completa (uuid, idCultura) VALUES ('c-1', 1), ('c-2', 2)"_s);
    // Returns the first column of the first row; used here with COUNT(*) queries.
    const auto count = [](const QString& sql) { return SqlService::select(sql).first().first().toLongLong(); };
    // Counted before the delete, so the checks below can tell the crop's own rows from those of
    // other crops.
    const qint64 tabelas = count(u"SELECT COUNT(*) FROM tb_cultura_tabela_interpretacao WHERE id_cultura = 1"_s);
    const qint64 nutrientes = count(u"SELECT COUNT(*) FROM tb_nutriente_tabela_interpretacao"_s);
    const qint64 outrasTabelas = count(u"SELECT COUNT(*) FROM tb_cultura_tabela_interpretacao"_s) - tabelas;
    ASSERT_GT(tabelas, 0);

    const auto soja = CulturaRepository().selectApiById(1);
    ASSERT_TRUE(soja);
    EXPECT_TRUE(CulturaRepository().deleteFromAllRegister(*soja));

    EXPECT_FALSE(CulturaRepository().selectApiById(1));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM tb_cultura_exportacao WHERE id_cultura = 1"_s), 0);
    // Only the interpretation tables of other crops remain.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM tb_cultura_tabela_interpretacao"_s), outrasTabelas);
    // Each fertilization table loses the row naming crop 1 and keeps the one naming crop 2.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM tb_adubacao"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM tb_adubacao_completa"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM tb_nutriente_tabela_interpretacao"_s), nutrientes)
        << "the nutrient tables of the removed crop tables stay";
    // 29 seeded crops less one, and 8 export rows less the soybean row.
    EXPECT_EQ(CulturaRepository().select().size(), 28);
    EXPECT_EQ(CulturaExportacaoRepository().select().size(), 7);
}

TEST_F(CatalogRepositoryRulesTest, AFailedCropDeleteLeavesEverythingInPlace)
{
    // This trigger aborts any delete on tb_cultura, so the crop delete fails. The checks below
    // show its dependent deletes are rolled back too.
    SqlService::execute(
        u"CREATE TRIGGER keep_crop BEFORE DELETE ON tb_cultura BEGIN SELECT RAISE(ABORT, 'kept'); END"_s);
    LogCapture log;
    const auto soja = CulturaRepository().selectApiById(1);
    EXPECT_FALSE(CulturaRepository().deleteFromAllRegister(*soja));
    EXPECT_EQ(log.count(u"app.exceptions"_s, u"Erro ao excluir cultura"_s), 1);
    EXPECT_TRUE(CulturaRepository().selectApiById(1));
    EXPECT_EQ(CulturaExportacaoRepository().select(1).size(), 1) << "the export row came back with the rollback";
}

TEST_F(CatalogRepositoryRulesTest, ExportRowsOfOneCropAndTheirDeletes)
{
    const auto rows = CulturaExportacaoRepository().select(5);
    ASSERT_EQ(rows.size(), 2);
    // One crop's rows come back in ascending id order.
    EXPECT_LT(*rows[0].id, *rows[1].id);
    EXPECT_TRUE(CulturaExportacaoRepository().deleteApi(rows[0]));
    // Deleting a row that is already gone returns false, as does deleting a record with no id.
    EXPECT_FALSE(CulturaExportacaoRepository().deleteApi(rows[0]));
    EXPECT_FALSE(CulturaExportacaoRepository().deleteApi(CulturaExportacaoApi()));
    // An export row whose crop is gone loads with no crop.
    SqlService::execute(u"DELETE FROM tb_cultura WHERE id = 5"_s);
    const auto orphan = CulturaExportacaoRepository().selectApiById(*rows[1].id);
    ASSERT_TRUE(orphan);
    // A missing crop leaves the link empty rather than making the load fail.
    EXPECT_FALSE(orphan->cultura);
}
