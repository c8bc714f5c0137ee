/*
 * Repository-level tests of interpretation groups, crop tables and nutrient tables against a
 * temporary seeded database with a Portuguese test locale. Seeded data is checked against the
 * tables in InterpretationExpectations, both the crop tables read deep with their phosphorus and
 * potassium matrices and the groups in their stored order. Other tests write a new tree through
 * the repositories and read it back, and check that saving a loaded table keeps its creation time.
 * Further tests cover how selectOne picks among matches, that deletes never cascade, and how flag
 * columns are read and written.
 */
#include "catalogs/cultura_repository.h"
#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/grupo_tabela_interpretacao_repository.h"
#include "catalogs/nutriente_repository.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "common/iso_date.h"
#include "db/sql_service.h"

#include "support/interpretation_expectations.h"
#include "support/log_capture.h"
#include "support/temp_database.h"
#include "support/test_locale.h"

#include <gtest/gtest.h>

#include <QThread>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace InterpretationExpectations;

namespace {

// Each test gets a fresh temporary database, a fixed Portuguese locale and one instance of each
// repository.
class InterpretationTest : public ::testing::Test {
protected:
    void SetUp() override { temp.open(); }
    TempDatabase temp;
    TestLocale locale{u"pt"_s};
    GrupoTabelaInterpretacaoRepository grupos;
    CulturaTabelaInterpretacaoRepository culturas;
    NutrienteTabelaInterpretacaoRepository nutrientes;
};

// NaN in an expectation means "no bound". For example, NaN matches only an empty read; 35 matches
// only a read of exactly 35; an empty read never matches 35.
bool sameBound(const std::optional<double>& read, double expected)
{
    return std::isnan(expected) ? !read.has_value() : read.has_value() && *read == expected;
}

// The matrix as a reader draws it: classes as rows, each with its cells in
// storage order, found against the ranges by id.
void expectReadMatrix(const NutrienteTabelaInterpretacaoApi& t, const Matrix& m, const std::string& where)
{
    // The cell count must be classes times ranges, e.g. 3 classes and 2 ranges give 6 cells.
    ASSERT_EQ(t.niveis.size(), qsizetype(m.classes.size())) << where;
    ASSERT_EQ(t.teores.size(), qsizetype(m.ranges.size())) << where;
    ASSERT_EQ(t.valores.size(), qsizetype(m.classes.size() * m.ranges.size())) << where;
    for (size_t r = 0; r < m.ranges.size(); ++r) {
        EXPECT_EQ(t.teores[r].classe, QString::fromLatin1(m.classe)) << where;
        EXPECT_TRUE(sameBound(t.teores[r].min, m.ranges[r].first)) << where << " range " << r;
        EXPECT_TRUE(sameBound(t.teores[r].max, m.ranges[r].second)) << where << " range " << r;
    }
    for (size_t k = 0; k < m.classes.size(); ++k) {
        const NivelSolo& nivel = t.niveis[k];
        EXPECT_EQ(nivel.nivel, QString::fromUtf8(m.classes[k].nivel)) << where;
        EXPECT_EQ(nivel.nivelCritico, m.classes[k].critico) << where << " class " << k;
        // Gathers this class's cells by class id, keeping storage order.
        QList<NutrienteSolo> cells;
        for (const NutrienteSolo& c : t.valores)
            if (c.idNivelSolo == nivel.id)
                cells.append(c);
        ASSERT_EQ(cells.size(), qsizetype(m.ranges.size())) << where;
        for (size_t r = 0; r < m.ranges.size(); ++r) {
            // The class's r-th cell must point at the r-th range.
            EXPECT_EQ(cells[r].idTeorSolo, t.teores[r].id) << where << " cells follow the ranges";
            EXPECT_TRUE(sameBound(cells[r].de, m.classes[k].cells[r].first)) << where << " class " << k;
            EXPECT_TRUE(sameBound(cells[r].ate, m.classes[k].cells[r].second)) << where << " class " << k;
            // Seeded cells carry no quantity.
            EXPECT_FALSE(cells[r].qtd.has_value());
        }
    }
}

} // namespace

