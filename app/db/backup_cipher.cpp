/*
 * Turns a database file into a backup file and back, using AES-256-CBC under a key that PBKDF2
 * derives from the password and a random salt. libcrypto is loaded on the first call that needs
 * it, and every cipher step goes through that one cached set of functions. Encryptor writes the IV
 * and salt first, then streams ciphertext chunk by chunk, and finish() adds the padded last block.
 * Decryption reads the IV and salt back, derives the same key, and streams the plaintext out while
 * checking that it begins with the SQLite header. The byte-array overloads wrap both directions in
 * QBuffers, and the free functions at the end turn write failures and BackupError reasons into
 * what the caller and the person are told.
 */
#include "db/backup_cipher.h"

#include "l10n/app_localizations.h"

#include "common/app_settings.h"
#include "common/db_error.h"
#include "common/file_write_error.h"

#include <QBuffer>
#include <QFileDevice>
#include <QIODevice>
#include <QLibrary>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace BackupCipher {

namespace {

// One buffer's worth of file per step: small enough to stay in the cache,
// big enough that the per-call cost vanishes.
constexpr qint64 kChunk = 1 << 20;

// The functions of libcrypto, loaded on the first backup step rather than
// with the application: the library and its relocations cost start-up time,
// and nothing before a backup needs it. Only the declarations of the headers
// are used (for the types), so App itself does not depend on the library.
// Each function once: a member of its own name, resolved by that name.
#define BACKUP_CIPHER_CRYPTO_FUNCTIONS(X)                                                                              \
    X(EVP_CIPHER_CTX_new)                                                                                              \
    X(EVP_CIPHER_CTX_free)                                                                                             \
    X(EVP_CIPHER_CTX_set_padding)                                                                                      \
    X(EVP_aes_256_cbc)                                                                                                 \
    X(EVP_sha256)                                                                                                      \
    X(EVP_EncryptInit_ex)                                                                                              \
    X(EVP_EncryptUpdate)                                                                                               \
    X(EVP_EncryptFinal_ex)                                                                                             \
    X(EVP_DecryptInit_ex)                                                                                              \
    X(EVP_DecryptUpdate)                                                                                               \
    X(EVP_DecryptFinal_ex)                                                                                             \
    X(PKCS5_PBKDF2_HMAC)                                                                                               \
    X(RAND_bytes)

// One pointer per listed function, each typed from the header's own declaration through decltype.
// A non-empty error means the set is unusable, even if some pointers were resolved.
struct Crypto {
#define BACKUP_CIPHER_MEMBER(name) decltype(&::name) name = nullptr;
    BACKUP_CIPHER_CRYPTO_FUNCTIONS(BACKUP_CIPHER_MEMBER)
#undef BACKUP_CIPHER_MEMBER
    QString error;
};

// If the library fails to load, every pointer stays null and error holds the loader's reason. If
// any single name fails to resolve, complete turns false and error names the library file.
Crypto loadCrypto()
{
    Crypto c;
    // Never unloaded: a cipher context may outlive any one caller.
    QLibrary library(u"crypto"_s, OPENSSL_VERSION_MAJOR);
    if (!library.load()) {
        c.error = library.errorString();
        return c;
    }
    bool complete = true;
#define BACKUP_CIPHER_RESOLVE(name)                                                                                    \
    c.name = reinterpret_cast<decltype(c.name)>(library.resolve(#name));                                               \
    complete = complete && c.name;
    BACKUP_CIPHER_CRYPTO_FUNCTIONS(BACKUP_CIPHER_RESOLVE)
#undef BACKUP_CIPHER_RESOLVE
    if (!complete)
        c.error = u"a function is missing from "_s + library.fileName();
    return c;
}

// The loaded functions; throws (a failure of the backup step, with the
// loader's reason for the log) when the library or one of them is missing.
const Crypto& loadedCrypto()
{
    // A function-local static is initialised once, even with several threads, so a failed load is
    // cached too: later calls report the same error without trying again.
    static const Crypto loaded = loadCrypto();
    return loaded;
}

// Every cipher step calls this, so a missing library shows up as FalhaInterna at the first step
// that needs it rather than at start-up.
const Crypto& crypto()
{
    const Crypto& loaded = loadedCrypto();
    if (!loaded.error.isEmpty())
        throw BackupError(BackupError::Reason::FalhaInterna,
                          u"the cryptographic library could not be loaded: "_s + loaded.error);
    return loaded;
}

// Wipes key material; the C library's wipe is never optimised away.
void wipe(void* data, size_t size) { explicit_bzero(data, size); }

// Key material that wipes itself whatever way the scope is left.
template<std::size_t N>
struct SecretBytes {
    // Zero-initialised, so the destructor wipes defined bytes even if derivation throws before
    // filling them.
    std::array<unsigned char, N> bytes{};
    ~SecretBytes() { wipe(bytes.data(), bytes.size()); }
    unsigned char* data() { return bytes.data(); }
};

// An empty array has no storage of its own to wipe, so it is skipped.
struct WipedBuffer {
    QByteArray bytes;
    ~WipedBuffer()
    {
        if (!bytes.isEmpty())
            wipe(bytes.data(), size_t(bytes.size()));
    }
};

// Uses loadedCrypto rather than crypto() so that freeing never throws from a destructor.
struct CipherContextDeleter {
    // A context exists only once the library was loaded.
    void operator()(EVP_CIPHER_CTX* ctx) const { loadedCrypto().EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// The key is PBKDF2-HMAC-SHA256 over the UTF-8 of prefix plus password, with kIterations (10,000)
// rounds and the given salt, writing kKeySize (32) bytes into `key`. Any result other than 1 is
// FalhaInterna, and the caller's SecretBytes wipes the key afterwards.
void derive(const QString& password, const QByteArray& salt, SecretBytes<kKeySize>& key)
{
    WipedBuffer passphrase;
    {
        // Built here, used once and wiped: the passphrase never leaves this
        // frame, neither as UTF-8 nor as the UTF-16 text it is made from.
        QString text = AppSettings::prefixoSenhaBackup() + password;
        passphrase.bytes = text.toUtf8();
        wipe(text.data(), size_t(text.size()) * sizeof(QChar));
    }
    // Detach before handing the buffer out, so the wipe reaches the bytes used.
    passphrase.bytes.detach();
    const Crypto& c = crypto();
    if (c.PKCS5_PBKDF2_HMAC(passphrase.bytes.constData(), int(passphrase.bytes.size()),
                            reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), kIterations,
                            c.EVP_sha256(), kKeySize, key.data())
        != 1)
        throw BackupError(BackupError::Reason::FalhaInterna, u"the key could not be derived"_s);
}

CipherContext startCipher(bool encrypting, const unsigned char* key, const unsigned char* iv)
{
    const Crypto& c = crypto();
    // The context is owned from here on, so a failed init below still frees it.
    CipherContext ctx(c.EVP_CIPHER_CTX_new());
    if (!ctx)
        throw BackupError(BackupError::Reason::FalhaInterna, u"the cipher could not be started"_s);
    const int init = encrypting ? c.EVP_EncryptInit_ex(ctx.get(), c.EVP_aes_256_cbc(), nullptr, key, iv)
                                : c.EVP_DecryptInit_ex(ctx.get(), c.EVP_aes_256_cbc(), nullptr, key, iv);
    if (init != 1)
        throw BackupError(BackupError::Reason::FalhaInterna, u"the cipher could not be started"_s);
    // PKCS7 padding is OpenSSL's default for CBC; said here so nobody wonders.
    c.EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    return ctx;
}

// A short write passes on how much was left to write, with a failed write (-1) counted as nothing
// written. Example: size 1,048,576 with 1,000,000 written gives needed = 48,576.
void writeAll(QIODevice& out, const char* data, qint64 size)
{
    if (size <= 0)
        return;
    const qint64 written = out.write(data, size);
    if (written != size)
        throwWriteFailure(out, size - std::max<qint64>(written, 0));
}

// A short read, whether from end of file or an error, counts as AcessoArquivo.
QByteArray readExactly(QIODevice& in, qint64 size)
{
    QByteArray bytes = in.read(size);
    if (bytes.size() != size)
        throw BackupError(BackupError::Reason::AcessoArquivo, u"the file cannot be read: "_s + in.errorString());
    return bytes;
}

} // namespace

// The literal has 15 bytes; its terminating zero is not part of the array.
QByteArray sqliteHeader() { return QByteArrayLiteral("SQLite format 3"); }

QByteArray deriveKey(const QString& password, const QByteArray& salt)
{
    SecretBytes<kKeySize> key;
    derive(password, salt, key);
    // The key is copied out before SecretBytes wipes its own copy; the returned array is not wiped
    // here.
    return QByteArray(reinterpret_cast<const char*>(key.data()), kKeySize);
}

struct Encryptor::Context {
    CipherContext cipher;
};

Encryptor::Encryptor(QIODevice& out, const QString& password) : m_out(out), m_context(std::make_unique<Context>())
{
    std::array<unsigned char, kIvSize + kSaltSize> ivAndSalt{};
    // One random draw fills 32 bytes: the first 16 become the IV and the last 16 the salt. They go
    // to `out` in that same order, which is the file's layout.
    if (crypto().RAND_bytes(ivAndSalt.data(), int(ivAndSalt.size())) != 1)
        throw BackupError(BackupError::Reason::FalhaInterna, u"the secure random source failed"_s);
    const QByteArray salt(reinterpret_cast<const char*>(ivAndSalt.data()) + kIvSize, kSaltSize);
    SecretBytes<kKeySize> key;
    derive(password, salt, key);
    m_context->cipher = startCipher(true, key.data(), ivAndSalt.data());
    // Nothing reaches `out` until the random source, the key derivation and the cipher have all
    // succeeded.
    writeAll(out, reinterpret_cast<const char*>(ivAndSalt.data()), qint64(ivAndSalt.size()));
}

Encryptor::~Encryptor() = default;

void Encryptor::write(const char* data, qint64 size)
{
    while (size > 0) {
        // The cast to int is sound because a piece never exceeds kChunk (1 MiB).
        const int piece = int(std::min(size, kChunk));
        // CBC can hold up to 15 bytes back from an earlier call and release them with this piece,
        // so the output may exceed the input by less than one block. Example: 15 held plus a
        // 17-byte piece gives 32 bytes out, within 17 + 16 = 33.
        if (m_output.size() < piece + kBlockSize)
            m_output.resize(piece + kBlockSize);
        int produced = 0;
        if (crypto().EVP_EncryptUpdate(m_context->cipher.get(), reinterpret_cast<unsigned char*>(m_output.data()),
                                       &produced, reinterpret_cast<const unsigned char*>(data), piece)
            != 1)
            throw BackupError(BackupError::Reason::FalhaInterna, u"the database could not be encrypted"_s);
        writeAll(m_out, m_output.constData(), produced);
        data += piece;
        size -= piece;
    }
}

// Must come after the last write. PKCS7 always adds padding, so exactly one block comes out here:
// for 32 bytes of input, finish writes 16 more bytes. Without it the file lacks its last block and
// decrypt rejects it.
void Encryptor::finish()
{
    if (m_output.size() < kBlockSize)
        m_output.resize(kBlockSize);
    int produced = 0;
    if (crypto().EVP_EncryptFinal_ex(m_context->cipher.get(), reinterpret_cast<unsigned char*>(m_output.data()),
                                     &produced)
        != 1)
        throw BackupError(BackupError::Reason::FalhaInterna, u"the database could not be encrypted"_s);
    writeAll(m_out, m_output.constData(), produced);
}

void encrypt(QIODevice& in, QIODevice& out, const QString& password)
{
    Encryptor encryptor(out, password);
    QByteArray input(kChunk, Qt::Uninitialized);
    for (;;) {
        // A read of -1 is an error; 0 ends the stream.
        const qint64 got = in.read(input.data(), kChunk);
        if (got < 0)
            throw BackupError(BackupError::Reason::AcessoArquivo, u"the database cannot be read: "_s + in.errorString());
        if (got == 0)
            break;
        encryptor.write(input.constData(), got);
    }
    encryptor.finish();
}

void decrypt(QIODevice& in, qint64 size, QIODevice& out, const QString& password)
{
    // CBC with PKCS7 always yields at least one whole block. Example: 80 bytes leaves 48 of
    // ciphertext, which is accepted, while 72 leaves 40, which is ArquivoIncompleto.
    if (size < kIvSize + kSaltSize)
        throw BackupError(BackupError::Reason::ArquivoIncompleto, u"the file is too short to be a backup"_s);
    const qint64 cipherSize = size - kIvSize - kSaltSize;
    if (cipherSize == 0 || cipherSize % kBlockSize != 0)
        throw BackupError(BackupError::Reason::ArquivoIncompleto, u"the file is not a complete backup"_s);
    const QByteArray iv = readExactly(in, kIvSize);
    const QByteArray salt = readExactly(in, kSaltSize);
    SecretBytes<kKeySize> key;
    derive(password, salt, key);
    CipherContext ctx = startCipher(false, key.data(), reinterpret_cast<const unsigned char*>(iv.constData()));

    const QByteArray header = sqliteHeader();
    QByteArray head; // the first plaintext bytes, until the header can be checked
    // Gathers plaintext until it has 15 bytes and compares once; after that each call returns at
    // once. A mismatch is reported as soon as those 15 bytes arrive, before the rest of the file
    // is decrypted.
    const auto checkHead = [&](const char* data, int length) {
        if (head.size() >= header.size())
            return;
        head.append(data, std::min<qsizetype>(length, header.size() - head.size()));
        if (head.size() == header.size() && head != header)
            throw BackupError(BackupError::Reason::SenhaOuArquivo, u"wrong password, or the file is not a backup of this application"_s);
    };

    QByteArray input(kChunk, Qt::Uninitialized);
    // One block of headroom, for the same reason as in Encryptor::write.
    QByteArray output(kChunk + kBlockSize, Qt::Uninitialized);
    auto* outData = reinterpret_cast<unsigned char*>(output.data());
    qint64 remaining = cipherSize;
    while (remaining > 0) {
        // Reads at most the counted size, so bytes beyond `size` are never read. Running out
        // before then counts as a read failure.
        const qint64 got = in.read(input.data(), std::min(kChunk, remaining));
        if (got <= 0)
            throw BackupError(BackupError::Reason::AcessoArquivo, u"the file cannot be read: "_s + in.errorString());
        remaining -= got;
        int produced = 0;
        if (crypto().EVP_DecryptUpdate(ctx.get(), outData, &produced,
                                       reinterpret_cast<const unsigned char*>(input.constData()), int(got))
            != 1)
            throw BackupError(BackupError::Reason::SenhaOuArquivo, u"wrong password or damaged file"_s);
        checkHead(output.constData(), produced);
        writeAll(out, output.constData(), produced);
    }
    int produced = 0;
    // The padding of the last block: what a wrong password or a damaged file usually breaks.
    if (crypto().EVP_DecryptFinal_ex(ctx.get(), outData, &produced) != 1)
        throw BackupError(BackupError::Reason::SenhaOuArquivo, u"wrong password or damaged file"_s);
    checkHead(output.constData(), produced);
    // A plaintext shorter than 15 bytes cannot be an SQLite file. Example: a single block holding
    // only 16 bytes of padding decrypts to nothing.
    if (head.size() < header.size())
        throw BackupError(BackupError::Reason::SenhaOuArquivo, u"wrong password, or the file is not a backup of this application"_s);
    writeAll(out, output.constData(), produced);
}

// Wraps the streaming version, so the input and the whole result are held in memory.
QByteArray encrypt(const QByteArray& plain, const QString& password)
{
    QBuffer in;
    in.setData(plain);
    in.open(QIODevice::ReadOnly);
    QByteArray file;
    QBuffer out(&file);
    out.open(QIODevice::WriteOnly);
    encrypt(in, out, password);
    return file;
}

// Passes the array's own size as the byte count the streaming version checks.
QByteArray decrypt(const QByteArray& backup, const QString& password)
{
    QBuffer in;
    in.setData(backup);
    in.open(QIODevice::ReadOnly);
    QByteArray plain;
    QBuffer out(&plain);
    out.open(QIODevice::WriteOnly);
    decrypt(in, backup.size(), out, password);
    return plain;
}

} // namespace BackupCipher

void throwWriteFailure(const QIODevice& out, qint64 needed)
{
    // Only a file device can be checked for free room, so a failing QBuffer is always
    // AcessoArquivo.
    const auto* file = qobject_cast<const QFileDevice*>(&out);
    if (file && FileWriteError::noRoom(*file, needed))
        throw DbError::diskFull(u"the file cannot be written, the disk is full: "_s + out.errorString());
    throw BackupError(BackupError::Reason::AcessoArquivo, u"the file cannot be written: "_s + out.errorString());
}

QString backupFailureText(const AppLocalizations& texts, std::exception_ptr error)
{
    BackupError::Reason reason = BackupError::Reason::FalhaInterna;
    // The exception is rethrown only to inspect its type. Anything that is not a BackupError,
    // DbError included, keeps the FalhaInterna reason.
    try {
        std::rethrow_exception(error);
    } catch (const BackupError& e) {
        reason = e.reason();
    } catch (...) {
    }
    switch (reason) {
    case BackupError::Reason::SenhaOuArquivo:
        return texts.backupMotivoSenhaOuArquivo();
    case BackupError::Reason::ArquivoIncompleto:
        return texts.backupMotivoArquivoIncompleto();
    case BackupError::Reason::BancoInvalido:
        return texts.backupMotivoBancoInvalido();
    case BackupError::Reason::VersaoMaisNova:
        return texts.backupMotivoVersaoMaisNova();
    case BackupError::Reason::AcessoArquivo:
        return texts.backupMotivoAcessoArquivo();
    // FalhaInterna breaks out of the switch to the final return, which also covers any value
    // outside the enum.
    case BackupError::Reason::FalhaInterna:
        break;
    }
    return texts.backupMotivoFalhaInterna();
}
