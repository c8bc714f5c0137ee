/*
 * Tests how list reads load related records in bulk: fields, analyses, limings, fertilizations and
 * pasture fertilizations come back with their linked records, and the number of SQL statements a
 * list costs must not grow with its length. addFields seeds a fixed pattern of owners, properties,
 * perimeters, points, fields and analyses, and statementsOf counts the statements SqlService runs
 * during a call. The tests also cover RecordRows::idsIn and whereIn, links to missing rows, and
 * unreadable rows, which are left out of a list and counted without hiding other records.
 */
#include "common/app_error.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"
#include "farm/campo_repository.h"
#include "fertilization/adubacao_pastagem_acre_repository.h"
#include "fertilization/adubacao_repository.h"
#include "liming/calagem_repository.h"

#include "support/log_capture.h"
#include "support/temp_database.h"
#include "support/test_locale.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Each test gets its own temporary database, opened in SetUp, with Portuguese as the interface
// language.
class RelatedRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { temp.open(); }
    TempDatabase temp;
    TestLocale locale{u"pt"_s};
};

// One ISO timestamp, with milliseconds, used for every creation date and analysis date the tests
// insert.
const QString kStamp = u"2024-06-01T09:15:00.000"_s;

// Fields 100, 101, ... spread over properties 100, 101, 102 (owners 100 and
// 101); each field with a perimeter of three points and one analysis.
void addFields(int fields)
{
    // Owners 100 and 101.
    for (int o = 0; o < 2; ++o)
        SqlService::execute(u"INSERT INTO tb_proprietario (id, uuid, nome, data_criacao) VALUES (?, ?, ?, ?)"_s,
                            {qint64(100 + o), u"owner-%1"_s.arg(o), u"Dono %1"_s.arg(o), kStamp});
    // Property p is owned by 100 + p % 2, so owner 100 has properties 100 and 102 and owner 101
    // has property 101.
    for (int p = 0; p < 3; ++p)
        SqlService::execute(u"INSERT INTO tb_propriedade (id, uuid, id_proprietario, nome, data_criacao) "
                            "VALUES (?, ?, ?, ?, ?)"_s,
                            {qint64(100 + p), u"property-%1"_s.arg(p), qint64(100 + p % 2), u"Sítio %1"_s.arg(p),
                             kStamp});
    // Field f has id 100 + f, a perimeter with the same id, and property 100 + f % 3; its three
    // points run in order 0 to 2 at lat -24 - f and lng -53 - k. For example, f = 4 gives property
    // 101, owner 101 and points at lat -28.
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
        // Each analysis names requester 1 and extractor ids 2 and 3, which the first test finds
        // again as the potassium and phosphorus extractors.
        SqlService::execute(u"INSERT INTO tb_analise (uuid, id_campo, id_propriedade, id_solicitante, eK, eP, "
                            "data, data_criacao) VALUES (?, ?, ?, 1, 2, 3, ?, ?)"_s,
                            {u"analysis-%1"_s.arg(f), id, qint64(100 + f % 3), kStamp, kStamp});
    }
}

