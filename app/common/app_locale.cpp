/*
 * Settles the interface language, and whether the place counts as Brazil, from the saved choice
 * and the system locale. resolveLanguage picks the language; systemLocale gathers the system's
 * languages and country, reading the POSIX variables before Qt's guess; isBrazilian combines the
 * two. A test override, kept in a function-local static, replaces the system locale whenever it is
 * set.
 */
#include "common/app_locale.h"

#include "common/locale_notifier.h"

using namespace Qt::StringLiterals;

namespace AppLocale {

namespace {

std::optional<SystemLocale>& systemOverride()
{
    static std::optional<SystemLocale> locale;
    return locale;
}

// A tag Qt cannot place yields C or AnyLanguage, returned as the empty text, which matches no
// supported code.
QString languageOf(const QString& bcp47)
{
    const QLocale locale(bcp47);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToCode(locale.language());
}

QString territoryCode(const QLocale& locale)
{
    if (locale.territory() == QLocale::AnyTerritory)
        return {};
    return QLocale::territoryToCode(locale.territory());
}

} // namespace

const QStringList& supportedLanguages()
{
    static const QStringList codes{u"en"_s, u"pt"_s, u"es"_s, u"hi"_s, u"ru"_s};
    return codes;
}

std::optional<QString> acceptSavedLocale(const std::optional<QString>& stored)
{
    if (!stored)
        return std::nullopt;
    const QString code = stored->toLower();
    if (!supportedLanguages().contains(code))
        return std::nullopt;
    return code;
}

QString resolveLanguage(const std::optional<QString>& chosen, const QStringList& systemLanguages)
{
    // A chosen code outside the list is ignored: "fr" falls through to the system's languages.
    if (chosen && supportedLanguages().contains(*chosen))
        return *chosen;
    for (const QString& preferred : systemLanguages) {
        const QString code = languageOf(preferred);
        if (supportedLanguages().contains(code))
            return code;
    }
    return supportedLanguages().first();
}

SystemLocale SystemLocale::from(const QLocale& locale) { return {locale.uiLanguages(), territoryCode(locale)}; }

QString territoryOfPosixName(const QString& name)
{
    // language[_territory][.codeset][@modifier]
    QString base = name.section(u'@', 0, 0).section(u'.', 0, 0);
    // For "pt_BR.UTF-8@euro" the two sections leave "pt_BR", the underscore sits at 2, and the
    // territory "BR" passes the two-to-three-letter check.
    const qsizetype sep = base.indexOf(u'_');
    if (sep < 0)
        return {};
    const QString territory = base.mid(sep + 1);
    if (territory.size() < 2 || territory.size() > 3)
        return {};
    return territory.toUpper();
}

bool isBrazilian(const QString& languageCode, const QString& countryCode)
{
    if (!countryCode.isEmpty())
        return countryCode.toUpper() == u"BR"_s;
    return languageCode.toLower() == u"pt"_s;
}

bool isBrazilian(const std::optional<QString>& chosen, const SystemLocale& system)
{
    const QString language = resolveLanguage(chosen, system.languages);
    // A saved choice drops the system's country so the language alone decides: choosing "pt" on an
    // en_US system counts as Brazilian.
    return isBrazilian(language, chosen ? QString() : system.territory);
}

SystemLocale systemLocale()
{
    if (systemOverride())
        return *systemOverride();
    const QLocale system = QLocale::system();
    SystemLocale out{system.uiLanguages(), {}};
    // The first set variable wins, in this priority order; when it names no country the territory
    // stays empty instead of falling back to Qt's.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            // "pt" names no country, even though Qt would fill in Brazil.
            out.territory = territoryOfPosixName(value);
            return out;
        }
    }
    out.territory = territoryCode(system);
    return out;
}

void setSystemLocaleForTests(std::optional<SystemLocale> locale) { systemOverride() = std::move(locale); }

QString currentLanguage() { return resolveLanguage(LocaleNotifier::instance().value(), systemLocale().languages); }

bool currentIsBrazilian() { return isBrazilian(LocaleNotifier::instance().value(), systemLocale()); }

} // namespace AppLocale
