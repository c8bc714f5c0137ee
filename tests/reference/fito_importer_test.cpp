/*
 * Tests the registry import end to end: a CSV file, written as raw bytes or by the generator, is
 * run through FitoImporter against a temporary application database, and the result is checked
 * through the registry's own file, the application database's tables and the repository's queries.
 * The fixture first imports a three-line registry, so each refused or cancelled import can be
 * shown to leave those rows, that one file and that one table in place. The FitoCsvReader tests
 * work on in-memory buffers and cover strict UTF-8, trimming, records cut off by the file's end
 * and the per-record size limit.
 */
#include "db/database_manager.h"
#include "db/sqlite_database.h"
#include "reference/fito_csv_reader.h"
#include "reference/fito_importer.h"
#include "reference/fito_registry_file.h"
#include "reference/fitossanitario_repository.h"

#include "support/fito_csv_generator.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

using Outcome = FitoImporter::Outcome;

// Each test gets a fresh temporary database and folder, and SetUp has already imported a known
// registry before the test body runs.
class FitoImporterTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // Opens the temporary database before any import works against its path.
        db.open();
        // The registry a previous import left: it must survive every failed import.
        QByteArray previous = FitoCsvGenerator::header() + "\r\n";
        // Three fifteen-field records, registrations old0 to old2, all with the crop "Antiga";
        // expectPreviousRowsKept checks exactly these values.
        for (int i = 0; i < 3; ++i)
            previous += "old" + QByteArray::number(i) + ";Antiga;F;I;T;Herbicida;M;Antiga;P;N;E;X;A;O;true\r\n";
        // The baseline import must succeed, or every later check that the previous rows were kept
        // would compare against nothing.
        const auto result = import(csv(previous));
        ASSERT_TRUE(result.ok()) << result.detail.toStdString();
        // Taken after the baseline import, so a later test can check that an import adds no
        // history rows.
        historyRows = count(u"historico_banco_dados"_s);
    }

    // Writes raw bytes to the one CSV path in the temporary folder, truncating what an earlier
    // case left there, so repeated calls in a loop reuse the same file.
    QString csv(const QByteArray& content)
    {
        const QString path = dir.filePath(u"fito.csv"_s);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }
    // Same path as csv, so whichever of the two runs last decides the file's content.
    QString generated(const FitoCsvGenerator::Options& options)
    {
        const QString path = dir.filePath(u"fito.csv"_s);
        FitoCsvGenerator::write(path, options);
        return path;
    }
    // Runs one import whose cancel flag never turns true; progress defaults to empty for callers
    // that do not watch it.
    FitoImporter::Result import(const QString& path, const FitoImporter::Progress& progress = {})
    {
        std::atomic_bool cancel = false;
        return FitoImporter(db.path(), path).run(cancel, progress);
    }
    // Counts rows of a table in the application database, not in the registry's file; the name is
    // joined into the SQL, so only fixed table names from the tests are passed.
    qint64 count(const QString& table) { return db.open().query(u"SELECT count(*) AS n FROM "_s + table).first().value(u"n"_s).toLongLong(); }
    // The registry's rows, read from its own file.
    QList<QVariantMap> registryRows(const QString& columns = u"*"_s)
    {
        // Reads the separate file whose path FitoRegistryFile derives from the database path,
        // which is where the repository's queries read too.
        Database registry(FitoRegistryFile::pathFor(db.path()), Database::Access::ReadOnly);
        return registry.query(u"SELECT "_s + columns + u" FROM tb_fitossanitario ORDER BY id"_s);
    }
    QStringList registryTables()
    {
        QStringList names;
        // Any table named like tb_fito in the application database; after a finished, refused or
        // cancelled import only tb_fitossanitario may remain.
        for (const auto& row : db.open().query(u"SELECT name FROM sqlite_master WHERE name LIKE 'tb_fito%' ORDER BY name"_s))
            names << row.value(u"name"_s).toString();
        return names;
    }
    // What the import may leave beside the database: the registry's file alone.
    QStringList registryFiles() { return QDir(db.folder()).entryList({u"fito*"_s}, QDir::Files, QDir::Name); }
    // Asserts the state SetUp left: three rows starting with old0, the repository seeing only the
    // crop "Antiga", a single fito* file beside the database and a single tb_fito table.
    void expectPreviousRowsKept()
    {
        const auto rows = registryRows(u"NR_REGISTRO"_s);
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0].value(u"NR_REGISTRO"_s).toString(), u"old0"_s);
        EXPECT_EQ(FitossanitarioRepository().selectCulturas(), QStringList{u"Antiga"_s});
        EXPECT_EQ(registryFiles(), QStringList{u"fitossanitario.db"_s}) << "no staging file is left";
        EXPECT_EQ(registryTables(), QStringList{u"tb_fitossanitario"_s});
    }

    TempDatabase db;
    QTemporaryDir dir;
    // History rows after SetUp's import, compared after later imports to show the registry adds
    // none.
    qint64 historyRows = 0;
};

