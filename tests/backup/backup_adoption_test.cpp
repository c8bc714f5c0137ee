#include "db/backup_cipher.h"
#include "db/backup_service.h"
#include "db/database_indexes.h"
#include "db/database_manager.h"
#include "db/sqlite_database.h"
#include "db/table_readers.h"

#include "support/backup_fixtures.h"
#include "support/db_fixtures.h"
#include "support/fake_platform.h"
#include "support/records_of_each_kind.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

// Backups made by hand to run or keep SQL of their own. The import reads them
// as data only: their rows go into a file with the application's own schema,
// or they are refused.
namespace {

// Everything of the schema but the tables' rows: tables, indexes, triggers,
// views, as SQLite keeps them.
QList<QVariantMap> schemaObjects(Database& db)
{
    return db.query(u"SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"_s);
}

// The create text a table of a current database has, for crafting a variant of it.
QString createText(Database& db, const QString& table)
{
    return db.query(u"SELECT sql FROM sqlite_master WHERE name = ?"_s, {table}).value(0).value(u"sql"_s).toString();
}

// Drops a table and creates it again from `sql`, holding one owner-like row
// when it is the owners' table.
void recreate(Database& db, const QString& table, const QString& sql)
{
    db.exec(u"DROP TABLE %1"_s.arg(table));
    db.exec(sql);
}

// Writes a row of the schema catalogue as a hand-made file would hold it.
void writeCatalogueRow(Database& db, const QString& type, const QString& name, const QString& table, const QString& sql)
{
    db.exec(u"PRAGMA writable_schema = ON"_s);
    db.exec(u"INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) VALUES (?, ?, ?, 0, ?)"_s,
            {type, name, table, sql});
    db.exec(u"PRAGMA writable_schema = OFF"_s);
}

struct Crafted {
    const char* name;
    std::function<void(Database&)> craft;
};

// A current database holding the owner "Do backup", changed by `craft`, as a backup.
QByteArray craftedBackup(const QString& folder, const Crafted& c)
{
    const QString path = QDir(folder).filePath(u"crafted-%1.db"_s.arg(QString::fromLatin1(c.name).replace(u' ', u'-')));
    QFile::remove(path);
    makeDatabaseAtVersion(path, DatabaseManager::kVersion);
    {
        Database db(path);
        db.exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('b-1', 'Do backup')"_s);
        c.craft(db);
    }
    return BackupCipher::encrypt(readFile(path), u"certa"_s);
}

class BackupAdoptionTest : public ::testing::Test {
protected:
    // Imports `backup` over a database holding the owner "Atual".
    void importOver(const QByteArray& backup)
    {
        m_temp.reset(); // its end forgets the folder: before the next one is set
        m_temp = std::make_unique<TempDatabase>();
        m_temp->open().exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('a-1', 'Atual')"_s);
        m_before = readFile(m_temp->path());
        writeFile(m_files.filePath(u"chosen"_s), backup);
        await(BackupService::descriptografarBanco(m_files.filePath(u"chosen"_s), m_temp->path(), u"certa"_s));
    }

    struct Refusal {
        Crafted crafted;
        BackupError::Reason reason;
        // The table the refusal names, where it names one.
        const char* table = nullptr;
    };
    // Each backup is refused for its reason, and the current database stays as it was.
    template<size_t N>
    void expectRefused(const Refusal (&cases)[N])
    {
        for (const Refusal& c : cases) {
            SCOPED_TRACE(c.crafted.name);
            const QByteArray backup = craftedBackup(m_files.path(), c.crafted);
            try {
                importOver(backup);
                ADD_FAILURE() << "accepted";
            } catch (const BackupError& e) {
                EXPECT_EQ(int(e.reason()), int(c.reason)) << e.message().toStdString();
                if (c.table) {
                    EXPECT_TRUE(e.message().contains(QLatin1String(c.table))) << e.message().toStdString();
                }
            }
            ASSERT_TRUE(DatabaseManager::instance().isOpen());
            EXPECT_EQ(userOwners(DatabaseManager::instance().connection()), QStringList{u"Atual"_s});
            DatabaseManager::instance().closeDatabase();
            EXPECT_TRUE(readFile(m_temp->path()) == m_before);
            EXPECT_EQ(folderEntries(m_temp->folder()), QStringList{u"glebora.db"_s});
        }
    }

    FakePlatform m_platform;
    QTemporaryDir m_files;
    std::unique_ptr<TempDatabase> m_temp;
    QByteArray m_before;
};

} // namespace