// Returns how many statements SqlService ran during run; statements that bypass SqlService are not
// counted.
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
    // For each size, the rows from the last round are deleted and rebuilt, so both rounds start
    // from the same base.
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
        // The cost of each list is measured around the repository call only.
        cost.fields = statementsOf([&] { campos = CampoRepository().selectApi(); });
        cost.analyses = statementsOf([&] { analises = AnaliseRepository().select(); });
        costs.append(cost);

        QList<CampoApi> ours;
        // The seeded field is left out, so that only the fields addFields made are checked.
        for (const CampoApi& c : campos)
            if (c.id >= 100)
                ours.append(c);
        ASSERT_EQ(ours.size(), n);
        for (const CampoApi& c : ours) {
            // f recovers the addFields index; for example, f = 5 has property 102 and owner 100.
            const qint64 f = *c.id - 100;
            ASSERT_TRUE(c.propriedade && c.propriedade->proprietario) << f;
            EXPECT_EQ(c.propriedade->id, 100 + f % 3) << f;
            EXPECT_EQ(c.propriedade->proprietario->id, 100 + (f % 3) % 2) << f;
            ASSERT_TRUE(c.perimetro) << f;
            EXPECT_EQ(c.perimetro->id, c.id);
            ASSERT_EQ(c.perimetro->pontos.size(), 3) << f;
            // Point 2 has lng -53 - 2, so points come back in order; lat -24 - f shows they are
            // this field's own points.
            EXPECT_EQ(c.perimetro->pontos[2].lng, -55.0) << "points in order";
            EXPECT_EQ(c.perimetro->pontos[0].lat, -24.0 - f) << "the field's own points";
        }
        ASSERT_EQ(analises.size(), n);
        for (const AnaliseApi& a : analises) {
            ASSERT_TRUE(a.campo && a.propriedade && a.solicitante);
            // The analysis' field must come with its own property, matching the analysis'
            // property.
            EXPECT_EQ(a.campo->propriedade->id, a.propriedade->id);
            EXPECT_EQ(a.solicitante->id, 1);
            EXPECT_EQ(a.potassio->extrator->id, 2);
            EXPECT_EQ(a.fosforo->extrator->id, 3);
        }
    }
    // Equal counts for 2 and 30 rows mean each linked table is read once for the whole list, not
    // once per row.
    EXPECT_EQ(costs[0].fields, costs[1].fields) << "2 and 30 fields";
    EXPECT_EQ(costs[0].analyses, costs[1].analyses) << "2 and 30 analyses";
    EXPECT_LE(costs[1].fields, 5) << "fields, properties, owners, perimeters, points";
}

TEST_F(RelatedRecordsTest, AReferenceToNothingOrToAGoneRowStaysEmpty)
{
    addFields(1);
    // Field 100 keeps its row but names no perimeter and a property that does not exist.
    SqlService::execute(u"UPDATE tb_campo SET id_perimetro = NULL, id_propriedade = 999 WHERE id = 100"_s);
    const auto campo = CampoRepository().selectApiById(100);
    ASSERT_TRUE(campo);
    // A link to a missing row reads as empty and does not fail the record.
    EXPECT_FALSE(campo->propriedade) << "property 999 does not exist";
    EXPECT_FALSE(campo->perimetro) << "no perimeter named";
}

TEST_F(RelatedRecordsTest, IdSetsAreReadOnceAndBoundAsOneValue)
{
    const QList<QVariantMap> rows{{{u"ref"_s, qint64(3)}}, {{u"ref"_s, QVariant()}}, {{u"ref"_s, qint64(1)}},
                                  {{u"ref"_s, qint64(3)}}, {{u"ref"_s, 2.0}}};
    // Ids come out distinct in first-seen order, nulls are skipped, and 2.0 is accepted as the id
    // 2.
    EXPECT_EQ(RecordRows::idsIn(rows, u"ref"_s), (QList<qint64>{3, 1, 2})) << "distinct, in order, nulls left out";
    // An id that is not a whole number names no record (its row's reader
    // leaves the row out); a record read whole fails on it.
    QVariantMap word, four;
    word.insert(u"ref"_s, u"x"_s);
    four.insert(u"ref"_s, qint64(4));
    const QList<QVariantMap> text{word, four};
    // By default a value that is not a whole number is skipped.
    EXPECT_EQ(RecordRows::idsIn(text, u"ref"_s), QList<qint64>{4});
    {
        // While this Whole object exists in the block, the same input throws AppError instead.
        const RecordRows::Whole whole;
        EXPECT_THROW(RecordRows::idsIn(text, u"ref"_s), AppError);
    }

    // An empty id list returns nothing without running any statement.
    EXPECT_EQ(statementsOf([] { EXPECT_TRUE(RecordRows::whereIn(u"tb_extrator"_s, u"id"_s, {}).isEmpty()); }), 0)
        << "no ids, no statement";
    QList<qint64> many;
    for (qint64 id = 1; id <= 40000; ++id)
        many.append(id);
    QList<QVariantMap> found;
    // 40000 ids still cost one statement; only three of them match rows in tb_extrator.
    EXPECT_EQ(statementsOf([&] { found = RecordRows::whereIn(u"tb_extrator"_s, u"id"_s, many); }), 1)
        << "more ids than SQLite takes parameters";
    EXPECT_EQ(found.size(), 3);
}

