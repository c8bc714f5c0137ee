/*
 * Checks FitossanitarioRepository's queries on tb_fitossanitario: crops, classes, pests, products,
 * the most frequent class of a pest and the pests of one registration. A small fixture registry
 * covers trimming, letter case, accents, multi-class values, counted and listed common names, rows
 * without a scientific name and apostrophes, and each test asks the repository about it. A second
 * part fills two databases with the same 600 pseudo-random rows. It then compares every repository
 * answer, order included, with ScanOracle, which reads its own database through plain LIKE scans
 * and cleans the rows in code.
 */
#include "common/app_string.h"
#include "db/sqlite_database.h"
#include "reference/fito_registry_writer.h"
#include "reference/fitossanitario_repository.h"

#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// One fixture row; only these six columns are set, and every other imported field stays empty.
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

// Each test starts from a temporary database that holds the kRows registry; repo takes no
// arguments, and the tests rely on it reading the database opened here.
class FitossanitarioQueriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const Row& r : kRows) {
            // Fifteen empty fields in the positions fromListString reads; only registration,
            // brand, class, crop, scientific name and common name are filled in.
            QStringList fields(15, u""_s);
            fields[0] = QString::fromUtf16(r.registro);
            fields[1] = QString::fromUtf16(r.marca);
            fields[5] = QString::fromUtf16(r.classe);
            fields[7] = QString::fromUtf16(r.cultura);
            fields[8] = QString::fromUtf16(r.cientifico);
            fields[9] = QString::fromUtf16(r.comum);
            // Stored untrimmed, as an older import or another writer could have left it.
            QVariantList values = FitossanitarioApi::fromListString(fields)->importedValues();
            // Position 7 of the imported values gets the raw crop text back, so "Soja " keeps its
            // trailing space in the table.
            values[7] = fields[7];
            // One placeholder per imported column, so the values bind in importedColumns() order.
            QStringList marks(values.size(), u"?"_s);
            db.open().exec(u"INSERT INTO tb_fitossanitario ("_s + FitossanitarioApi::importedColumns().join(u", "_s) +
                               u") VALUES ("_s + marks.join(u", "_s) + u")"_s,
                           values);
        }
    }

    TempDatabase db;
    FitossanitarioRepository repo;
};

// Renders each pest as "common | scientific" so that whole lists compare as strings, order
// included.
QStringList names(const QList<Praga>& pragas)
{
    QStringList out;
    for (const Praga& p : pragas)
        out << p.nomeComum + u" | "_s + p.nomeCientifico;
    return out;
}

// Brands in the order the repository returned them.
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
    // Row 005 has no crop and adds nothing, which leaves Algodão, Café, Milho and the two Soja
    // spellings: five crops.
    ASSERT_EQ(all.size(), 5) << all.join(u',').toStdString();
    EXPECT_EQ(all.mid(0, 3), (QStringList{u"Algodão"_s, u"Café"_s, u"Milho"_s}));
    // "Soja" and "Soja " are one crop; "soja" is another, next to it.
    EXPECT_EQ(QSet<QString>(all.begin() + 3, all.end()), (QSet<QString>{u"Soja"_s, u"soja"_s}));

    // Herbicida rows are 001 (Soja, Milho) and 005 (no crop), so two crops result; the lowercase
    // class and the partial scientific name reach the same rows.
    EXPECT_EQ(repo.selectCulturas(u"Herbicida"_s), (QStringList{u"Milho"_s, u"Soja"_s}));
    EXPECT_EQ(repo.selectCulturas(u"herbicida"_s, u"heros"_s), (QStringList{u"Milho"_s, u"Soja"_s}));
    EXPECT_EQ(repo.selectCulturas({}, u"d'hampei"_s), QStringList{u"Café"_s}) << "an apostrophe is a value like any other";
    EXPECT_TRUE(repo.selectCulturas(u"Nenhuma"_s).isEmpty());
}

TEST_F(FitossanitarioQueriesTest, ClassesSplitMultiClassValues)
{
    // The two-class row 002 adds both Acaricida and Inseticida, and each class is listed once.
    EXPECT_EQ(repo.selectClasse(), (QStringList{u"Acaricida"_s, u"Fungicida"_s, u"Herbicida"_s, u"Inseticida"_s}));
    // Only row 002 has the crop "Soja " exactly, and its class splits into its two parts.
    EXPECT_EQ(repo.selectClasse(u"Soja "_s), (QStringList{u"Acaricida"_s, u"Inseticida"_s}));
    EXPECT_EQ(repo.selectClasse(u"Soja"_s), QStringList{u"Herbicida"_s}) << "the crop is matched exactly";
    EXPECT_EQ(repo.selectClasse(u"Café"_s, u"d'hampei"_s), QStringList{u"Inseticida"_s});
}

