#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

// What needs Qt Charts or the Qt PDF viewer lives in a library of its own,
// libAppExtras.so beside libApp.so, loaded the first time a page asks for it:
// those Qt libraries and their dependencies then cost nothing before the first
// page. The library holds no code of App (so no second copy of App's state);
// App reaches it only through this interface.
class AppExtras {
public:
    // Horizontal bands over a value axis from 0 to `maximo`, each filled with a
    // vertical gradient; App paints its own details over them.
    struct ZoneChart {
        struct Zone {
            double from = 0;
            double to = 0;
            QList<QColor> stops; // top to bottom
        };
        double maximo = 1;
        QList<Zone> zones;
        std::function<QRectF()> plotArea;          // asked again at each resize
        std::function<void(QPainter*)> foreground; // painted over the bands
    };

    virtual ~AppExtras() = default;

    // A viewer of every page of a PDF, fitted to its width (a scroll area).
    virtual QWidget* createPdfView(QWidget* parent) = 0;
    // Shows the file in a viewer made above; false, with the reason, when it cannot be read.
    virtual bool showPdf(QWidget* view, const QString& file, QString* error) = 0;
    virtual int pdfPageCount(const QWidget* view) const = 0;
    virtual QWidget* createZoneChart(ZoneChart chart, QWidget* parent) = 0;

    // Loads the library on the first call; nullptr when it cannot be loaded
    // (the reason is logged once; the page says so in the person's language).
    static AppExtras* instance();
    // Tests point the loader at another file (empty: the library beside App again).
    static void useLibrary(const QString& file);
};

// The library's one exported symbol.
extern "C" {
typedef AppExtras* (*GleboraAppExtrasEntryPoint)();
}
inline constexpr const char* kAppExtrasEntryPoint = "GleboraAppExtras";
inline constexpr const char* kAppExtrasLibraryName = "libAppExtras.so";
