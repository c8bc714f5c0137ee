/*
 * Tests the farm registry repositories for owners, properties, requesters and fields with
 * perimeters against a temporary database that SetUp opens for each test, with the interface
 * language starting as Portuguese. Each test drives repository calls and checks the results both
 * through the returned record objects and through raw row counts taken with SqlService. The tests
 * cover round trips, seeded rows shown in several languages, field listings filtered by property
 * and owner, perimeter points that are retired instead of deleted, undoing failed saves and
 * deletes, deletes that reach one level deep, and logging of failed reads. A last test covers
 * GeoPos equality, hashing and the bounding-box helpers.
 */
#include "common/iso_date.h"
#include "common/repository_guard.h"
#include "db/sql_service.h"
#include "farm/campo_repository.h"
#include "farm/geo_pos_list.h"
#include "farm/perimetro_repository.h"
#include "farm/ponto_perimetro_repository.h"
#include "farm/propriedade_repository.h"
#include "farm/proprietario_repository.h"
#include "farm/solicitante_repository.h"

#include "support/column_maps.h"
#include "support/log_capture.h"
#include "support/temp_database.h"
#include "support/test_locale.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Shared creation time, with 125 ms and in local time; the round-trip test parses the stored
// data_criacao back and compares it with this value, so milliseconds must survive storage.
const QDateTime kCriacao(QDate(2024, 6, 1), QTime(9, 15, 0, 125), Qt::LocalTime);

// Each test gets its own temporary database, opened in SetUp; the locale member starts at "pt",
// and tests switch the language with locale.set.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { temp.open(); }
    TempDatabase temp;
    TestLocale locale{u"pt"_s};
};

// Counts rows with COUNT(*), which yields one row whenever the query succeeds, so first() has
// something to read; table and where are pasted into the SQL text, and the default "1=1" counts
// every row.
qint64 rowsIn(const QString& table, const QString& where = u"1=1"_s)
{
    return SqlService::select(u"SELECT COUNT(*) AS n FROM "_s + table + u" WHERE "_s + where)
        .first()
        .value(u"n"_s)
        .toLongLong();
}

// Builds a uuid-shaped string whose last group is n padded with zeros to 12 digits, e.g. n = 5
// ends in "000000000005"; different n give different uuids.
QString uuid(int n) { return u"7e000000-0000-4000-8000-%1"_s.arg(n, 12, 10, QLatin1Char('0')); }

// An owner with no id; insert fills p.id, which the first round-trip case then dereferences.
ProprietarioApi novoProprietario(int n)
{
    ProprietarioApi p;
    p.uuid = uuid(n);
    p.nome = u"Dona "_s + QString::number(n);
    p.cidade = u"Cascavel"_s;
    p.dataCriacao = kCriacao;
    return p;
}

} // namespace