TEST_F(FitossanitarioQueriesTest, PestsSplitCommonNamesDropCountersAndEmptyNames)
{
    // Row 001's "Percevejo-marrom (12); Percevejo (3)" splits at ';' and loses its counters,
    // giving two pests with one scientific name, sorted by common name.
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
    // Seven Mu rows and two Zeta rows still give one product each. Brands sort without accents or
    // case, so Álamo Pro comes first and beta comes before D'Agua.
    EXPECT_EQ(brands(repo.selectProdutos()),
              (QStringList{u"Álamo Pro"_s, u"beta"_s, u"D'Agua"_s, u"Gama"_s, u"Mu"_s, u"Zeta"_s}));
    EXPECT_EQ(brands(repo.selectProdutos(u"Herbicida"_s)), (QStringList{u"Gama"_s, u"Zeta"_s}));
    // Only row 001 has exactly "Soja"; the product keeps that crop and carries a row id.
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
    // Row 001 over Soja yields Percevejo-marrom and Percevejo, and over Milho it yields
    // Percevejo-marrom; a stable sort on the common name keeps Soja's Percevejo-marrom ahead of
    // Milho's.
    const auto pragas = repo.selectAllProblemas(u"001"_s);
    QStringList seen;
    for (const PragaApi& p : pragas)
        seen << p.nomeComum + u" | "_s + p.cultura;
    EXPECT_EQ(seen, (QStringList{u"Percevejo | Soja"_s, u"Percevejo-marrom | Soja"_s, u"Percevejo-marrom | Milho"_s}));
    EXPECT_TRUE(repo.selectAllProblemas(u"003"_s).isEmpty()) << "a row without a scientific name gives no pest";
    EXPECT_TRUE(repo.selectAllProblemas(u"1"_s).isEmpty()) << "the registration is matched exactly";
}

// Only parenthesised digit groups are removed, several in a row included, together with the spaces
// around them; parentheses holding letters stay.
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

// With no rows inserted, the repository reports no data and every query comes back empty or
// absent.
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

namespace {

// The queries as they were written before the registry had an index: full
// scans in SQL, cleaned in code. The indexed queries must answer exactly the
// same, order included.
class ScanOracle {
public:
    using Filter = FitossanitarioRepository::Filter;

    // Reads only the database it is given, a separate file from the one the repository reads.
    explicit ScanOracle(Database& db) : m_db(db) {}

