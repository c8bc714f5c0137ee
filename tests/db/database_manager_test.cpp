/*
 * Checks how DatabaseManager opens the one application database: it creates the file on first use,
 * upgrades older files through the Migration version lists, leaves newer files alone, and refuses
 * files it cannot use without changing a byte of them. Most tests go through
 * DatabaseManager::instance(), a singleton whose connection and folder outlive each test. Tests
 * therefore close it before a fresh open, and some also reset its folder. LogCapture counts log
 * lines by category and text to show which steps ran, and fileHash or readFile compare the file
 * before and after a failed open.
 */
#include "db/database_indexes.h"
#include "db/database_manager.h"
#include "db/sqlite_database.h"
#include "db/migration.h"

#include "support/backup_fixtures.h"
#include "support/db_fixtures.h"
#include "support/fake_platform.h"
#include "support/fault_vfs.h"
#include "support/log_capture.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {
// Reads sqlite_master for objects of type table only, sorted by name, so indexes never appear and
// two lists can be compared directly.
QStringList tables(Database& db)
{
    QStringList names;
    for (const auto& row : db.query(u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"_s))
        names << row.value(u"name"_s).toString();
    return names;
}

// Hashes the whole file with SHA-256; equal hashes before and after an open show that the open
// wrote nothing to the file.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
} // namespace

TEST(Migration, VersionListsRunInOrderAndSkipEighteen)
{
    // A start equal to the target, or above it as with 23 to 1, yields no statements.
    EXPECT_TRUE(Migration::version(5, 5).isEmpty());
    EXPECT_TRUE(Migration::version(23, 1).isEmpty());
    QStringList expected;
    // From 16 to 23 the statements are lists 17 and 19 to 23 joined in order, and list 18 is never
    // asked for.
    for (int v : {17, 19, 20, 21, 22, 23})
        expected += Migration::list(v);
    EXPECT_EQ(Migration::version(16, 23), expected);
    // Starting at 17 or at 18 gives the same statements, because list 18 holds none.
    EXPECT_EQ(Migration::version(17, 23), Migration::version(18, 23));
    EXPECT_EQ(Migration::version(1, 23), Migration::newInstal());
    EXPECT_TRUE(Migration::list(18).isEmpty());
    EXPECT_TRUE(Migration::list(17).isEmpty());
}

TEST(DatabaseManager, FirstUseAsksThePlatformForTheFolderAndCreatesTheFile)
{
    // The fake platform supplies the databases folder. Closing the manager and clearing its folder
    // forces the next database() call to ask the platform and open the file anew, instead of
    // reusing an earlier test's connection.
    FakePlatform platform;
    DatabaseManager::instance().closeDatabase();
    DatabaseManager::instance().setDatabasesFolder({});
    LogCapture log;
    Database* db = await(DatabaseManager::instance().database());
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->path(), platform.databasesFolder() + u"/glebora.db"_s);
    // The first open must bring the new file to version 23 and create the tables the lists define.
    EXPECT_EQ(db->userVersion(), 23);
    EXPECT_TRUE(tables(*db).contains(u"acesso_app"_s));
    EXPECT_TRUE(tables(*db).contains(u"historico_banco_dados"_s));
    EXPECT_EQ(log.count(u"app.db"_s, u"DB Path: "_s + db->path()), 1);
    // Later uses answer the same connection without touching the file.
    EXPECT_EQ(await(DatabaseManager::instance().database()), db);
    EXPECT_EQ(log.count(u"app.db"_s, u"DB Path: "_s), 1);
    // Leaves the singleton closed and without a folder, so later tests do not inherit this
    // platform's path.
    DatabaseManager::instance().closeDatabase();
    DatabaseManager::instance().setDatabasesFolder({});
}

TEST(DatabaseManager, CurrentFileIsOpenedWithNothingButThePathLine)
{
    // The first open creates and upgrades the file. After the close, the second open meets a file
    // already at the current version, and only the path line may be logged, so no statement runs.
    TempDatabase temp;
    temp.open();
    DatabaseManager::instance().closeDatabase();
    LogCapture log;
    temp.open();
    ASSERT_EQ(log.entries().size(), 1) << log.all().toStdString();
    EXPECT_TRUE(log.entries()[0].message.startsWith(u"DB Path: "_s));
}

TEST(DatabaseManager, NewerFileIsLeftAsItIsAndMarkedCurrent)
{
    TempDatabase temp;
    {
        // A file at user_version 30, above the current 23, holding a table that no version list
        // knows.
        Database db(temp.path());
        db.exec(u"CREATE TABLE future (id INTEGER PRIMARY KEY)"_s);
        db.setUserVersion(30);
    }
    Database& db = temp.open();
    // The open only rewrites the version number to 23; no statement runs, so future is still the
    // only table.
    EXPECT_EQ(db.userVersion(), 23);
    EXPECT_EQ(tables(db), QStringList{u"future"_s});
}

