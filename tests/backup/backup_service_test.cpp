/*
 * Tests the backup service and cipher below the page: the path helpers, an export and import round
 * trip, the upgrade of older backups, the refusal of bad backups, and write-ahead-log handling.
 * They also cover start-up recovery after an interrupted import and the rollback when the imported
 * file fails to reopen. Every import is followed by checks that the current database file is
 * byte-identical or fully replaced, that the manager's connection is open, and that the database
 * folder holds only glebora.db. The manager is one shared instance, so tests close its connection
 * or reset its folder where they need a known state.
 */
#include "db/backup_cipher.h"
#include "db/backup_service.h"
#include "db/database_manager.h"
#include "db/sqlite_database.h"

#include "support/backup_fixtures.h"
#include "support/db_fixtures.h"
#include "support/fault_vfs.h"
#include "support/fake_platform.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A backup of the file at `databasePath`, written where the test says.
void writeBackupOf(const QString& databasePath, const QString& backupPath, const QString& password)
{
    // Reads the plain file as it is on disk at the call. Callers let their Database go out of
    // scope first, so its writes are on disk.
    writeFile(backupPath, BackupCipher::encrypt(readFile(databasePath), password));
}

} // namespace

TEST(BackupService, DatabasePathAndBackupPathSitSideBySide)
{
    FakePlatform platform;
    DatabaseManager::instance().closeDatabase();
    // An empty folder makes the manager use the platform's databases folder, which the first check
    // expects. The same reset at the end leaves the shared manager that way for later tests.
    DatabaseManager::instance().setDatabasesFolder({});
    EXPECT_EQ(await(BackupService::getLocalDatabasePath()), platform.databasesFolder() + u"/glebora.db"_s);
    EXPECT_EQ(BackupService::backupPathFor(u"/x/glebora.db"_s), u"/x/glebora.db.backup"_s);
    DatabaseManager::instance().closeDatabase();
    DatabaseManager::instance().setDatabasesFolder({});
}

TEST(BackupService, ExportThenImportOnAFreshInstallationGivesTheSameDatabase)
{
    FakePlatform platform;
    QTemporaryDir carried;
    QByteArray exported;
    {
        TempDatabase source;
        Database& db = source.open();
        db.exec(u"INSERT INTO tb_proprietario (uuid, nome, cidade) VALUES ('p-1', 'Ana Souza', 'Cuiabá')"_s);
        db.exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('p-2', 'Bruno Lima')"_s);
        exported = readFile(source.path());
        // An old backup file is overwritten as a whole.
        writeFile(BackupService::backupPathFor(source.path()), QByteArray(100000, 'o'));
        const QString backup = await(BackupService::criptografarBanco(source.path(), u"s3nha"_s));
        // Expected size: 32 bytes before the data, then the data padded to whole 16-byte blocks
        // with always one more block. For 8192 bytes this gives 8192/16 + 1 = 513 blocks, 8208
        // bytes, 8240 in all.
        EXPECT_EQ(QFileInfo(backup).size(), 32 + 16 * (exported.size() / 16 + 1));
        EXPECT_TRUE(DatabaseManager::instance().isOpen()) << "the export reads the file while the connection stays open";
        ASSERT_TRUE(QFile::copy(backup, carried.filePath(u"glebora.db.backup"_s)));
    }
    TempDatabase target;
    Database& fresh = target.open();
    // A row only in the target, which must be gone after the import.
    fresh.exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('p-9', 'Só na instalação nova')"_s);

    await(BackupService::descriptografarBanco(carried.filePath(u"glebora.db.backup"_s), target.path(), u"s3nha"_s));

    ASSERT_TRUE(DatabaseManager::instance().isOpen());
    Database& now = DatabaseManager::instance().connection();
    EXPECT_EQ(userOwners(now), (QStringList{u"Ana Souza"_s, u"Bruno Lima"_s}));
    // Not the file itself but every row of it, in the application's own schema.
    QTemporaryDir plain;
    writeFile(plain.filePath(u"exported.db"_s), exported);
    Database original(plain.filePath(u"exported.db"_s));
    EXPECT_EQ(schemaSql(now), schemaSql(original));
    for (const QString& table : tableNames(original))
        EXPECT_EQ(tableRows(now, table), tableRows(original, table)) << table.toStdString();
    EXPECT_EQ(now.userVersion(), original.userVersion());
    DatabaseManager::instance().closeDatabase();
    EXPECT_EQ(folderEntries(target.folder()), QStringList{u"glebora.db"_s}) << "nothing left beside it";
}

