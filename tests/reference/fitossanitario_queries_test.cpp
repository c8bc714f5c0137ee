#include "db/sqlite_database.h"
#include "reference/fitossanitario_repository.h"

#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

struct Row {
    const char16_t* registro;
    const char16_t* marca;
    const char16_t* classe;
    const char16_t* cultura;
    const char16_t* cientifico;
    const char16_t* comum;
};

// A small registry: one product over two crops, a two-class product, crops
// that differ only by trailing spaces or letter case, a row without a
// scientific name, apostrophes, and a pest whose rows tie between two classes.
const Row kRows[] = {
    {u"001", u"Zeta", u"Herbicida", u"Soja", u"Euschistus heros", u"Percevejo-marrom (12); Percevejo (3)"},
    {u"001", u"Zeta", u"Herbicida", u"Milho", u"Euschistus heros", u"Percevejo-marrom"},
    {u"002", u"Álamo Pro", u"Inseticida/Acaricida", u"Soja ", u"Tetranychus urticae", u"Ácaro-rajado"},
    {u"003", u"beta", u"Fungicida", u"soja", u"", u"Ferrugem"},
    {u"004", u"D'Agua", u"Inseticida", u"Café", u"Hypothenemus d'hampei", u"Broca"},
    {u"005", u"Gama", u"Herbicida", u"", u"Xanthium", u"Carrapichão"},
    {u"006", u"Mu", u"Inseticida", u"Algodão", u"Spodoptera frugiperda", u"Lagarta"},
    {u"006", u"Mu", u"Fungicida", u"Algodão", u"Spodoptera frugiperda", u"Lagarta"},
    {u"006", u"Mu", u"Inseticida/Acaricida", u"Algodão", u"Spodoptera frugiperda", u"Lagarta"},
    {u"006", u"Mu", u"Inseticida", u"Algodão", u"Spodoptera frugiperda", u"Lagarta"},
    {u"006", u"Mu", u"Fungicida", u"Algodão", u"Spodoptera frugiperda", u"Lagarta"},
    {u"006", u"Mu", u"Fungicida", u"Algodão", u"Spodoptera frugiperda", u"Lagarta"},
    {u"006", u"Mu", u"Inseticida", u"Algodão", u"Spodoptera frugiperda", u"Lagarta"},
};

class FitossanitarioQueriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const Row& r : kRows) {
            QStringList fields(15, u""_s);
            fields[0] = QString::fromUtf16(r.registro);
            fields[1] = QString::fromUtf16(r.marca);
            fields[5] = QString::fromUtf16(r.classe);
            fields[7] = QString::fromUtf16(r.cultura);
            fields[8] = QString::fromUtf16(r.cientifico);
            fields[9] = QString::fromUtf16(r.comum);
            // Stored untrimmed, as an older import or another writer could have left it.
            QVariantList values = FitossanitarioApi::fromListString(fields)->importedValues();
            values[7] = fields[7];
            QStringList marks(values.size(), u"?"_s);
            db.open().exec(u"INSERT INTO tb_fitossanitario ("_s + FitossanitarioApi::importedColumns().join(u", "_s) +
                               u") VALUES ("_s + marks.join(u", "_s) + u")"_s,
                           values);
        }
    }

    TempDatabase db;
    FitossanitarioRepository repo;
};

QStringList names(const QList<Praga>& pragas)
{
    QStringList out;
    for (const Praga& p : pragas)
        out << p.nomeComum + u" | "_s + p.nomeCientifico;
    return out;
}

QStringList brands(const QList<FitossanitarioApi>& produtos)
{
    QStringList out;
    for (const auto& p : produtos)
        out << p.MARCA_COMERCIAL;
    return out;
}

} // namespace

TEST_F(FitossanitarioQueriesTest, CropsAreTrimmedSortedWithoutAccentsAndEachOnce)
{
    const QStringList all = repo.selectCulturas();
    ASSERT_EQ(all.size(), 5) << all.join(u',').toStdString();
    EXPECT_EQ(all.mid(0, 3), (QStringList{u"Algodão"_s, u"Café"_s, u"Milho"_s}));
    // "Soja" and "Soja " are one crop; "soja" is another, next to it.
    EXPECT_EQ(QSet<QString>(all.begin() + 3, all.end()), (QSet<QString>{u"Soja"_s, u"soja"_s}));

    EXPECT_EQ(repo.selectCulturas(u"Herbicida"_s), (QStringList{u"Milho"_s, u"Soja"_s}));
    EXPECT_EQ(repo.selectCulturas(u"herbicida"_s, u"heros"_s), (QStringList{u"Milho"_s, u"Soja"_s}));
    EXPECT_EQ(repo.selectCulturas({}, u"d'hampei"_s), QStringList{u"Café"_s}) << "an apostrophe is a value like any other";
    EXPECT_TRUE(repo.selectCulturas(u"Nenhuma"_s).isEmpty());
}