    // Distinct crops under LIKE filters on scientific name and class, trimmed and sorted, with
    // empty crops removed and duplicates dropped after trimming, so "Soja" and "Soja " count once.
    QStringList culturas(const Filter& classe, const Filter& cientifico)
    {
        QStringList out;
        for (const auto& row : rows(u"DISTINCT CULTURA"_s, {}, {{"PRAGA_NOME_CIENTIFICO", cientifico}, {"CLASSE", classe}}))
            out << textOf(row.value(u"CULTURA"_s));
        sorted(out, [](const QString& s) { return s; });
        out.removeIf([](const QString& s) { return s.isEmpty(); });
        return unique(out);
    }
    // The crop is matched exactly and the scientific name by LIKE. A value with '/' adds each
    // part, so "Inseticida/Acaricida" gives both classes; a NULL class turns into an empty string
    // and is removed.
    QStringList classes(const Filter& cultura, const Filter& cientifico)
    {
        QStringList out;
        for (const auto& row : rows(u"DISTINCT CLASSE"_s, {{"CULTURA", cultura}}, {{"PRAGA_NOME_CIENTIFICO", cientifico}})) {
            const QString value = row.value(u"CLASSE"_s).toString();
            out << (value.contains(u'/') ? value.split(u'/') : QStringList{value});
        }
        sorted(out, [](const QString& s) { return s; });
        out.removeIf([](const QString& s) { return s.isEmpty(); });
        return unique(out);
    }
    // Each cleaned common name is paired with its row's scientific name. Pairs missing either name
    // are dropped, and the rest are stable-sorted by common name and deduplicated, which keeps the
    // first of equal pairs.
    QList<Praga> pragas(const Filter& classe, const Filter& cultura)
    {
        QList<Praga> out;
        for (const auto& row : rows(u"DISTINCT PRAGA_NOME_COMUM, PRAGA_NOME_CIENTIFICO, CULTURA"_s, {{"CULTURA", cultura}},
                                    {{"CLASSE", classe}}))
            for (const QString& comum : names(textOf(row.value(u"PRAGA_NOME_COMUM"_s)), true))
                out.append(Praga{textOf(row.value(u"PRAGA_NOME_CIENTIFICO"_s)), comum});
        out.removeIf([](const Praga& p) { return p.nomeComum.isEmpty() || p.nomeCientifico.isEmpty(); });
        sorted(out, [](const Praga& p) { return p.nomeComum; });
        return unique(out);
    }
    // Whole rows in id order, deduplicated by FitossanitarioApi equality and then stable-sorted by
    // brand, so products whose brands tie keep id order.
    QList<FitossanitarioApi> produtos(const Filter& classe, const Filter& cultura, const Filter& cientifico)
    {
        QList<FitossanitarioApi> out;
        for (const auto& row : rows(u"*"_s, {{"CULTURA", cultura}}, {{"CLASSE", classe}, {"PRAGA_NOME_CIENTIFICO", cientifico}},
                                    u" ORDER BY id"_s))
            out.append(FitossanitarioApi::fromMap(row));
        out = unique(out);
        sorted(out, [](const FitossanitarioApi& p) { return p.MARCA_COMERCIAL; });
        return out;
    }
    // Counts single-class rows per class in id order and returns the class with the highest count.
    // The strict > keeps the class met first on a tie. In kRows, Spodoptera has Inseticida three
    // times and Fungicida three times, with the two-class row skipped, so Inseticida wins. No
    // rows, or only two-class rows, give nullopt.
    std::optional<QString> classeProduto(const Filter& cientifico)
    {
        QStringList order;
        QHash<QString, int> counts;
        for (const auto& row : rows(u"CLASSE"_s, {}, {{"PRAGA_NOME_CIENTIFICO", cientifico}}, u" ORDER BY id"_s)) {
            const QString classe = textOf(row.value(u"CLASSE"_s));
            if (classe.contains(u'/'))
                continue;
            if (!counts.contains(classe))
                order << classe;
            ++counts[classe];
        }
        std::optional<QString> best;
        for (const QString& classe : order)
            if (!best || counts.value(classe) > counts.value(*best))
                best = classe;
        return best;
    }
    // Pests of one registration keep their crop, and a NULL crop becomes a null QString. Unlike
    // pragas(), a single common name is not trimmed here.
    QList<PragaApi> pragasDoProduto(const QString& registro)
    {
        QList<PragaApi> out;
        for (const auto& row : rows(u"PRAGA_NOME_COMUM, PRAGA_NOME_CIENTIFICO, CULTURA"_s, {{"NR_REGISTRO", registro}}, {},
                                    u" ORDER BY id"_s)) {
            const QVariant crop = row.value(u"CULTURA"_s);
            for (const QString& comum : names(textOf(row.value(u"PRAGA_NOME_COMUM"_s)), false))
                out.append(PragaApi{textOf(row.value(u"PRAGA_NOME_CIENTIFICO"_s)), comum, crop.isNull() ? QString() : textOf(crop)});
        }
        out.removeIf([](const PragaApi& p) { return p.nomeComum.isEmpty() || p.nomeCientifico.isEmpty(); });
        sorted(out, [](const PragaApi& p) { return p.nomeComum; });
        return unique(out);
    }

private:
    using Terms = QList<std::pair<const char*, Filter>>;

