// The first screens a person meets, laid out at 1000 × 700 in several
// languages and at the smallest and largest text scale: no text is cut or
// wider than its box, and no two texts lie over each other.

#include "common/text_scale.h"
#include "common/ui/navigator.h"
#include "db/ui/backup_page.h"
#include "l10n/localizations.h"
#include "shell/app_info.h"
#include "common/app_locale.h"
#include "shell/auth/ui/login_page.h"
#include "common/locale_notifier.h"
#include "shell/ui/feature_card.h"
#include "shell/ui/feature_grid.h"
#include "shell/ui/home_desktop.h"
#include "shell/ui/home_page.h"
#include "support/account_fixture.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Holds the code used in failure messages, the locale set as the system's, and a factory that
// makes a new catalogue for each window.
struct Language {
    QString code;
    QLocale locale;
    std::function<std::shared_ptr<AppLocalizations>()> catalogue;
};

const QList<Language>& languages()
{
    // The list is built once. The three languages are Portuguese, English and Hindi, each with its
    // own catalogue.
    static const QList<Language> list{
        {u"pt"_s, QLocale(QLocale::Portuguese, QLocale::Brazil), [] { return std::make_shared<AppLocalizationsPt>(); }},
        {u"en"_s, QLocale(QLocale::English, QLocale::UnitedStates), [] { return std::make_shared<AppLocalizationsEn>(); }},
        {u"hi"_s, QLocale(QLocale::Hindi, QLocale::India), [] { return std::make_shared<AppLocalizationsHi>(); }},
    };
    return list;
}

// The part of a label a person sees, in window coordinates.
QRect shownRect(QLabel* label, QWidget* window)
{
    // visibleRegion is in the label's own coordinates and leaves out clipped parts. Its bounding
    // box is moved into window coordinates so that labels in different parents can be compared.
    const QRect visible = label->visibleRegion().boundingRect();
    return QRect(label->mapTo(window, visible.topLeft()), visible.size());
}

// A label inside another widget always lies within it, so such ancestor pairs are never reported
// as overlapping.
bool related(QWidget* a, QWidget* b) { return a->isAncestorOf(b) || b->isAncestorOf(a); }

// Every text label of the page that shows on screen, and what is wrong with each.
QStringList layoutProblems(QWidget* page, QWidget* window)
{
    QStringList problems;
    QList<QLabel*> shown;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        // Hidden labels, blank labels and labels scrolled or clipped fully out of sight are
        // skipped.
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty() || label->visibleRegion().isEmpty())
            continue;
        shown << label;
        const QString name = u"'"_s + label->text().left(40) + u"'"_s;
        // Any label containing an ellipsis is reported as elided.
        if (label->text().contains(u'…'))
            problems << u"elided: "_s + name;
        const QRect box = label->contentsRect();
        // A wrapping label is checked only by the height it needs at its current width. Other
        // labels must fit their minimum width and preferred height. Both checks allow one pixel of
        // rounding.
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height() + 1)
                problems << u"taller than its box: "_s + name;
        } else if (label->minimumSizeHint().width() > label->width() + 1 || label->sizeHint().height() > label->height() + 1) {
            problems << u"wider or taller than its box: "_s + name + u" %1x%2 in %3x%4"_s.arg(label->sizeHint().width())
                                                                      .arg(label->sizeHint().height()).arg(box.width()).arg(box.height());
        }
    }
    // Each unordered pair of shown labels is tested once.
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (!related(shown[i], shown[j]) && shownRect(shown[i], window).intersects(shownRect(shown[j], window)))
                problems << u"overlap: '"_s + shown[i]->text().left(30) + u"' and '"_s + shown[j]->text().left(30) + u"'"_s;
    return problems;
}

} // namespace

class LayoutTest : public AccountTest {
protected:
    void SetUp() override
    {
        // The locale notifier is reset to no value here, and show() sets each case's system
        // locale.
        LocaleNotifier::instance().setValue(std::nullopt);
        AppInfo::instance().version = u"1.0.2"_s;
        AppInfo::instance().buildNumber = u"2"_s;
    }
    void TearDown() override
    {
        LocalizationScope::instance().clear();
        // The scale and system locale set by show() are put back, so other tests start at 1.0.
        TextScale::setCurrent(1.0);
        AppLocale::setSystemLocaleForTests(std::nullopt);
        AppInfo::instance().clearForTests();
        pumpEvents(10);
    }

    // A 1000 × 700 window showing the page in the language, at the scale.
    struct Shown {
        std::unique_ptr<QWidget> window;
        QWidget* page;
    };
    // The scale, locale and catalogue are set before makePage runs, so the page is built with
    // them. The returned window owns the navigator and the page, and all three are freed when the
    // Shown goes out of scope.
    Shown show(const Language& language, double scale, const std::function<QWidget*()>& makePage)
    {
        TextScale::setCurrent(scale);
        AppLocale::setSystemLocaleForTests(language.locale);
        Shown shown{std::make_unique<QWidget>(), nullptr};
        shown.window->resize(1000, 700);
        auto* layout = new QVBoxLayout(shown.window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto* nav = new Navigator(shown.window.get());
        nav->makeGlobal();
        layout->addWidget(nav);
        LocalizationScope::instance().install(shown.window.get(), language.catalogue());
        shown.page = makePage();
        nav->setFirstPage(shown.page);
        shown.window->show();
        (void)QTest::qWaitForWindowExposed(shown.window.get(), TestWaits::deadlineMs(5000));
        // Sixty event rounds let the page lay out at its final size before the labels are
        // measured.
        pumpEvents(60);
        return shown;
    }

    TempDatabase database;
};

TEST_F(LayoutTest, HomeLoginAndBackupFitAtEveryTextScale)
{
    struct Page {
        const char* name;
        std::function<QWidget*()> make;
    };
    const QList<Page> pages{
        {"home", [] { return new HomePage; }},
        {"login", [] { return new LoginPage; }},
        {"backup", [] { return new BackupPage; }},
    };
    // 2 scales × 3 languages × 3 pages gives 18 windows, each built and destroyed in turn.
    for (const double scale : {1.0, 1.4}) {
        for (const Language& language : languages()) {
            for (const Page& page : pages) {
                Shown shown = show(language, scale, page.make);
                const QString where = u"%1 %2 %3: "_s.arg(QString::fromLatin1(page.name), language.code).arg(scale);
                const QStringList problems = layoutProblems(shown.page, shown.window.get());
                EXPECT_TRUE(problems.isEmpty()) << (where + problems.join(u"\n"_s)).toStdString();
                // The home page must also keep its side menu visible and every card's text fitting
                // at both scales.
                if (auto* home = qobject_cast<HomePage*>(shown.page)) {
                    EXPECT_TRUE(home->desktop()->sideMenu()->isVisible()) << where.toStdString();
                    for (FeatureCard* card : home->desktop()->grid()->cards())
                        EXPECT_TRUE(card->textFits()) << (where + card->shownTitle()).toStdString();
                    const QString dir = shotsDir();
                    // Pictures are saved only at 1.4 and only for languages other than English,
                    // and only when a folder is set.
                    if (!dir.isEmpty() && scale > 1.0 && language.code != u"en"_s) {
                        QDir().mkpath(dir);
                        saveShot(shown.window.get(), u"home_%1_scale14.png"_s.arg(language.code));
                    }
                }
            }
        }
    }
}
