/*
 * Keeps small values in the platform's preferences store through channel calls ("setString",
 * "getString", "remove"), each value held as text under the key's name. The writers turn a date or
 * a map into text and pass it to one shared write helper. The readers get the text back through
 * one shared read helper and parse it. The helpers throw on a refusal, but every public coroutine
 * catches any exception, logs it with the key's name and answers false or nullopt.
 */
#include "common/storage.h"

#include "common/app_error.h"
#include "common/iso_date.h"
#include "common/logging.h"
#include "common/platform.h"
#include "common/platform_channels.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

// The returned name is the key in the store, so changing a name leaves values already stored under
// the old one unread.
QString storageKeyName(StorageKey key)
{
    switch (key) {
    case StorageKey::SESSAO_USUARIO:
        return u"SESSAO_USUARIO"_s;
    case StorageKey::LOCALE:
        return u"LOCALE"_s;
    case StorageKey::LAST_REVIEW:
        return u"LAST_REVIEW"_s;
    case StorageKey::MAP_MARKER_SCALE:
        return u"MAP_MARKER_SCALE"_s;
    case StorageKey::MAP_MARKER_SCALE_BY_PAGE:
        return u"MAP_MARKER_SCALE_BY_PAGE"_s;
    case StorageKey::LAST_FOLDER:
        return u"LAST_FOLDER"_s;
    }
    // Reached only by a value cast from outside the enumeration; its empty name would still be
    // sent to the store.
    return {};
}

namespace {

// Puts the fixed message, the key's name and the error into one warning; noquote keeps quote marks
// out of the logged text.
void logFailure(const char* message, StorageKey key, const QString& error)
{
    qCWarning(lcApp).noquote() << QString::fromUtf8(message) + storageKeyName(key) + u": "_s + error;
}

QString errorOf(std::exception_ptr e) { return describeException(e); }

// Any answer that does not convert to true counts as a refusal and throws, a null answer included;
// the public writers turn that into a logged false.
QCoro::Task<bool> writeText(StorageKey key, QString text)
{
    // Arguments are built before co_await: GCC 12 cannot keep an initializer
    // list alive across a suspension point.
    QVariantMap args;
    args.insert(u"key"_s, storageKeyName(key));
    args.insert(u"value"_s, text);
    const QVariant ok = co_await Platform::invoke(PlatformChannels::kSharedPreferences, u"setString"_s, args);
    if (!ok.toBool())
        throw AppError(u"the store refused the value"_s);
    co_return true;
}

// A null answer means nothing is stored under the key and gives nullopt; any other answer is
// converted with toString.
QCoro::Task<std::optional<QString>> readText(StorageKey key)
{
    QVariantMap args;
    args.insert(u"key"_s, storageKeyName(key));
    const QVariant value = co_await Platform::invoke(PlatformChannels::kSharedPreferences, u"getString"_s, args);
    if (value.isNull())
        co_return std::nullopt;
    co_return value.toString();
}

} // namespace

QCoro::Task<bool> Storage::writeString(StorageKey key, QString value)
{
    try {
        co_return co_await writeText(key, value);
    } catch (...) {
        logFailure("Erro ao salvar string para a chave ", key, errorOf(std::current_exception()));
        co_return false;
    }
}

QCoro::Task<bool> Storage::writeDate(StorageKey key, QDateTime value)
{
    try {
        // An invalid date is refused before anything is sent, so the value already stored stays as
        // it was.
        if (!value.isValid())
            throw AppError(u"invalid date"_s);
        // The text's form follows the date's own time spec: a UTC date is written in UTC form, any
        // other in local form.
        const QString text = IsoDate::isUtc(value) ? IsoDate::toUtcText(value) : IsoDate::toLocalText(value);
        co_return co_await writeText(key, text);
    } catch (...) {
        logFailure("Erro ao salvar DateTime para a chave ", key, errorOf(std::current_exception()));
        co_return false;
    }
}

QCoro::Task<bool> Storage::writeMap(StorageKey key, QVariantMap value)
{
    try {
        const QJsonObject object = QJsonObject::fromVariantMap(value);
        // Compact JSON keeps the stored text on one line, for example {"a":1}.
        co_return co_await writeText(key, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    } catch (...) {
        logFailure("Erro ao salvar mapa para a chave ", key, errorOf(std::current_exception()));
        co_return false;
    }
}

// A missing key and a failed read both give nullopt, so the result cannot tell them apart; only a
// failure is logged.
QCoro::Task<std::optional<QString>> Storage::readString(StorageKey key)
{
    try {
        co_return co_await readText(key);
    } catch (...) {
        logFailure("Erro ao ler string para a chave ", key, errorOf(std::current_exception()));
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QVariantMap>> Storage::readMap(StorageKey key)
{
    try {
        const std::optional<QString> text = co_await readText(key);
        if (!text)
            co_return std::nullopt;
        // A text that is not JSON, or JSON that is an array or a plain value, counts as a logged
        // failure rather than as an absent value.
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            throw AppError(error.errorString());
        if (!doc.isObject())
            throw AppError(u"the stored value is not a JSON object"_s);
        co_return doc.object().toVariantMap();
    } catch (...) {
        logFailure("Erro ao ler mapa para a chave ", key, errorOf(std::current_exception()));
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QDateTime>> Storage::readDate(StorageKey key)
{
    try {
        const std::optional<QString> text = co_await readText(key);
        if (!text)
            co_return std::nullopt;
        // A text that IsoDate::parse cannot read gives an invalid date, which is logged together
        // with the text.
        const QDateTime value = IsoDate::parse(*text);
        if (!value.isValid())
            throw AppError(u"invalid date text: "_s + *text);
        co_return value;
    } catch (...) {
        logFailure("Erro ao ler DateTime para a chave ", key, errorOf(std::current_exception()));
        co_return std::nullopt;
    }
}

// Removal goes through the same channel; a refusal is logged and answered with false, like a
// failed write.
QCoro::Task<bool> Storage::remove(StorageKey key)
{
    try {
        QVariantMap args;
        args.insert(u"key"_s, storageKeyName(key));
        const QVariant ok = co_await Platform::invoke(PlatformChannels::kSharedPreferences, u"remove"_s, args);
        if (!ok.toBool())
            throw AppError(u"the store refused the removal"_s);
        co_return true;
    } catch (...) {
        logFailure("Erro ao remover valor para a chave ", key, errorOf(std::current_exception()));
        co_return false;
    }
}