    // Builds one SELECT. Each present "equal" filter adds "column = ?", and each present "contain"
    // filter adds "column LIKE ?" with its value wrapped in '%'. An absent filter adds nothing,
    // but an empty one still becomes LIKE '%%', which drops rows whose column is NULL; '%' and '_'
    // inside a value keep their LIKE meaning.
    QList<QVariantMap> rows(const QString& columns, const Terms& equal, const Terms& contain, const QString& tail = {})
    {
        QStringList where;
        QVariantList args;
        for (const auto& [column, value] : equal)
            if (value) {
                where << QString::fromLatin1(column) + u" = ?"_s;
                args << *value;
            }
        for (const auto& [column, value] : contain)
            if (value) {
                where << QString::fromLatin1(column) + u" LIKE ?"_s;
                args << u"%"_s + *value + u"%"_s;
            }
        return m_db.query(u"SELECT "_s + columns + u" FROM tb_fitossanitario"_s +
                              (where.isEmpty() ? QString() : u" WHERE "_s + where.join(u" AND "_s)) + tail,
                          args);
    }
    // NULL and empty both come out as the same non-null empty string, and any other value is
    // trimmed, so " Café" and "Café" compare alike.
    static QString textOf(const QVariant& value)
    {
        const QString text = value.isNull() ? QString() : value.toString().trimmed();
        return text.isNull() ? u""_s : text;
    }
    // Splits a common-name list at ';', then removes counters from each part and trims it. A
    // single name loses its counters and is trimmed only when trimSingle is set; for example,
    // "Lagarta ; lagarta(4)" gives "Lagarta" and "lagarta".
    static QStringList names(const QString& common, bool trimSingle)
    {
        QStringList out;
        if (common.contains(u';')) {
            for (const QString& part : common.split(u';'))
                out << FitossanitarioRepository::removeCounters(part).trimmed();
        } else {
            const QString name = FitossanitarioRepository::removeCounters(common);
            out << (trimSingle ? name.trimmed() : name);
        }
        return out;
    }
    // Stable sort on the lowercase, accent-free key, so "Soja" and "soja" tie and keep their
    // current order.
    template<typename T, typename Key>
    static void sorted(QList<T>& items, Key key)
    {
        std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) {
            return AppString::toRemoveAccents(key(a).toLower()) < AppString::toRemoveAccents(key(b).toLower());
        });
    }
    // Keeps the first occurrence of each item, in the original order.
    template<typename T>
    static QList<T> unique(const QList<T>& items)
    {
        QList<T> out;
        for (const T& item : items)
            if (!out.contains(item))
                out.append(item);
        return out;
    }

    Database& m_db;
};

// Everything a product row shows, to compare products field by field.
QStringList shown(const QList<FitossanitarioApi>& produtos)
{
    // One '|'-joined line per product with ten shown fields, so a mismatch points to the product
    // and field that differ.
    QStringList out;
    for (const FitossanitarioApi& p : produtos)
        out << QStringList{p.NR_REGISTRO, p.MARCA_COMERCIAL, p.FORMULACAO, p.INGREDIENTE_ATIVO, p.TITULAR_DE_REGISTRO,
                           p.CLASSE, p.MODO_DE_ACAO, p.CULTURA, p.CLASSE_TOXICOLOGICA, p.SITUACAO}
                   .join(u'|');
    return out;
}

QStringList listed(const QList<PragaApi>& pragas)
{
    QStringList out;
    for (const PragaApi& p : pragas)
        out << p.nomeComum + u"|"_s + p.nomeCientifico + u"|"_s + (p.cultura.isNull() ? u"<null>"_s : p.cultura);
    return out;
}

} // namespace

