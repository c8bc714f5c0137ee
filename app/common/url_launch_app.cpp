/*
 * Builds messaging and web-search links from the settings and opens them through the platform's
 * URL launcher without blocking the caller. Each public call builds its link and hands a coroutine
 * to Async::start. The coroutine checks the link, asks the platform to launch it, and on a refused
 * launch or any exception logs and passes the link to the one failure listener held by the
 * process-wide instance.
 */
#include "common/url_launch_app.h"

#include "common/app_error.h"
#include "common/app_settings.h"
#include "common/async.h"
#include "common/logging.h"
#include "common/platform.h"
#include "common/platform_channels.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Percent-encodes the value, so a space becomes "%20".
QString encoded(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

void logFailure(std::exception_ptr error)
{
    qCWarning(lcApp).noquote() << describeException(error) + u"\n\n"_s + stackTraceOf(error);
}

// The link is taken by value so that it lives in the coroutine frame across the await.
QCoro::Task<> launchNow(QString link)
{
    try {
        const QUrl url(link, QUrl::StrictMode);
        // A link without a scheme is refused here, before it reaches the platform.
        if (!url.isValid() || url.scheme().isEmpty())
            throw AppError(u"Invalid link: "_s + url.errorString());
        QVariantMap args;
        args.insert(u"url"_s, url.toString(QUrl::FullyEncoded));
        const QVariant opened = co_await Platform::invoke(PlatformChannels::kUrlLauncher, u"launch"_s, args);
        // An answer of false, or one that is not a bool, counts as not opened.
        if (!opened.toBool()) {
            qCWarning(lcApp).noquote() << u"Nenhum aplicativo abriu o link"_s;
            UrlLaunchApp::instance().failed(link);
        }
    } catch (...) {
        logFailure(std::current_exception());
        UrlLaunchApp::instance().failed(link);
    }
}

} // namespace

UrlLaunchApp& UrlLaunchApp::instance()
{
    static UrlLaunchApp app;
    return app;
}

// The support phone is read once, when the instance is first built; later setting changes are not
// seen.
UrlLaunchApp::UrlLaunchApp() : m_supportPhone(AppSettings::supportPhone()) {}

QString UrlLaunchApp::whatsAppLink(const QString& message) const
{
    QString link = AppSettings::messagingUrlTemplate();
    // The phone goes in as it is; only the message text is encoded.
    link.replace(u"{phone}"_s, m_supportPhone);
    link.replace(u"{text}"_s, encoded(message));
    return link;
}

QString UrlLaunchApp::searchWebLink(const QString& term) const { return AppSettings::webSearchUrl() + encoded(term); }

void UrlLaunchApp::whatsApp(const QString& message) { launch(whatsAppLink(message)); }

void UrlLaunchApp::searchWeb(const QString& term) { launch(searchWebLink(term)); }

void UrlLaunchApp::openUrl(const QString& address) { launch(address); }

void UrlLaunchApp::failed(const QString& link) const
{
    if (!m_onFailure)
        return;
    // Whatever the listener throws is logged and swallowed, so reporting a failure never throws
    // back into the coroutine.
    try {
        m_onFailure(link);
    } catch (...) {
        logFailure(std::current_exception());
    }
}

void UrlLaunchApp::launch(const QString& link) { Async::start(launchNow(link)); }
