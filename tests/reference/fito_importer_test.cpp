#include "db/database_manager.h"
#include "db/sqlite_database.h"
#include "reference/fito_csv_reader.h"
#include "reference/fito_importer.h"
#include "reference/fitossanitario_repository.h"

#include "support/fito_csv_generator.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using Outcome = FitoImporter::Outcome;

class FitoImporterTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // The rows a previous import left: they must survive every failed import.
        for (int i = 0; i < 3; ++i)
            db.open().exec(u"INSERT INTO tb_fitossanitario (NR_REGISTRO, MARCA_COMERCIAL) VALUES (?, ?)"_s,
                           {u"old%1"_s.arg(i), u"Antiga"_s});
        historyRows = count(u"historico_banco_dados"_s);
    }

    QString csv(const QByteArray& content)
    {
        const QString path = dir.filePath(u"fito.csv"_s);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }
    QString generated(const FitoCsvGenerator::Options& options)
    {
        const QString path = dir.filePath(u"fito.csv"_s);
        FitoCsvGenerator::write(path, options);
        return path;
    }
    FitoImporter::Result import(const QString& path, const FitoImporter::Progress& progress = {})
    {
        std::atomic_bool cancel = false;
        return FitoImporter(db.path(), path).run(cancel, progress);
    }
    qint64 count(const QString& table) { return db.open().query(u"SELECT count(*) AS n FROM "_s + table).first().value(u"n"_s).toLongLong(); }
    QStringList tables()
    {
        QStringList names;
        for (const auto& row : db.open().query(u"SELECT name FROM sqlite_master WHERE name LIKE 'tb_fito%' ORDER BY name"_s))
            names << row.value(u"name"_s).toString();
        return names;
    }
    void expectPreviousRowsKept()
    {
        const auto rows = db.open().query(u"SELECT NR_REGISTRO FROM tb_fitossanitario ORDER BY id"_s);
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0].value(u"NR_REGISTRO"_s).toString(), u"old0"_s);
        EXPECT_EQ(tables(), QStringList{u"tb_fitossanitario"_s}) << "no staging table is left";
    }

    TempDatabase db;
    QTemporaryDir dir;
    qint64 historyRows = 0;
};

} // namespace

TEST_F(FitoImporterTest, ImportsInCommitsOfTenThousandLinesWithRisingProgress)
{
    const QString path = generated({.lines = 25000});
    const qint64 size = QFileInfo(path).size();
    QList<qint64> done;
    QList<qint64> lines;
    const auto result = import(path, [&](qint64 bytesDone, qint64 total, qint64 n) {
        EXPECT_EQ(total, size);
        done << bytesDone;
        lines << n;
    });
    ASSERT_TRUE(result.ok()) << result.detail.toStdString();
    EXPECT_EQ(result.commits, 3);
    EXPECT_EQ(lines, (QList<qint64>{10000, 20000, 25000}));
    ASSERT_EQ(done.size(), 3);
    EXPECT_LT(0, done[0]);
    EXPECT_LT(done[0], done[1]);
    EXPECT_LT(done[1], done[2]);
    EXPECT_EQ(done[2], size) << "the last report is 100 %";

    EXPECT_EQ(count(u"tb_fitossanitario"_s), 25000) << "the previous rows are replaced";
    EXPECT_EQ(tables(), QStringList{u"tb_fitossanitario"_s});
    EXPECT_EQ(count(u"historico_banco_dados"_s), historyRows) << "the registry writes no change history";

    // Quoted ";" and "", accents and U+0096 arrive as the file has them.
    const auto first = db.open().query(u"SELECT * FROM tb_fitossanitario ORDER BY id LIMIT 1"_s).first();
    EXPECT_EQ(first.value(u"MARCA_COMERCIAL"_s).toString(), u"Marca; \"Especial\" 0"_s);
    EXPECT_EQ(first.value(u"PRAGA_NOME_COMUM"_s).toString(), u"Lagarta-do-cartucho (1); Lagarta-militar (2)"_s);
    EXPECT_EQ(first.value(u"NR_REGISTRO"_s).toString(), u"000000"_s);
    EXPECT_TRUE(first.value(u"CLASSE_AMBIENTAL"_s).toString().contains(QChar(0x96)));
    EXPECT_TRUE(first.value(u"EMPRESA_PAIS_TIPO"_s).isNull());
    EXPECT_TRUE(first.value(u"ORGANICOS"_s).isNull());
    // The registry's queries read the new rows.
    EXPECT_EQ(FitossanitarioRepository().selectCulturas().size(), 8);
}

