/*
 * Registers the bundled fonts once per process under a mutex and builds report fonts from them,
 * with the Latin family listed before the Devanagari one.
 */
#include "report/report_fonts.h"

#include "common/app_assets.h"

#include <QFontDatabase>
#include <QMutex>
#include <QPaintDevice>

using namespace Qt::StringLiterals;

namespace ReportFonts {

void ensureLoaded()
{
    static QMutex mutex;
    static bool loaded = false;
    QMutexLocker lock(&mutex);
    // loaded is set only after registration, and the mutex makes a concurrent caller wait instead
    // of returning before the fonts are registered.
    if (loaded)
        return;
    AppAssets::ensureLoaded();
    for (const char* file : {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf",
                             "NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"})
        QFontDatabase::addApplicationFont(u":/assets/fonts/"_s + QString::fromLatin1(file));
    loaded = true;
}

QStringList families()
{
    QStringList list;
    list << u"Noto Sans"_s << u"Noto Sans Devanagari"_s;
    return list;
}

QFont font(const ReportTextStyle& style, const QPaintDevice* device)
{
    ensureLoaded();
    QFont f;
    f.setFamilies(families());
    // A size of 0 or less becomes 1 point, because a QFont point size must be positive.
    f.setPointSizeF(style.size > 0 ? style.size : 1);
    f.setBold(style.bold);
    f.setItalic(style.italic);
    // Glyph positions as the font designs them: the PDF is read at any zoom.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return device ? QFont(f, device) : f;
}

} // namespace ReportFonts
