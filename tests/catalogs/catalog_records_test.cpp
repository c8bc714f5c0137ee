/*
 * Checks the catalog repositories against a freshly opened, seeded database, with the interface
 * locale starting in Portuguese. Each catalog type is written, read back, and both column maps are
 * compared. Saving a loaded record again updates its row in place, keeping the creation time and
 * renewing the change time. Seeded names are checked in each language, including the English
 * fallback, and the seed row counts are pinned. storedRow reads columns exactly as stored, so
 * tests see the database value rather than what an API type shows.
 */
#include "catalogs/adubo_simples_repository.h"
#include "catalogs/calcario_repository.h"
#include "catalogs/catalog_label_helper.h"
#include "catalogs/cultura_exportacao_repository.h"
#include "catalogs/cultura_repository.h"
#include "catalogs/extrator_repository.h"
#include "catalogs/formulacao_adubo_repository.h"
#include "catalogs/nutriente_repository.h"
#include "catalogs/tipo_adubacao_repository.h"
#include "catalogs/tipo_adubo_repository.h"
#include "catalogs/unidade_medida_repository.h"
#include "common/iso_date.h"
#include "db/sql_service.h"
#include "l10n/localizations.h"

#include "support/column_maps.h"
#include "support/log_capture.h"
#include "support/temp_database.h"
#include "support/test_locale.h"

#include <gtest/gtest.h>

#include <QThread>

#include <cstdlib>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// SetUp opens the database before every test body, so each test starts from the seed alone. The
// locale member starts as pt, and tests switch it with set.
class CatalogRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { temp.open(); }
    TempDatabase temp;
    TestLocale locale{u"pt"_s};
};

// Fixed creation time with a millisecond part and a local time spec. The round-trip loop compares
// the parsed stored value with it exactly, so storage must keep the milliseconds.
const QDateTime kCriacao = QDateTime(QDate(2024, 3, 9), QTime(8, 30, 15, 250), Qt::LocalTime);

// Returns the raw row as stored, or an empty map when no row has that id, so a later value()
// lookup yields an invalid QVariant instead of failing. The table name is joined into the SQL
// text, so callers here pass fixed table names.
QVariantMap storedRow(const QString& table, qint64 id)
{
    const auto rows = SqlService::select(u"SELECT * FROM "_s + table + u" WHERE id = ?"_s, {id});
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

} // namespace

