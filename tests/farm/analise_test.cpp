/*
 * Checks the soil-analysis model and its repository. It covers converting each nutrient into
 * cmolc/dm³ and mg/dm³, the derived CTC, base saturation, shares and ratios, the texture class,
 * title and description texts, and the round trip of an analysis through a temporary database.
 * Free tests build analyses with the helpers in the anonymous namespace, which put every nutrient
 * in cmolc. The repository fixture opens a fresh database in SetUp and keeps the Portuguese locale
 * for the formatted texts. Throughout, absent or unconvertible input is expected to give an empty
 * optional, never a number.
 */
#include "common/app_error.h"
#include "common/iso_date.h"
#include "common/repository_guard.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"

#include "support/log_capture.h"
#include "support/temp_database.h"
#include "support/test_locale.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Short names for the unit strings held by the Nutriente constants, so each row of the case tables
// below fits on one line.
const QString cmol = Nutriente::kCmolc;
const QString mmol = Nutriente::kMmolc;
const QString mg = Nutriente::kMgDm3;
const QString g = Nutriente::kGDm3;

// Every slot is filled even when its value is nullopt, so a test can tell an empty value apart
// from a missing slot. H+Al goes in the slot tagged outro.
AnaliseApi cmolcAnalysis(std::optional<double> hal, std::optional<double> ca, std::optional<double> mgv,
                         std::optional<double> k, std::optional<double> na, std::optional<double> al = std::nullopt)
{
    AnaliseApi a;
    a.hidroAlumi = Nutriente(EnNutriente::outro, hal, cmol);
    a.calcio = Nutriente(EnNutriente::calcio, ca, cmol);
    a.magnesio = Nutriente(EnNutriente::magnesio, mgv, cmol);
    a.potassio = Nutriente(EnNutriente::potassio, k, cmol);
    a.sodio = Nutriente(EnNutriente::sodio, na, cmol);
    a.aluminio = Nutriente(EnNutriente::aluminio, al, cmol);
    return a;
}

// ASSERT returns only from this helper, so the calling test goes on with its later checks. The
// 1e-9 tolerance absorbs the rounding of the divisions in the conversions.
void expectNear(std::optional<double> got, double expected, const char* what)
{
    ASSERT_TRUE(got.has_value()) << what;
    EXPECT_NEAR(*got, expected, 1e-9) << what;
}

} // namespace

TEST(Nutriente, UnitConversionsMatchTheWorkedNumbers)
{
    struct Case {
        EnNutriente tag;
        double valor;
        QString unidade;
        double cmolc, mgdm3;
    };
    // Each row holds the tag, value and unit, then the expected cmolc and mg/dm³. Ca at 5 mmolc is
    // 0.5 cmolc, and 0.5 × 200.39 is its mg figure. K at 39.0983 mg is 0.1 cmolc. A percent sign
    // or an empty unit passes the value through unchanged.
    const Case cases[] = {
        {EnNutriente::calcio, 5, mmol, 0.5, 0.5 * 200.39},
        {EnNutriente::potassio, 39.0983, mg, 0.1, 39.0983},
        {EnNutriente::magnesio, 0.5, cmol, 0.5, 60.7625},
        {EnNutriente::potassio, 0.2, g, 0.2 * 1000 / 390.983, 200},
        {EnNutriente::fosforo, 12, mg, 12 / (30.973762 / 3 / 100 * 1000), 12},
        {EnNutriente::aluminio, 0.9, u"%"_s, 0.9, 0.9},
        {EnNutriente::sodio, 0.05, QString(), 0.05, 0.05},
        {EnNutriente::outro, 40, mmol, 4, 0}, // H+Al: mg/dm³ has no meaning, checked below
    };
    for (const Case& c : cases) {
        const Nutriente n(c.tag, c.valor, c.unidade);
        // The unit text labels the failure, so the broken row can be told apart.
        expectNear(n.valorCmolCdm3(), c.cmolc, c.unidade.toUtf8().constData());
        // H+Al has no mg/dm³ figure, so the mgdm3 column of that row is never read.
        if (c.tag != EnNutriente::outro)
            expectNear(n.valormgdm3(), c.mgdm3, c.unidade.toUtf8().constData());
    }
    // H+Al has no molar mass: only the charge units convert; nothing else
    // gives a number that is not one.
    for (const QString& u : {cmol, mmol})
        EXPECT_FALSE(Nutriente(EnNutriente::outro, 4, u).valormgdm3()) << u.toStdString();
    for (const QString& u : {mg, g})
        EXPECT_FALSE(Nutriente(EnNutriente::outro, 4, u).valorCmolCdm3()) << u.toStdString();
    // An empty value gives no figure whatever its unit, including the unknown unit "x".
    for (const QString& u : {cmol, mmol, mg, g, u"x"_s})
        EXPECT_FALSE(Nutriente(EnNutriente::calcio, std::nullopt, u).valorCmolCdm3()) << u.toStdString();
}