TEST_F(FitoImporterTest, RefusedFilesLeaveThePreviousRowsUntouched)
{
    const struct {
        const char* name;
        std::function<QString(FitoImporterTest&)> file;
        Outcome outcome;
    } cases[] = {
        {"malformed UTF-8 on line 15,000", [](FitoImporterTest& t) { return t.generated({.lines = 20000, .badUtf8AtLine = 15000}); },
         Outcome::BadText},
        {"header only", [](FitoImporterTest& t) { return t.generated({.lines = 0}); }, Outcome::NoData},
        {"empty", [](FitoImporterTest& t) { return t.csv({}); }, Outcome::NoData},
        {"only short lines", [](FitoImporterTest& t) { return t.generated({.lines = 5, .fields = 14}); }, Outcome::NoData},
        {"an error page", [](FitoImporterTest& t) { return t.csv("<html><body>Erro 404</body></html>\r\n"); },
         Outcome::NotRegistryFile},
        {"no header", [](FitoImporterTest& t) { return t.generated({.lines = 10, .header = false}); },
         Outcome::NotRegistryFile},
        {"missing file", [](FitoImporterTest& t) { return t.dir.filePath(u"nada.csv"_s); }, Outcome::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = import(c.file(*this));
        EXPECT_EQ(result.outcome, c.outcome) << result.detail.toStdString();
        expectPreviousRowsKept();
    }
}

TEST_F(FitoImporterTest, ShortLinesAreSkippedLongOnesTrimmedAndTextKeptAsText)
{
    const QByteArray header = "\xef\xbb\xbf" + FitoCsvGenerator::header() + "\r\n"; // a byte-order mark first
    QByteArray fourteen = "1;B;F;I;T;C;M;Soja;P;N;E;X;A;O";
    QByteArray seventeen = " 012 ;  Marca Um ;F;I;T;Herbicida;M;Soja;Praga;\"Nome; outro\";E;Tox;Amb;O;true;x16;x17";
    const auto result = import(csv(header + fourteen + "\r\n" + seventeen + "\r\n"));
    ASSERT_TRUE(result.ok()) << result.detail.toStdString();
    EXPECT_EQ(result.lines, 1);
    const auto rows = db.open().query(u"SELECT * FROM tb_fitossanitario"_s);
    ASSERT_EQ(rows.size(), 1);
    const FitossanitarioApi r = FitossanitarioApi::fromMap(rows.first());
    EXPECT_EQ(r.NR_REGISTRO, u"012"_s);
    EXPECT_EQ(rows.first().value(u"NR_REGISTRO"_s).metaType().id(), QMetaType::QString);
    EXPECT_EQ(r.MARCA_COMERCIAL, u"Marca Um"_s);
    EXPECT_EQ(r.PRAGA_NOME_COMUM, u"Nome; outro"_s);
    EXPECT_EQ(r.CLASSE_TOXICOLOGICA, u"Tox"_s);
    EXPECT_EQ(r.CLASSE_AMBIENTAL, u"Amb"_s);
    EXPECT_EQ(r.SITUACAO, u"true"_s);
}

TEST_F(FitoImporterTest, ACancelKeepsThePreviousRowsAndALeftoverStagingTableIsDropped)
{
    const QString path = generated({.lines = 25000});
    std::atomic_bool cancel = false;
    const auto cancelled = FitoImporter(db.path(), path).run(cancel, [&](qint64, qint64, qint64) { cancel = true; });
    EXPECT_EQ(cancelled.outcome, Outcome::Cancelled);
    EXPECT_EQ(cancelled.commits, 1);
    expectPreviousRowsKept();

    // A crash in the middle of an import leaves its staging table behind.
    db.open().exec(u"CREATE TABLE tb_fitossanitario_importando (x TEXT)"_s);
    const auto result = import(path);
    ASSERT_TRUE(result.ok()) << result.detail.toStdString();
    EXPECT_EQ(count(u"tb_fitossanitario"_s), 25000);
    EXPECT_EQ(tables(), QStringList{u"tb_fitossanitario"_s});
}

TEST(FitoCsvReaderTest, StrictUtf8)
{
    const struct {
        QByteArray bytes;
        bool valid;
    } cases[] = {
        {"plain", true},
        {"Caf\xc3\xa9", true},
        {"\xc2\x96", true},           // U+0096
        {"\xf0\x9f\x8c\xb1", true},   // a four-byte character
        {"\xc3\x28", false},          // lead byte without its continuation
        {"\xc3", false},              // cut at the end
        {"\xc0\xaf", false},          // overlong
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
        {"\xff", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitoCsvReader::isValidUtf8(c.bytes.constData(), c.bytes.size()), c.valid) << c.bytes.toHex().toStdString();
}