// A record of the registry's shape, `fields` fields long.
QByteArray record(int fields, const QByteArray& first = "1")
{
    // Starts with `first` and pads with "x" up to `fields` fields, joined by ";": record(9) gives
    // "1;x;x;x;x;x;x;x;x"; with fields of 1 or less only `first` is returned.
    QList<QByteArray> f{first};
    while (f.size() < fields)
        f << "x";
    return f.join(';');
}

} // namespace

// At 10,000 lines a commit, 25,000 lines give three commits at 10,000, 20,000 and 25,000 lines,
// with one progress report after each.
TEST_F(FitoImporterTest, ImportsInCommitsOfTenThousandLinesWithRisingProgress)
{
    const QString path = generated({.lines = 25000});
    const qint64 size = QFileInfo(path).size();
    QList<qint64> done;
    QList<qint64> lines;
    // Each report carries bytes read so far, the file's total size and the lines imported; the
    // total must be the whole file every time.
    const auto result = import(path, [&](qint64 bytesDone, qint64 total, qint64 n) {
        EXPECT_EQ(total, size);
        done << bytesDone;
        lines << n;
    });
    ASSERT_TRUE(result.ok()) << result.detail.toStdString();
    EXPECT_EQ(result.commits, 3);
    EXPECT_EQ(result.skipped, 0);
    EXPECT_EQ(lines, (QList<qint64>{10000, 20000, 25000}));
    ASSERT_EQ(done.size(), 3);
    EXPECT_LT(0, done[0]);
    EXPECT_LT(done[0], done[1]);
    EXPECT_LT(done[1], done[2]);
    EXPECT_EQ(done[2], size) << "the last report is 100 %";

    // 25,000 rows, not 25,003: the three rows from SetUp are gone.
    EXPECT_EQ(registryRows(u"id"_s).size(), 25000) << "the previous rows are replaced";
    EXPECT_EQ(registryFiles(), QStringList{u"fitossanitario.db"_s});
    EXPECT_EQ(count(u"historico_banco_dados"_s), historyRows) << "the registry writes no change history";

    // Quoted ";" and "", accents and U+0096 arrive as the file has them.
    const auto first = registryRows().first();
    // The first id is 1, so the new rows are not appended after the three previous ones.
    EXPECT_EQ(first.value(u"id"_s).toLongLong(), 1);
    EXPECT_EQ(first.value(u"MARCA_COMERCIAL"_s).toString(), u"Marca; \"Especial\" 0"_s);
    EXPECT_EQ(first.value(u"PRAGA_NOME_COMUM"_s).toString(), u"Lagarta-do-cartucho (1); Lagarta-militar (2)"_s);
    // The registration keeps its zeros as text.
    EXPECT_EQ(first.value(u"NR_REGISTRO"_s).toString(), u"000000"_s);
    EXPECT_TRUE(first.value(u"CLASSE_AMBIENTAL"_s).toString().contains(QChar(0x96)));
    // Columns the import does not fill are NULL rather than empty text.
    EXPECT_TRUE(first.value(u"EMPRESA_PAIS_TIPO"_s).isNull());
    EXPECT_TRUE(first.value(u"ORGANICOS"_s).isNull());
    // The registry's queries read the new rows.
    EXPECT_EQ(FitossanitarioRepository().selectCulturas().size(), 8);
}