TEST(BackupService, ABackupOfAnOlderVersionIsUpgradedWhenItOpens)
{
    FakePlatform platform;
    QTemporaryDir old;
    const QString oldPath = old.filePath(u"glebora.db"_s);
    // A database built at schema version 10. After the import the connection must report 23, so
    // the upgrades ran on the imported file.
    makeDatabaseAtVersion(oldPath, 10);
    {
        Database db(oldPath);
        db.exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('v10', 'Dono antigo')"_s);
    }
    writeBackupOf(oldPath, old.filePath(u"old.backup"_s), u"antiga"_s);

    TempDatabase temp;
    temp.open();
    await(BackupService::descriptografarBanco(old.filePath(u"old.backup"_s), temp.path(), u"antiga"_s));
    Database& db = DatabaseManager::instance().connection();
    EXPECT_EQ(db.userVersion(), 23);
    EXPECT_EQ(userOwners(db), QStringList{u"Dono antigo"_s});
    const auto tables = db.query(u"SELECT name FROM sqlite_master WHERE type = 'table' AND name IN "
                                 "('acesso_app', 'historico_banco_dados')"_s);
    EXPECT_EQ(tables.size(), 2) << "the lists after version 10 ran";
    EXPECT_EQ(db.query(u"SELECT id FROM tb_grupo_tabela_interpretacao WHERE nome = 'São Paulo'"_s).size(), 1)
        << "an upgrade from version 10 also seeds the São Paulo group";
}

