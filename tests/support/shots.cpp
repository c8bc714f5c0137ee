#include "support/shots.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QWidget>

using namespace Qt::StringLiterals;

QString shotsDir() { return qEnvironmentVariable("GLEBORA_SHOTS_DIR"); }

void saveShot(QWidget* widget, const QString& name)
{
    // Without a folder there is no picture: never one in the working folder.
    if (shotsDir().isEmpty())
        return;
    widget->grab().save(QDir(shotsDir()).filePath(name));
    if (QGuiApplication::platformName() == u"xcb"_s)
        QProcess::execute(u"import"_s, {u"-window"_s, u"root"_s, QDir(shotsDir()).filePath(u"screen_"_s + name)});
}