// Each case writes a record, reads it back and returns both as column maps; the loop compares the
// maps column by column and checks the creation date.
TEST_F(RegistryTest, EveryRegistryRecordRoundTripsThroughTheDatabase)
{
    // The cases run in array order, and the property and field cases link the seeded records with
    // id 1.
    struct Case {
        const char* label;
        std::function<std::pair<QVariantMap, QVariantMap>()> run;
    };
    const Case cases[] = {
        {"owner",
         [] {
             ProprietarioApi p = novoProprietario(1);
             p.cidade = QString(); // no city: stored NULL, read as the empty text
             EXPECT_TRUE(ProprietarioRepository().insert(p));
             const auto back = ProprietarioRepository().selectApiById(*p.id);
             // The city read back must be an empty string, not a null one.
             EXPECT_TRUE(back && back->cidade.isEmpty() && !back->cidade.isNull());
             QVariantMap written = p.toMap();
             // The written map is set to expect "" for the city, so that the column comparison
             // matches what is read back.
             written.insert(u"cidade"_s, u""_s);
             // A failed read returns an empty map, so expectSameColumns reports the mismatch and
             // does not dereference an empty optional.
             return std::pair(written, back ? back->toMap() : QVariantMap());
         }},
        {"editable owner",
         [] {
             // The editable Proprietario type is found again by scanning select() for the id that
             // insert assigned.
             Proprietario p;
             p.uuid = uuid(2);
             p.nome = u"Seu Zé"_s;
             p.cidade = u"Londrina"_s;
             p.dataCriacao = kCriacao;
             EXPECT_TRUE(ProprietarioRepository().insert(p));
             const auto all = ProprietarioRepository().select();
             const auto it = std::find_if(all.cbegin(), all.cend(), [&](const Proprietario& o) { return o.id == p.id; });
             EXPECT_NE(it, all.cend());
             // toApi must keep the accented name unchanged.
             EXPECT_EQ(p.toApi().nome, u"Seu Zé"_s);
             return std::pair(p.toMap(), it != all.cend() ? it->toMap() : QVariantMap());
         }},
        {"property",
         [] {
             PropriedadeApi p;
             p.uuid = uuid(3);
             p.proprietario = ProprietarioRepository().selectApiById(1);
             p.nome = u"Sítio Boa Vista"_s;
             p.cidade = u"Toledo"_s;
             p.dataCriacao = kCriacao;
             EXPECT_TRUE(PropriedadeRepository().insert(p));
             const auto back = PropriedadeRepository().selectApiById(*p.id);
             // The property must come back with the seeded owner, id 1, attached.
             EXPECT_TRUE(back && back->proprietario && back->proprietario->id == 1);
             return std::pair(p.toMap(), back ? back->toMap() : QVariantMap());
         }},
        {"requester",
         [] {
             SolicitanteApi s;
             s.uuid = uuid(4);
             s.nome = u"Eng. Ana"_s;
             s.funcao = u"Agrônoma"_s;
             s.registro = u"CREA 1234"_s;
             s.dataCriacao = kCriacao;
             EXPECT_TRUE(SolicitanteRepository().insert(s));
             const auto back = SolicitanteRepository().selectApiById(*s.id);
             return std::pair(s.toMap(), back ? back->toMap() : QVariantMap());
         }},
        {"field with perimeter",
         [] {
             CampoApi c;
             c.uuid = uuid(5);
             c.propriedade = PropriedadeRepository().selectApiById(1);
             c.nome = u"Talhão 7"_s;
             c.area = 12.75;
             c.dataCriacao = kCriacao;
             // A perimeter with no id yet; the loop adds four points with order 1 to 4, e.g. i = 2
             // gives (-24.902, -53.396).
             PerimetroApi perimetro(uuid(6), std::nullopt, kCriacao);
             for (int i = 0; i < 4; ++i) {
                 GeoPos p(-24.9 - i * 0.001, -53.4 + i * 0.002);
                 p.ordem = i + 1;
                 p.dataCriacao = kCriacao;
                 perimetro.pontos << p;
             }
             c.perimetro = perimetro;
             // Insert also writes the perimeter and its points and fills the ids in c; the later
             // checks show it also reloads c.propriedade together with its owner.
             EXPECT_TRUE(CampoRepository().insert(c));
             EXPECT_TRUE(c.id && c.perimetro && c.perimetro->id);
             EXPECT_EQ(c.perimetro->pontos.size(), 4);
             EXPECT_EQ(c.propriedade->proprietario->id, 1) << "read back fully loaded";
             const auto back = CampoRepository().selectApiById(*c.id);
             EXPECT_TRUE(back && back->perimetro);
             // GeoPos equality compares coordinates only (see the GeoPos test), so point ids
             // filled in by the insert do not affect this check.
             EXPECT_EQ(back->perimetro->pontos, perimetro.pontos);
             EXPECT_EQ(back->perimetro->pontos[2].ordem, 3);
             EXPECT_FALSE(back->perimetro->pontos[2].principal);
             // Points read back come with principal false and with no idPerimetro.
             EXPECT_FALSE(back->perimetro->pontos[2].idPerimetro);
             // The perimeter's own columns are compared separately from the field's map.
             expectSameColumns(c.perimetro->toMap(), back->perimetro->toMap(), "perimeter");
             return std::pair(c.toMap(), back ? back->toMap() : QVariantMap());
         }},
    };
    for (const Case& c : cases) {
        const auto [written, readBack] = c.run();
        expectSameColumns(written, readBack, c.label);
        // Parsing the stored date string must give exactly kCriacao, milliseconds included.
        EXPECT_EQ(IsoDate::parse(readBack.value(u"data_criacao"_s).toString()), kCriacao) << c.label;
    }
}

