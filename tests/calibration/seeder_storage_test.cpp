/*
 * Tests PlantadeiraRepository and EngrenagemRepository together on a temporary database. A seeder
 * is one tb_plantadeira row, with gear rows in tb_plantadeira_motora and tb_plantadeira_movida
 * linked by id_plantadeira. The tests cover the first insert, edits that add only new gears, and a
 * failing insert or edit that leaves every table as before. They also cover delete removing all of
 * a seeder's gear rows and the toMap/fromMap conversion.
 */
#include "calibration/engrenagem_repository.h"
#include "calibration/plantadeira_repository.h"
#include "common/app_error.h"
#include "common/uuid_generate.h"
#include "db/sql_service.h"

#include "support/temp_database.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SeederStorageTest : public ::testing::Test {
protected:
    void SetUp() override { temp.open(); }
    TempDatabase temp;
    PlantadeiraRepository plantadeiras;
    EngrenagemRepository engrenagens;
};

// Builds an unsaved seeder with a fresh uuid and no id, so insertApi inserts it.
PlantadeiraApi novo(const QString& nome, QList<int> motora, QList<int> movida)
{
    PlantadeiraApi p;
    p.uuid = UuidGenerate::newUuidV4();
    p.nome = nome;
    p.fabricante = u"Outro"_s;
    p.motora = std::move(motora);
    p.movida = std::move(movida);
    return p;
}

// Counts rows through the alias n; an empty table gives 0.
qint64 count(const QString& table)
{
    return SqlService::select(u"SELECT COUNT(*) AS n FROM "_s + table).value(0).value(u"n"_s).toLongLong();
}

} // namespace

TEST_F(SeederStorageTest, ANewSeederStoresOneRowPerGear)
{
    PlantadeiraApi p = novo(u"Plantadeira 1"_s, {24, 18}, {36});
    plantadeiras.insertApi(p);
    ASSERT_TRUE(p.id);
    EXPECT_EQ(count(u"tb_plantadeira"_s), 1);
    const auto driven = SqlService::select(u"SELECT * FROM tb_plantadeira_movida"_s);
    ASSERT_EQ(driven.size(), 1);
    EXPECT_EQ(driven[0].value(u"movida"_s).toInt(), 36);
    // Driven rows are expected to carry both timestamps while driving rows leave them null.
    EXPECT_FALSE(driven[0].value(u"data_criacao"_s).isNull());
    EXPECT_FALSE(driven[0].value(u"data_alteracao"_s).isNull());
    const auto driving = SqlService::select(u"SELECT * FROM tb_plantadeira_motora ORDER BY id"_s);
    ASSERT_EQ(driving.size(), 2);
    for (const QVariantMap& row : driving) {
        EXPECT_TRUE(row.value(u"data_criacao"_s).isNull());
        EXPECT_TRUE(row.value(u"data_alteracao"_s).isNull());
        EXPECT_EQ(row.value(u"id_plantadeira"_s).toLongLong(), *p.id);
    }

    const std::optional<PlantadeiraApi> back = plantadeiras.selectApiById(*p.id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->nome, u"Plantadeira 1"_s);
    EXPECT_EQ(back->fabricante, u"Outro"_s);
    EXPECT_EQ(back->motora, (QList<int>{24, 18}));
    EXPECT_EQ(back->movida, QList<int>{36});
    // An id with no row gives an empty optional.
    EXPECT_FALSE(plantadeiras.selectApiById(*p.id + 1));
}

TEST_F(SeederStorageTest, AnEditAddsOnlyTheNewGears)
{
    PlantadeiraApi p = novo(u"A"_s, {24, 18}, {36});
    plantadeiras.insertApi(p);
    const qint64 id = *p.id;
    p.movida.append(40);
    p.nome = u"A2"_s;
    // Because the id is set, this updates: still one seeder row, one driven row added for 40, the
    // driving rows unchanged.
    plantadeiras.insertApi(p);
    EXPECT_EQ(*p.id, id);
    EXPECT_EQ(count(u"tb_plantadeira"_s), 1);
    EXPECT_EQ(count(u"tb_plantadeira_movida"_s), 2);
    EXPECT_EQ(count(u"tb_plantadeira_motora"_s), 2);
    EXPECT_EQ(engrenagens.selectMovida(id), (QList<int>{36, 40}));
    // Passing a tooth count narrows the result to that value.
    EXPECT_EQ(engrenagens.selectMovida(id, 40), QList<int>{40});
    EXPECT_EQ(plantadeiras.selectApi().value(0).nome, u"A2"_s);

    // insert-if-absent, delete by value, for each seeder apart.
    PlantadeiraApi other = novo(u"B"_s, {18}, {18});
    plantadeiras.insertApi(other);
    // 24 is already stored for this seeder, so the list stays 24, 18.
    engrenagens.insertMotora(id, 24);
    EXPECT_EQ(engrenagens.selectMotora(id), (QList<int>{24, 18}));
    engrenagens.deleteMotora(id, 18);
    EXPECT_EQ(engrenagens.selectMotora(id), QList<int>{24});
    EXPECT_EQ(engrenagens.selectMotora(*other.id), QList<int>{18});
    const QList<PlantadeiraApi> all = plantadeiras.selectApi();
    ASSERT_EQ(all.size(), 2);
    // selectApi lists the seeders in the order they were inserted.
    EXPECT_EQ(all[0].motora, QList<int>{24});
    EXPECT_EQ(all[1].movida, QList<int>{18});
}