TEST_F(InterpretationTest, EverySeededCropTableReadsDeepWithItsMatrices)
{
    for (const CropTable& expected : cropTables()) {
        const std::string where = "crop table " + std::to_string(expected.id);
        const auto rows = SqlService::select(u"SELECT * FROM tb_cultura_tabela_interpretacao WHERE id = ?"_s,
                                             {qint64(expected.id)});
        ASSERT_EQ(rows.size(), 1) << where;
        // Reads the row through fromMap, which also loads its group, crop and nutrient tables.
        const auto tabela = CulturaTabelaInterpretacaoApi::fromMap(rows.first());
        ASSERT_TRUE(tabela.grupo) << where;
        EXPECT_EQ(tabela.grupo->id, expected.grupo) << where;
        ASSERT_TRUE(tabela.cultura) << where;
        EXPECT_EQ(tabela.cultura->id, expected.cultura) << where;
        EXPECT_EQ(tabela.descricao.isNull(), expected.descricao == nullptr) << where;
        for (const auto& [tab, id, nutriente] :
             {std::tuple(tabela.tabFosforo, expected.fosforo, 2), std::tuple(tabela.tabPotassio, expected.potassio, 3)}) {
            // matrixOf is null for a table that exists but has no cells.
            const Matrix* m = id ? matrixOf(id) : nullptr;
            if (!id) {
                EXPECT_FALSE(tab) << where;
                continue;
            }
            ASSERT_TRUE(tab) << where;
            EXPECT_EQ(tab->id, id) << where;
            EXPECT_EQ(tab->nutriente.value_or(NutrienteApi()).id, nutriente) << where;
            ASSERT_TRUE(tab->culturaTabela) << where;
            EXPECT_EQ(tab->culturaTabela->id, expected.id) << where;
            // The owner linked from a nutrient table is read without its own nutrient tables.
            EXPECT_FALSE(tab->culturaTabela->tabFosforo) << where << " the owner is read simplified";
            const auto [unidade, extrator] = unitAndExtractorOf(id);
            // A missing unit or extractor is compared as 0.
            EXPECT_EQ(tab->unidade ? *tab->unidade->id : 0, unidade) << where;
            EXPECT_EQ(tab->extrator ? *tab->extrator->id : 0, extrator) << where;
            if (m)
                expectReadMatrix(*tab, *m, where + (nutriente == 2 ? " P" : " K"));
            else
                EXPECT_TRUE(tab->valores.isEmpty()) << where;
        }
        // possuiTabFosforo is true only when the phosphorus table exists and has a matrix.
        EXPECT_EQ(tabela.possuiTabFosforo(), expected.fosforo && matrixOf(expected.fosforo) != nullptr) << where;
        EXPECT_EQ(tabela.possuiTabPotassio(), expected.potassio && matrixOf(expected.potassio) != nullptr) << where;
    }
}

TEST_F(InterpretationTest, GroupsAndCropTablesByGroup)
{
    const auto list = grupos.select();
    // Four seeded groups, in storage order.
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0].nome, u"Paraná"_s);
    EXPECT_TRUE(list[0].isDefault);
    EXPECT_EQ(list[0].baseCode, u"GRUPO_INTERPRETACAO_PARANA"_s);
    // The seeded default group has a base code but no translation key.
    EXPECT_TRUE(list[0].i18nKey.isNull());
    EXPECT_EQ(list[3].nome, u"São Paulo"_s);
    EXPECT_EQ(list[3].id, 4);

    int expectedInParana = 0;
    // Counts the expected crop tables of group 1, Paraná.
    for (const CropTable& c : cropTables())
        expectedInParana += c.grupo == 1;
    const auto parana = culturas.select(1);
    EXPECT_EQ(parana.size(), expectedInParana);
    for (qsizetype i = 1; i < parana.size(); ++i)
        EXPECT_LT(*parana[i - 1].id, *parana[i].id) << "storage order";
    // With no group given, select still returns crop tables.
    EXPECT_FALSE(culturas.select().isEmpty());
}