TEST(DatabaseManager, UpgradeRunsOnlyTheMissingListsAndLogsEachStatement)
{
    TempDatabase temp;
    makeDatabaseAtVersion(temp.path(), 14);
    LogCapture log;
    Database& db = temp.open();
    EXPECT_EQ(db.userVersion(), 23);
    // A file at 14 must receive exactly the statements from 14 to 23, each logged once as a
    // Migration line.
    EXPECT_EQ(log.count(u"app.db"_s, u"Migration: "_s), Migration::version(14, 23).size());
    EXPECT_TRUE(tables(db).contains(u"historico_banco_dados"_s));
}

TEST(DatabaseManager, AStatementWhoseEffectIsThereAlreadyIsLoggedOkAndSkipped)
{
    TempDatabase temp;
    makeDatabaseAtVersion(temp.path(), 14);
    {
        Database db(temp.path());
        // Creating ahead of time a table that a later list creates makes that list's CREATE TABLE
        // fail as already existing. The upgrade logs it as ok, logs no exception and still reaches
        // 23.
        db.exec(u"CREATE TABLE historico_banco_dados (id INTEGER PRIMARY KEY, tabela TEXT, operacao TEXT, data TEXT)"_s);
    }
    LogCapture log;
    Database& db = temp.open();
    EXPECT_EQ(db.userVersion(), 23);
    EXPECT_EQ(log.count(u"app.db"_s, u"sql-> ok"_s), 1);
    EXPECT_EQ(log.count(u"app.exceptions"_s), 0);
}

TEST(DatabaseManager, AFailingStatementRollsTheWholeUpgradeBackAndTheNextUseTriesAgain)
{
    TempDatabase temp;
    makeDatabaseAtVersion(temp.path(), 12);
    {
        // An index under the name of a table that version 13 creates: the
        // CREATE TABLE fails for a reason other than "already exists".
        Database db(temp.path());
        db.exec(u"CREATE TABLE other (x)"_s);
        db.exec(u"CREATE INDEX acesso_app ON other (x)"_s);
    }
    // The hash is taken before the failing open, so the comparison below proves the rollback left
    // every byte in place.
    const QByteArray before = fileHash(temp.path());
    LogCapture log;
    EXPECT_THROW(temp.open(), DbError);
    EXPECT_FALSE(DatabaseManager::instance().isOpen());
    EXPECT_GE(log.count(u"app.exceptions"_s), 1);
    EXPECT_EQ(fileHash(temp.path()), before) << "the file stays exactly as it was";
    {
        Database db(temp.path());
        // The version is still 12: none of the upgrade's statements were kept.
        EXPECT_EQ(db.userVersion(), 12);
        db.exec(u"DROP INDEX acesso_app"_s);
    }
    // Once the conflicting index is gone, the same file upgrades to 23; a failed open leaves
    // nothing that blocks the next one.
    EXPECT_EQ(temp.open().userVersion(), 23);
}