TEST(AnaliseApi, CtcSaturationSharesAndRatios)
{
    // With H+Al 4, Ca 2, Mg 1, K 0.3 and Na absent, the CTC is 4+2+1+0.3 = 7.3. The bases sum to
    // 2+1+0.3 = 3.3, which is also the effective CTC because Al is empty.
    const AnaliseApi a = cmolcAnalysis(4, 2, 1, 0.3, std::nullopt);
    expectNear(a.getCTC(), 7.3, "CTC");
    expectNear(a.getCTCE(), 3.3, "CTCe with Al empty");
    // An absent Na counts 0, as it does in the CTC.
    expectNear(a.getV(), 3.3 * 100 / 7.3, "V");
    expectNear(a.pCa(), 2 * 100 / 7.3, "Ca share");
    expectNear(a.pMg(), 1 * 100 / 7.3, "Mg share");
    expectNear(a.pK(), 0.3 * 100 / 7.3, "K share");
    expectNear(a.pHAl(), 4 * 100 / 7.3, "H+Al share");
    // A share needs the value itself, so the absent Na has no share even though it counted as 0 in
    // the sums.
    EXPECT_FALSE(a.pNa()) << "the share of an absent value";
    expectNear(a.getRelCaMg(), 2.0, "Ca/Mg");
    expectNear(a.getRelCaK(), 2 / 0.3, "Ca/K");
    expectNear(a.getRelMgK(), 1 / 0.3, "Mg/K");
    expectNear(a.getRelCaMgK(), 3 / 0.3, "(Ca+Mg)/K");
    // K over the square root of Ca+Mg: 0.3 / √3.
    expectNear(a.getRelKRMgCa(), 0.3 / std::sqrt(3.0), "K/sqrt(Ca+Mg)");

    // In mmolc and mg the same soil gives the same numbers.
    AnaliseApi b = a;
    // The same soil in other units: 40 mmolc of H+Al is 4 cmolc, and 0.3 × 390.983 mg of K is 0.3
    // cmolc. Na set to 0 adds what the absent value added, so neither CTC nor V may move.
    b.hidroAlumi->valor = 40;
    b.hidroAlumi->unidade = mmol;
    b.potassio->valor = 0.3 * 390.983;
    b.potassio->unidade = mg;
    b.sodio->valor = 0;
    expectNear(b.getCTC(), 7.3, "CTC mixed units");
    expectNear(b.getV(), 3.3 * 100 / 7.3, "V mixed units");
}