TEST_F(InterpretationTest, ANewTreeRoundTripsThroughTheDatabase)
{
    const QDateTime criacao(QDate(2024, 1, 2), QTime(3, 4, 5, 6), Qt::LocalTime);
    GrupoTabelaInterpretacaoApi grupo;
    grupo.uuid = u"9a000000-0000-4000-8000-000000000001"_s;
    grupo.nome = u"Minas Gerais"_s;
    grupo.descricao = u"5ª aproximação"_s;
    grupo.dataCriacao = criacao;
    ASSERT_TRUE(grupos.insertApi(grupo));

    CulturaTabelaInterpretacaoApi tabela;
    tabela.uuid = u"9a000000-0000-4000-8000-000000000002"_s;
    tabela.grupo = grupo;
    tabela.cultura = CulturaRepository().selectApiById(2);
    tabela.descricao = u"grãos"_s;
    ASSERT_TRUE(culturas.insertApi(tabela));

    NutrienteTabelaInterpretacaoApi fosforo;
    fosforo.uuid = u"9a000000-0000-4000-8000-000000000003"_s;
    fosforo.culturaTabela = std::make_shared<CulturaTabelaInterpretacaoApi>(tabela);
    fosforo.nutriente = NutrienteRepository().selectById(2);
    fosforo.dataCriacao = criacao; // no unit, no extractor: both stored as NULL
    ASSERT_TRUE(nutrientes.insertApi(fosforo));

    QList<NivelSolo> niveis;
    for (int i = 0; i < 3; ++i) {
        // Fields in order: no id yet, the phosphorus table, critical only for the middle class,
        // the name, and order 1 to 3. Inserting fills in the id.
        NivelSolo n{std::nullopt, fosforo.id, i == 1, QStringList{u"Baixo"_s, u"Médio"_s, u"Alto"_s}[i], i + 1};
        ASSERT_TRUE(nutrientes.insertNivelSolo(n));
        niveis << n;
    }
    QList<TeorSolo> teores;
    for (int i = 0; i < 2; ++i) {
        // Two clay ranges: 0 to 35, and from 35.1 with no upper bound.
        TeorSolo r{std::nullopt, fosforo.id, u"ARGILA"_s, i == 0 ? 0.0 : 35.1,
                   i == 0 ? std::optional<double>(35) : std::nullopt, i + 1};
        ASSERT_TRUE(nutrientes.insertTeorSolo(r));
        teores << r;
    }
    for (const TeorSolo& r : teores)
        for (const NivelSolo& n : niveis) {
            NutrienteSolo c;
            // The uuid ends in class id times 100 plus range id, padded to 11 digits, so each
            // cell's uuid is unique.
            c.uuid = u"9a000000-0000-4000-8000-1%1"_s.arg(*n.id * 100 + *r.id, 11, 10, QLatin1Char('0'));
            c.idNutrienteTabelaInterpretacao = fosforo.id;
            c.idNivelSolo = n.id;
            c.idTeorSolo = r.id;
            // Bounds follow the class order: class 1 gives 10.5 to 20.5, class 2 gives 21 to 31,
            // and class 3 gives 31.5 with no upper bound.
            c.de = *n.ordem * 10.5;
            if (*n.ordem < 3)
                c.ate = *n.ordem * 10.5 + 10;
            ASSERT_TRUE(nutrientes.insertNutrienteSolo(c));
        }

    // Reading the group back brings the whole tree.
    const auto lidas = culturas.select(*grupo.id);
    ASSERT_EQ(lidas.size(), 1);
    const CulturaTabelaInterpretacaoApi& lida = lidas.first();
    EXPECT_EQ(lida.uuid, tabela.uuid);
    EXPECT_EQ(lida.grupo->nome, u"Minas Gerais"_s);
    EXPECT_EQ(lida.grupo->descricao, u"5ª aproximação"_s);
    EXPECT_FALSE(lida.grupo->isDefault);
    EXPECT_EQ(lida.grupo->dataCriacao, criacao);
    EXPECT_EQ(lida.cultura->nome, u"Milho"_s);
    EXPECT_EQ(lida.descricao, u"grãos"_s);
    EXPECT_TRUE(lida.possuiTabFosforo());
    EXPECT_FALSE(lida.possuiTabPotassio());
    ASSERT_TRUE(lida.tabFosforo);
    EXPECT_FALSE(lida.tabFosforo->unidade);
    EXPECT_FALSE(lida.tabFosforo->extrator);
    EXPECT_EQ(lida.tabFosforo->dataCriacao, criacao);
    ASSERT_EQ(lida.tabFosforo->niveis.size(), 3);
    EXPECT_TRUE(lida.tabFosforo->niveis[1].nivelCritico);
    EXPECT_FALSE(lida.tabFosforo->niveis[0].nivelCritico);
    EXPECT_EQ(lida.tabFosforo->niveis[1].nivel, u"Médio"_s);
    ASSERT_EQ(lida.tabFosforo->teores.size(), 2);
    // The ARGILA range reports its unit as "%".
    EXPECT_EQ(lida.tabFosforo->teores[0].unidade(), u"%"_s);
    EXPECT_EQ(lida.tabFosforo->teores[1].min, 35.1);
    EXPECT_FALSE(lida.tabFosforo->teores[1].max);
    ASSERT_EQ(lida.tabFosforo->valores.size(), 6);
    // Cells were inserted range by range, so cell 2 is the first range's third class (31.5, open)
    // and cell 0 is its first class (10.5 to 20.5).
    EXPECT_EQ(lida.tabFosforo->valores[2].de, 31.5);
    EXPECT_FALSE(lida.tabFosforo->valores[2].ate);
    EXPECT_EQ(lida.tabFosforo->valores[0].ate, 20.5);

    const auto rows = SqlService::select(u"SELECT id_unidade, id_extrator FROM tb_nutriente_tabela_interpretacao "
                                         "WHERE id = ?"_s,
                                         {*fosforo.id});
    EXPECT_TRUE(rows.first().value(u"id_unidade"_s).isNull()) << "the writer always writes the column";
}

