/*
 * These tests check the backup cipher. A backup file is a 16-byte IV, then a 16-byte salt, then
 * the padded ciphertext of the database. The OpenSSL command line is run as an outside check on
 * both the key derivation and the decryption. Bad input of every sort must raise BackupError.
 * Passwords and the backup prefix must stay out of the log. A full disk must raise a DbError
 * marked full rather than a BackupError. The byte-array calls, the stream calls and the
 * BackupService export and import (awaited) are each exercised.
 */
#include "common/app_settings.h"
#include "db/backup_cipher.h"
#include "db/backup_service.h"
#include "db/database_manager.h"
#include "db/sqlite_database.h"

#include "support/backup_fixtures.h"
#include "support/log_capture.h"
#include "support/temp_database.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Bytes that look like the start of a database file, L bytes long.
QByteArray fakeDatabase(qsizetype length)
{
    // The header plus a zero byte make the start look like a database file. left(length) trims
    // when these alone already exceed the requested length.
    QByteArray bytes = BackupCipher::sqliteHeader() + QByteArray(1, '\0');
    while (bytes.size() < length)
        bytes.append(char(bytes.size() * 7 % 251));
    return bytes.left(length);
}

QByteArray run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    // A stuck process fails the test at the deadline. A nonzero exit prints the program's stderr.
    // Standard output is returned either way.
    EXPECT_TRUE(process.waitForFinished(TestWaits::deadlineMs(30000))) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

} // namespace

TEST(BackupCipher, LayoutIsIvSaltThenWholeBlocksOfPaddedCiphertext)
{
    // L bytes of database give 32 + 16 * (floor(L / 16) + 1) bytes of backup.
    for (qsizetype length : {qsizetype(16), qsizetype(100), qsizetype(4096), qsizetype(4111)}) {
        const QByteArray plain = fakeDatabase(length);
        const QByteArray backup = BackupCipher::encrypt(plain, u"senha"_s);
        // For example, 100 bytes give 32 + 16 * 7 = 144. Both 4096 and 4111 give 32 + 16 * 257 =
        // 4144, because a length that is a whole number of blocks still gains a full padding
        // block.
        EXPECT_EQ(backup.size(), 32 + 16 * (length / 16 + 1)) << length;
        EXPECT_EQ(BackupCipher::decrypt(backup, u"senha"_s), plain) << length;
    }
    EXPECT_EQ(BackupCipher::encrypt(fakeDatabase(4096), u"x"_s).size(), 32 + 4112);
}

TEST(BackupCipher, EachExportDrawsANewIvAndSaltAndBothImport)
{
    const QByteArray plain = fakeDatabase(5000);
    const QByteArray a = BackupCipher::encrypt(plain, u"mesma"_s);
    const QByteArray b = BackupCipher::encrypt(plain, u"mesma"_s);
    // The first 16 bytes are the IV, bytes 16 to 31 the salt, and the rest the ciphertext. Each
    // part must differ between two exports of the same data with the same password.
    EXPECT_NE(a.left(16), b.left(16)) << "IV";
    EXPECT_NE(a.mid(16, 16), b.mid(16, 16)) << "salt";
    EXPECT_NE(a.mid(32), b.mid(32));
    EXPECT_EQ(BackupCipher::decrypt(a, u"mesma"_s), plain);
    EXPECT_EQ(BackupCipher::decrypt(b, u"mesma"_s), plain);
}

TEST(BackupCipher, PasswordIsTakenAsTypedWithBlanksAndAccents)
{
    const QByteArray plain = fakeDatabase(300);
    const QByteArray backup = BackupCipher::encrypt(plain, u" çã 1 "_s);
    EXPECT_EQ(BackupCipher::decrypt(backup, u" çã 1 "_s), plain);
    // Trimmed blanks, a dropped accent and an empty string are all refused, so the password is not
    // normalised in any way.
    for (const QString& other : {u"çã 1"_s, u" çã 1"_s, u" ca 1 "_s, u""_s})
        EXPECT_THROW(BackupCipher::decrypt(backup, other), BackupError) << other.toStdString();
}

