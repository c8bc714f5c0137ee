#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// Which language the interface speaks, and whether the place counts as Brazil.
namespace AppLocale {

// The languages offered to the user, in the root's order: en, pt, es, hi, ru.
const QStringList& supportedLanguages();

// A stored LOCALE value, accepted only when, lower-cased, it is exactly one of
// the supported codes ("PT" gives "pt"; "pt-BR", "fr" and "" give nothing).
std::optional<QString> acceptSavedLocale(const std::optional<QString>& stored);

// The language in force: the chosen one, else the first of the system's
// preferred languages that is supported, else English.
QString resolveLanguage(const std::optional<QString>& chosen, const QStringList& systemLanguages);

// What the system says: its preferred languages (BCP 47 names, best first)
// and its country code ("BR"), empty when it names none.
struct SystemLocale {
    QStringList languages;
    QString territory;
    static SystemLocale from(const QLocale& locale);
};

// The country of a POSIX locale name: "en_BR.UTF-8" gives "BR", "pt" and "C" nothing.
QString territoryOfPosixName(const QString& name);

// Brazilian: the country code, upper-cased, is "BR", or there is no country
// and the language, lower-cased, is "pt".
bool isBrazilian(const QString& languageCode, const QString& countryCode);

// The locale of the interface: the resolved language with, when no LOCALE
// preference forces the language, the system's country. So pt_PT does not
// count as Brazilian and en_BR does.
bool isBrazilian(const std::optional<QString>& chosen, const SystemLocale& system);

// The system's locale (tests replace it). The country is read from the
// locale variables themselves (LC_ALL, LC_MESSAGES, LANG), since Qt drops a
// country it has no data for (en_BR becomes en_US).
SystemLocale systemLocale();
void setSystemLocaleForTests(std::optional<SystemLocale> locale);
inline void setSystemLocaleForTests(const QLocale& locale) { setSystemLocaleForTests(SystemLocale::from(locale)); }

// The same questions, answered for the running application.
QString currentLanguage();
bool currentIsBrazilian();

} // namespace AppLocale