TEST_F(InterpretationTest, SavingALoadedCropTableKeepsItsCreationTime)
{
    auto tabela = culturas.selectById(1);
    ASSERT_TRUE(tabela);
    EXPECT_FALSE(tabela->tabFosforo) << "read by id without the nutrient tables";
    const QDateTime criacao = tabela->dataCriacao;
    ASSERT_TRUE(criacao.isValid());
    // Inserting a table that already has an id writes over row 1 rather than adding a row.
    ASSERT_TRUE(culturas.insertApi(*tabela));
    const auto row = SqlService::select(u"SELECT * FROM tb_cultura_tabela_interpretacao WHERE id = 1"_s).first();
    // The creation time read back equals the loaded one.
    EXPECT_EQ(IsoDate::parse(row.value(u"data_criacao"_s).toString()), criacao);
    // The change time is rewritten on save, so it no longer holds the seeded value.
    EXPECT_NE(row.value(u"data_alteracao"_s).toString(), u"2023-05-20T12:00:00.0000"_s);
    EXPECT_EQ(row.value(u"id_grupo_tabela_interpretacao"_s).toLongLong(), 1);
    EXPECT_EQ(row.value(u"id_cultura"_s).toLongLong(), 1);
}

TEST_F(InterpretationTest, SelectOneTakesTheLowestIdAmongTheMatches)
{
    // Only the nutrient is given, so the table with the lowest id for potassium is returned.
    const auto first = nutrientes.selectOne(std::nullopt, std::nullopt, 3);
    ASSERT_TRUE(first);
    const auto lowest = SqlService::select(u"SELECT MIN(id) AS m FROM tb_nutriente_tabela_interpretacao "
                                           "WHERE id_nutriente = 3"_s)
                            .first()
                            .value(u"m"_s)
                            .toLongLong();
    EXPECT_EQ(first->id, lowest);
    // With 1 as the first argument, the phosphorus table returned belongs to crop 1.
    const auto soja = nutrientes.selectOne(1, std::nullopt, 2);
    ASSERT_TRUE(soja);
    EXPECT_EQ(soja->culturaTabela->cultura->id, 1);
    // No match gives an empty result.
    EXPECT_FALSE(nutrientes.selectOne(std::nullopt, 99999, 2));
}

