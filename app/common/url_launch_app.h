#pragma once

#include <QString>

#include <functional>

// Opens the messaging link to the support contact, web searches and web pages with the
// platform's default handler. Neither waits for the outcome nor fails towards
// its caller: a link that cannot be built or opened is logged and handed to
// the failure listener, which tells the user with the address.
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

    // Told of each link that could not be opened, with the link as it was
    // built; the application's window shows it. One listener; none by default.
    using FailureListener = std::function<void(const QString& link)>;
    void setFailureListener(FailureListener listener) { m_onFailure = std::move(listener); }
    void failed(const QString& link) const;

private:
    UrlLaunchApp();
    void launch(const QString& link);

    QString m_supportPhone;
    FailureListener m_onFailure;
};
