/*
 * Maps a locale's language to one of five text catalogues and keeps the catalogue in force in a
 * single LocalizationScope. install ties the catalogue to a root object and drops both when that
 * root is destroyed; AppLocalizations::of gives the catalogue only to objects under that root,
 * while t() gives it to any caller and throws until one is installed.
 */
#include "l10n/localizations.h"

#include "common/app_error.h"

using namespace Qt::StringLiterals;

const QStringList& supportedLanguageCodes()
{
    static const QStringList codes{u"en"_s, u"es"_s, u"hi"_s, u"pt"_s, u"ru"_s};
    return codes;
}

namespace {
// Only the language counts, so pt_BR and pt_PT both give pt.
QString languageCode(const QLocale& locale) { return QLocale::languageToCode(locale.language()); }
} // namespace

bool isSupportedLocale(const QLocale& locale) { return supportedLanguageCodes().contains(languageCode(locale)); }

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale& locale)
{
    const QString code = languageCode(locale);
    if (code == u"en"_s)
        return std::make_unique<AppLocalizationsEn>();
    if (code == u"es"_s)
        return std::make_unique<AppLocalizationsEs>();
    if (code == u"hi"_s)
        return std::make_unique<AppLocalizationsHi>();
    if (code == u"pt"_s)
        return std::make_unique<AppLocalizationsPt>();
    if (code == u"ru"_s)
        return std::make_unique<AppLocalizationsRu>();
    // A language outside the five throws rather than falling back to another catalogue.
    throw AppError(u"AppLocalizations.delegate failed to load unsupported locale \""_s + locale.name() +
                   u"\". The text catalogue was generated without this language; this is a fault of the "
                   "application, please report it together with the language you use."_s);
}

LocalizationScope& LocalizationScope::instance()
{
    static LocalizationScope scope;
    return scope;
}

void LocalizationScope::install(QObject* root, std::shared_ptr<const AppLocalizations> catalogue)
{
    // The destroyed connection is remade only when the root changes; installing again on the same
    // root just swaps the catalogue and signals.
    if (m_root != root) {
        disconnect(m_rootDestroyed);
        m_root = root;
        if (root)
            m_rootDestroyed = connect(root, &QObject::destroyed, this, [this] {
                m_root = nullptr;
                m_catalogue.reset();
            });
    }
    m_catalogue = std::move(catalogue);
    emit changed();
}

void LocalizationScope::clear()
{
    disconnect(m_rootDestroyed);
    m_root = nullptr;
    m_catalogue.reset();
}

const AppLocalizations* AppLocalizations::of(const QObject* context)
{
    const LocalizationScope& scope = LocalizationScope::instance();
    if (!scope.root() || !scope.catalogue())
        return nullptr;
    // Walks up the parent chain; an object outside the root's tree gets null.
    for (const QObject* o = context; o; o = o->parent())
        if (o == scope.root())
            return scope.catalogue().get();
    return nullptr;
}

const AppLocalizations& t()
{
    const LocalizationScope& scope = LocalizationScope::instance();
    if (!scope.root() || !scope.catalogue())
        throw StateError(u"Localizations context is not available yet."_s);
    return *scope.catalogue();
}
