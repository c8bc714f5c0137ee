/*
 * Installs the catalogue found for a language into the localization singleton, rooted at a QObject
 * member, and clears it on destruction.
 */
#include "support/test_locale.h"

#include "l10n/localizations.h"

TestLocale::TestLocale(const QString& language) { set(language); }

TestLocale::~TestLocale() { LocalizationScope::instance().clear(); }

void TestLocale::set(const QString& language)
{
    std::shared_ptr<const AppLocalizations> catalogue = lookupAppLocalizations(QLocale(language));
    LocalizationScope::instance().install(&m_root, catalogue);
}