// Seeded rows carry a translated name: each text read back must follow the current interface
// language.
TEST_F(RegistryTest, SeededRowsShowTheirNamesInTheInterfaceLanguage)
{
    struct Seeded {
        const char* what;
        std::function<QString()> text;
        const char *pt, *en, *es;
    };
    const Seeded rows[] = {
        {"owner name", [] { return ProprietarioRepository().selectApiById(1)->nome; }, "Proprietario padrao",
         "Default owner", "Propietario predeterminado"},
        {"owner city", [] { return ProprietarioRepository().select().first().cidade; }, "Cidade padrao",
         "Default city", "Ciudad predeterminada"},
        {"property name", [] { return PropriedadeRepository().selectApi(1).first().nome; }, "Propriedade padrao",
         "Default farm", "Finca predeterminada"},
        {"requester role", [] { return SolicitanteRepository().selectApi().first().funcao; }, "funcao padrao",
         "Default role", "Funcion predeterminada"},
        {"requester registry", [] { return SolicitanteRepository().selectApiById(1)->registro; }, "registro padrao",
         "Default registry", "Registro predeterminado"},
        {"field name", [] { return CampoRepository().selectApiById(1)->nome; }, "CAMPO 1", "FIELD 1", "CAMPO 1"},
        {"field's owner", [] { return CampoRepository().select().first().propriedade->proprietario->nome; },
         "Proprietario padrao", "Default owner", "Propietario predeterminado"},
    };
    // "ru" and "hi" have no text of their own, so the choice below expects the English text for
    // them.
    for (const char* language : {"pt", "en", "es", "ru", "hi"}) {
        locale.set(QString::fromLatin1(language));
        const QString code = QString::fromLatin1(language);
        for (const Seeded& r : rows) {
            const char* expected = code == u"pt"_s ? r.pt : code == u"es"_s ? r.es : r.en;
            EXPECT_EQ(r.text(), QString::fromUtf8(expected)) << r.what << " in " << language;
        }
    }
    // The seeded field is marked as a default record, with a base code and a translation key, and
    // an area of 10.
    const auto campo = CampoRepository().selectApiById(1);
    EXPECT_TRUE(campo->isDefault);
    EXPECT_EQ(campo->baseCode, u"DEFAULT_FIELD_1"_s);
    EXPECT_EQ(campo->i18nKey, u"default.field.1"_s);
    EXPECT_EQ(campo->area, 10.0);
}

TEST_F(RegistryTest, ASavedSeededOwnerKeepsTheNameItShowed)
{
    // With Spanish active, the seeded owner is copied through its map, so the id is kept, and its
    // default markers are cleared; the insert then stores it as an ordinary owner showing the
    // Spanish name.
    locale.set(u"es"_s);
    auto owner = Proprietario::fromMap(ProprietarioRepository().selectApiById(1)->toMap());
    owner.isDefault = false;
    owner.i18nKey = QString();
    owner.baseCode = QString();
    ASSERT_TRUE(ProprietarioRepository().insert(owner));
    for (const char* language : {"pt", "en"}) {
        locale.set(QString::fromLatin1(language));
        // Once saved, the owner no longer follows the language: Portuguese and English still show
        // the Spanish name.
        EXPECT_EQ(ProprietarioRepository().selectApiById(1)->nome, u"Propietario predeterminado"_s);
    }
    // One row only, so the insert with an existing id updated the row instead of adding one.
    EXPECT_EQ(rowsIn(u"tb_proprietario"_s), 1);
}