TEST(BackupService, ABadBackupLeavesTheCurrentDatabaseExactlyAsItWas)
{
    FakePlatform platform;
    QTemporaryDir files;
    // Material for the cases: a good backup of another database and its variants.
    const QString otherPath = files.filePath(u"other.db"_s);
    // A valid database at version 23, whose encryption with "certa" is the good backup the damaged
    // cases are cut from.
    makeDatabaseAtVersion(otherPath, 23);
    const QByteArray good = BackupCipher::encrypt(readFile(otherPath), u"certa"_s);
    // Databases that are not this application's, or hold a table of a module.
    const QString unrelated = files.filePath(u"unrelated.db"_s);
    {
        Database db(unrelated);
        db.exec(u"CREATE TABLE notas (texto TEXT)"_s);
        db.exec(u"INSERT INTO notas VALUES ('não é do aplicativo')"_s);
        db.setUserVersion(23);
    }
    const QString unversioned = files.filePath(u"unversioned.db"_s);
    makeDatabaseAtVersion(unversioned, 23);
    // Setting user_version to 0 leaves a database with the tables but no version.
    Database(unversioned).setUserVersion(0);
    const QString missingTable = files.filePath(u"missing.db"_s);
    makeDatabaseAtVersion(missingTable, 23);
    Database(missingTable).exec(u"DROP TABLE tb_analise"_s);
    QByteArray bigger;
    {
        const QString bigPath = files.filePath(u"big.db"_s);
        makeDatabaseAtVersion(bigPath, 23);
        Database db(bigPath);
        db.exec(u"BEGIN"_s);
        // 300 rows of 200 characters in one transaction make the file larger than eight 4096-byte
        // pages. Cutting it at three pages therefore leaves a header that points at pages that are
        // missing.
        for (int i = 0; i < 300; ++i)
            db.exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES (?, ?)"_s,
                    {u"b%1"_s.arg(i), QString(200, QLatin1Char('n'))});
        db.exec(u"COMMIT"_s);
        bigger = readFile(bigPath);
    }
    ASSERT_GT(bigger.size(), 8 * 4096);
    QByteArray randomBytes(4096 + 32, Qt::Uninitialized);
    for (int i = 0; i < randomBytes.size(); ++i)
        randomBytes[i] = char((i * 131 + 17) % 256 ^ (i >> 3));

    struct Case {
        const char* name;
        QByteArray file;
        QString password;
    };
    const Case cases[] = {
        {"wrong password", good, u"errada"_s},
        {"truncated", good.left(good.size() / 2), u"certa"_s},
        {"truncated inside a block", good.left(good.size() - 7), u"certa"_s},
        {"plain SQLite file", readFile(otherPath), u"certa"_s},
        {"random bytes", randomBytes, u"certa"_s},
        {"empty file", QByteArray(), u"certa"_s},
        {"ten bytes", QByteArray("0123456789"), u"certa"_s},
        {"database cut short", BackupCipher::encrypt(bigger.left(3 * 4096), u"certa"_s), u"certa"_s},
        {"unrelated database", BackupCipher::encrypt(readFile(unrelated), u"certa"_s), u"certa"_s},
        {"database without a version", BackupCipher::encrypt(readFile(unversioned), u"certa"_s), u"certa"_s},
        {"database without one of its tables", BackupCipher::encrypt(readFile(missingTable), u"certa"_s), u"certa"_s},
    };

    TempDatabase temp;
    Database& db = temp.open();
    db.exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('keep', 'Dado atual')"_s);
    // Taken after the row is inserted. Each case compares against these bytes, so a case that
    // changed the file also fails the cases after it.
    const QByteArray before = readFile(temp.path());
    for (const Case& c : cases) {
        const QString chosen = files.filePath(u"chosen"_s);
        writeFile(chosen, c.file);
        try {
            // Every case must throw BackupError with a message. Any other exception escapes the
            // catch and fails the test.
            await(BackupService::descriptografarBanco(chosen, temp.path(), c.password));
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const BackupError& e) {
            EXPECT_FALSE(e.message().isEmpty()) << c.name;
        }
        EXPECT_TRUE(readFile(temp.path()) == before) << c.name << ": the database file changed";
        ASSERT_TRUE(DatabaseManager::instance().isOpen()) << c.name << ": the connection was closed";
        EXPECT_EQ(userOwners(DatabaseManager::instance().connection()), QStringList{u"Dado atual"_s}) << c.name;
        // chosen lives in files, not in the database folder, so this listing sees only what the
        // import itself left.
        EXPECT_EQ(folderEntries(temp.folder()), QStringList{u"glebora.db"_s}) << c.name << ": a file was left behind";
    }
}

// Rows still in the write-ahead log are part of the backup, and the imported
// database keeps a rollback journal whatever mode it was exported in.
TEST(BackupService, AnExportInWalModeHoldsTheRowsStillInTheLog)
{
    FakePlatform platform;
    QTemporaryDir carried;
    {
        TempDatabase source;
        Database& db = source.open();
        db.query(u"PRAGMA journal_mode = WAL"_s);
        // With automatic checkpoints off, the insert stays in the -wal file. The ASSERT on its
        // size shows that before the export runs.
        db.query(u"PRAGMA wal_autocheckpoint = 0"_s);
        db.exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('w-1', 'Só no registro')"_s);
        ASSERT_GT(QFileInfo(source.path() + u"-wal"_s).size(), 0);
        const QString backup = await(BackupService::criptografarBanco(source.path(), u"s3nha"_s));
        const QByteArray plain = BackupCipher::decrypt(readFile(backup), u"s3nha"_s);
        writeFile(carried.filePath(u"plain.db"_s), plain);
        Database copy(carried.filePath(u"plain.db"_s));
        EXPECT_EQ(userOwners(copy), QStringList{u"Só no registro"_s});
        ASSERT_TRUE(QFile::copy(backup, carried.filePath(u"glebora.db.backup"_s)));
    }
    TempDatabase target;
    target.open();
    await(BackupService::descriptografarBanco(carried.filePath(u"glebora.db.backup"_s), target.path(), u"s3nha"_s));
    Database& now = DatabaseManager::instance().connection();
    EXPECT_EQ(userOwners(now), QStringList{u"Só no registro"_s});
    // The imported database opens in the delete journal mode, although its source was in WAL.
    EXPECT_EQ(now.query(u"PRAGMA journal_mode"_s).value(0).value(u"journal_mode"_s).toString(), u"delete"_s);
    DatabaseManager::instance().closeDatabase();
    EXPECT_EQ(folderEntries(target.folder()), QStringList{u"glebora.db"_s});
}

