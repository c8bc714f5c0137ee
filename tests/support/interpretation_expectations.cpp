/*
 * Holds the soil interpretation tables a new file is expected to contain, as constant matrices,
 * and checks a database against them. cropTables lists each crop table with its group and its
 * fosforo and potassio nutrient-table numbers. matrixOf first maps some nutrient tables straight
 * to their own matrix, then falls back through cropTableOf to the group's matrix.
 * unitAndExtractorOf derives unit and extractor from the same lookup. expectMatrix reads the three
 * tables that store one nutrient table and compares their rows, in the order the queries return
 * them, with a Matrix, using sameBound for every bound.
 */
#include "support/interpretation_expectations.h"

#include "db/sqlite_database.h"

#include <gtest/gtest.h>

#include <cmath>

namespace InterpretationExpectations {

namespace {

// A short alias so open upper bounds read as N. Being NaN, it can only be matched through
// sameBound, which takes it as a NULL bound.
constexpr double N = kNone;

// A Matrix names the column its ranges split on, then lists the ranges as min and max. Each class
// follows with its label, its critical flag and one de/ate pair per range, in range order. Here
// the first class holds {0, 5.99} for range 0 to 25, {0, 3.99} for 25.1 to 40 and {0, 2.99} above
// 40.1.
const Matrix kParanaP{"ARGILA",
                      {{0, 25}, {25.1, 40}, {40.1, N}},
                      {{"Muito baixo", false, {{0, 5.99}, {0, 3.99}, {0, 2.99}}},
                       {"Baixo", false, {{6, 12.99}, {4, 8.99}, {3, 6.99}}},
                       {"Médio", false, {{13, 18.99}, {9, 12.99}, {7, 9.99}}},
                       {"Alto", true, {{19, 24}, {13, 18}, {10, 12}}},
                       {"Muito alto", false, {{24.01, N}, {18.01, N}, {12.01, N}}}}};

// One open range (0 to N) under UNICO, so each class holds exactly one cell.
const Matrix kParanaK{"UNICO",
                      {{0, N}},
                      {{"Muito baixo", false, {{0, 23.46}}},
                       {"Baixo", false, {{23.46, 46.92}}},
                       {"Médio", false, {{46.92, 82.11}}},
                       {"Alto", true, {{82.11, 175.95}}},
                       {"Muito alto", false, {{175.95, N}}}}};

const Matrix kParanaCafeK{"UNICO",
                          {{0, N}},
                          {{"Muito baixo", false, {{0, 5.87}}},
                           {"Baixo", false, {{5.87, 11.73}}},
                           {"Médio", false, {{11.73, 17.6}}},
                           {"Alto", true, {{17.6, 46.92}}},
                           {"Muito alto", false, {{46.92, N}}}}};

const Matrix kCerradoP{"ARGILA",
                       {{0, 15}, {16, 35}, {36, 60}, {60, N}},
                       {{"Muito Baixo", false, {{0, 6}, {0, 5}, {0, 3}, {0, 2}}},
                        {"Baixo", false, {{6.1, 12}, {5.1, 10}, {3.1, 5}, {2.1, 3}}},
                        {"Médio", false, {{12.1, 18}, {10.1, 15}, {5.1, 8}, {3.1, 4}}},
                        {"Adequado", true, {{18.1, 25}, {15.1, 20}, {8.1, 12}, {4.1, 6}}},
                        {"Alto", false, {{25, N}, {20, N}, {12, N}, {6, N}}}}};

// Only four classes here, so expectMatrix expects 4 class rows and 4 × 2 = 8 cells for this
// matrix.
const Matrix kCerradoK{"CTC",
                       {{0, 4}, {4, N}},
                       {{"Muito Baixo", false, {{0, 15}, {0, 25}}},
                        {"Médio", false, {{16, 30}, {26, 50}}},
                        {"Adequado", true, {{31, 40}, {51, 80}}},
                        {"Alto", false, {{40, N}, {80, N}}}}};

const Matrix kRioGrandeP{"ARGILA",
                         {{0, 20}, {20.1, 40}, {40.1, 60}, {60.1, N}},
                         {{"Muito baixo", false, {{0, 10}, {0, 6}, {0, 4}, {0, 3}}},
                          {"Baixo", false, {{10.1, 20}, {6.1, 12}, {4.1, 8}, {3.1, 6}}},
                          {"Médio", true, {{20.1, 30}, {12.1, 18}, {8.1, 12}, {6.1, 9}}},
                          {"Alto", false, {{30.1, 60}, {18.1, 36}, {12.1, 24}, {9.1, 18}}},
                          {"Muito alto", false, {{60, N}, {36, N}, {24, N}, {18, N}}}}};

const Matrix kRioGrandeK{"CTC",
                         {{0, 7.5}, {7.6, 15}, {15.1, 30}, {30.1, N}},
                         {{"Muito baixo", false, {{0, 20}, {0, 30}, {0, 40}, {0, 45}}},
                          {"Baixo", false, {{21, 40}, {31, 60}, {41, 80}, {46, 90}}},
                          {"Médio", true, {{41, 60}, {61, 90}, {81, 120}, {91, 135}}},
                          {"Alto", false, {{61, 120}, {91, 180}, {121, 240}, {136, 270}}},
                          {"Muito alto", false, {{120, N}, {180, N}, {240, N}, {270, N}}}}};

// Differs from kRioGrandeK only in Baixo's first cell, which starts at 20.1 instead of 21.
// sameBound compares exactly, so neither matrix can pass for the other.
const Matrix kRioGrandeArrozK{"CTC",
                              {{0, 7.5}, {7.6, 15}, {15.1, 30}, {30.1, N}},
                              {{"Muito baixo", false, {{0, 20}, {0, 30}, {0, 40}, {0, 45}}},
                               {"Baixo", false, {{20.1, 40}, {31, 60}, {41, 80}, {46, 90}}},
                               {"Médio", true, {{41, 60}, {61, 90}, {81, 120}, {91, 135}}},
                               {"Alto", false, {{61, 120}, {91, 180}, {121, 240}, {136, 270}}},
                               {"Muito alto", false, {{120, N}, {180, N}, {240, N}, {270, N}}}}};

const Matrix kRioGrandeArrozP{"UNICO",
                              {{0, N}},
                              {{"Muito baixo", false, {{0, 2}}},
                               {"Baixo", false, {{2.1, 4}}},
                               {"Médio", true, {{4.1, 6}}},
                               {"Alto", false, {{6.1, 12}}},
                               {"Muito alto", false, {{12, N}}}}};

const Matrix kSaoPauloAnualP{"UNICO",
                             {{0, N}},
                             {{"Muito baixo", false, {{0, 6}}},
                              {"Baixo", false, {{7, 15}}},
                              {"Médio", true, {{16, 40}}},
                              {"Alto", false, {{41, 80}}},
                              {"Muito Alto", false, {{80, N}}}}};

// The label "Médio " carries a trailing space. expectMatrix compares whole strings, so the stored
// label must keep that space too.
const Matrix kSaoPauloHortalicasP{"UNICO",
                                  {{0, N}},
                                  {{"Muito baixo", false, {{0, 10.9}}},
                                   {"Baixo", false, {{11, 25.9}}},
                                   {"Médio ", true, {{26, 60.9}}},
                                   {"Alto", false, {{61, 120.9}}},
                                   {"Muito alto", false, {{121, N}}}}};

const Matrix kSaoPauloFrutiferasP{"UNICO",
                                  {{0, N}},
                                  {{"Muito baixo", false, {{0, 5.9}}},
                                   {"Baixo", false, {{6, 12.9}}},
                                   {"Médio ", true, {{13, 30.9}}},
                                   {"Alto", false, {{31, 60.9}}},
                                   {"Muito alto", false, {{61, N}}}}};

// 27.4, 117.3 and 234.6 are kept one unit in the last place above the decimal.
const Matrix kSaoPauloK{"UNICO",
                        {{0, N}},
                        {{"Muito baixo", false, {{0, 27.400000000000002}}},
                         {"Baixo", false, {{27.5, 58.6}}},
                         {"Médio ", true, {{58.7, 117.30000000000001}}},
                         {"Alto", false, {{117.4, 234.60000000000002}}},
                         {"Muito alto", false, {{234.60000000000002, N}}}}};

// Same as kSaoPauloK except that the last class starts at 234.7 rather than at Alto's upper bound.
// matrixOf gives it only to nutrient tables 74 and 76.
const Matrix kSaoPauloKLast{"UNICO",
                            {{0, N}},
                            {{"Muito baixo", false, {{0, 27.400000000000002}}},
                             {"Baixo", false, {{27.5, 58.6}}},
                             {"Médio ", true, {{58.7, 117.30000000000001}}},
                             {"Alto", false, {{117.4, 234.60000000000002}}},
                             {"Muito alto", false, {{234.7, N}}}}};

// Shared description of the group 2 crop tables 3, 30 and 31.
const char* kSequeiro = "Sequeiro (Arvedo & Cintrel, 2004).";

} // namespace

const std::vector<CropTable>& cropTables()
{
    // Fields are id, grupo, cultura, descricao, fosforo, potassio. Each nutrient table from 1 to
    // 76 appears exactly once as a fosforo or potassio, so cropTableOf's first match is the only
    // match. Table 1 pairs 1 with 4, table 3 takes 2 and 3, and table 25 pairs 47 with 64.
    static const std::vector<CropTable> tables{
        {1, 1, 1, nullptr, 1, 4},           {3, 2, 1, kSequeiro, 2, 3},         {4, 3, 1, "cereais", 5, 6},
        {5, 3, 5, "pluma", 7, 8},           {6, 3, 7, "cereais", 9, 10},        {7, 3, 6, "cereais", 11, 12},
        {8, 3, 4, "cereais", 13, 14},       {9, 3, 2, "cereais", 15, 16},       {10, 3, 3, "cereais", 17, 18},
        {11, 3, 22, "hortaliças", 19, 20},  {12, 3, 13, "hortaliças", 21, 22},  {13, 3, 10, "hortaliças", 23, 24},
        {14, 3, 17, "hortaliças", 25, 26},  {15, 3, 25, "hortaliças", 27, 28},  {16, 3, 19, "hortaliças", 29, 30},
        {17, 3, 20, "hortaliças", 31, 32},  {18, 3, 18, "hortaliças", 33, 34},  {19, 3, 14, "hortaliças", 35, 36},
        {20, 3, 16, "hortaliças", 37, 38},  {21, 3, 24, "hortaliças", 39, 40},  {22, 3, 12, "hortaliças", 41, 42},
        {23, 3, 11, "hortaliças", 43, 44},  {24, 3, 21, nullptr, 45, 46},       {25, 4, 1, nullptr, 47, 64},
        {26, 1, 3, nullptr, 48, 49},        {27, 1, 2, nullptr, 50, 51},        {28, 1, 6, nullptr, 52, 53},
        {29, 1, 4, nullptr, 54, 55},        {30, 2, 4, kSequeiro, 56, 57},      {31, 2, 2, kSequeiro, 58, 59},
        {32, 1, 26, nullptr, 60, 61},       {33, 2, 5, "Embrapa", 62, 63},      {34, 4, 6, nullptr, 65, 66},
        {35, 4, 2, nullptr, 67, 68},        {36, 4, 3, nullptr, 69, 70},        {37, 4, 7, nullptr, 71, 72},
        {38, 4, 27, nullptr, 73, 74},       {39, 4, 28, nullptr, 75, 76},
    };
    return tables;
}

namespace {
// Linear search of cropTables for the table using `nutrientTable`. On a match it writes through
// `fosforo` whether the fosforo column matched. On no match it returns nullptr and leaves
// `fosforo` untouched.
const CropTable* cropTableOf(int nutrientTable, bool* fosforo)
{
    for (const CropTable& c : cropTables()) {
        if (c.fosforo == nutrientTable || c.potassio == nutrientTable) {
            *fosforo = c.fosforo == nutrientTable;
            return &c;
        }
    }
    return nullptr;
}
} // namespace

const Matrix* matrixOf(int nt)
{
    // These nutrient tables get their own matrix before the group lookup runs. Otherwise 45 (table
    // 24, group 3) would get kRioGrandeP and 61 (table 32, group 1) would get kParanaK. Group 4
    // has no group matrix, so all its nutrient tables, 47 and 64 to 76, are listed here.
    switch (nt) {
    case 45: return &kRioGrandeArrozP;
    case 46: return &kRioGrandeArrozK;
    case 61: return &kParanaCafeK;
    case 47: case 65: case 67: case 69: case 71: return &kSaoPauloAnualP;
    case 73: return &kSaoPauloHortalicasP;
    case 75: return &kSaoPauloFrutiferasP;
    case 64: case 66: case 68: case 70: case 72: return &kSaoPauloK;
    case 74: case 76: return &kSaoPauloKLast;
    default: break;
    }
    // Any other number falls back to its crop table's group, with the matched column choosing
    // phosphorus or potassium. For example, 9 is table 6's fosforo in group 3, so it gets
    // kRioGrandeP. An unknown number gives nullptr.
    bool fosforo = false;
    const CropTable* c = cropTableOf(nt, &fosforo);
    if (!c)
        return nullptr;
    switch (c->grupo) {
    case 1: return fosforo ? &kParanaP : &kParanaK;
    case 2: return fosforo ? &kCerradoP : &kCerradoK;
    case 3: return fosforo ? &kRioGrandeP : &kRioGrandeK;
    default: return nullptr;
    }
}

// An unknown table gives {0, 0}, both NULL. Otherwise the group decides. In group 1, nutrient
// table 1 (fosforo) gives {1, 1} and 4 (potassio) gives {0, 1}. Group 2 always gives {1, 1} and
// group 3 always gives {0, 1}.
std::pair<int, int> unitAndExtractorOf(int nt)
{
    bool fosforo = false;
    const CropTable* c = cropTableOf(nt, &fosforo);
    if (!c)
        return {0, 0};
    switch (c->grupo) {
    case 1: return {fosforo ? 1 : 0, 1};
    case 2: return {1, 1};
    case 3: return {0, 1};
    // In cropTables only group 4 reaches this branch: fosforo tables such as 47 give {3, 3}, and
    // potassio ones such as 64 give {2, 1}.
    default: return fosforo ? std::pair{3, 3} : std::pair{2, 1};
    }
}

// NaN never equals anything, so an expected NaN is taken as no bound and demands a NULL value.
bool sameBound(const QVariant& stored, double expected)
{
    if (std::isnan(expected))
        return stored.isNull();
    return !stored.isNull() && stored.toDouble() == expected;
}

void expectMatrix(Database& db, qint64 id, const Matrix& m, const QString& where)
{
    const std::string at = where.toStdString();
    // Listed as the catalog readers list them: filtered, not ordered.
    const auto classes = db.query(QStringLiteral("SELECT * FROM tb_nivel_solo WHERE id_nutriente_tabela_interpretacao = ?"), {id});
    const auto ranges = db.query(QStringLiteral("SELECT * FROM tb_teor_solo WHERE id_nutriente_tabela_interpretacao = ?"), {id});
    const auto cells = db.query(QStringLiteral("SELECT * FROM tb_nutriente_solo WHERE id_nutriente_tabela_interpretacao = ?"), {id});
    // ASSERT ends the check on a count mismatch, before the loops below index the lists with at()
    // by the expected sizes.
    ASSERT_EQ(classes.size(), qsizetype(m.classes.size())) << at;
    ASSERT_EQ(ranges.size(), qsizetype(m.ranges.size())) << at;
    ASSERT_EQ(cells.size(), qsizetype(m.classes.size() * m.ranges.size())) << at;
    for (size_t i = 0; i < m.classes.size(); ++i) {
        // Class rows are matched by position, and their ordem must run 1, 2, 3 in that order. The
        // label is read as UTF-8 because the labels hold accents.
        const QVariantMap& c = classes.at(qsizetype(i));
        EXPECT_EQ(c.value(QStringLiteral("nivel")).toString(), QString::fromUtf8(m.classes[i].nivel)) << at << " class " << i;
        EXPECT_EQ(c.value(QStringLiteral("nivel_critico")).toInt(), m.classes[i].critico ? 1 : 0) << at << " class " << i;
        EXPECT_EQ(c.value(QStringLiteral("ordem")).toInt(), int(i + 1)) << at << " class " << i;
    }
    for (size_t r = 0; r < m.ranges.size(); ++r) {
        const QVariantMap& t = ranges.at(qsizetype(r));
        // classe is ASCII in every matrix (ARGILA, UNICO, CTC), so Latin-1 conversion gives the
        // same text.
        EXPECT_EQ(t.value(QStringLiteral("classe")).toString(), QString::fromLatin1(m.classe)) << at << " range " << r;
        EXPECT_TRUE(sameBound(t.value(QStringLiteral("min")), m.ranges[r].first)) << at << " range " << r;
        EXPECT_TRUE(sameBound(t.value(QStringLiteral("max")), m.ranges[r].second)) << at << " range " << r;
        EXPECT_EQ(t.value(QStringLiteral("ordem")).toInt(), int(r + 1)) << at << " range " << r;
    }
    // Cells range by range, in class order within a range.
    for (size_t r = 0; r < m.ranges.size(); ++r) {
        for (size_t i = 0; i < m.classes.size(); ++i) {
            // Cell rows come range by range. With kParanaP's 5 classes, range 1 and class 2 give
            // row 1 * 5 + 2 = 7, which must hold {9, 12.99}.
            const QVariantMap& cell = cells.at(qsizetype(r * m.classes.size() + i));
            const auto& expected = m.classes[i].cells[r];
            const std::string name = at + " cell " + std::to_string(r) + "/" + std::to_string(i);
            // Each cell must carry the ids of the class row and range row matched by position
            // above. A cell stored under the wrong class therefore fails here even when its bounds
            // agree.
            EXPECT_EQ(cell.value(QStringLiteral("id_nivel_solo")), classes.at(qsizetype(i)).value(QStringLiteral("id"))) << name;
            EXPECT_EQ(cell.value(QStringLiteral("id_teor_solo")), ranges.at(qsizetype(r)).value(QStringLiteral("id"))) << name;
            EXPECT_TRUE(sameBound(cell.value(QStringLiteral("de")), expected.first))
                << name << " de " << cell.value(QStringLiteral("de")).toString().toStdString();
            EXPECT_TRUE(sameBound(cell.value(QStringLiteral("ate")), expected.second))
                << name << " ate " << cell.value(QStringLiteral("ate")).toString().toStdString();
            // qtd must be NULL in every cell of these tables.
            EXPECT_TRUE(cell.value(QStringLiteral("qtd")).isNull()) << name;
        }
    }
}

} // namespace InterpretationExpectations
