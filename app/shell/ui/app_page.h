#pragma once

#include "common/storage.h"

#include <QWidget>
#include <qcoro/qcorotask.h>

class Navigator;
class LocaleNotifier;
class QTranslator;

// The application root: the theme, the language in force, the text scale and
// the page stack, whose first page is the splash page. It fills the window
// (the 1200 × 800 box of the pages never shrinks them below the window).
class AppPage : public QWidget {
    Q_OBJECT
public:
    explicit AppPage(QWidget* parent = nullptr);
    ~AppPage() override;

    // The process-wide language chosen in the preferences (absent: the system's).
    static LocaleNotifier& localeNotifier();

    Navigator* navigator() const { return m_navigator; }
    // The language of the catalogue in force ("en", "pt", ...).
    QString language() const { return m_language; }

    // Reads LOCALE and, when it names a supported language, makes it the
    // language in force. Started without waiting when the root is made.
    QCoro::Task<> loadSavedLocale();

private:
    void applyLocale();

    Navigator* m_navigator;
    Storage m_storage;
    QString m_language;
    QTranslator* m_toolkitTexts = nullptr;
};