TEST_F(CatalogRecordsTest, EveryCatalogRecordRoundTripsThroughTheDatabase)
{
    // One catalog type per case. run writes a record, reads it back by id and returns both as
    // column maps, and label names the case in failure messages.
    struct Case {
        const char* label;
        std::function<std::pair<QVariantMap, QVariantMap>()> run;
    };
    const Case cases[] = {
        {"crop",
         [] {
             CulturaApi c;
             c.uuid = u"c0a1e0c4-0000-4000-8000-000000000001"_s;
             c.nome = u"Ábacate"_s;
             c.nomeCientifico = u"Persea americana"_s;
             c.dataCriacao = kCriacao;
             // EXPECT is used rather than ASSERT in these lambdas, since gtest's ASSERT macros
             // only work in functions returning void. insertApi is expected to fill c.id, which
             // the read below uses.
             EXPECT_TRUE(CulturaRepository().insertApi(c));
             EXPECT_TRUE(c.id.has_value());
             const auto back = CulturaRepository().selectApiById(*c.id);
             EXPECT_TRUE(back.has_value());
             // A failed read yields an empty map, so the column comparison reports every column
             // instead of stopping the loop.
             return std::pair(c.toMap(), back ? back->toMap() : QVariantMap());
         }},
        {"crop export",
         [] {
             CulturaExportacaoApi e;
             e.uuid = u"c0a1e0c4-0000-4000-8000-000000000002"_s;
             // Links seeded crop 2. The check below expects the link to load back as a whole crop
             // with that id.
             e.cultura = CulturaRepository().selectApiById(2);
             e.vN = 12.5;
             e.uN = u"kg/t"_s;
             e.vK = 3; // a whole number comes back from NUMBER as an integer
             e.uK = u"kg/t"_s;
             e.vMo = 0.17;
             e.uMo = u"g/t"_s;
             e.uB = u"g/t"_s; // a unit without value is kept
             e.dataCriacao = kCriacao;
             EXPECT_TRUE(CulturaExportacaoRepository().insertApi(e));
             const auto back = CulturaExportacaoRepository().selectApiById(*e.id);
             EXPECT_TRUE(back && back->cultura && back->cultura->id == 2);
             // The value read back for vK equals 3.0, matching the whole number written.
             EXPECT_EQ(back->vK, 3.0);
             return std::pair(e.toMap(), back ? back->toMap() : QVariantMap());
         }},
        {"simple fertilizer",
         [] {
             AduboSimplesApi a;
             a.uuid = u"c0a1e0c4-0000-4000-8000-000000000003"_s;
             // Seeded type 3. The read-back check below shows it counts as simple organic.
             a.tipoAdubo = TipoAduboRepository().selectApiById(3);
             a.eficiencia = 95;
             a.materiaOrganica = 44.5;
             a.nome = u"Cama de frango"_s;
             a.formula = u"Hinf(2)O"_s;
             a.teorN = 3.2;
             a.teorP = 2;
             a.teorK = 2.1;
             // A zero content is a value and is stored. teorMg is never set here and must read
             // back as empty rather than 0.
             a.teorCa = 0;
             a.teorS = 0.4;
             a.dataCriacao = kCriacao;
             EXPECT_TRUE(AduboSimplesRepository().insertApi(a));
             const auto back = AduboSimplesRepository().selectById(*a.id);
             EXPECT_TRUE(back && back->tipoAdubo && back->tipoAdubo->isSimplesOrganico());
             EXPECT_FALSE(back->teorMg.has_value());
             return std::pair(a.toMap(), back ? back->toMap() : QVariantMap());
         }},
        {"formulation",
         [] {
             // Grades are whole numbers; a row with a fractional grade is left out when read.
             FormulacaoAduboApi f;
             f.uuid = u"c0a1e0c4-0000-4000-8000-000000000004"_s;
             f.fabricante = u"Cooperativa"_s;
             f.vN = 4;
             f.vP = 14;
             f.vK = 8;
             f.dataCriacao = kCriacao;
             EXPECT_TRUE(FormulacaoAduboRepository().insertApi(f));
             const auto back = FormulacaoAduboRepository().selectApiById(*f.id);
             EXPECT_TRUE(back.has_value());
             return std::pair(f.toMap(), back ? back->toMap() : QVariantMap());
         }},
        {"lime",
         [] {
             CalcarioApi c;
             c.uuid = u"c0a1e0c4-0000-4000-8000-000000000005"_s;
             c.tipo = u"Magnesiano"_s;
             // baseCode is set along with tipo, so both columns take part in the comparison.
             c.baseCode = u"CALCARIO_MAGNESIANO"_s;
             c.cao = 41.5;
             c.mgo = 8;
             c.prnt = 87.25;
             c.empresa = u"Mineração"_s;
             c.dataCriacao = kCriacao;
             EXPECT_TRUE(CalcarioRepository().insertApi(c));
             const auto back = CalcarioRepository().selectApiById(*c.id);
             EXPECT_TRUE(back.has_value());
             return std::pair(c.toMap(), back ? back->toMap() : QVariantMap());
         }},
    };
    // Cases run one after another on the same database. The crop case adds a new crop and leaves
    // seeded crop 2, which the export case links, untouched.
    for (const Case& c : cases) {
        const auto [written, readBack] = c.run();
        expectSameColumns(written, readBack, c.label);
        // Every case sets dataCriacao to kCriacao, so the stored text must parse back to it to the
        // millisecond.
        EXPECT_EQ(IsoDate::parse(readBack.value(u"data_criacao"_s).toString()), kCriacao) << c.label;
    }
}

TEST_F(CatalogRecordsTest, SavingAgainReplacesTheRowKeepsCreationAndRenewsTheChangeTime)
{
    CalcarioApi c;
    c.uuid = u"d1d1d1d1-0000-4000-8000-000000000001"_s;
    c.tipo = u"Calcítico"_s;
    c.cao = 40;
    c.mgo = 3;
    c.prnt = 90;
    // dataCriacao is left unset, so the repository fills both timestamps itself.
    ASSERT_TRUE(CalcarioRepository().insertApi(c));
    const QVariantMap first = storedRow(u"tb_calcario"_s, *c.id);
    // A new record without a creation date gets the current time in both.
    EXPECT_FALSE(first.value(u"data_criacao"_s).isNull());
    // Both timestamps come from the same save; a gap of up to 1000 ms is allowed.
    EXPECT_LE(std::abs(IsoDate::parse(first.value(u"data_criacao"_s).toString())
                           .msecsTo(IsoDate::parse(first.value(u"data_alteracao"_s).toString()))),
              1000);
    auto loaded = CalcarioRepository().selectApiById(*c.id);
    ASSERT_TRUE(loaded);
    loaded->empresa = u"Outra"_s;
    // Short pause so the second save's change time is later than the first, even at millisecond
    // resolution.
    QThread::msleep(5);
    // loaded carries the id of the first save, so this replaces that row rather than adding one.
    ASSERT_TRUE(CalcarioRepository().insertApi(*loaded));
    EXPECT_EQ(loaded->id, c.id);
    const QVariantMap second = storedRow(u"tb_calcario"_s, *c.id);
    EXPECT_EQ(second.value(u"data_criacao"_s), first.value(u"data_criacao"_s));
    // Compared as text: both values share the same ISO format, so string order follows time order.
    EXPECT_GT(second.value(u"data_alteracao"_s).toString(), first.value(u"data_alteracao"_s).toString());
    EXPECT_EQ(second.value(u"empresa"_s).toString(), u"Outra"_s);
    // Two seeded limes plus this one; a second row from the re-save would make four.
    EXPECT_EQ(SqlService::select(u"SELECT id FROM tb_calcario"_s).size(), 3);
}

