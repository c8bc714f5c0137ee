/*
 * Builds the application root: it sets the text scale and theme, hosts the global navigator with
 * the splash page first, and keeps the toolkit translator and the app catalogue in step with the
 * language notifier. The constructor applies the system language at once, then starts
 * loadSavedLocale, whose value reaches applyLocale through the notifier's changed signal. While
 * the page lives, a failed link shows a warning snack; the destructor clears that listener and
 * removes the installed translator.
 */
#include "shell/ui/app_page.h"

#include "common/async.h"
#include "common/text_scale.h"
#include "common/ui/navigator.h"
#include "common/url_launch_app.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "common/app_locale.h"
#include "common/locale_notifier.h"
#include "shell/ui/app_theme.h"
#include "shell/ui/first_paint_probe.h"
#include "shell/ui/splash_page.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QVBoxLayout>

AppPage::AppPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AppPage"));
    // The system factor is clamped before it becomes the current scale, and the theme derives its
    // font size from that scale.
    TextScale::setCurrent(TextScale::clamp(TextScale::systemFactor()));
    // Without a QApplication instance (a core-only application) the theme is skipped.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        AppTheme::apply(*app, TextScale::current());
    setAutoFillBackground(true);

    m_navigator = new Navigator(this);
    m_navigator->makeGlobal();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_navigator);

    applyLocale();
    connect(&localeNotifier(), &LocaleNotifier::changed, this, &AppPage::applyLocale);

    // A link no application opened: say so, with the address to copy (the
    // snack's text can be selected).
    QPointer<AppPage> self(this);
    // The listener holds a QPointer, so a link that fails after the page is gone shows nothing; it
    // also shows nothing until a catalogue is installed.
    UrlLaunchApp::instance().setFailureListener([self](const QString& link) {
        const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
        if (self && texts)
            SnackBarApp::show(self.data(), texts->linkNaoAbriu(link), Status::warning, 10);
    });

    auto* firstPage = new SplashPage;
    m_navigator->setFirstPage(firstPage);
    FirstPaintProbe::watch(firstPage, "first page");

    // The first frame is built in the system's language; the saved one, when
    // there is one, follows.
    Async::start(loadSavedLocale());
}

AppPage::~AppPage()
{
    UrlLaunchApp::instance().setFailureListener({});
    if (m_toolkitTexts) {
        QCoreApplication::removeTranslator(m_toolkitTexts);
        delete m_toolkitTexts;
    }
}

LocaleNotifier& AppPage::localeNotifier() { return LocaleNotifier::instance(); }

QCoro::Task<> AppPage::loadSavedLocale()
{
    QPointer<AppPage> self(this);
    // The read goes through a local copy rather than the member, and self is checked after the
    // co_await before the notifier is set.
    Storage storage = m_storage;
    const std::optional<QString> stored = co_await storage.readString(StorageKey::LOCALE);
    const std::optional<QString> accepted = AppLocale::acceptSavedLocale(stored);
    if (!self || !accepted)
        co_return;
    localeNotifier().setValue(accepted);
}

void AppPage::applyLocale()
{
    const QString language = AppLocale::resolveLanguage(localeNotifier().value(), AppLocale::systemLocale().languages);
    // Skipped only when the language is unchanged and this page is still the catalogue's root; a
    // change of root forces a reinstall.
    if (language == m_language && LocalizationScope::instance().root() == this)
        return;
    m_language = language;
    const QLocale locale(language);

    // The toolkit's own texts (context menus, standard buttons) follow.
    if (m_toolkitTexts) {
        QCoreApplication::removeTranslator(m_toolkitTexts);
        delete m_toolkitTexts;
        m_toolkitTexts = nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Tries qtbase for the locale first, and for Portuguese falls back to qtbase_pt_BR; if neither
    // loads, no toolkit translator is installed and the old one stays removed.
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
        (language == QLatin1String("pt") && translator->load(QStringLiteral("qtbase_pt_BR"), folder))) {
        m_toolkitTexts = translator.release();
        QCoreApplication::installTranslator(m_toolkitTexts);
    }

    std::shared_ptr<const AppLocalizations> catalogue = lookupAppLocalizations(locale);
    LocalizationScope::instance().install(this, std::move(catalogue));
}