TEST_F(RelatedRecordsTest, HistoriesCostTheSameStatementsWhateverTheirLengthAndEachRowGetsItsOwn)
{
    struct Cost {
        qint64 limings = 0;
        qint64 fertilizations = 0;
        qint64 pastures = 0;
    };
    QList<Cost> costs;
    for (const int n : {2, 30}) {
        // Clears the history tables and the analyses, then the same base rows as the list test,
        // before addFields.
        for (const QString& table : {u"calagem"_s, u"tb_adubacao"_s, u"tb_adubacao_pastagem_acre"_s, u"tb_analise"_s})
            SqlService::execute(u"DELETE FROM "_s + table);
        SqlService::execute(u"DELETE FROM tb_campo WHERE id >= 100"_s);
        SqlService::execute(u"DELETE FROM tb_ponto_perimetro"_s);
        SqlService::execute(u"DELETE FROM tb_perimetro"_s);
        SqlService::execute(u"DELETE FROM tb_propriedade WHERE id >= 100"_s);
        SqlService::execute(u"DELETE FROM tb_proprietario WHERE id >= 100"_s);
        addFields(n);
        const QList<QVariantMap> analyses = SqlService::select(u"SELECT id FROM tb_analise ORDER BY id"_s);
        ASSERT_EQ(analyses.size(), n);
        for (int k = 0; k < n; ++k) {
            const qint64 analysis = analyses[k].value(u"id"_s).toLongLong();
            // Odd rows: a lime that is gone (99) in the dolomitic slot, no source.
            SqlService::execute(u"INSERT INTO calagem (uuid, ativo, tipo, idAnalise, idCalcitico, qtdCalcitico, "
                                "idDolomitico, qtdDolomitico, idAduboPotassio, qtdAduboPotassio, dataCriacao) "
                                "VALUES (?, 1, 'SMP', ?, 1, ?, ?, 300, ?, 80, ?)"_s,
                                {u"liming-%1"_s.arg(k), analysis, 1000.0 + k, k % 2 ? qint64(99) : qint64(2),
                                 k % 2 ? QVariant() : QVariant(qint64(10)), kStamp});
            // Fertilization type alternates between 1 and 2; the N, P and K sources are 2, 6 and
            // 10.
            SqlService::execute(u"INSERT INTO tb_adubacao (uuid, id_tipo_adubacao, id_interpretacao, "
                                "id_tabela_interpretacao, id_cultura_exportacao, id_analise, id_tipo_adubo, "
                                "id_adubo_fonte_n, id_adubo_fonte_p, id_adubo_fonte_k, data_criacao) "
                                "VALUES (?, ?, 1, 1, 1, ?, 1, 2, 6, 10, ?)"_s,
                                {u"fertilization-%1"_s.arg(k), qint64(1 + k % 2), analysis, kStamp});
            // Odd rows name K source 999, which does not exist; even rows name 10.
            SqlService::execute(u"INSERT INTO tb_adubacao_pastagem_acre (id_analise, id_adubo_fonte_n, "
                                "id_adubo_fonte_p, id_adubo_fonte_k, data_criacao) VALUES (?, 2, 6, ?, ?)"_s,
                                {analysis, k % 2 ? qint64(999) : qint64(10), kStamp});
        }

        QList<Calagem> limings;
        QList<AdubacaoApi> fertilizations;
        QList<AdubacaoPastagemAcreApi> pastures;
        Cost cost;
        cost.limings = statementsOf([&] { limings = CalagemRepository().select(); });
        cost.fertilizations = statementsOf([&] { fertilizations = AdubacaoRepository().select(); });
        cost.pastures = statementsOf([&] { pastures = AdubacaoPastagemAcreRepository().select(); });
        costs.append(cost);

        ASSERT_EQ(limings.size(), n);
        for (const Calagem& c : limings) {
            // The index k follows "liming-", which is 7 characters long.
            const int k = c.uuid.mid(7).toInt();
            ASSERT_TRUE(c.analise && c.calcitico && c.dolomitico) << k;
            EXPECT_EQ(c.analise->id, analyses[k].value(u"id"_s).toLongLong()) << k;
            ASSERT_TRUE(c.analise->campo) << "the analysis comes with its links";
            EXPECT_EQ(c.calcitico->calcario ? c.calcitico->calcario->id : std::nullopt, 1);
            EXPECT_EQ(c.calcitico->quantidade, 1000.0 + k);
            // On odd rows, lime 99 is missing, so the dolomitic slot comes back without a lime but
            // with its 300 dose, and there is no potassium source.
            EXPECT_EQ(c.dolomitico->calcario.has_value(), k % 2 == 0) << "a gone lime leaves the slot without it";
            EXPECT_EQ(c.dolomitico->quantidade, 300.0) << "and keeps its dose";
            EXPECT_EQ(c.aduboPotassio.has_value(), k % 2 == 0);
            if (c.aduboPotassio)
                EXPECT_EQ(c.aduboPotassio->adubo->id, 10);
        }
        ASSERT_EQ(fertilizations.size(), n);
        for (const AdubacaoApi& a : fertilizations) {
            // The index follows "fertilization-", which is 14 characters long.
            const int k = a.uuid.mid(14).toInt();
            ASSERT_TRUE(a.analise && a.tipoAdubacao && a.grupoTabelaInterpretacao && a.culturaTabelaInterpretacao &&
                        a.culturaExportacao && a.tipoAdubo && a.aduboFonteN && a.aduboFonteP && a.aduboFonteK)
                << k;
            EXPECT_EQ(a.analise->id, analyses[k].value(u"id"_s).toLongLong());
            EXPECT_EQ(a.tipoAdubacao->id, 1 + k % 2);
            EXPECT_EQ(a.aduboFonteN->id, 2);
            EXPECT_EQ(a.aduboFonteP->id, 6);
            EXPECT_EQ(a.aduboFonteK->id, 10);
            EXPECT_TRUE(a.culturaTabelaInterpretacao->cultura) << "the crop table comes with its crop";
            EXPECT_FALSE(a.formulado);
        }
        ASSERT_EQ(pastures.size(), n);
        for (const AdubacaoPastagemAcreApi& a : pastures) {
            ASSERT_TRUE(a.analise && a.fonteN && a.fonteP);
            EXPECT_EQ(a.analise->id, a.idAnalise);
            EXPECT_EQ(a.fonteN->id, 2);
            // A missing K source leaves fonteK empty while idAduboFonteK still holds 999.
            EXPECT_EQ(a.fonteK.has_value(), a.idAduboFonteK == 10) << "a gone source stays empty";
            EXPECT_TRUE(a.idAduboFonteK) << "and its id is kept";
        }
    }
    // Each history list costs the same statements for 2 rows as for 30.
    EXPECT_EQ(costs[0].limings, costs[1].limings) << "2 and 30 limings";
    EXPECT_EQ(costs[0].fertilizations, costs[1].fertilizations) << "2 and 30 fertilizations";
    EXPECT_EQ(costs[0].pastures, costs[1].pastures) << "2 and 30 pasture fertilizations";
}