TEST(BackupCipher, RefusesWhatIsNotABackupOfADatabase)
{
    const QByteArray plain = fakeDatabase(8192);
    const QByteArray good = BackupCipher::encrypt(plain, u"certa"_s);
    QByteArray flipped = good;
    // The flipped byte lies 4 bytes before the last 16-byte block. Under CBC this alters the
    // decrypted last block, which holds the padding.
    flipped[flipped.size() - 20] = char(flipped[flipped.size() - 20] ^ 0x55);
    // Right password, but the content does not start like a database. The check must look at what
    // was decrypted, not only at the padding.
    const QByteArray notADatabase = BackupCipher::encrypt(QByteArray(3000, 'z'), u"certa"_s);
    struct Case {
        const char* name;
        QByteArray file;
        QString password;
    };
    const Case cases[] = {
        {"wrong password", good, u"errada"_s},
        {"last block cut off", good.left(good.size() - 16), u"certa"_s},
        {"cut inside a block", good.left(good.size() - 5), u"certa"_s},
        {"only IV and salt", good.left(32), u"certa"_s},
        {"ten bytes", good.left(10), u"certa"_s},
        {"empty", QByteArray(), u"certa"_s},
        {"last block damaged", flipped, u"certa"_s},
        {"plain database file", plain, u"certa"_s},
        {"encrypted, but not a database", notADatabase, u"certa"_s},
    };
    for (const Case& c : cases)
        EXPECT_THROW(BackupCipher::decrypt(c.file, c.password), BackupError) << c.name;
    // Random bytes of every length around block boundaries: never accepted.
    for (int length = 0; length < 200; ++length) {
        QByteArray random(length, Qt::Uninitialized);
        for (char& ch : random)
            ch = char(QRandomGenerator::global()->generate());
        EXPECT_THROW(BackupCipher::decrypt(random, u"certa"_s), BackupError) << length;
    }
}

// The file is read by an implementation that shares nothing with ours: the
// OpenSSL command line derives the key and decrypts, and the result is the
// database file byte for byte.
TEST(BackupCipher, AnIndependentOpenSslDecryptsTheExportedFile)
{
    const QString openssl = QStandardPaths::findExecutable(u"openssl"_s);
    ASSERT_FALSE(openssl.isEmpty()) << "the openssl command line is needed (scripts/install-deps.sh installs it)";
    FakePlatform platform;
    TempDatabase temp;
    Database& db = temp.open();
    db.exec(u"INSERT INTO tb_proprietario (uuid, nome) VALUES ('u-1', 'João da Silva')"_s);
    // The connection is closed before the file is read, so the bytes compared are those of the
    // closed database file.
    DatabaseManager::instance().closeDatabase();
    QFile dbFile(temp.path());
    ASSERT_TRUE(dbFile.open(QIODevice::ReadOnly));
    const QByteArray database = dbFile.readAll();
    dbFile.close();

    const QString password = u"Sênha 10 !"_s;
    const QString backupPath = await(BackupService::criptografarBanco(temp.path(), password));
    // The export writes beside the database, with ".backup" appended to its path.
    EXPECT_EQ(backupPath, temp.path() + u".backup"_s);
    QFile backupFile(backupPath);
    ASSERT_TRUE(backupFile.open(QIODevice::ReadOnly));
    const QByteArray backup = backupFile.readAll();
    ASSERT_GT(backup.size(), 32);

    // The key comes from the prefix plus the password in UTF-8, with the salt from bytes 16 to 31,
    // SHA-256 and 10000 iterations, giving 32 bytes. The passphrase is handed over as hex so the
    // accents and blanks reach openssl unchanged.
    const QByteArray passphrase = (AppSettings::prefixoSenhaBackup() + password).toUtf8();
    const QByteArray kdf = run(openssl, {u"kdf"_s, u"-keylen"_s, u"32"_s, u"-kdfopt"_s, u"digest:SHA256"_s, u"-kdfopt"_s,
                                         u"hexpass:"_s + QString::fromLatin1(passphrase.toHex()), u"-kdfopt"_s,
                                         u"hexsalt:"_s + QString::fromLatin1(backup.mid(16, 16).toHex()), u"-kdfopt"_s,
                                         u"iter:10000"_s, u"PBKDF2"_s});
    // openssl may print the key with colons and in either case. They are stripped and the result
    // is lowercased to match toHex(). 32 bytes make 64 hex digits.
    const QByteArray keyHex = kdf.trimmed().replace(':', "").toLower();
    ASSERT_EQ(keyHex.size(), 64) << kdf.toStdString();
    EXPECT_EQ(keyHex, BackupCipher::deriveKey(password, backup.mid(16, 16)).toHex());

    QTemporaryDir work;
    const QString cipherPath = work.filePath(u"cipher.bin"_s);
    const QString plainPath = work.filePath(u"plain.db"_s);
    QFile cipher(cipherPath);
    ASSERT_TRUE(cipher.open(QIODevice::WriteOnly));
    // Only the ciphertext goes to the file. The IV is passed on the command line from the first 16
    // bytes, and openssl enc removes the padding itself.
    cipher.write(backup.mid(32));
    cipher.close();
    run(openssl, {u"enc"_s, u"-d"_s, u"-aes-256-cbc"_s, u"-K"_s, QString::fromLatin1(keyHex), u"-iv"_s,
                  QString::fromLatin1(backup.left(16).toHex()), u"-in"_s, cipherPath, u"-out"_s, plainPath});
    QFile plain(plainPath);
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_TRUE(plain.readAll() == database) << "the decrypted file is the database byte for byte";
}

