/*
 * Sets the application's name, display name, organization domain, version and desktop file name
 * through Qt's static setters, and quits when the last window closes.
 */
#include "app_delegate.h"

#include <QApplication>
#include <QIcon>

AppDelegate::AppDelegate(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("Glebora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Glebora"));
    QApplication::setOrganizationDomain(QStringLiteral("korvane.com"));
    QApplication::setApplicationVersion(QStringLiteral(GLEBORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("com.korvane.glebora"));
    application.setQuitOnLastWindowClosed(true);
}