// At start-up, what an import interrupted by a crash or a power cut left. Only
// the marker tells that an import was under way; without it, a copy kept
// aside is never put in the database's place.
TEST(BackupService, StartUpFinishesOrUndoesAnInterruptedImportOnlyByItsMarker)
{
    FakePlatform platform;
    QTemporaryDir files;
    const QString current = files.filePath(u"current.db"_s);
    makeDatabaseAtVersion(current, 23);
    Database(current).exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('keep', 'Dado atual')"_s);
    const QString imported = files.filePath(u"imported.db"_s);
    makeDatabaseAtVersion(imported, 23);
    Database(imported).exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('new', 'Do backup')"_s);
    // A file that starts with the SQLite header text, followed by 4096 filler bytes that do not
    // make an openable database.
    const QByteArray damaged = QByteArray("SQLite format 3") + QByteArray(4096, '\x7f');

    enum class Db { Current, Imported, Damaged };
    struct Case {
        const char* name;
        Db inPlace;
        bool marker;
        bool kept;              // the previous database kept aside
        bool staged;            // the staging file
        bool decrypted;         // the decrypted backup
        QStringList owners;     // after the open; empty: the open fails and nothing is touched
        QStringList left;       // the folder afterwards
    };
    const QStringList onlyDb{u"glebora.db"_s};
    // Each case lays out what an interrupted import could leave. Without the marker nothing is
    // restored. In "no marker, a kept copy beside a damaged database", the damaged file fails to
    // open and the kept copy stays beside it untouched. With the marker, as in "renamed, the new
    // file does not open", the kept copy is put back and 'Dado atual' opens.
    const Case cases[] = {
        {"decrypting, no marker yet", Db::Current, false, false, true, true, {u"Dado atual"_s}, onlyDb},
        {"marker written, before the rename", Db::Current, true, true, true, false, {u"Dado atual"_s}, onlyDb},
        {"renamed, the new file opens", Db::Imported, true, true, false, false, {u"Do backup"_s}, onlyDb},
        {"renamed, the new file does not open", Db::Damaged, true, true, false, false, {u"Dado atual"_s}, onlyDb},
        {"kept copy removed, marker left", Db::Imported, true, false, false, false, {u"Do backup"_s}, onlyDb},
        {"no marker, an old kept copy beside a sound database", Db::Imported, false, true, false, false,
         {u"Do backup"_s}, onlyDb},
        {"no marker, a kept copy beside a damaged database", Db::Damaged, false, true, false, false, {},
         {u"glebora.db"_s, u"glebora.db.previous"_s}},
        {"no marker, a damaged database alone", Db::Damaged, false, false, false, false, {}, onlyDb},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case name to every failure inside this iteration, including those
        // from ASSERT.
        SCOPED_TRACE(c.name);
        // A fresh database folder per case, so leftovers from one case never meet the next.
        TempDatabase temp;
        if (c.inPlace == Db::Damaged)
            writeFile(temp.path(), damaged);
        else
            ASSERT_TRUE(QFile::copy(c.inPlace == Db::Current ? current : imported, temp.path()));
        if (c.kept)
            ASSERT_TRUE(QFile::copy(current, BackupService::previousPathFor(temp.path())));
        if (c.staged)
            writeFile(BackupService::stagedPathFor(temp.path()), QByteArray(4096, 's'));
        if (c.decrypted)
            writeFile(BackupService::decryptedPathFor(temp.path()), QByteArray(4096, 'd'));
        if (c.marker)
            writeFile(BackupService::markerPathFor(temp.path()), "import\n");
        // Captured after the leftovers are written and before start-up runs, for the case where
        // the open fails and nothing may change.
        const QByteArray inPlace = readFile(temp.path());
        // The connection is closed so databaseAtStartup does the start-up work, recovery included,
        // rather than returning an open one.
        DatabaseManager::instance().closeDatabase();
        if (c.owners.isEmpty()) {
            try {
                await(DatabaseManager::instance().databaseAtStartup());
                ADD_FAILURE() << "opened";
            } catch (const DbError& e) {
                // A start-up that cannot open the file must report it as corrupt, and leave the
                // manager closed.
                EXPECT_TRUE(e.isCorrupt()) << e.message().toStdString();
            }
            EXPECT_FALSE(DatabaseManager::instance().isOpen());
            EXPECT_TRUE(readFile(temp.path()) == inPlace) << "a database that does not open is never replaced";
        } else {
            Database* db = await(DatabaseManager::instance().databaseAtStartup());
            ASSERT_TRUE(db);
            EXPECT_EQ(userOwners(*db), c.owners);
        }
        EXPECT_EQ(folderEntries(temp.folder()), c.left);
        DatabaseManager::instance().closeDatabase();
    }
}