TEST_F(RegistryTest, FieldListsByPropertyAndOwner)
{
    // A field without property, and one whose property has no owner.
    SqlService::execute(u"INSERT INTO tb_propriedade (id, uuid, nome) VALUES (50, 'p-50', 'Sem dono')"_s);
    // Field 60 has no property; field 61 is on property 50, which has no owner.
    SqlService::execute(u"INSERT INTO tb_campo (id, uuid, nome) VALUES (60, 'c-60', 'Solto')"_s);
    SqlService::execute(u"INSERT INTO tb_campo (id, uuid, id_propriedade, nome) VALUES (61, 'c-61', 50, 'Órfão')"_s);
    // select() returns the seeded field and both new ones, but selectApi() lists only field 1, the
    // one with both a property and an owner.
    EXPECT_EQ(CampoRepository().select().size(), 3);
    const auto listed = CampoRepository().selectApi();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first().id, 1);
    // Filtering by property 1 and owner 1 finds the seeded field; property 50 and the unknown
    // owner 2 find nothing.
    EXPECT_EQ(CampoRepository().selectApi(1, 1).size(), 1);
    EXPECT_TRUE(CampoRepository().selectApi(50).isEmpty());
    EXPECT_TRUE(CampoRepository().selectApi(std::nullopt, 2).isEmpty());
    // Properties are listed even without an owner: both 1 and 50 appear.
    EXPECT_EQ(PropriedadeRepository().selectApi().size(), 2);
    EXPECT_EQ(PropriedadeRepository().selectApi(1).size(), 1);
    // Property 50 reads back with an empty owner instead of failing.
    EXPECT_FALSE(PropriedadeRepository().selectApiById(50)->proprietario);
    EXPECT_FALSE(CampoApi::getById(std::nullopt));
    EXPECT_FALSE(CampoApi::getById(999));
}

