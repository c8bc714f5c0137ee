/*
 * Keeps key-value strings in an INI file under the application's config location and serves them
 * on a method channel through getString, setString and remove. Registration builds one
 * PreferencesFile, and the handler shares it through a shared_ptr capture, so every call uses the
 * same QSettings. If no folder is available, settings() stays null and each call is answered with
 * "unavailable". Each write is followed by flush, which syncs to disk, then limits the file to its
 * owner and reports whether that worked as a plain boolean.
 */
#include "shared_preferences_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace {

// One store per installation, in a file only its owner may read: it holds the session.
class PreferencesFile {
public:
    PreferencesFile()
    {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        // When the location is empty or makePrivateFolder fails, m_path and m_settings stay empty
        // and settings() returns null.
        if (dir.isEmpty() || !makePrivateFolder(dir))
            return;
        m_path = QDir(dir).filePath(QStringLiteral("preferences.ini"));
        m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
        // QSettings may not have written the file yet, so this can do nothing here; flush applies
        // it again after each sync.
        restrict();
    }

    QSettings* settings() const { return m_settings.get(); }

    bool flush()
    {
        // Sync must come first: it is what creates the file on the first write, and only a file
        // that exists can have its permissions limited.
        m_settings->sync();
        restrict();
        // The result is the status after this sync, so a failed write reaches the caller as
        // success(false), not as a channel error.
        return m_settings->status() == QSettings::NoError;
    }

private:
    void restrict()
    {
        if (QFileInfo::exists(m_path))
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    }

    QString m_path;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace

void SharedPreferencesPlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    // Built once at registration; the handler's copy of the pointer keeps it alive for as long as
    // the handler exists.
    auto store = std::make_shared<PreferencesFile>();
    installHandler(registrar, channels::kSharedPreferences,
                   [store](const engine::MethodCall& call, engine::MethodResult result) {
                       QSettings* settings = store->settings();
                       if (!settings)
                           return result.error(QStringLiteral("unavailable"),
                                               QStringLiteral("The preferences file cannot be opened."));
                       // A missing key argument becomes an empty string, which is then used as a
                       // real key.
                       const QString key = call.argument(QStringLiteral("key")).toString();
                       if (call.method == QLatin1String("getString")) {
                           const QVariant value = settings->value(key);
                           // An absent key gives an invalid QVariant and so a null reply; any
                           // stored value comes back converted to text.
                           return result.success(value.isValid() ? QVariant(value.toString()) : QVariant());
                       }
                       if (call.method == QLatin1String("setString")) {
                           settings->setValue(key, call.argument(QStringLiteral("value")).toString());
                           return result.success(store->flush());
                       }
                       if (call.method == QLatin1String("remove")) {
                           settings->remove(key);
                           return result.success(store->flush());
                       }
                       result.notImplemented();
                   });
}