TEST(BackupCipher, NeitherPasswordNorPrefixReachesTheLog)
{
    LogCapture log;
    FakePlatform platform;
    TempDatabase temp;
    temp.open();
    const QString password = u"segredo42"_s;
    const QString backupPath = await(BackupService::criptografarBanco(temp.path(), password));
    await(BackupService::descriptografarBanco(backupPath, temp.path(), password));
    // Both a successful and a refused import are run, so the log of each path is checked.
    EXPECT_THROW(await(BackupService::descriptografarBanco(backupPath, temp.path(), u"outra"_s)), BackupError);
    EXPECT_FALSE(log.all().contains(password));
    EXPECT_FALSE(log.all().contains(u"outra"_s));
    // The prefix joined to the password must not appear on its own either.
    EXPECT_FALSE(log.all().contains(AppSettings::prefixoSenhaBackup()));
}

// A disk with no room left says so (as a failed save does): it says nothing
// against the backup. Any other failed write is a file that could not be
// written. /dev/full answers every write as a full disk would.
TEST(BackupCipher, AFullDiskIsToldApartFromAnyOtherFailedWrite)
{
    ASSERT_TRUE(QFile::exists(u"/dev/full"_s));
    QTemporaryDir dir;
    const QString readOnly = dir.filePath(u"somente-leitura"_s);
    // The file exists so that opening it read-only succeeds. Writing to a file open only for
    // reading then fails in a way that is not a full disk.
    writeFile(readOnly, QByteArray("x"));
    const QByteArray plain = fakeDatabase(200000);
    const QByteArray backup = BackupCipher::encrypt(plain, u"certa"_s);
    struct Case {
        const char* name;
        QString target;
        QIODevice::OpenMode mode;
        bool encrypting;
        bool full;
    };
    const Case cases[] = {
        {"decrypting onto a full disk", u"/dev/full"_s, QIODevice::WriteOnly, false, true},
        {"encrypting onto a full disk", u"/dev/full"_s, QIODevice::WriteOnly, true, true},
        {"decrypting into a file not open for writing", readOnly, QIODevice::ReadOnly, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile out(c.target);
        ASSERT_TRUE(out.open(c.mode));
        QBuffer in;
        // Encrypting reads the plain bytes; decrypting reads the backup. The decrypt stream call
        // is also given the input's length.
        in.setData(c.encrypting ? plain : backup);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        try {
            if (c.encrypting)
                BackupCipher::encrypt(in, out, u"certa"_s);
            else
                BackupCipher::decrypt(in, backup.size(), out, u"certa"_s);
            // Flushing inside the try makes any buffered bytes reach the device, so its error is
            // raised here and caught below.
            out.flush();
            ADD_FAILURE() << "written";
        } catch (const DbError& e) {
            EXPECT_TRUE(c.full) << e.message().toStdString();
            EXPECT_TRUE(e.isFull()) << e.message().toStdString();
        } catch (const BackupError& e) {
            EXPECT_FALSE(c.full) << e.message().toStdString();
            // Any other failed write is a BackupError for file access.
            EXPECT_EQ(int(e.reason()), int(BackupError::Reason::AcessoArquivo));
        }
    }
}