// Each case builds a file the importer must refuse with a given outcome; after every one the rows,
// file and tables from SetUp must be unchanged.
TEST_F(FitoImporterTest, RefusedFilesLeaveThePreviousRegistryUntouched)
{
    const QByteArray header = FitoCsvGenerator::header() + "\r\n";
    const QByteArray good = FitoCsvGenerator::line(1) + "\r\n";
    // Ten bytes over the per-record limit, so even a single quoted field of this length is refused
    // as LineTooLong.
    const QByteArray longField(FitoCsvReader::kMaxRecordBytes + 10, 'a');
    // The builder takes the fixture so it writes into the fixture's folder; the cases that reuse
    // header and good capture them by reference.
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
        // A download cut short: in the middle of a line, inside a quoted field, or right after a field's separator.
        {"the last line without its end", [&](FitoImporterTest& t) { return t.csv(header + good + FitoCsvGenerator::line(2)); },
         Outcome::Incomplete},
        {"a quote never closed", [&](FitoImporterTest& t) { return t.csv(header + good + "3;\"Marca\r\nsem fim;"); },
         Outcome::Incomplete},
        {"cut after a separator", [&](FitoImporterTest& t) { return t.csv(header + good + "3;Marca;"); },
         Outcome::Incomplete},
        // Cut at a line break of a line that a quoted field spreads over two.
        {"the last line short of fields", [&](FitoImporterTest& t) { return t.csv(header + good + record(9) + "\r\n"); },
         Outcome::Incomplete},
        {"a field beyond the limit",
         [&](FitoImporterTest& t) { return t.csv(header + good + "4;\"" + longField + "\";" + record(13) + "\r\n"); },
         Outcome::LineTooLong},
        {"a line beyond the limit without a line end",
         [&](FitoImporterTest& t) { return t.csv(header + good + QByteArray(3 * FitoCsvReader::kMaxRecordBytes / 2, ';')); },
         Outcome::LineTooLong},
    };
    // The cases run one after another against the same database and CSV path, so each also proves
    // the previous case left nothing behind.
    for (const auto& c : cases) {
        // Names the case in any failure message from this iteration.
        SCOPED_TRACE(c.name);
        const auto result = import(c.file(*this));
        EXPECT_EQ(result.outcome, c.outcome) << result.detail.toStdString();
        expectPreviousRowsKept();
    }
}

// A byte-order mark before the header is accepted, a 14-field line is skipped and counted, and a
// 17-field line is imported with its extra fields dropped.
TEST_F(FitoImporterTest, ShortLinesAreCountedLongOnesTrimmedAndTextKeptAsText)
{
    const QByteArray header = "\xef\xbb\xbf" + FitoCsvGenerator::header() + "\r\n"; // a byte-order mark first
    QByteArray fourteen = "1;B;F;I;T;C;M;Soja;P;N;E;X;A;O";
    // Spaces around the registration and brand, and a ";" inside a quoted field, which must stay
    // part of that field.
    QByteArray seventeen = " 012 ;  Marca Um ;F;I;T;Herbicida;M;Soja;Praga;\"Nome; outro\";E;Tox;Amb;O;true;x16;x17";
    const auto result = import(csv(header + fourteen + "\r\n" + seventeen + "\r\n"));
    ASSERT_TRUE(result.ok()) << result.detail.toStdString();
    EXPECT_EQ(result.lines, 1);
    EXPECT_EQ(result.skipped, 1) << "a line that cannot be read is counted, never dropped in silence";
    const auto rows = registryRows();
    ASSERT_EQ(rows.size(), 1);
    const FitossanitarioApi r = FitossanitarioApi::fromMap(rows.first());
    EXPECT_EQ(r.NR_REGISTRO, u"012"_s);
    // The column reads back as a string, so "012" was never stored as the number 12.
    EXPECT_EQ(rows.first().value(u"NR_REGISTRO"_s).metaType().id(), QMetaType::QString);
    EXPECT_EQ(r.MARCA_COMERCIAL, u"Marca Um"_s);
    EXPECT_EQ(r.PRAGA_NOME_COMUM, u"Nome; outro"_s);
    EXPECT_EQ(r.CLASSE_TOXICOLOGICA, u"Tox"_s);
    EXPECT_EQ(r.CLASSE_AMBIENTAL, u"Amb"_s);
    EXPECT_EQ(r.SITUACAO, u"true"_s);
}

