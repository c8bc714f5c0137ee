#include "common/app_error.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"
#include "farm/campo_repository.h"

#include "support/temp_database.h"
#include "support/test_locale.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class RelatedRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { temp.open(); }
    TempDatabase temp;
    TestLocale locale{u"pt"_s};
};

const QString kStamp = u"2024-06-01T09:15:00.000"_s;

// Fields 100, 101, ... spread over properties 100, 101, 102 (owners 100 and
// 101); each field with a perimeter of three points and one analysis.
void addFields(int fields)
{
    for (int o = 0; o < 2; ++o)
        SqlService::execute(u"INSERT INTO tb_proprietario (id, uuid, nome, data_criacao) VALUES (?, ?, ?, ?)"_s,
                            {qint64(100 + o), u"owner-%1"_s.arg(o), u"Dono %1"_s.arg(o), kStamp});
    for (int p = 0; p < 3; ++p)
        SqlService::execute(u"INSERT INTO tb_propriedade (id, uuid, id_proprietario, nome, data_criacao) "
                            "VALUES (?, ?, ?, ?, ?)"_s,
                            {qint64(100 + p), u"property-%1"_s.arg(p), qint64(100 + p % 2), u"Sítio %1"_s.arg(p),
                             kStamp});
    for (int f = 0; f < fields; ++f) {
        const qint64 id = 100 + f;
        SqlService::execute(u"INSERT INTO tb_perimetro (id, uuid, data_criacao) VALUES (?, ?, ?)"_s,
                            {id, u"perimeter-%1"_s.arg(f), kStamp});
        for (int k = 0; k < 3; ++k)
            SqlService::execute(u"INSERT INTO tb_ponto_perimetro (uuid, id_perimetro, ordem, lat, lng, ativo, "
                                "data_criacao) VALUES (?, ?, ?, ?, ?, 1, ?)"_s,
                                {u"point-%1-%2"_s.arg(f).arg(k), id, qint64(k), -24.0 - f, -53.0 - k, kStamp});
        SqlService::execute(u"INSERT INTO tb_campo (id, uuid, id_propriedade, nome, area, id_perimetro, "
                            "data_criacao) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                            {id, u"field-%1"_s.arg(f), qint64(100 + f % 3), u"Talhão %1"_s.arg(f), 1.5, id, kStamp});
        SqlService::execute(u"INSERT INTO tb_analise (uuid, id_campo, id_propriedade, id_solicitante, eK, eP, "
                            "data, data_criacao) VALUES (?, ?, ?, 1, 2, 3, ?, ?)"_s,
                            {u"analysis-%1"_s.arg(f), id, qint64(100 + f % 3), kStamp, kStamp});
    }
}

qint64 statementsOf(const std::function<void()>& run)
{
    const qint64 before = SqlService::statementsRun();
    run();
    return SqlService::statementsRun() - before;
}

} // namespace

TEST_F(RelatedRecordsTest, ListsCostTheSameStatementsWhateverTheirLengthAndEachRowGetsItsOwn)
{
    struct Cost {
        qint64 fields = 0;
        qint64 analyses = 0;
    };
    QList<Cost> costs;
    for (const int n : {2, 30}) {
        SqlService::execute(u"DELETE FROM tb_analise"_s);
        SqlService::execute(u"DELETE FROM tb_campo WHERE id >= 100"_s);
        SqlService::execute(u"DELETE FROM tb_ponto_perimetro"_s);
        SqlService::execute(u"DELETE FROM tb_perimetro"_s);
        SqlService::execute(u"DELETE FROM tb_propriedade WHERE id >= 100"_s);
        SqlService::execute(u"DELETE FROM tb_proprietario WHERE id >= 100"_s);
        addFields(n);

        QList<CampoApi> campos;
        QList<AnaliseApi> analises;
        Cost cost;
        cost.fields = statementsOf([&] { campos = CampoRepository().selectApi(); });
        cost.analyses = statementsOf([&] { analises = AnaliseRepository().select(); });
        costs.append(cost);

        QList<CampoApi> ours;
        for (const CampoApi& c : campos)
            if (c.id >= 100)
                ours.append(c);
        ASSERT_EQ(ours.size(), n);
        for (const CampoApi& c : ours) {
            const qint64 f = *c.id - 100;
            ASSERT_TRUE(c.propriedade && c.propriedade->proprietario) << f;
            EXPECT_EQ(c.propriedade->id, 100 + f % 3) << f;
            EXPECT_EQ(c.propriedade->proprietario->id, 100 + (f % 3) % 2) << f;
            ASSERT_TRUE(c.perimetro) << f;
            EXPECT_EQ(c.perimetro->id, c.id);
            ASSERT_EQ(c.perimetro->pontos.size(), 3) << f;
            EXPECT_EQ(c.perimetro->pontos[2].lng, -55.0) << "points in order";
            EXPECT_EQ(c.perimetro->pontos[0].lat, -24.0 - f) << "the field's own points";
        }
        ASSERT_EQ(analises.size(), n);
        for (const AnaliseApi& a : analises) {
            ASSERT_TRUE(a.campo && a.propriedade && a.solicitante);
            EXPECT_EQ(a.campo->propriedade->id, a.propriedade->id);
            EXPECT_EQ(a.solicitante->id, 1);
            EXPECT_EQ(a.potassio->extrator->id, 2);
            EXPECT_EQ(a.fosforo->extrator->id, 3);
        }
    }
    EXPECT_EQ(costs[0].fields, costs[1].fields) << "2 and 30 fields";
    EXPECT_EQ(costs[0].analyses, costs[1].analyses) << "2 and 30 analyses";
    EXPECT_LE(costs[1].fields, 5) << "fields, properties, owners, perimeters, points";
}

TEST_F(RelatedRecordsTest, AReferenceToNothingOrToAGoneRowStaysEmpty)
{
    addFields(1);
    SqlService::execute(u"UPDATE tb_campo SET id_perimetro = NULL, id_propriedade = 999 WHERE id = 100"_s);
    const auto campo = CampoRepository().selectApiById(100);
    ASSERT_TRUE(campo);
    EXPECT_FALSE(campo->propriedade) << "property 999 does not exist";
    EXPECT_FALSE(campo->perimetro) << "no perimeter named";
}

TEST_F(RelatedRecordsTest, IdSetsAreReadOnceAndBoundAsOneValue)
{
    const QList<QVariantMap> rows{{{u"ref"_s, qint64(3)}}, {{u"ref"_s, QVariant()}}, {{u"ref"_s, qint64(1)}},
                                  {{u"ref"_s, qint64(3)}}, {{u"ref"_s, 2.0}}};
    EXPECT_EQ(RecordRows::idsIn(rows, u"ref"_s), (QList<qint64>{3, 1, 2})) << "distinct, in order, nulls left out";
    const QList<QVariantMap> text{{{u"ref"_s, u"x"_s}}};
    EXPECT_THROW(RecordRows::idsIn(text, u"ref"_s), AppError) << "an id that is not a whole number";

    EXPECT_EQ(statementsOf([] { EXPECT_TRUE(RecordRows::whereIn(u"tb_extrator"_s, u"id"_s, {}).isEmpty()); }), 0)
        << "no ids, no statement";
    QList<qint64> many;
    for (qint64 id = 1; id <= 40000; ++id)
        many.append(id);
    QList<QVariantMap> found;
    EXPECT_EQ(statementsOf([&] { found = RecordRows::whereIn(u"tb_extrator"_s, u"id"_s, many); }), 1)
        << "more ids than SQLite takes parameters";
    EXPECT_EQ(found.size(), 3);
}