TEST(DatabaseManager, AFileThatIsNotADatabaseFailsTheOpen)
{
    TempDatabase temp;
    QFile f(temp.path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4096 bytes of text with no SQLite header in them.
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_THROW(temp.open(), DbError);
    EXPECT_FALSE(DatabaseManager::instance().isOpen());
}

// A start-up that could read the database but could not write to it would
// show the pages and then lose every save into the log: it stops with the
// cause instead, and leaves the file as it was.
TEST(DatabaseManager, AStartUpThatCannotWriteSaysWhyAndKeepsTheFile)
{
    FakePlatform platform;
    struct Case {
        const char* name;
        FaultVfs::Fault fault;
        bool existing;
        // The DbError predicate that must be true for this case's failure, called below with .* on
        // the caught error.
        bool (DbError::*cause)() const;
    };
    const Case cases[] = {
        {"no journal can be made, existing database", FaultVfs::Fault::JournalCannotBeMade, true, &DbError::isFolderReadOnly},
        {"no journal can be made, fresh start", FaultVfs::Fault::JournalCannotBeMade, false, &DbError::isFolderReadOnly},
        {"disk full, existing database", FaultVfs::Fault::DiskFull, true, &DbError::isFull},
        {"disk full, fresh start", FaultVfs::Fault::DiskFull, false, &DbError::isFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDatabase temp;
        if (c.existing) {
            // For an existing database, a row is written and the manager closed, so the file on
            // disk has content whose hash can be checked.
            temp.open().exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('k', 'Dado atual')"_s);
            DatabaseManager::instance().closeDatabase();
        }
        const QByteArray before = fileHash(temp.path());
        {
            // The fault holds only while faults is alive; leaving this block restores normal
            // writes for the retry below.
            FaultVfs faults;
            faults.set(c.fault);
            try {
                await(DatabaseManager::instance().databaseAtStartup());
                // Reached only if the start-up did not throw.
                ADD_FAILURE() << "opened";
            } catch (const DbError& e) {
                EXPECT_TRUE((e.*c.cause)()) << e.message().toStdString() << " code " << e.code();
            }
            EXPECT_FALSE(DatabaseManager::instance().isOpen());
        }
        if (c.existing) {
            EXPECT_EQ(fileHash(temp.path()), before);
        }
        // Once the folder can be written again, the next start opens as usual.
        Database* db = await(DatabaseManager::instance().databaseAtStartup());
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->userVersion(), 23);
        // The folder must hold glebora.db alone, hidden files included, so the failed start left
        // no journal or other file behind.
        EXPECT_EQ(QDir(temp.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{u"glebora.db"_s});
    }
}

// A damaged file is refused at start-up exactly as it was: nothing the open
// would write (the lookup indexes it lacks, an upgrade) is written before the
// file has passed the checks. A sound file lacking its indexes gets them.
TEST(DatabaseManager, ADamagedFileIsRefusedAsItWas)
{
    FakePlatform platform;
    // Reads the table's root page number from sqlite_master through a connection of its own.
    const auto pageOf = [](const QString& path, const QString& table) {
        Database db(path);
        return db.query(u"SELECT rootpage FROM sqlite_master WHERE name = ?"_s, {table}).value(0).value(u"rootpage"_s).toInt();
    };
    // Analyses enough to fill pages of their own, then one page overwritten.
    const auto spoil = [&pageOf](const QString& path, const QString& table, int offset) {
        {
            Database db(path);
            // Writes 200 analyses with a 200-character tipo_solo each, so tb_analise fills pages
            // beyond its root before a page is spoiled.
            db.exec(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                    "INSERT INTO tb_analise (uuid, id_campo, tipo_solo) SELECT 'a-' || i, i, printf('%.*c', 200, 'z') FROM n"_s);
        }
        QByteArray bytes = readFile(path);
        // With no table, offset is an absolute byte position. Otherwise pages count from 1, so
        // root page 5 with offset 0 starts at byte 4 * 4096 = 16384.
        const qsizetype at = table.isEmpty() ? offset : qsizetype(pageOf(path, table) - 1) * 4096 + offset;
        for (qsizetype k = at; k < at + 512 && k < bytes.size(); ++k)
            bytes[k] = char(0xa5);
        writeFile(path, bytes);
    };
    struct Case {
        const char* name;
        int version;
        QString table; // whose first page is overwritten; none: the schema's page
        int offset;
        bool damaged;
    };
    const Case cases[] = {
        {"a page of analyses, the indexes missing", DatabaseManager::kVersion, u"tb_analise"_s, 0, true},
        {"a page of analyses, a file to upgrade", 22, u"tb_analise"_s, 0, true},
        {"the schema's page", DatabaseManager::kVersion, QString(), 4096 - 512, true},
        {"nothing, the indexes missing", DatabaseManager::kVersion, QString(), -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DatabaseManager::instance().closeDatabase();
        // Uses the path the manager last had, or the platform folder's glebora.db on the first
        // pass. Removing the file there lets each case start from makeDatabaseAtVersion.
        const QString path = DatabaseManager::instance().path().isEmpty()
                                 ? platform.databasesFolder() + u"/glebora.db"_s
                                 : DatabaseManager::instance().path();
        QFile::remove(path);
        makeDatabaseAtVersion(path, c.version);
        // An offset of -1 marks the sound case, which stays unspoiled.
        if (c.offset >= 0)
            spoil(path, c.table, c.offset);
        const QByteArray before = readFile(path);
        try {
            Database* db = await(DatabaseManager::instance().databaseAtStartup());
            EXPECT_FALSE(c.damaged) << "opened";
            // A sound file that lacked its indexes is opened and given every index DatabaseIndexes
            // lists.
            EXPECT_TRUE(DatabaseIndexes::missing(*db).isEmpty());
        } catch (const DbError& e) {
            EXPECT_TRUE(c.damaged) << e.message().toStdString();
            EXPECT_TRUE(e.isCorrupt()) << e.message().toStdString() << " code " << e.code();
            EXPECT_FALSE(DatabaseManager::instance().isOpen());
            // Compares whole bytes, so even an index written before the checks fails the case.
            EXPECT_TRUE(readFile(path) == before) << "the file changed: " << before.size() << " -> "
                                                   << readFile(path).size() << " bytes";
        }
        DatabaseManager::instance().closeDatabase();
        // Removes any rollback journal beside the file before the next case.
        QFile::remove(path + u"-journal"_s);
    }
}