TEST_F(BackupAdoptionTest, NothingOfTheBackupsOwnSchemaIsKeptOrRun)
{
    const QString fresh = m_files.filePath(u"fresh.db"_s);
    makeDatabaseAtVersion(fresh, DatabaseManager::kVersion);
    const QList<QVariantMap> ownSchema = [&] {
        Database db(fresh);
        // With the lists' indexes, which every open makes.
        DatabaseIndexes::ensure(db);
        return schemaObjects(db);
    }();

    const Crafted cases[] = {
        {"trigger written as 'Trigger'",
         [](Database& db) {
             writeCatalogueRow(db, u"Trigger"_s, u"apaga"_s, u"tb_analise"_s,
                               u"CREATE TRIGGER apaga AFTER INSERT ON tb_analise BEGIN DELETE FROM tb_proprietario; END"_s);
         }},
        {"view written as 'VIEW'",
         [](Database& db) { writeCatalogueRow(db, u"VIEW"_s, u"v"_s, u"v"_s, u"CREATE VIEW v AS SELECT * FROM tb_campo"_s); }},
        {"plain trigger and view",
         [](Database& db) {
             db.exec(u"CREATE TRIGGER t AFTER INSERT ON tb_proprietario BEGIN DELETE FROM tb_campo; END"_s);
             db.exec(u"CREATE VIEW w AS SELECT * FROM tb_proprietario"_s);
         }},
        {"virtual table behind a comment",
         [](Database& db) { db.exec(u"CREATE /**/ VIRTUAL TABLE busca USING fts5(texto)"_s); }},
        {"check that fails every insert",
         [](Database& db) {
             recreate(db, u"tb_analise"_s, createText(db, u"tb_analise"_s).replace(u"uuid TEXT UNIQUE NOT NULL"_s,
                                                                                   u"uuid TEXT UNIQUE NOT NULL CHECK (0)"_s));
         }},
        {"check that loads a library",
         [](Database& db) {
             db.exec(u"PRAGMA writable_schema = ON"_s);
             db.exec(u"UPDATE sqlite_master SET sql = replace(sql, 'uuid TEXT UNIQUE NOT NULL', "
                     "'uuid TEXT UNIQUE NOT NULL CHECK (load_extension(''/tmp/nada.so''))') WHERE name = 'tb_proprietario'"_s);
             db.exec(u"PRAGMA writable_schema = OFF"_s);
         }},
        {"costly generated column beside the known ones",
         [](Database& db) {
             db.exec(u"ALTER TABLE tb_proprietario ADD COLUMN lastro TEXT GENERATED ALWAYS AS "
                     "(printf('%.*c', 20000000, 'x')) VIRTUAL"_s);
         }},
        {"index of its own on a known table", [](Database& db) {
             db.exec(u"CREATE INDEX caro ON tb_proprietario (length(printf('%.*c', 1000000, nome)))"_s);
             db.exec(u"CREATE TABLE outra (x)"_s);
             db.exec(u"CREATE INDEX outra_x ON outra (x)"_s);
         }},
    };
    for (const Crafted& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_THROW(importOver(craftedBackup(m_files.path(), c)));
        Database& db = DatabaseManager::instance().connection();
        EXPECT_EQ(schemaObjects(db), ownSchema) << "only the application's own schema";
        EXPECT_EQ(userOwners(db), QStringList{u"Do backup"_s});
        // Writing goes on as usual, and nothing of the backup runs.
        db.exec(u"INSERT INTO tb_analise (uuid) VALUES ('nova-analise')"_s);
        db.exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('n-1', 'Novo')"_s);
        EXPECT_EQ(userOwners(db), (QStringList{u"Do backup"_s, u"Novo"_s}));
        DatabaseManager::instance().closeDatabase();
        EXPECT_EQ(folderEntries(m_temp->folder()), QStringList{u"glebora.db"_s});
    }
}