TEST(FitossanitarioIndexedQueriesTest, AnswerExactlyWhatFullScansAnswered)
{
    // Texts that differ only in accents, letter case, surrounding spaces or
    // NULL against empty; classes joined by "/"; common names listed with ";"
    // and counted; wildcard characters and apostrophes.
    const QList<QVariant> crops = {u"Soja"_s, u"soja"_s, u"Soja "_s, u" Café"_s, u"Cafe"_s, u"CAFÉ"_s, u"Algodão"_s,
                                   u"algodao"_s, QVariant(), u""_s, u"Feijão-caupi"_s, u"Trigo%"_s};
    const QList<QVariant> classes = {u"Herbicida"_s, u"herbicida"_s, u"Inseticida/Acaricida"_s, u"Acaricida/Inseticida"_s,
                                     u"Fungicida "_s, u"Fungicida"_s, QVariant(), u""_s, u"Inseticida"_s, u"Ácaro_cida"_s};
    const QList<QVariant> cientificos = {u"Euschistus heros"_s, u"euschistus HEROS"_s, u" Bidens pilosa "_s,
                                         u"Hypothenemus d'hampei"_s, QVariant(), u""_s, u"Ácaro rajado"_s, u"Spodoptera"_s};
    const QList<QVariant> comuns = {u"Percevejo-marrom (12); Percevejo (3)"_s, u"percevejo"_s, u"Picão-preto"_s,
                                    u"Broca (1) (2)"_s, QVariant(), u""_s, u"Ácaro; acaro; ÁCARO"_s, u"Lagarta ; lagarta(4)"_s,
                                    u" Lagarta "_s};
    const QList<QVariant> marcas = {u"Zeta"_s, u"zeta"_s, u"Álamo"_s, u"alamo"_s, QVariant(), u""_s, u"D'Água"_s, u"Beta"_s};
    const QList<QVariant> registros = {u"001"_s, u"002"_s, u"003"_s, QVariant(), u""_s, u"01"_s};

    TempDatabase db;
    QTemporaryDir dir;
    // The oracle gets its own database file with the registry schema, while the repository reads
    // the TempDatabase.
    Database oracleDb(dir.filePath(u"oracle.db"_s));
    oracleDb.exec(FitoRegistryWriter::schema().first());
    // A fixed linear congruential generator seeded with 7 makes the 600 rows the same on every
    // run; the bits above the lowest 8 choose the value, because the low bits of such a generator
    // repeat quickly.
    quint32 seed = 7;
    auto pick = [&seed](const QList<QVariant>& values) {
        seed = seed * 1103515245u + 12345u;
        return values.at(qsizetype((seed >> 8) % quint32(values.size())));
    };
    const QString insert = u"INSERT INTO tb_fitossanitario (NR_REGISTRO, MARCA_COMERCIAL, CLASSE, CULTURA, "
                           "PRAGA_NOME_CIENTIFICO, PRAGA_NOME_COMUM, FORMULACAO, SITUACAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s;
    // Each row gets a unique FORMULACAO "F<i>" and a SITUACAO alternating between "FALSE" and
    // "true", so rows that are otherwise equal still differ as products.
    for (int i = 0; i < 600; ++i) {
        const QVariantList values = {pick(registros), pick(marcas), pick(classes), pick(crops), pick(cientificos),
                                     pick(comuns), u"F%1"_s.arg(i), i % 2 ? u"true"_s : u"FALSE"_s};
        // The same rows in the registry an older version kept, which the indexed queries read once moved.
        db.open().exec(insert, values);
        oracleDb.exec(insert, values);
    }
    ScanOracle oracle(oracleDb);
    const FitossanitarioRepository repo;

    using Filter = FitossanitarioRepository::Filter;
    // Filters cover absent, empty, the LIKE wildcards, a value found in no row and a lone
    // apostrophe. They also include every non-null crop, class and scientific name plus characters
    // 1 to 3 of each; for example, "Soja" adds "Soja" and "oja".
    QList<Filter> filters = {std::nullopt, u""_s, u"%"_s, u"_"_s, u"zzz"_s, u"'"_s};
    for (const QList<QVariant>* values : {&crops, &classes, &cientificos})
        for (const QVariant& v : *values)
            if (!v.isNull()) {
                filters << v.toString();
                filters << v.toString().mid(1, 3);
            }
    // Every ordered pair of filters is tried on crops, classes and pests, so each query sees each
    // combination in both argument positions.
    for (const Filter& a : filters) {
        SCOPED_TRACE(a.value_or(u"<absent>"_s).toStdString());
        EXPECT_EQ(repo.selectClasseProduto(a), oracle.classeProduto(a));
        for (const Filter& b : filters) {
            SCOPED_TRACE(b.value_or(u"<absent>"_s).toStdString());
            EXPECT_EQ(repo.selectCulturas(a, b), oracle.culturas(a, b));
            EXPECT_EQ(repo.selectClasse(a, b), oracle.classes(a, b));
            EXPECT_EQ(names(repo.selectProblema(a, b)), names(oracle.pragas(a, b)));
        }
    }
    // Products are compared for each of the 12 crops, where a NULL crop means no crop filter,
    // against three class filters and three scientific filters: 108 comparisons.
    for (const QVariant& crop : crops)
        for (const Filter& classe : {Filter(), Filter(u"cida"_s), Filter(u"Herb"_s)})
            for (const Filter& cientifico : {Filter(), Filter(u"heros"_s), Filter(u"a"_s)}) {
                const Filter cultura = crop.isNull() ? Filter() : Filter(crop.toString());
                EXPECT_EQ(shown(repo.selectProdutos(classe, cultura, cientifico)),
                          shown(oracle.produtos(classe, cultura, cientifico)));
            }
    // Each non-null registration is compared, the empty one included; "01" has to stay apart from
    // "001" because the registration is an equality match.
    for (const QVariant& registro : registros) {
        if (!registro.isNull()) {
            EXPECT_EQ(listed(repo.selectAllProblemas(registro.toString())), listed(oracle.pragasDoProduto(registro.toString())))
                << registro.toString().toStdString();
        }
    }
}