TEST_F(InterpretationTest, DeletesNeverCascade)
{
    const auto tabela = culturas.selectById(3);
    ASSERT_TRUE(tabela);
    const qint64 grupoId = *tabela->grupo->id;
    const auto grupo = grupos.selectById(grupoId);
    // The group is deleted while its crop table still refers to it.
    ASSERT_TRUE(grupos.deleteApi(*grupo));
    // The crop table stays, reads by id without its group, and is listed by no group.
    const auto orfa = culturas.selectById(3);
    ASSERT_TRUE(orfa);
    EXPECT_FALSE(orfa->grupo);
    EXPECT_TRUE(culturas.select(grupoId).isEmpty());

    auto fosforo = nutrientes.selectById(2);
    ASSERT_TRUE(fosforo);
    const qint64 cells = fosforo->valores.size();
    const NivelSolo removed = fosforo->niveis.first();
    // Deleting a class leaves its cells in place, still pointing at the deleted id.
    ASSERT_TRUE(nutrientes.deleteNivelSolo(*removed.id));
    fosforo = nutrientes.selectById(2);
    EXPECT_EQ(fosforo->valores.size(), cells) << "the cells of a deleted class stay";
    EXPECT_TRUE(std::any_of(fosforo->valores.cbegin(), fosforo->valores.cend(),
                            [&](const NutrienteSolo& c) { return c.idNivelSolo == removed.id; }));

    // Deleting the nutrient table leaves its cells, which can still be selected by the table's id.
    ASSERT_TRUE(nutrientes.deleteApi(*fosforo));
    EXPECT_FALSE(nutrientes.selectById(2));
    EXPECT_EQ(nutrientes.selectNutrientesSolo(2).size(), cells);
    // Deleting a cell id that does not exist reports failure.
    EXPECT_FALSE(nutrientes.deleteNutrienteSolo(999999));

    // A crop table whose crop was deleted reads with no crop.
    SqlService::execute(u"DELETE FROM tb_cultura WHERE id = 1"_s);
    EXPECT_FALSE(culturas.selectById(3)->cultura);
}

TEST_F(InterpretationTest, StoredFlagsReadTrueOnlyForOne)
{
    // The lowest class gets NULL and the highest gets 2: neither reads as critical, because only 1
    // reads as true.
    SqlService::execute(u"UPDATE tb_nivel_solo SET nivel_critico = NULL WHERE id = (SELECT MIN(id) FROM tb_nivel_solo)"_s);
    SqlService::execute(u"UPDATE tb_nivel_solo SET nivel_critico = 2 WHERE id = (SELECT MAX(id) FROM tb_nivel_solo)"_s);
    const auto niveis = SqlService::select(u"SELECT * FROM tb_nivel_solo ORDER BY id"_s);
    NivelSolo first = NivelSolo::fromMap(niveis.first());
    NivelSolo last = NivelSolo::fromMap(niveis.last());
    EXPECT_FALSE(first.nivelCritico);
    EXPECT_FALSE(last.nivelCritico);
    // The flag is written back as the integer 0 or 1.
    EXPECT_EQ(first.toMap().value(u"nivel_critico"_s), QVariant(qint64(0)));
    first.nivelCritico = true;
    EXPECT_EQ(first.toMap().value(u"nivel_critico"_s), QVariant(qint64(1)));
    // A missing is_default reads as false, and a new group writes it as 0.
    EXPECT_FALSE(GrupoTabelaInterpretacaoApi::fromMap({{u"is_default"_s, QVariant()}}).isDefault);
    EXPECT_EQ(GrupoTabelaInterpretacaoApi().toMap().value(u"is_default"_s), QVariant(qint64(0)));
}