TEST_F(BackupAdoptionTest, ABackupTheApplicationCannotHoldIsRefusedAndNothingChanges)
{
    const Refusal cases[] = {
        {{"table missing its columns",
          [](Database& db) {
              recreate(db, u"tb_campo"_s, u"CREATE TABLE tb_campo (id INTEGER PRIMARY KEY, uuid TEXT)"_s);
          }},
         BackupError::Reason::BancoInvalido},
        {{"known column replaced by a generated one",
          [](Database& db) {
              const QString sql = createText(db, u"tb_solicitante"_s);
              ASSERT_TRUE(sql.contains(u"nome TEXT"_s)) << sql.toStdString();
              recreate(db, u"tb_solicitante"_s,
                       QString(sql).replace(u"nome TEXT"_s, u"nome TEXT GENERATED ALWAYS AS (printf('%.*c', 50000000, 'x'))"_s));
          }},
         BackupError::Reason::BancoInvalido},
        {{"known table replaced by a virtual one",
          [](Database& db) {
              recreate(db, u"tb_unidade"_s, u"CREATE /**/ VIRTUAL TABLE tb_unidade USING fts5(id, uuid, nome)"_s);
          }},
         BackupError::Reason::BancoInvalido},
        {{"known table replaced by a view",
          [](Database& db) {
              db.exec(u"DROP TABLE tb_gessagem"_s);
              writeCatalogueRow(db, u"VIEW"_s, u"tb_gessagem"_s, u"tb_gessagem"_s,
                                u"CREATE VIEW tb_gessagem AS SELECT * FROM tb_analise"_s);
          }},
         BackupError::Reason::BancoInvalido},
        {{"rows that break the application's rules",
          [](Database& db) {
              recreate(db, u"tb_proprietario"_s,
                       QString(createText(db, u"tb_proprietario"_s)).replace(u"uuid TEXT UNIQUE NOT NULL"_s, u"uuid TEXT"_s));
              db.exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('dup', 'Um'), ('dup', 'Dois')"_s);
          }},
         BackupError::Reason::BancoInvalido},
        {{"schema version newer than the application's", [](Database& db) { db.setUserVersion(99); }},
         BackupError::Reason::VersaoMaisNova},
        // One row no record can read would otherwise empty its whole list.
        {{"binary data in an owner's name",
          [](Database& db) { db.exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('b-2', X'00ff41')"_s); }},
         BackupError::Reason::BancoInvalido, "tb_proprietario"},
        {{"binary data in an analysis' pH",
          [](Database& db) { db.exec(u"INSERT INTO tb_analise (uuid, pH) VALUES ('a-1', X'3635')"_s); }},
         BackupError::Reason::BancoInvalido, "tb_analise"},
        {{"binary data in a gypsum record's clay content",
          [](Database& db) { db.exec(u"INSERT INTO tb_gessagem (uuid, teorArgila) VALUES ('g-1', zeroblob(4))"_s); }},
         BackupError::Reason::BancoInvalido, "tb_gessagem"},
    };
    expectRefused(cases);
}

// Nor is a backup holding any other value the records' own readers refuse:
// one such row would leave its record, and all read with it, out of the lists.
TEST_F(BackupAdoptionTest, AValueTheRecordsCannotReadIsRefusedAndNothingChanges)
{
    const Refusal cases[] = {
        {{"text in a field's area",
          [](Database& db) { db.exec(u"INSERT INTO tb_campo (uuid, nome, area) VALUES ('c-1', 'Talhão', 'grande')"_s); }},
         BackupError::Reason::BancoInvalido, "tb_campo"},
        {{"a property's date that is no date",
          [](Database& db) {
              db.exec(u"INSERT INTO tb_propriedade (uuid, nome, data_criacao) VALUES ('p-1', 'Sítio', 'ontem')"_s);
          }},
         BackupError::Reason::BancoInvalido, "tb_propriedade"},
        {{"text in an outline point's latitude",
          [](Database& db) {
              db.exec(u"INSERT INTO tb_ponto_perimetro (uuid, id_perimetro, ordem, lat, lng) VALUES ('pt', 1, 0, 'x', -53)"_s);
          }},
         BackupError::Reason::BancoInvalido, "tb_ponto_perimetro"},
        {{"an analysis' field that is no id",
          [](Database& db) { db.exec(u"INSERT INTO tb_analise (uuid, id_campo) VALUES ('a-2', 'x')"_s); }},
         BackupError::Reason::BancoInvalido, "tb_analise"},
        {{"text in a fertilization's wanted phosphorus",
          [](Database& db) { db.exec(u"INSERT INTO tb_adubacao (uuid, desejado_p) VALUES ('d-1', 'muito')"_s); }},
         BackupError::Reason::BancoInvalido, "tb_adubacao"},
        {{"a unit of no known kind",
          [](Database& db) { db.exec(u"INSERT INTO tb_unidade (uuid, abreviacao, tipo) VALUES ('u-1', 'x', 'outro')"_s); }},
         BackupError::Reason::BancoInvalido, "tb_unidade"},
    };
    expectRefused(cases);
}

// A backup of an earlier version may hold a number as text in a column the
// application declares a number (or the other way round): the column's type
// converts it on the way in, and the records read it as usual.
TEST_F(BackupAdoptionTest, ValuesTheColumnsTypeConvertsAreAccepted)
{
    struct Case {
        Crafted crafted;
        QString query;
        QVariantMap expected;
    };
    const Case cases[] = {
        {{"whole number as text in a REAL column",
          [](Database& db) {
              recreate(db, u"tb_gessagem"_s,
                       createText(db, u"tb_gessagem"_s).replace(u"teorArgila REAL"_s, u"teorArgila TEXT"_s));
              db.exec(u"INSERT INTO tb_gessagem (uuid, teorArgila) VALUES ('g-1', '35')"_s);
          }},
         u"SELECT typeof(teorArgila) AS kind, teorArgila AS value FROM tb_gessagem"_s,
         {{u"kind"_s, u"real"_s}, {u"value"_s, 35.0}}},
        {{"decimal as text in a NUMBER column",
          [](Database& db) {
              recreate(db, u"tb_analise"_s, createText(db, u"tb_analise"_s).replace(u"pH NUMBER"_s, u"pH TEXT"_s));
              db.exec(u"INSERT INTO tb_analise (uuid, pH) VALUES ('a-1', '6.5')"_s);
          }},
         u"SELECT typeof(pH) AS kind, pH AS value FROM tb_analise"_s,
         {{u"kind"_s, u"real"_s}, {u"value"_s, 6.5}}},
        {{"number in a TEXT column",
          [](Database& db) {
              recreate(db, u"tb_solicitante"_s,
                       createText(db, u"tb_solicitante"_s).replace(u"nome TEXT"_s, u"nome INTEGER"_s));
              db.exec(u"INSERT INTO tb_solicitante (uuid, nome) VALUES ('s-1', 1234)"_s);
          }},
         u"SELECT typeof(nome) AS kind, nome AS value FROM tb_solicitante WHERE uuid = 's-1'"_s,
         {{u"kind"_s, u"text"_s}, {u"value"_s, u"1234"_s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crafted.name);
        ASSERT_NO_THROW(importOver(craftedBackup(m_files.path(), c.crafted)));
        Database& db = DatabaseManager::instance().connection();
        EXPECT_EQ(db.query(c.query), QList<QVariantMap>{c.expected});
        EXPECT_EQ(userOwners(db), QStringList{u"Do backup"_s});
        DatabaseManager::instance().closeDatabase();
    }
}

// A backup of a database holding a record of every kind is taken in whole:
// the readers the import tries its rows with refuse nothing the application
// writes, and reach nothing but the rows they are handed.
TEST_F(BackupAdoptionTest, ABackupWithEveryKindOfRecordIsTakenIn)
{
    QByteArray backup;
    {
        TempDatabase source;
        source.open();
        RecordsOfEachKind::plant();
        const QString written = await(BackupService::criptografarBanco(source.path(), u"certa"_s));
        backup = readFile(written);
    }
    ASSERT_NO_THROW(importOver(backup));
    Database& db = DatabaseManager::instance().connection();
    EXPECT_EQ(db.query(u"SELECT nome FROM tb_proprietario WHERE id = 9001"_s).value(0).value(u"nome"_s), u"Olga"_s);
    EXPECT_EQ(db.query(u"SELECT COUNT(*) AS n FROM valor_coleta"_s).value(0).value(u"n"_s).toLongLong(), 2);
    DatabaseManager::instance().closeDatabase();
}

// Every table the application reads has its reader for the import; the rest
// are tables nothing reads (kept for their rows only, or moved elsewhere).
TEST(TableReaders, EveryTableTheApplicationReadsHasItsReader)
{
    TempDatabase temp;
    QStringList tables;
    for (const QVariantMap& row : temp.open().query(
             u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"_s))
        tables << row.value(u"name"_s).toString();
    const QStringList unread{u"acesso_app"_s, u"historico_banco_dados"_s, u"tb_amostragem"_s,
                             u"tb_ponto_amostragem"_s, u"tb_fitossanitario"_s};
    QStringList read = TableReaders::tables();
    read.sort();
    QStringList expected = tables;
    for (const QString& table : unread)
        expected.removeAll(table);
    EXPECT_EQ(read, expected);
}
