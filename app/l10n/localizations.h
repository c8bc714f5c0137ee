#pragma once

#include "l10n/app_localizations.h"

#include <QLocale>
#include <QObject>
#include <QStringList>

#include <memory>

// The supported language codes, in the catalogue's own order: en, es, hi, pt, ru.
const QStringList& supportedLanguageCodes();

// True when the locale's language is one of the five.
bool isSupportedLocale(const QLocale& locale);

// A new catalogue of the class for the locale's language (country, script and
// variant play no part). Throws AppError for a language outside the five.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale& locale);

// Where the catalogue in force lives: the application root installs it with
// itself as the scope, and replaces it when the resolved locale changes.
class LocalizationScope : public QObject {
    Q_OBJECT
public:
    static LocalizationScope& instance();

    void install(QObject* root, std::shared_ptr<const AppLocalizations> catalogue);
    void clear();

    QObject* root() const { return m_root; }
    std::shared_ptr<const AppLocalizations> catalogue() const { return m_catalogue; }

signals:
    // The catalogue was replaced: pages fetch their texts again.
    void changed();

private:
    LocalizationScope() = default;
    QObject* m_root = nullptr;
    std::shared_ptr<const AppLocalizations> m_catalogue;
    QMetaObject::Connection m_rootDestroyed;
};

// The catalogue in force, for code without a widget at hand. Throws StateError
// ("Localizations context is not available yet.") before the root exists.
const AppLocalizations& t();