TEST(AnaliseApi, NoValueWhereTheArithmeticHasNoNumber)
{
    // Every slot is present and every value empty. The sums give 0, and each figure that divides
    // by that 0 must give no value.
    const AnaliseApi vazia = cmolcAnalysis(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    expectNear(vazia.getCTC(), 0, "CTC of nothing");
    EXPECT_FALSE(vazia.getV());
    EXPECT_FALSE(vazia.pCa());
    EXPECT_FALSE(vazia.getRelCaMg()) << "0 / 0";
    EXPECT_FALSE(vazia.getRelKRMgCa()) << "0 / sqrt(0)";
    // A default-built analysis has no nutrient slots at all. Its CTC is still 0 and V is still
    // empty.
    EXPECT_FALSE(AnaliseApi().getV()) << "no slots at all";
    expectNear(AnaliseApi().getCTC(), 0, "no slots at all");

    // Without Mg, V and the ratio with Mg as divisor have no value. Ratios that do not involve Mg
    // still compute.
    const AnaliseApi semMg = cmolcAnalysis(4, 2, std::nullopt, 0.3, 0);
    EXPECT_FALSE(semMg.getRelCaMg()) << "2 / 0";
    EXPECT_FALSE(semMg.getV()) << "Mg is required";
    expectNear(semMg.getRelCaK(), 2 / 0.3, "Ca/K");

    // A missing dividend counts as 0, so Ca/Mg is 0/1 = 0.
    const AnaliseApi semCa = cmolcAnalysis(4, std::nullopt, 1, 0.3, 0);
    expectNear(semCa.getRelCaMg(), 0, "0 / 1");

    // H+Al entered in mg/dm³ cannot be converted: every figure that needs it
    // has no value; the effective CTC, which does not, keeps its number.
    AnaliseApi halMg = cmolcAnalysis(4, 2, 1, 0.3, 0, 0.5);
    halMg.hidroAlumi->unidade = mg;
    EXPECT_FALSE(halMg.getCTC());
    EXPECT_FALSE(halMg.getV());
    EXPECT_FALSE(halMg.pCa());
    EXPECT_FALSE(halMg.pHAl());
    // The effective CTC here is Ca 2 + Mg 1 + K 0.3 + Na 0 + Al 0.5 = 3.8.
    expectNear(halMg.getCTCE(), 3.8, "CTCe");
    expectNear(halMg.getRelCaMg(), 2, "Ca/Mg");

    // Values whose sum passes the largest double: the sum is no number either.
    const AnaliseApi enorme = cmolcAnalysis(1e308, 1e308, 1e308, 0.3, 0);
    // Three values of 1e308 overflow the CTC. CTCe fails too because Ca + Mg alone pass the limit,
    // and pK divides by the overflowed CTC.
    EXPECT_FALSE(enorme.getCTC());
    EXPECT_FALSE(enorme.getCTCE()) << "Ca + Mg";
    EXPECT_FALSE(enorme.getV());
    EXPECT_FALSE(enorme.pK());
}

TEST(AnaliseApi, TextureClassClayTitleAndDescription)
{
    // Portuguese fixes the decimal comma, thousands point and date order checked in the
    // description.
    TestLocale locale(u"pt"_s);
    AnaliseApi a;
    // The class comes from the leading digit of the text. With no clay content entered, the figure
    // is taken from the range in the text, and this one is expected to give 20.
    a.tipoSolo = u"3 - Textura média - 15% a 25% de argila"_s;
    EXPECT_EQ(a.enTipoSolo(), EnTipoSolo::t3);
    EXPECT_EQ(a.getTeorArgila(), 20.0);
    // Leading spaces are skipped when reading the class. A text with no range gives no clay
    // figure.
    a.tipoSolo = u"  4 -"_s;
    EXPECT_EQ(a.enTipoSolo(), EnTipoSolo::t4);
    EXPECT_FALSE(a.getTeorArgila());
    a.tipoSolo = u"1 - Textura arenosa - menos de 7% de argila"_s;
    // An entered clay content wins over the text for the figure and also decides the class,
    // overriding the 1 written in the text.
    a.teorArgila = 62;
    EXPECT_EQ(a.getTeorArgila(), 62.0);
    EXPECT_EQ(a.enTipoSolo(), EnTipoSolo::t);
    a.tipoSolo = u"8 - Muito argiloso - mais de 70% de argila"_s;
    a.teorArgila.reset();
    // "mais de 70%" has no upper bound, and 75 is the expected figure.
    EXPECT_EQ(a.getTeorArgila(), 75.0);
    a.tipoSolo = QString();
    EXPECT_FALSE(a.enTipoSolo());

    // Without an id there is no title. An id is padded to four digits, and longer ids are printed
    // whole.
    EXPECT_EQ(a.getTitle(), QString());
    a.id = 7;
    EXPECT_EQ(a.getTitle(), u"#0007"_s);
    a.id = 12345;
    EXPECT_EQ(a.getTitle(), u"#12345"_s);

    a.area = 1234.5;
    a.solicitante = SolicitanteApi();
    a.solicitante->nome = u"Ana"_s;
    // Local time, so the hour printed in the description is the one set here.
    a.data = QDateTime(QDate(2024, 5, 7), QTime(14, 5), Qt::LocalTime);
    EXPECT_EQ(a.getDescricao(), u"1.234,5ha - Ana - 07/05/2024 14:05"_s);
}

// Members are built before SetUp runs, so the database is opened after the repository object
// exists. The locale stays Portuguese for the whole test.
class AnaliseRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override { temp.open(); }
    TempDatabase temp;
    TestLocale locale{u"pt"_s};
    AnaliseRepository repository;
};