TEST_F(CatalogRecordsTest, SeededRowsShowTheirNamesInTheInterfaceLanguage)
{
    // Expected texts are UTF-8 literals, one for each interface language. name reads the value
    // afresh after each locale change.
    struct Seeded {
        const char* what;
        std::function<QString()> name;
        const char *pt, *en, *es;
    };
    // Mixes names translated by the repositories with labels built by CatalogLabelHelper. Lime 1's
    // content text is the same in all three languages, so toString does not translate it.
    const Seeded rows[] = {
        {"crop 1", [] { return CulturaRepository().selectApiById(1)->nome; }, "Soja", "Soybean", "Soja"},
        {"crop 4", [] { return CulturaRepository().selectApiById(4)->nome; }, "Feijao", "Bean", "Frijol"},
        {"crop 29", [] { return CulturaRepository().selectApiById(29)->nome; }, "Amoreira", "Mulberry", "Morera"},
        {"fertilizer 7", [] { return AduboSimplesRepository().selectById(7)->nome; }, "Fosfato Monoamonico (MAP)",
         "Monoammonium Phosphate (MAP)", "Fosfato monoamonico (MAP)"},
        {"fertilizer 19", [] { return AduboSimplesRepository().selectById(19)->nome; }, "Cloreto de Potassio",
         "Potassium Chloride", "Cloruro de potasio"},
        {"export row of crop 26",
         [] { return CulturaExportacaoRepository().select(26).value(0).cultura.value_or(CulturaApi()).nome; },
         "Cafe", "Coffee", "Cafe"},
        {"fertilizer type 2",
         [] { return CatalogLabelHelper::tipoAduboLabel(t(), TipoAduboRepository().selectApiById(2)); },
         "Simples (mineral)", "Simple (mineral)", "Simple (mineral)"},
        {"fertilizer type 1",
         [] { return CatalogLabelHelper::tipoAduboLabel(t(), TipoAduboRepository().selectApiById(1)); }, "Formulado",
         "Formulated", "Formulado"},
        {"fertilization type 1",
         [] { return CatalogLabelHelper::tipoAdubacaoLabel(t(), TipoAdubacaoRepository().selectApiById(1)); },
         "Correção", "Correction", "Corrección"},
        {"fertilization type 3",
         [] { return CatalogLabelHelper::tipoAdubacaoLabel(t(), TipoAdubacaoRepository().selectApiById(3)); },
         "Correção + Manutenção", "Correction + Maintenance", "Corrección + Mantenimiento"},
        {"lime 2", [] { return CatalogLabelHelper::calcarioTipoLabel(t(), CalcarioRepository().selectApiById(2)); },
         "Dolomítico", "Dolomitic", "Dolomítico"},
        {"lime 1 contents", [] { return CalcarioRepository().selectApiById(1)->toString(); },
         "46% de CaO e 4% de MgO", "46% de CaO e 4% de MgO", "46% de CaO e 4% de MgO"},
    };
    for (const char* language : {"pt", "en", "es"}) {
        locale.set(QString::fromLatin1(language));
        for (const Seeded& r : rows) {
            // Picks the expected text from the language code: pt by its first letter, en by both
            // letters, and any other code (here es) falls through to r.es.
            const char* expected = language[0] == 'p' ? r.pt : language[0] == 'e' && language[1] == 'n' ? r.en : r.es;
            EXPECT_EQ(r.name(), QString::fromUtf8(expected)) << r.what << " in " << language;
        }
    }
    // Russian and Hindi show the English names of the seed.
    locale.set(u"ru"_s);
    EXPECT_EQ(CulturaRepository().selectApiById(2)->nome, u"Corn"_s);
    locale.set(u"hi"_s);
    EXPECT_EQ(AduboSimplesRepository().selectById(2)->nome, u"Urea"_s);
}

