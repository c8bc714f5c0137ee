#pragma once

#include <QString>

// Opens the messaging link to the support contact, web searches and web pages with the
// platform's default handler. Neither waits for the outcome nor fails towards
// its caller: a link that cannot be built or opened is only logged.
class UrlLaunchApp {
public:
    static UrlLaunchApp& instance();

    void whatsApp(const QString& message);
    void searchWeb(const QString& term);
    // Any web address, in the external browser (the downloads page).
    void openUrl(const QString& address);

    // The links themselves, as they are handed to the platform.
    QString whatsAppLink(const QString& message) const;
    QString searchWebLink(const QString& term) const;

    const QString& supportPhone() const { return m_supportPhone; }

private:
    UrlLaunchApp();
    void launch(const QString& link);

    QString m_supportPhone;
};