TEST_F(FitoImporterTest, FieldsAreTrimmedAsTextIsTrimmed)
{
    // Every kind of white space QString::trimmed() removes, on both sides of a field; U+0096 is not white space,
    // and U+FEFF is dropped where it starts a field, as decoding the field as text drops it.
    const QString spaces = u"\t\n\v\f\r \u0085\u00a0\u1680\u2000\u2005\u200a\u2028\u2029\u202f\u205f\u3000"_s;
    // White space on both sides, U+0096 on both sides (kept), a mark before "Café" (dropped),
    // white space alone (becomes empty) and an inner space (kept).
    const QStringList values = {spaces + u"Soja"_s + spaces, u"\u0096Milho\u0096"_s, u"\ufeffCafé"_s, spaces, u"a b"_s};
    QByteArray file = FitoCsvGenerator::header() + "\r\n";
    for (const QString& value : values)
        file += "1;Marca;F;I;T;C;M;\"" + value.toUtf8() + "\";P;N;E;X;A;O;true\r\n";
    const auto result = import(csv(file));
    ASSERT_TRUE(result.ok()) << result.detail.toStdString();
    const auto rows = registryRows(u"CULTURA"_s);
    ASSERT_EQ(rows.size(), values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        EXPECT_EQ(rows[i].value(u"CULTURA"_s).toString(), QString::fromUtf8(values[i].toUtf8()).trimmed()) << i;
    EXPECT_EQ(FitossanitarioRepository().selectClasse(u"Café"_s), QStringList{u"C"_s}) << "the crop is the text without the mark";
}

// Cancelling from the first progress report stops the import after its first commit of 10,000
// lines.
TEST_F(FitoImporterTest, ACancelKeepsThePreviousRegistryAndLeftoversAreReplaced)
{
    const QString path = generated({.lines = 25000});
    std::atomic_bool cancel = false;
    // The flag is set inside the callback, which runs after the first commit, so exactly one
    // commit is counted before the importer sees it.
    const auto cancelled = FitoImporter(db.path(), path).run(cancel, [&](qint64, qint64, qint64) { cancel = true; });
    EXPECT_EQ(cancelled.outcome, Outcome::Cancelled);
    EXPECT_EQ(cancelled.commits, 1);
    expectPreviousRowsKept();

    // A crash in the middle of an import leaves its staging file behind, and
    // one of an older version its staging tables in the database.
    QFile leftover(FitoRegistryFile::stagingPathFor(db.path()));
    // A staging file that is not a database: the next import must replace it rather than fail on
    // it.
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("not a database");
    leftover.close();
    // Tables with the names of an older version's staging and backup tables, which must not
    // survive the next import.
    db.open().exec(u"CREATE TABLE tb_fitossanitario_importando (x TEXT)"_s);
    db.open().exec(u"CREATE TABLE tb_fitossanitario_anterior (x TEXT)"_s);
    const auto result = import(path);
    ASSERT_TRUE(result.ok()) << result.detail.toStdString();
    EXPECT_EQ(registryRows(u"id"_s).size(), 25000);
    EXPECT_EQ(registryFiles(), QStringList{u"fitossanitario.db"_s});
    // Both kinds of leftover are gone after a successful import.
    EXPECT_EQ(registryTables(), QStringList{u"tb_fitossanitario"_s});
}

// Inside each of the three progress reports another connection writes to the application database
// and a backup snapshot is taken and reopened.
TEST_F(FitoImporterTest, TheApplicationsDatabaseIsFreeWhileTheRegistryImports)
{
    const QString path = generated({.lines = 25000});
    const qint64 owners = count(u"tb_proprietario"_s);
    int checks = 0;
    const auto result = import(path, [&](qint64, qint64, qint64) {
        // Halfway through: a save that would not wait at all, and a backup's snapshot.
        Database other(db.path());
        // With a busy timeout of 0 the insert cannot wait for a lock; the final row count shows
        // every insert got through during the import.
        sqlite3_busy_timeout(other.handle(), 0);
        // A distinct uuid for each report, taken from the counter.
        other.exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES (?, ?)"_s, {u"u%1"_s.arg(checks), u"Dono"_s});
        // The snapshot's bytes are written to a temporary file and opened as a database to see
        // which tables a backup would hold.
        const QByteArray snapshot = Database(db.path(), Database::Access::ReadOnly).snapshot();
        QTemporaryDir copy;
        QFile file(copy.filePath(u"copia.db"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(snapshot);
        file.close();
        Database backup(file.fileName(), Database::Access::ReadOnly);
        EXPECT_EQ(backup.query(u"SELECT name FROM sqlite_master WHERE name LIKE 'tb_fito%'"_s).size(), 1)
            << "a backup made during an import holds no staging table";
        ++checks;
    });
    ASSERT_TRUE(result.ok()) << result.detail.toStdString();
    // One check per commit: 25,000 lines give three reports.
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(count(u"tb_proprietario"_s), owners + 3);
}

// Rows kept in the application database's tb_fitossanitario are moved into the registry's file by
// the first repository query, and rows put there later are ignored and then removed by an import.
TEST(FitoLegacyRegistryTest, RowsAnOlderVersionKeptInTheDatabaseAreMovedOnceAndClearedAfterAnImport)
{
    TempDatabase db;
    QTemporaryDir dir;
    // An older installation, or an older backup put back: the registry in the application's database.
    const QStringList crops = {u"Trigo"_s, u"Arroz"_s, u"Trigo"_s};
    for (const QString& crop : crops)
        db.open().exec(u"INSERT INTO tb_fitossanitario (NR_REGISTRO, MARCA_COMERCIAL, CULTURA) VALUES ('1', 'M', ?)"_s, {crop});
    // A row with no registration and no crop is moved too, making four rows in all.
    db.open().exec(u"INSERT INTO tb_fitossanitario (NR_REGISTRO, CULTURA) VALUES (NULL, NULL)"_s);
    const auto legacyCount = [&] {
        return db.open().query(u"SELECT count(*) AS n FROM tb_fitossanitario"_s).first().value(u"n"_s).toLongLong();
    };
    // Before any query the data is still in the application database and no registry file exists.
    EXPECT_TRUE(FitoRegistryFile::hasData(db.path()));
    EXPECT_FALSE(QFileInfo::exists(FitoRegistryFile::pathFor(db.path())));

    // This query performs the move; the crops come back sorted and once each, and the NULL crop is
    // not listed.
    EXPECT_EQ(FitossanitarioRepository().selectCulturas(), (QStringList{u"Arroz"_s, u"Trigo"_s}));
    EXPECT_TRUE(QFileInfo::exists(FitoRegistryFile::pathFor(db.path())));
    EXPECT_EQ(legacyCount(), 0) << "moved into the registry's file";
    Database registry(FitoRegistryFile::pathFor(db.path()), Database::Access::ReadOnly);
    // All four rows, the NULL one included, are now in the registry's file.
    EXPECT_EQ(registry.query(u"SELECT id FROM tb_fitossanitario"_s).size(), 4);

    // An older backup put back over a newer registry: the registry's file wins, the import clears the old rows.
    db.open().exec(u"INSERT INTO tb_fitossanitario (NR_REGISTRO, CULTURA) VALUES ('9', 'Velha')"_s);
    // Rows put back after the move are not read, since the registry's file is queried.
    EXPECT_FALSE(FitossanitarioRepository().selectCulturas().contains(u"Velha"_s));
    const QString file = dir.filePath(u"fito.csv"_s);
    FitoCsvGenerator::write(file, {.lines = 10});
    const std::atomic_bool cancel = false;
    ASSERT_TRUE(FitoImporter(db.path(), file).run(cancel).ok());
    // The import also empties the application database's copy.
    EXPECT_EQ(legacyCount(), 0);
}

// One- to four-byte sequences pass; each listed ill-formed kind is refused, and the bytes are
// printed in hex on failure.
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

// Every code point from 1 to below 0x3100, which includes U+3000 from the list of spaces above,
// placed at both ends, between letters, doubled and alone.
TEST(FitoCsvReaderTest, TrimmingMatchesTextTrimmingForEveryCharacter)
{
    // Each character between two letters and at both ends of one.
    for (char32_t c = 1; c < 0x3100; ++c) {
        // Surrogates are skipped because a lone surrogate has no valid UTF-8 form to feed the
        // byte-level trimmer.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString ch = QString::fromUcs4(&c, 1);
        for (const QString& text : {ch + u"a"_s + ch, u"a"_s + ch + u"b"_s, ch + ch, ch}) {
            const QByteArray bytes = text.toUtf8();
            // The reader trims bytes; its result decoded must equal QString::trimmed() on the
            // decoded text, and the code point is printed in hex on failure.
            ASSERT_EQ(QString::fromUtf8(FitoCsvReader::trimmed(bytes)), text.trimmed()) << "U+" << std::hex << unsigned(c);
        }
    }
}

// Cases: CRLF; LF and a lone CR also end records, and an empty line gives no record; a quoted
// field spanning a line break; a file ending mid-record, plain or inside a quote; a mark followed
// by invalid UTF-8, whose record is never handed out; an empty file.
TEST(FitoCsvReaderTest, ARecordWithoutItsLineEndIsMarkedAndFailsTheReading)
{
    const struct {
        QByteArray file;
        QStringList records; // fields of each record handed out, "+" when it ended, "-" when the file cut it
        FitoCsvReader::Error error;
    } cases[] = {
        {"a;b\r\nc;d\r\n", {u"2+"_s, u"2+"_s}, FitoCsvReader::Error::none},
        {"a;b\nc\rd;e;f\r\n\r\n", {u"2+"_s, u"1+"_s, u"3+"_s}, FitoCsvReader::Error::none},
        {"a;\"b\r\nc\";d\r\n", {u"3+"_s}, FitoCsvReader::Error::none},
        {"a;b\r\nc;d", {u"2+"_s, u"2-"_s}, FitoCsvReader::Error::incomplete},
        {"a;b\r\nc;\"d\r\n", {u"2+"_s, u"2-"_s}, FitoCsvReader::Error::incomplete},
        {"a;b\r\n\xef\xbb\xbf;\xc3\r\n", {u"2+"_s}, FitoCsvReader::Error::badText},
        {"", {}, FitoCsvReader::Error::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QBuffer device;
        device.setData(c.file);
        device.open(QIODevice::ReadOnly);
        FitoCsvReader reader;
        QStringList seen;
        // recordEnded() is read inside the callback, so it describes the record being handed out;
        // returning true keeps the reader going.
        const bool ok = reader.read(device, [&](const QList<QByteArrayView>& fields, qint64) {
            seen << QString::number(fields.size()) + (reader.recordEnded() ? u"+"_s : u"-"_s);
            return true;
        });
        // read() returns true exactly when no error is set.
        EXPECT_EQ(ok, c.error == FitoCsvReader::Error::none);
        EXPECT_EQ(reader.error(), c.error) << reader.errorText().toStdString();
        EXPECT_EQ(seen, c.records);
    }
}

TEST(FitoCsvReaderTest, ALineWithoutEndStopsAtTheLimitInsteadOfFillingMemory)
{
    // Separators without a line end, then a quote never closed: each stops
    // once the record passes the limit, long before the device's end.
    const qsizetype limit = FitoCsvReader::kMaxRecordBytes;
    for (const QByteArray& start : {QByteArray(";"), QByteArray("\"")}) {
        QByteArray content = "a;b\r\n" + start;
        // Four times the limit of separators or unquoted text after the start, with no line end
        // anywhere.
        content += QByteArray(4 * limit, start == ";" ? ';' : 'x');
        QBuffer device;
        device.setData(content);
        device.open(QIODevice::ReadOnly);
        FitoCsvReader reader;
        int records = 0;
        EXPECT_FALSE(reader.read(device, [&](const QList<QByteArrayView>&, qint64) {
            ++records;
            return true;
        }));
        EXPECT_EQ(reader.error(), FitoCsvReader::Error::tooLong) << reader.errorText().toStdString();
        // Only "a;b" is handed out; the oversized record never reaches the callback.
        EXPECT_EQ(records, 1);
        // The reader stopped within twice the limit, so it does not buffer the remaining bytes.
        EXPECT_LT(device.pos(), 2 * limit) << "the rest of the device is never read";
    }
}