TEST_F(FitossanitarioQueriesTest, ClassesSplitMultiClassValues)
{
    EXPECT_EQ(repo.selectClasse(), (QStringList{u"Acaricida"_s, u"Fungicida"_s, u"Herbicida"_s, u"Inseticida"_s}));
    EXPECT_EQ(repo.selectClasse(u"Soja "_s), (QStringList{u"Acaricida"_s, u"Inseticida"_s}));
    EXPECT_EQ(repo.selectClasse(u"Soja"_s), QStringList{u"Herbicida"_s}) << "the crop is matched exactly";
    EXPECT_EQ(repo.selectClasse(u"Café"_s, u"d'hampei"_s), QStringList{u"Inseticida"_s});
}

TEST_F(FitossanitarioQueriesTest, PestsSplitCommonNamesDropCountersAndEmptyNames)
{
    EXPECT_EQ(names(repo.selectProblema({}, u"Soja"_s)),
              (QStringList{u"Percevejo | Euschistus heros"_s, u"Percevejo-marrom | Euschistus heros"_s}));
    // The same pest through two crops is one pest.
    EXPECT_EQ(names(repo.selectProblema(u"Herbicida"_s)),
              (QStringList{u"Carrapichão | Xanthium"_s, u"Percevejo | Euschistus heros"_s,
                           u"Percevejo-marrom | Euschistus heros"_s}));
    EXPECT_TRUE(repo.selectProblema({}, u"soja"_s).isEmpty()) << "a row without a scientific name gives no pest";
}

TEST_F(FitossanitarioQueriesTest, ProductsAreOnePerBrandAndRegistrationByBrand)
{
    EXPECT_EQ(brands(repo.selectProdutos()),
              (QStringList{u"Álamo Pro"_s, u"beta"_s, u"D'Agua"_s, u"Gama"_s, u"Mu"_s, u"Zeta"_s}));
    EXPECT_EQ(brands(repo.selectProdutos(u"Herbicida"_s)), (QStringList{u"Gama"_s, u"Zeta"_s}));
    const auto soja = repo.selectProdutos({}, u"Soja"_s);
    ASSERT_EQ(soja.size(), 1);
    EXPECT_EQ(soja[0].CULTURA, u"Soja"_s);
    EXPECT_EQ(soja[0].NR_REGISTRO, u"001"_s);
    EXPECT_TRUE(soja[0].id.has_value());
    EXPECT_EQ(brands(repo.selectProdutos({}, u"Café"_s, u"d'hampei"_s)), QStringList{u"D'Agua"_s});
}

TEST_F(FitossanitarioQueriesTest, MostFrequentClassOfAPest)
{
    // Three rows each of two classes: the one met first wins; the two-class row does not count.
    EXPECT_EQ(repo.selectClasseProduto(u"Spodoptera"_s), u"Inseticida"_s);
    EXPECT_EQ(repo.selectClasseProduto(u"tetranychus"_s), std::nullopt) << "only a two-class row";
    EXPECT_EQ(repo.selectClasseProduto(u"Nenhuma"_s), std::nullopt);
    EXPECT_EQ(repo.selectClasseProduto(u"d'hampei"_s), u"Inseticida"_s);
}

TEST_F(FitossanitarioQueriesTest, PestsOfAProductKeepTheirCrops)
{
    const auto pragas = repo.selectAllProblemas(u"001"_s);
    QStringList seen;
    for (const PragaApi& p : pragas)
        seen << p.nomeComum + u" | "_s + p.cultura;
    EXPECT_EQ(seen, (QStringList{u"Percevejo | Soja"_s, u"Percevejo-marrom | Soja"_s, u"Percevejo-marrom | Milho"_s}));
    EXPECT_TRUE(repo.selectAllProblemas(u"003"_s).isEmpty()) << "a row without a scientific name gives no pest";
    EXPECT_TRUE(repo.selectAllProblemas(u"1"_s).isEmpty()) << "the registration is matched exactly";
}

TEST(FitossanitarioCountersTest, CountersAreRemoved)
{
    const struct {
        QString in, out;
    } cases[] = {
        {u"Lagarta (12)"_s, u"Lagarta"_s},
        {u"Lagarta(3) "_s, u"Lagarta"_s},
        {u"Lagarta (a)"_s, u"Lagarta (a)"_s},
        {u"Broca (1) (22)"_s, u"Broca"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitossanitarioRepository::removeCounters(c.in), c.out) << c.in.toStdString();
}

TEST(FitossanitarioEmptyTableTest, AnEmptyRegistryGivesEmptyAnswers)
{
    TempDatabase db;
    db.open();
    FitossanitarioRepository repo;
    EXPECT_FALSE(repo.hasData());
    EXPECT_TRUE(repo.selectCulturas().isEmpty());
    EXPECT_TRUE(repo.selectProdutos().isEmpty());
    EXPECT_EQ(repo.selectClasseProduto(), std::nullopt);
}