TEST_F(AnaliseRepositoryTest, AnAnalysisRoundTripsThroughTheDatabase)
{
    // Milliseconds are set so the test shows the creation time survives the round trip whole.
    const QDateTime criacao(QDate(2024, 2, 3), QTime(4, 5, 6, 700), Qt::LocalTime);
    AnaliseApi a = cmolcAnalysis(4.2, 2.5, 1.1, 0.31, 0.02, 0.1);
    a.uuid = u"0aa00000-0000-4000-8000-000000000001"_s;
    // Rows with id 1 are the defaults the temporary database holds; their names are checked after
    // the read.
    a.solicitante = SolicitanteApi::getById(1);
    a.propriedade = PropriedadeApi::getById(1);
    a.campo = CampoApi::getById(1);
    a.data = QDateTime(QDate(2024, 1, 15), QTime(10, 0), Qt::LocalTime);
    a.area = 3.5;
    a.hidrogenio = Nutriente(EnNutriente::hidrogenio, 3.1, mmol);
    a.potassio->unidade = mg;
    a.potassio->valor = 120;
    // Extractors are written by id only. Their names must come back from the database.
    a.potassio->extrator = ExtratorApi{3, {}, {}};
    a.fosforo = Nutriente(EnNutriente::fosforo, 18.4, mg);
    a.fosforo->extrator = ExtratorApi{2, {}, {}};
    a.pH = 5.4;
    a.mo = 32;
    a.teorArgila = 41.5;
    a.tipoSolo = u"5 - Argiloso - 35% a 47% de argila"_s;
    a.dataCriacao = criacao;
    // On success insertApi fills a.id, which the read below depends on.
    ASSERT_TRUE(repository.insertApi(a));
    ASSERT_TRUE(a.id);

    const auto back = repository.selectApiById(*a.id);
    ASSERT_TRUE(back);
    // The two are compared as maps of texts, key by key. data_alteracao is dropped from both sides
    // and is not expected to match.
    QVariantMap written = a.toMap(), read = back->toMap();
    written.remove(u"data_alteracao"_s);
    read.remove(u"data_alteracao"_s);
    EXPECT_EQ(written.keys(), read.keys());
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        EXPECT_EQ(it.value().toString(), read.value(it.key()).toString()) << it.key().toStdString();
    EXPECT_EQ(back->solicitante->nome, u"Solicitante padrao"_s);
    EXPECT_EQ(back->campo->propriedade->proprietario->nome, u"Proprietario padrao"_s);
    EXPECT_EQ(back->potassio->extrator->nome, u"Resina"_s);
    EXPECT_EQ(back->fosforo->extrator->nome, u"Mehlich-3"_s);
    EXPECT_EQ(back->potassio->nutriente, EnNutriente::potassio);
    EXPECT_EQ(back->hidroAlumi->nutriente, EnNutriente::outro);
    EXPECT_EQ(back->data, a.data);
    EXPECT_EQ(back->dataCriacao, criacao);
    expectNear(back->getCTC(), a.getCTC().value(), "CTC read back");

    // Saving again replaces the row in place.
    auto again = *back;
    again.pH = 6.1;
    // insertApi on an analysis that already has an id updates that row. The id stays and the table
    // still holds one row.
    ASSERT_TRUE(repository.insertApi(again));
    EXPECT_EQ(again.id, a.id);
    EXPECT_EQ(repository.select().size(), 1);
    // select with 1 finds the row, and select with 2 finds nothing.
    EXPECT_EQ(repository.select(1).size(), 1);
    EXPECT_TRUE(repository.select(2).isEmpty());
    EXPECT_EQ(repository.selectParaAdubacao().first().pH, 6.1);

    // The first delete removes the row. Deleting it again, or deleting an analysis with no id,
    // reports false.
    EXPECT_TRUE(repository.deleteApi(again));
    EXPECT_FALSE(repository.deleteApi(again));
    EXPECT_FALSE(repository.deleteApi(AnaliseApi()));
    EXPECT_FALSE(repository.selectApiById(*a.id));
}

