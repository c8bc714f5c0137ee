#pragma once

#include "common/app_error.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

// A failure of a backup step. The reason is what a person is told; the
// message is the technical detail for the developer log.
class BackupError : public AppError {
public:
    enum class Reason {
        SenhaOuArquivo,    // wrong password, or not a backup of this application
        ArquivoIncompleto, // too short or cut off
        BancoInvalido,     // decrypts, but holds no sound database of ours
        VersaoMaisNova,    // written by a newer version of the application
        AcessoArquivo,     // a file could not be read or written
        FalhaInterna,      // the cipher, the random source or the file swap failed
    };
    BackupError(Reason reason, const QString& message) : AppError(message), m_reason(reason) {}
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

class AppLocalizations;

// Throws what a write to `out` that failed (or wrote less than asked) means:
// a full disk as DbError (isFull), which says nothing against the backup and
// is told as a failed save is; anything else as BackupError (AcessoArquivo).
// The disk counts as full when Qt says so or when the file's disk has less
// room left than the write still `needed`.
[[noreturn]] void throwWriteFailure(const QIODevice& out, qint64 needed);

// The text a person sees for a failed backup step, in the catalogue's language:
// the reason of a BackupError, the internal-failure text for anything else.
QString backupFailureText(const AppLocalizations& texts, std::exception_ptr error);

// The backup file format, the same on every installation:
//   16 bytes IV | 16 bytes salt | AES-256-CBC (PKCS7) ciphertext of the whole database file
// under a 32-byte key from PBKDF2-HMAC-SHA256 (10,000 iterations, the salt) over
// the UTF-8 bytes of AppSettings::prefixoSenhaBackup() followed by the password.
// There is no header and no version field. Key and passphrase buffers are
// wiped after use. Everything here is safe to run on a worker thread.
namespace BackupCipher {

inline constexpr int kIvSize = 16;
inline constexpr int kSaltSize = 16;
inline constexpr int kKeySize = 32;
inline constexpr int kIterations = 10000;
inline constexpr int kBlockSize = 16;

// The first 15 bytes of every SQLite file ("SQLite format 3" without its zero).
QByteArray sqliteHeader();

// Writes a backup to `out` as its database is handed over piece by piece:
// IV and salt at construction, then the ciphertext; finish() adds the padded
// last block. Nothing but one piece is held in memory.
class Encryptor {
public:
    Encryptor(QIODevice& out, const QString& password);
    ~Encryptor();
    Encryptor(const Encryptor&) = delete;
    Encryptor& operator=(const Encryptor&) = delete;

    void write(const char* data, qint64 size);
    void finish();

private:
    QIODevice& m_out;
    struct Context;
    std::unique_ptr<Context> m_context;
    QByteArray m_output;
};

// Streams a database from `in` to a backup in `out` (IV, salt, ciphertext),
// through one small buffer: a big database is never held in memory whole.
void encrypt(QIODevice& in, QIODevice& out, const QString& password);

// Streams a backup of `size` bytes from `in` to its database in `out`; throws
// as decrypt() below. What was written to `out` before a failure is garbage:
// the caller discards it.
void decrypt(QIODevice& in, qint64 size, QIODevice& out, const QString& password);

// A new IV and salt from the secure random source, then the ciphertext.
QByteArray encrypt(const QByteArray& plain, const QString& password);

// The plaintext of a backup. Throws BackupError for a file too short to be a
// backup, a ciphertext that is not a positive multiple of 16 bytes, a padding
// that does not check out (a wrong password or a damaged file), or a
// plaintext that is not an SQLite file.
QByteArray decrypt(const QByteArray& backup, const QString& password);

// PBKDF2-HMAC-SHA256 of the passphrase (prefix + password); for tests that
// check the format against an independent implementation.
QByteArray deriveKey(const QString& password, const QByteArray& salt);

} // namespace BackupCipher