TEST_F(SeederStorageTest, AFailureMidwayLeavesTheTablesAsBefore)
{
    PlantadeiraApi kept = novo(u"Kept"_s, {20}, {40});
    plantadeiras.insertApi(kept);
    // Refuse one driving gear: the seeder row and the driven rows are written before it.
    SqlService::execute(u"CREATE TRIGGER refuse BEFORE INSERT ON tb_plantadeira_motora WHEN NEW.motora = 13 "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    PlantadeiraApi p = novo(u"New"_s, {11, 13}, {30, 31});
    EXPECT_THROW(plantadeiras.insertApi(p), AppError);
    // The id stays unset when the insert throws.
    EXPECT_FALSE(p.id);
    EXPECT_EQ(count(u"tb_plantadeira"_s), 1);
    EXPECT_EQ(count(u"tb_plantadeira_movida"_s), 1);
    EXPECT_EQ(count(u"tb_plantadeira_motora"_s), 1);

    // An edit that fails keeps the stored row as it was.
    kept.nome = u"Changed"_s;
    kept.motora.append(13);
    // The name change fails along with the gear and is not kept.
    EXPECT_THROW(plantadeiras.insertApi(kept), AppError);
    EXPECT_EQ(plantadeiras.selectApiById(*kept.id)->nome, u"Kept"_s);
}

TEST_F(SeederStorageTest, DeleteRemovesTheSeederWithAllItsGears)
{
    PlantadeiraApi a = novo(u"A"_s, {24, 18}, {36});
    PlantadeiraApi b = novo(u"B"_s, {20}, {40});
    plantadeiras.insertApi(a);
    plantadeiras.insertApi(b);
    // A gear row the record does not list goes too.
    engrenagens.insertMovida(*a.id, 50);
    EXPECT_TRUE(plantadeiras.deleteApi(a));
    EXPECT_EQ(count(u"tb_plantadeira"_s), 1);
    EXPECT_TRUE(engrenagens.selectMovida(*a.id).isEmpty());
    EXPECT_TRUE(engrenagens.selectMotora(*a.id).isEmpty());
    EXPECT_EQ(engrenagens.selectMotora(*b.id), QList<int>{20});
    // A seeder that was never saved has no id, so delete returns false.
    EXPECT_FALSE(plantadeiras.deleteApi(novo(u"never saved"_s, {1}, {1})));
}

TEST_F(SeederStorageTest, RecordMapsBothWays)
{
    PlantadeiraApi p = novo(u"N"_s, {24, 18}, {36});
    p.id = 7;
    p.dataCriacao = QDateTime(QDate(2025, 3, 1), QTime(10, 0));
    const QVariantMap map = p.toMap();
    EXPECT_EQ(map.value(u"motora"_s).toList().size(), 2);
    // A null dataAlteracao maps to a null value and comes back as an empty optional.
    EXPECT_TRUE(map.value(u"data_alteracao"_s).isNull());
    const PlantadeiraApi back = PlantadeiraApi::fromMap(map);
    EXPECT_EQ(back.id, 7);
    EXPECT_EQ(back.motora, (QList<int>{24, 18}));
    EXPECT_EQ(back.dataCriacao, p.dataCriacao);
    EXPECT_FALSE(back.dataAlteracao);
    // An empty map yields empty optionals and empty gear lists.
    const PlantadeiraApi empty = PlantadeiraApi::fromMap({});
    EXPECT_FALSE(empty.id || empty.nome || empty.fabricante);
    EXPECT_TRUE(empty.motora.isEmpty());
}