TEST_F(RegistryTest, PerimeterPointsAreRetiredNeverDeleted)
{
    // Starts from the seeded field 1; the new perimeter has no id, and its points (-10,-50) to
    // (-13,-53) get order 1 to 4.
    CampoApi campo = *CampoRepository().selectApiById(1);
    PerimetroApi perimetro(uuid(20));
    for (int i = 0; i < 4; ++i) {
        perimetro.pontos << GeoPos(-10.0 - i, -50.0 - i);
        perimetro.pontos.last().ordem = i + 1;
    }
    campo.perimetro = perimetro;
    ASSERT_TRUE(CampoRepository().insert(campo));
    const qint64 perimetroId = *campo.perimetro->id;
    EXPECT_EQ(rowsIn(u"tb_ponto_perimetro"_s), 4);

    // Saved again unchanged: same perimeter, same point ids, all active.
    const QList<qint64> ids = [&] {
        QList<qint64> l;
        for (const GeoPos& p : campo.perimetro->pontos)
            l << *p.id;
        return l;
    }();
    // Saving the unchanged field again keeps the perimeter id and the point ids and adds no rows.
    ASSERT_TRUE(CampoRepository().insert(campo));
    EXPECT_EQ(campo.perimetro->id, perimetroId);
    EXPECT_EQ(rowsIn(u"tb_ponto_perimetro"_s), 4);
    EXPECT_EQ(rowsIn(u"tb_ponto_perimetro"_s, u"ativo = 1"_s), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(campo.perimetro->pontos[i].id, ids[i]);

    // One point fewer: it reads back without it; its row stays retired.
    campo.perimetro->pontos.removeAt(1);
    // After the save, campo holds the three remaining points; the row of (-11,-51) keeps its id
    // with ativo = 0, so the table still has four rows.
    ASSERT_TRUE(CampoRepository().insert(campo));
    EXPECT_EQ(campo.perimetro->pontos.size(), 3);
    EXPECT_FALSE(campo.perimetro->pontos.contains(GeoPos(-11.0, -51.0)));
    EXPECT_EQ(rowsIn(u"tb_ponto_perimetro"_s), 4);
    EXPECT_EQ(rowsIn(u"tb_ponto_perimetro"_s, u"ativo = 0 AND id = "_s + QString::number(ids[1])), 1);

    // A field whose perimeter has no points and no id is stored without one.
    CampoApi semPontos = campo;
    // Clearing the id makes insert create a new field; an empty perimeter without an id is
    // dropped, leaving semPontos.perimetro empty.
    semPontos.id.reset();
    semPontos.uuid = uuid(21);
    semPontos.perimetro = PerimetroApi(uuid(22));
    ASSERT_TRUE(CampoRepository().insert(semPontos));
    EXPECT_FALSE(semPontos.perimetro);
}

TEST_F(RegistryTest, AFailedFieldSaveLeavesNoPerimeterBehind)
{
    // LogCapture collects the log messages written while it exists, so counts cover only this
    // test's calls.
    LogCapture log;
    CampoApi campo;
    campo.uuid = uuid(30);
    campo.nome = QString(); // NOT NULL: the field row cannot be written
    PerimetroApi perimetro(uuid(31));
    perimetro.pontos << GeoPos(1, 2) << GeoPos(3, 4);
    perimetro.pontos[0].ordem = 1;
    perimetro.pontos[1].ordem = 2;
    campo.perimetro = perimetro;
    // The failed save logs one message under app.exceptions, naming the column that failed.
    EXPECT_FALSE(CampoRepository().insert(campo));
    EXPECT_EQ(log.count(u"app.exceptions"_s, u"Erro ao salvar campo"_s), 1);
    EXPECT_TRUE(log.contains(u"tb_campo.nome"_s)) << "it was the field's row that failed";
    // The perimeter and point rows are written together with the field, and none of them remains
    // after the field row fails; the one tb_campo row left is the seeded field.
    EXPECT_EQ(rowsIn(u"tb_perimetro"_s), 0);
    EXPECT_EQ(rowsIn(u"tb_ponto_perimetro"_s), 0);
    EXPECT_EQ(rowsIn(u"tb_campo"_s), 1);
}

TEST_F(RegistryTest, DeletesRemoveTheRowsThatNameTheRecordOneLevelDeep)
{
    // A second owner with a property, a field and analyses, plus a sampling.
    ProprietarioApi dono = novoProprietario(40);
    ASSERT_TRUE(ProprietarioRepository().insert(dono));
    PropriedadeApi fazenda;
    fazenda.uuid = uuid(41);
    fazenda.nome = u"Fazenda"_s;
    fazenda.proprietario = dono;
    ASSERT_TRUE(PropriedadeRepository().insert(fazenda));
    CampoApi talhao;
    talhao.uuid = uuid(42);
    talhao.nome = u"Talhão"_s;
    talhao.propriedade = fazenda;
    ASSERT_TRUE(CampoRepository().insert(talhao));
    SolicitanteApi ana;
    ana.uuid = uuid(43);
    ana.nome = u"Ana"_s;
    ASSERT_TRUE(SolicitanteRepository().insert(ana));
    // Inserts a raw analysis row naming a requester, a property and a field.
    const auto analise = [&](const QString& u, qint64 sol, qint64 prop, qint64 campo) {
        SqlService::execute(u"INSERT INTO tb_analise (uuid, id_solicitante, id_propriedade, id_campo) "
                            "VALUES (?, ?, ?, ?)"_s,
                            {u, sol, prop, campo});
    };
    // a-1 names only seeded records, a-2 only the new ones, and a-3 the new requester with the
    // seeded property and field.
    analise(u"a-1"_s, 1, 1, 1);
    analise(u"a-2"_s, *ana.id, *fazenda.id, *talhao.id);
    analise(u"a-3"_s, *ana.id, 1, 1);
    // Sampling s-1 is on the new field and s-2 on the seeded field; the liming l-1 names analysis
    // id 2.
    SqlService::execute(u"INSERT INTO tb_amostragem (uuid, id_campo) VALUES ('s-1', ?), ('s-2', 1)"_s, {*talhao.id});
    SqlService::execute(u"INSERT INTO calagem (uuid, idAnalise) VALUES ('l-1', 2)"_s);

    struct Step {
        const char* what;
        std::function<bool()> run;
        std::function<void()> check;
    };
    const Step steps[] = {
        {"field", [&] { return CampoRepository().deleteFromAllRegister(talhao); },
         [&] {
             EXPECT_FALSE(CampoRepository().selectApiById(*talhao.id));
             // Deleting the field removes a-2 and s-1, which name it, but keeps l-1, which names
             // the analysis and not the field.
             EXPECT_EQ(rowsIn(u"tb_analise"_s), 2); // a-2 went
             EXPECT_EQ(rowsIn(u"tb_amostragem"_s), 1);
             EXPECT_EQ(rowsIn(u"calagem"_s), 1) << "a liming of a deleted analysis stays";
             EXPECT_TRUE(PropriedadeRepository().selectApiById(*fazenda.id));
         }},
        {"requester", [&] { return SolicitanteRepository().deleteFromAllRegister(ana); },
         [&] {
             // Deleting the requester removes a-3; the seeded requester remains.
             EXPECT_EQ(rowsIn(u"tb_analise"_s), 1); // a-3 went
             EXPECT_EQ(rowsIn(u"tb_solicitante"_s), 1);
         }},
        {"seeded owner", [&] { return ProprietarioRepository().deleteFromAllRegister(*ProprietarioRepository().selectApiById(1)); },
         [&] {
             // Deleting owner 1 removes property 1, which names the owner, but keeps field 1 and
             // a-1, which name only the property.
             EXPECT_EQ(rowsIn(u"tb_proprietario"_s), 1);
             EXPECT_EQ(rowsIn(u"tb_propriedade"_s, u"id = 1"_s), 0);
             EXPECT_EQ(rowsIn(u"tb_campo"_s, u"id = 1"_s), 1) << "the seeded field stays";
             EXPECT_EQ(rowsIn(u"tb_analise"_s), 1) << "the property's analyses stay";
             EXPECT_EQ(rowsIn(u"tb_propriedade"_s), 1);
         }},
        {"property", [&] { return PropriedadeRepository().deleteFromAllRegister(fazenda); },
         [&] {
             // Deleting the property leaves its owner, created at the start of this test, in
             // place.
             EXPECT_EQ(rowsIn(u"tb_propriedade"_s), 0);
             EXPECT_EQ(rowsIn(u"tb_proprietario"_s), 1);
         }},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(s.run()) << s.what;
        s.check();
    }
    // Only the records' own rows leave a history entry.
    EXPECT_EQ(rowsIn(u"historico_banco_dados"_s, u"operacao = 'DELETE'"_s), 4);
    EXPECT_FALSE(CampoRepository().deleteFromAllRegister(CampoApi())) << "a record without id deletes nothing";
}

TEST_F(RegistryTest, AFailedDeleteUndoesTheRowsItRemoved)
{
    // This trigger aborts any delete on tb_proprietario, so the owner's own row always fails after
    // the delete has begun.
    SqlService::execute(u"CREATE TRIGGER keep_owner BEFORE DELETE ON tb_proprietario "
                        "BEGIN SELECT RAISE(ABORT, 'kept'); END"_s);
    LogCapture log;
    EXPECT_FALSE(ProprietarioRepository().deleteFromAllRegister(*ProprietarioRepository().selectApiById(1)));
    EXPECT_EQ(log.count(u"app.exceptions"_s, u"Erro ao excluir proprietário"_s), 1);
    // The failed delete logs once, and the property that names owner 1 is still there, so the rows
    // removed before the failure are restored.
    EXPECT_EQ(rowsIn(u"tb_propriedade"_s), 1);
    EXPECT_EQ(rowsIn(u"tb_proprietario"_s), 1);
}

TEST_F(RegistryTest, ReadFailuresAreLoggedAndAnswerNothing)
{
    // A row that cannot be read is left out of the list (logged and counted);
    // read by its id it fails the read (logged), never reading as gone.
    SqlService::execute(u"UPDATE tb_solicitante SET data_criacao = 'ontem' WHERE id = 1"_s);
    LogCapture log;
    const RecordList<SolicitanteApi> lista = SolicitanteRepository().selectApi();
    EXPECT_TRUE(lista.isEmpty());
    // The list drops the unreadable row, counts it in leftOut and logs "left out" once under
    // app.db.
    EXPECT_EQ(lista.leftOut(), 1);
    EXPECT_EQ(log.count(u"app.db"_s, u"left out"_s), 1);
    // Read by id, the same row gives an empty result, and RepositoryGuard::lastFailure() tells
    // this apart from a missing row.
    EXPECT_FALSE(SolicitanteRepository().selectApiById(1));
    EXPECT_TRUE(RepositoryGuard::lastFailure());
    EXPECT_EQ(log.count(u"app.exceptions"_s), 1);
    // A failure of the database fails the read, logged.
    SqlService::execute(u"DROP TABLE tb_proprietario"_s);
    // With its table dropped, the owner list is empty and the failure is logged.
    EXPECT_TRUE(ProprietarioRepository().selectApi().isEmpty());
    // The property's read fails as a whole, not as a property without owner.
    EXPECT_FALSE(PropriedadeRepository().selectApiById(1));
    // Three exception logs: the requester read by id, the owner list and the property read by id.
    EXPECT_EQ(log.count(u"app.exceptions"_s), 3);
}

TEST(GeoPos, EqualityHashAndBox)
{
    // a and b differ only in id and principal, yet they are equal and hash alike, since both use
    // only lat and lng.
    GeoPos a(-24.5, -53.1), b(-24.5, -53.1);
    b.id = 7;
    b.principal = false;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // The hash is 23273 plus 37 times the hash of lat plus the hash of lng.
    EXPECT_EQ(qHash(a), size_t(23273) + 37 * qHash(-24.5) + qHash(-53.1));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN never equals itself, so a point with a NaN coordinate is not equal even to a copy of
    // itself.
    EXPECT_FALSE(GeoPos(nan, 1) == GeoPos(nan, 1));
    EXPECT_EQ(QSet<GeoPos>({a, b}).size(), 1);

    // The bounds skip NaN separately for each axis: the point with a NaN lat still gives the
    // minimum lng of -54, and the one with a NaN lng gives the maximum lat of -23.
    const QList<GeoPos> points{GeoPos(-24.5, -53.0), GeoPos(-25.0, -52.5), GeoPos(nan, -54.0), GeoPos(-23.0, nan)};
    EXPECT_EQ(GeoPosList::minLatLng(points).lat, -25.0);
    EXPECT_EQ(GeoPosList::minLatLng(points).lng, -54.0);
    EXPECT_EQ(GeoPosList::maxLatLng(points).lat, -23.0);
    EXPECT_EQ(GeoPosList::maxLatLng(points).lng, -52.5);
    // An empty list gives +infinity as the minimum and -infinity as the maximum.
    EXPECT_EQ(GeoPosList::minLatLng({}).lat, std::numeric_limits<double>::infinity());
    EXPECT_EQ(GeoPosList::maxLatLng({}).lng, -std::numeric_limits<double>::infinity());

    GeoPos semUuid(1, 2);
    // A point without a uuid gets a fresh 36-character one in its map only, and is marked active.
    const QVariantMap m = semUuid.toMapPerimetro();
    EXPECT_EQ(m.value(u"uuid"_s).toString().size(), 36);
    EXPECT_TRUE(semUuid.uuid.isEmpty()) << "the new uuid is not kept in the object";
    EXPECT_EQ(m.value(u"ativo"_s).toInt(), 1);
    EXPECT_FALSE(GeoPos(-24.5, -53.1).toString().isEmpty());
}