TEST(BackupService, ABackupThatFailsToOpenPutsThePreviousDatabaseBack)
{
    FakePlatform platform;
    QTemporaryDir files;
    // A version-12 backup, whose upgrade at the reopen writes to the file.
    const QString oldPath = files.filePath(u"old.db"_s);
    // At version 12 the reopen after the rename has upgrades to run, and those upgrades write to
    // the file.
    makeDatabaseAtVersion(oldPath, 12);
    writeBackupOf(oldPath, files.filePath(u"old.backup"_s), u"certa"_s);

    TempDatabase temp;
    Database& db = temp.open();
    db.exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('keep', 'Dado atual')"_s);
    const QByteArray before = readFile(temp.path());
    // The disk fills up once the new file has taken the place of the old one.
    FaultVfs faults;
    // Writes to the database file fail as if the disk were full. This hits the upgrade after the
    // backup has taken the database's place, so the service must put the previous file back.
    faults.set(FaultVfs::Fault::DiskFull, u"/glebora.db"_s);
    EXPECT_THROW(await(BackupService::descriptografarBanco(files.filePath(u"old.backup"_s), temp.path(), u"certa"_s)),
                 DbError);
    ASSERT_TRUE(DatabaseManager::instance().isOpen());
    EXPECT_EQ(userOwners(DatabaseManager::instance().connection()), QStringList{u"Dado atual"_s});
    DatabaseManager::instance().closeDatabase();
    EXPECT_TRUE(readFile(temp.path()) == before);
    EXPECT_EQ(folderEntries(temp.folder()), QStringList{u"glebora.db"_s});
}

TEST(BackupService, OnlyAFileThatBeginsWithTheSqliteHeaderLooksPlain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"f"_s);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool encrypted;
    };
    // Only a file whose first 15 bytes are exactly "SQLite format 3" counts as plain. The zero
    // after them is not needed, while 14 bytes, a changed byte, an empty file or a backup all
    // count as encrypted.
    const Case cases[] = {
        {"database header", QByteArray("SQLite format 3") + QByteArray(1, '\0') + QByteArray(100, 'x'), false},
        {"header without its zero", QByteArray("SQLite format 3"), false},
        {"fourteen bytes of the header", QByteArray("SQLite format "), true},
        {"one byte differs", QByteArray("SQLite format 4") + QByteArray(1, '\0'), true},
        {"empty", QByteArray(), true},
        {"ten bytes", QByteArray("0123456789"), true},
        {"a backup", BackupCipher::encrypt(QByteArray("SQLite format 3") + QByteArray(50, '\0'), u"x"_s), true},
    };
    for (const Case& c : cases) {
        writeFile(path, c.bytes);
        EXPECT_EQ(BackupService::arquivoPareceCriptografado(path), c.encrypted) << c.name;
    }
    // A file that does not exist counts as encrypted, not plain.
    EXPECT_TRUE(BackupService::arquivoPareceCriptografado(dir.filePath(u"missing"_s)));
}
