/*
 * Tests FitossanitarioApi alone, with no database: building a record from split CSV fields and
 * from a query row, equality and hashing, the colour chosen for a toxicological class, and the
 * crop-code lookup against MapaCodigoCulturas. The helpers build padded fields and records with a
 * single field set.
 */
#include "common/app_string.h"
#include "reference/fitossanitario_api.h"
#include "reference/mapa_codigo_culturas.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Fields " f0 ", " f1 " and so on, padded on both sides so trimming shows in the expected "f0".
QStringList line(int count)
{
    QStringList fields;
    for (int i = 0; i < count; ++i)
        fields << u" f%1 "_s.arg(i);
    return fields;
}

FitossanitarioApi withClass(const QString& classe)
{
    FitossanitarioApi r;
    r.CLASSE_TOXICOLOGICA = classe;
    return r;
}

FitossanitarioApi withCrop(const QString& cultura)
{
    FitossanitarioApi r;
    r.CULTURA = cultura;
    return r;
}

} // namespace

// Fewer than 15 fields give no record; 15 or 17 fields keep positions 0 to 9, 11, 12 and 14,
// trimmed, so positions 10, 13 and those past 14 are dropped.
TEST(FitossanitarioApiTest, FromListStringKeepsTheImportedPositionsTrimmedAndAsText)
{
    EXPECT_FALSE(FitossanitarioApi::fromListString(line(14))) << "a line of 14 fields is skipped";

    for (int count : {15, 17}) {
        const auto r = FitossanitarioApi::fromListString(line(count));
        ASSERT_TRUE(r) << count;
        // A record built from a line has no id until it comes from the database.
        EXPECT_FALSE(r->id);
        QStringList expected;
        for (int position : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14})
            expected << u"f%1"_s.arg(position);
        QStringList values;
        for (const QVariant& v : r->importedValues())
            values << v.toString();
        EXPECT_EQ(values, expected) << count << " fields";
    }

    QStringList fields(15, u""_s);
    fields[0] = u"012"_s;
    fields[7] = u"  Soja "_s;
    const auto r = FitossanitarioApi::fromListString(fields);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NR_REGISTRO, u"012"_s) << "a registration keeps its leading zero";
    EXPECT_EQ(r->CULTURA, u"Soja"_s);
    EXPECT_TRUE(r->CLASSE.isEmpty());
    // An empty field is stored as empty text, unlike a column missing from a row, which stays
    // null.
    EXPECT_FALSE(r->CLASSE.isNull()) << "an empty field is an empty text, not an absent one";
}

TEST(FitossanitarioApiTest, FromMapReadsTheUpperCaseColumnsAndNulls)
{
    const QVariantMap row = {{u"id"_s, qint64(7)}, {u"NR_REGISTRO"_s, u"0101"_s}, {u"MARCA_COMERCIAL"_s, u"Marca"_s},
                             {u"CLASSE"_s, QVariant()}, {u"SITUACAO"_s, u"true"_s}};
    const FitossanitarioApi r = FitossanitarioApi::fromMap(row);
    EXPECT_EQ(r.id, 7);
    EXPECT_EQ(r.NR_REGISTRO, u"0101"_s);
    EXPECT_EQ(r.MARCA_COMERCIAL, u"Marca"_s);
    EXPECT_EQ(r.SITUACAO, u"true"_s);
    EXPECT_TRUE(r.CLASSE.isNull());
    EXPECT_TRUE(r.CULTURA.isNull());
}

// Only registration and brand take part in equality and qHash, so rows of one product on different
// crops and pests are equal and hash alike.
TEST(FitossanitarioApiTest, EqualityIsBrandAndRegistrationOnly)
{
    FitossanitarioApi a;
    a.NR_REGISTRO = u"1"_s;
    a.MARCA_COMERCIAL = u"X"_s;
    a.CULTURA = u"Soja"_s;
    a.PRAGA_NOME_COMUM = u"Lagarta"_s;
    FitossanitarioApi b = a;
    b.CULTURA = u"Milho"_s;
    b.PRAGA_NOME_COMUM = u"Percevejo"_s;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    FitossanitarioApi c = a;
    c.NR_REGISTRO = u"2"_s;
    EXPECT_NE(a, c);
    FitossanitarioApi d = a;
    d.MARCA_COMERCIAL = u"Y"_s;
    EXPECT_NE(a, d);
}

// Rules are tried in order and the first match wins, so "Medianamente Tóxico - Categoria 1" gets
// the colour of "Medianamente"; matching is case-sensitive, and unmatched or null classes share
// one fallback colour.
TEST(FitossanitarioApiTest, ColorOfTheToxicologicalClass)
{
    const struct {
        QString classe;
        QRgb colour;
    } cases[] = {
        {u"Classe I - Extremamente Tóxico"_s, 0xFFF44336},
        {u"Altamente Tóxico"_s, 0xFFF44336},
        {u"Medianamente Tóxico - Categoria 1"_s, 0xFFFFC107}, // the earlier rule wins
        {u"Pouco Tóxico"_s, 0xFF2196F3},
        {u"Não Classificado"_s, 0xFF9E9E9E},
        {u"Categoria 1 - Extremamente"_s, 0xFFF44336},
        {u"Categoria 2"_s, 0xFFF44336},
        {u"Categoria 3"_s, 0xFFFFC107},
        {u"Categoria 4"_s, 0xFF2196F3},
        {u"Categoria 5"_s, 0xFF4CAF50},
        {u"medianamente"_s, 0xFF000000}, // case matters
        {u"Outra"_s, 0xFF000000},
        {QString(), 0xFF000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withClass(c.classe).color().rgba(), c.colour) << c.classe.toStdString();
}

// Case and accents are ignored but nothing else: "Café arábica" and "Batata doce" find no code,
// and empty or null crops give none.
TEST(FitossanitarioApiTest, CodCulturaIgnoresOnlyCaseAndAccents)
{
    const struct {
        QString cultura;
        std::optional<QString> code;
    } cases[] = {
        {u"CAFÉ"_s, u"500"_s},
        {u"Cafe"_s, u"500"_s},
        {u"Soja OGM"_s, u"673"_s},
        {u"Café arábica"_s, std::nullopt},
        {u"Batata doce"_s, std::nullopt}, // the hyphen must match
        {u"Chalota"_s, u"880"_s},
        {u"tabaco"_s, u"896"_s},
        {u""_s, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withCrop(c.cultura).codCultura(), c.code) << c.cultura.toStdString();
}

// 253 entries with three-character codes, and no two names equal once lower-cased and stripped of
// accents, so the lookup above cannot be ambiguous.
TEST(FitossanitarioApiTest, TheCropNamesStayDistinctWithoutCaseAndAccents)
{
    const auto& entries = MapaCodigoCulturas::mapCodigoCulturas();
    EXPECT_EQ(entries.size(), 253);
    QSet<QString> keys;
    for (const auto& [name, code] : entries) {
        keys.insert(AppString::toRemoveAccents(name.toLower()));
        EXPECT_EQ(code.size(), 3) << name.toStdString();
    }
    EXPECT_EQ(keys.size(), entries.size());
    // The first and last entries pin the table's order.
    EXPECT_EQ(entries.first(), std::make_pair(u"Abacate"_s, u"463"_s));
    EXPECT_EQ(entries.last(), std::make_pair(u"Tabaco"_s, u"896"_s));
}