TEST_F(AnaliseRepositoryTest, ReadingDefaultsAndAbsentReferences)
{
    // A raw row: requester 77 has no row, the date text does not parse, uP is empty, vCa is an
    // integer, and the other columns take their defaults.
    SqlService::execute(u"INSERT INTO tb_analise (id, uuid, id_solicitante, id_campo, data, vP, uP, vK, vCa) "
                        "VALUES (5, 'an-5', 77, 1, 'not a date', 9, '', 2, 3)"_s);
    // One second back allows for the clock moving between this line and the read.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const auto a = repository.selectApiById(5);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->solicitante) << "a requester without row";
    EXPECT_FALSE(a->propriedade);
    EXPECT_TRUE(a->campo);
    EXPECT_GE(a->data, before) << "a date that does not parse reads as now";
    // An empty unit for P reads back as mg/dm³.
    EXPECT_EQ(a->fosforo->unidade, mg);
    EXPECT_EQ(a->potassio->extrator->id, 1) << "eK took its default";
    EXPECT_EQ(a->calcio->valor, 3.0) << "an integer reads as a real";
    EXPECT_TRUE(a->magnesio);
    EXPECT_FALSE(a->magnesio->valor);
    EXPECT_TRUE(a->sodio && a->hidrogenio && a->aluminio && a->hidroAlumi);

    // A JSON object of the import without eK, eP and data.
    QVariantMap json;
    json.insert(u"uuid"_s, u"json-1"_s);
    json.insert(u"vK"_s, 0.25);
    json.insert(u"uK"_s, cmol);
    json.insert(u"data"_s, u"2024-03-01"_s);
    // Keys the map lacks take the same defaults as a database row: extractor 1 for both K and P.
    const AnaliseApi fromJson = AnaliseApi::fromMap(json);
    EXPECT_EQ(fromJson.potassio->extrator->id, 1);
    EXPECT_EQ(fromJson.fosforo->extrator->id, 1);
    EXPECT_EQ(fromJson.data.date(), QDate(2024, 3, 1));
    // With no data key the date stays invalid when read from a map; toMap, by contrast, writes the
    // current time.
    EXPECT_FALSE(AnaliseApi::fromMap({}).data.isValid());

    // Writing an analysis without date or extractor.
    AnaliseApi nova;
    nova.uuid = u"nova"_s;
    const QVariantMap m = nova.toMap();
    // The written date must lie within two seconds of now.
    EXPECT_LE(std::abs(IsoDate::parse(m.value(u"data"_s).toString()).secsTo(QDateTime::currentDateTime())), 2);
    EXPECT_EQ(m.value(u"eK"_s).toLongLong(), 1);
    EXPECT_EQ(m.value(u"eP"_s).toLongLong(), 1);
    // An empty Ca slot writes SQL NULL for both its value and its unit.
    EXPECT_TRUE(m.value(u"vCa"_s).isNull());
    EXPECT_TRUE(m.value(u"uCa"_s).isNull());
}

// A bad row is left out of a list, logged and counted there; read by its
// id, to be opened, it fails the read (logged), never reading as gone.
TEST_F(AnaliseRepositoryTest, ABadRowIsLeftOutOfAListAndFailsItsOwnRead)
{
    // The text "muito" in the numeric vCa column makes the row unreadable.
    SqlService::execute(u"INSERT INTO tb_analise (id, uuid, vCa) VALUES (8, 'an-8', 'muito')"_s);
    LogCapture log;
    const RecordList<AnaliseApi> lista = repository.select();
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_EQ(lista.leftOut(), 1);
    EXPECT_EQ(log.count(u"app.db"_s, u"left out"_s), 1);
    EXPECT_FALSE(repository.selectApiById(8));
    EXPECT_TRUE(RepositoryGuard::lastFailure()) << "a failure, not an analysis that is gone";
    // selectById reports the same failure by throwing AppError, and the throw is logged under
    // app.exceptions.
    EXPECT_THROW(repository.selectById(8), AppError);
    EXPECT_GE(log.count(u"app.exceptions"_s), 1);
}