TEST_F(CatalogRecordsTest, TheSeededCatalogsReadWhole)
{
    // Seed counts per catalog; a change to the seed data must update these numbers.
    EXPECT_EQ(CulturaRepository().select().size(), 29);
    EXPECT_EQ(CulturaExportacaoRepository().select().size(), 8);
    // Crop 5 owns two of the eight export rows.
    EXPECT_EQ(CulturaExportacaoRepository().select(5).size(), 2);
    EXPECT_EQ(UnidadeMedidaRepository().select().size(), 26);
    EXPECT_EQ(AduboSimplesRepository().select().size(), 26);
    EXPECT_EQ(TipoAduboRepository().select().size(), 3);
    EXPECT_EQ(TipoAdubacaoRepository().select().size(), 3);
    EXPECT_EQ(CalcarioRepository().selectApi().size(), 2);
    EXPECT_TRUE(FormulacaoAduboRepository().select().isEmpty());

    const auto extratores = ExtratorRepository().select();
    ASSERT_EQ(extratores.size(), 3);
    // The extractors come back in a fixed order, checked at the first and last of three positions.
    EXPECT_EQ(extratores[0].nome, u"Mehlich-1"_s);
    EXPECT_EQ(extratores[2].nome, u"Resina"_s);
    // The trailing space in the seeded description is kept as stored.
    EXPECT_EQ(extratores[2].descricao, u"resinas trocadoras de íons "_s);

    const auto fosforo = NutrienteRepository().selectById(2);
    ASSERT_TRUE(fosforo);
    EXPECT_EQ(fosforo->abreviacao, u"P"_s);
    // Equality and hash use only the id, so a nutrient with other texts still compares equal and
    // hashes the same.
    EXPECT_TRUE(*fosforo == (NutrienteApi{2, u"other"_s, u"x"_s})) << "nutrients are equal by id";
    EXPECT_EQ(qHash(*fosforo), qHash(NutrienteApi{2, {}, {}}));

    const auto unidade = UnidadeMedidaRepository().selectById(1);
    ASSERT_TRUE(unidade);
    EXPECT_EQ(unidade->tipo, TipoUnidadeMedida::analise);
    // The abbreviation comes back in its stored form, including the inf(...) and sup(...) parts.
    EXPECT_EQ(unidade->abreviacao, u"cmolinf(c)/dmsup(3)"_s);
    // Unit 1 is an analysis unit and unit 25 an export unit, so both kinds are seeded.
    EXPECT_EQ(UnidadeMedidaRepository().selectById(25)->tipo, TipoUnidadeMedida::exportacao);

    const auto soja = CulturaExportacaoRepository().select(1);
    ASSERT_EQ(soja.size(), 1);
    // select(1) returns only crop 1's export row; its N and Mo values and units come from the
    // seed.
    EXPECT_DOUBLE_EQ(*soja[0].vN, 56.9);
    EXPECT_EQ(soja[0].uN, u"kg/t"_s);
    EXPECT_EQ(soja[0].uMo, u"g/t"_s);
    EXPECT_DOUBLE_EQ(*soja[0].vMo, 5.0);

    // An id with no row gives an empty optional, not an error.
    EXPECT_FALSE(CulturaRepository().selectApiById(999));
    EXPECT_FALSE(CalcarioRepository().selectApiById(999));
    EXPECT_FALSE(AduboSimplesRepository().selectById(999));
}

TEST_F(CatalogRecordsTest, SavingASeededFertilizerWritesTheNameItShowed)
{
    locale.set(u"en"_s);
    auto ureia = AduboSimplesRepository().selectById(2);
    ASSERT_TRUE(ureia);
    EXPECT_EQ(ureia->nome, u"Urea"_s);
    // Clearing baseCode, isDefault and i18nKey before saving means the name stays the English text
    // shown at save time, even after switching back to pt below.
    ureia->baseCode = QString();
    ureia->isDefault = false;
    ureia->i18nKey = QString();
    ASSERT_TRUE(AduboSimplesRepository().insertApi(*ureia));
    // The stored column itself now holds the name that was shown.
    EXPECT_EQ(storedRow(u"tb_adubo_simples"_s, 2).value(u"nome"_s).toString(), u"Urea"_s);
    locale.set(u"pt"_s);
    EXPECT_EQ(AduboSimplesRepository().selectById(2)->nome, u"Urea"_s);
}