// One row a record cannot read (a backup of another program, a damaged row)
// leaves out of each list the records read with it, and only those, and the
// list says how many it left out; the lists cost what they cost without it.
TEST_F(RelatedRecordsTest, ARowThatCannotBeReadLeavesOutTheRecordsReadWithItAndHidesNothingElse)
{
    struct Case {
        const char* name;
        // SQL that damages exactly one row of the freshly seeded data.
        QString spoil;
        // The fields (100 + n) listed, and the fields of the analyses listed.
        QList<qint64> campos;
        QList<qint64> analises;
        // How many each list says it left out: the fields (only those the
        // list's own query found) and the analyses.
        int camposDeFora;
        int analisesDeFora;
    };
    // Owner 100 has the properties 100 and 102, owner 101 the property 101;
    // field and analysis n belong to property n.
    const Case cases[] = {
        {"binary data in an owner's name", u"UPDATE tb_proprietario SET nome = X'00ff' WHERE id = 100"_s, {101},
         {101}, 2, 2},
        {"a property's date that is no date", u"UPDATE tb_propriedade SET data_criacao = 'ontem' WHERE id = 101"_s,
         {100, 102}, {100, 102}, 1, 1},
        {"text in a field's area", u"UPDATE tb_campo SET area = 'grande' WHERE id = 102"_s, {100, 101}, {100, 101},
         1, 1},
        // The fields' list joins them to their properties: this one it never finds.
        {"a field's property id that is no id", u"UPDATE tb_campo SET id_propriedade = 'x' WHERE id = 100"_s,
         {101, 102}, {101, 102}, 0, 1},
        {"text in a point of a field's outline", u"UPDATE tb_ponto_perimetro SET lat = 'x' WHERE uuid = 'point-1-2'"_s,
         {100, 102}, {100, 102}, 1, 1},
        {"text in an analysis' calcium", u"UPDATE tb_analise SET vCa = 'muito' WHERE id_campo = 101"_s,
         {100, 101, 102}, {100, 102}, 0, 1},
    };
    // Rebuilds three fields, so field, property and analysis n all share the number 100 + n.
    const auto reset = [] {
        SqlService::execute(u"DELETE FROM tb_analise"_s);
        SqlService::execute(u"DELETE FROM tb_campo WHERE id >= 100"_s);
        SqlService::execute(u"DELETE FROM tb_ponto_perimetro"_s);
        SqlService::execute(u"DELETE FROM tb_perimetro"_s);
        SqlService::execute(u"DELETE FROM tb_propriedade WHERE id >= 100"_s);
        SqlService::execute(u"DELETE FROM tb_proprietario WHERE id >= 100"_s);
        addFields(3);
    };
    reset();
    // Baseline statement counts, taken on undamaged data, that each damaged case must match.
    const qint64 fieldStatements = statementsOf([] { (void)CampoRepository().selectApi(); });
    const qint64 analysisStatements = statementsOf([] { (void)AnaliseRepository().select(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        SqlService::execute(c.spoil);
        LogCapture log;
        RecordList<CampoApi> campos;
        RecordList<AnaliseApi> analises;
        // A damaged row must not change how many statements the lists cost.
        EXPECT_EQ(statementsOf([&] { campos = CampoRepository().selectApi(); }), fieldStatements);
        EXPECT_EQ(statementsOf([&] { analises = AnaliseRepository().select(); }), analysisStatements);
        QList<qint64> listed, analysed;
        for (const CampoApi& campo : campos)
            if (campo.id >= 100)
                listed << *campo.id;
        for (const AnaliseApi& a : analises)
            analysed << 100 + a.uuid.section(u'-', 1).toLongLong();
        std::sort(listed.begin(), listed.end());
        std::sort(analysed.begin(), analysed.end());
        // For example, a damaged name on owner 100 loses properties 100 and 102, so fields 100 and
        // 102 and their analyses are left out, leaving 101 with two counted in each list.
        EXPECT_EQ(listed, c.campos);
        EXPECT_EQ(analysed, c.analises);
        EXPECT_EQ(campos.leftOut(), c.camposDeFora) << "each field left out counted once";
        EXPECT_EQ(analises.leftOut(), c.analisesDeFora);
        // Rows left out are logged under app.db; none of these cases may log an exception, unlike
        // a failed read by id.
        EXPECT_GE(log.count(u"app.db"_s, u"left out"_s), 1);
        EXPECT_EQ(log.count(u"app.exceptions"_s), 0);
    }
}
