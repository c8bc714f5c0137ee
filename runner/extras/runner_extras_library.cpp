// libRunnerExtras.so: the native sides that need Qt Positioning, Qt PDF or Qt
// Print Support (channels glebora/location and glebora/printing).

#include "plugins/runner_extras.h"

#include <QFileInfo>
#include <QGeoPositionInfoSource>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QVariantMap>
#include <QWidget>

#include <algorithm>

namespace {

// Draws every page of the document on the printer, each scaled to the
// printable area with its proportions kept.
bool printDocument(QPdfDocument& document, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // fromPage is 1-based and is 0 when no range was chosen, so indices start at fromPage minus 1,
    // or at 0; for example, a range of 2 to 4 gives indices 1, 2 and 3.
    const int first = std::max(0, printer.fromPage() - 1);
    // A toPage of 0 means the end of the document; any other value is capped at the page count and
    // used as an exclusive bound on the 0-based indices.
    const int last = printer.toPage() > 0 ? std::min(document.pageCount(), printer.toPage()) : document.pageCount();
    for (int page = first; page < last; ++page) {
        // Every page after the first needs a page break, and a refused break ends the job with a
        // failure.
        if (page > first && !printer.newPage())
            return false;
        const QRect area = painter.viewport();
        const QSizeF points = document.pagePointSize(page);
        // A page that reports no size is skipped and produces no output.
        if (points.isEmpty())
            continue;
        // The smaller ratio keeps the whole page in view: a 612 by 792 point page on a 4800 by
        // 6000 area gives min(7.84, 7.58) = 7.58, an image of 4636 by 6000.
        const double scale = std::min(area.width() / points.width(), area.height() / points.height());
        const QSize size(int(points.width() * scale), int(points.height() * scale));
        const QImage image = document.render(page, size);
        // The image is centred horizontally and aligned to the top of the printable area.
        painter.drawImage(QPoint(area.x() + (area.width() - size.width()) / 2, area.y()), image);
    }
    return painter.end();
}

class RunnerExtrasLibrary final : public RunnerExtras {
public:
    // isAvailable reports whether any position source exists; getCurrentPosition asks the default
    // source for a single update.
    void location(const engine::MethodCall& call, engine::MethodResult result) override
    {
        if (call.method == QLatin1String("isAvailable"))
            return result.success(!QGeoPositionInfoSource::availableSources().isEmpty());
        if (call.method != QLatin1String("getCurrentPosition"))
            return result.notImplemented();
        QGeoPositionInfoSource* source = QGeoPositionInfoSource::createDefaultSource(nullptr);
        if (!source)
            return result.error(QStringLiteral("no-source"), QStringLiteral("No position source on this machine."));
        // Both connections use the source as context, so deleting it cuts the other one too.
        // Whichever signal comes first answers, and MethodResult drops any second answer.
        QObject::connect(source, &QGeoPositionInfoSource::positionUpdated, source,
                         [source, result](const QGeoPositionInfo& info) {
                             const QGeoCoordinate c = info.coordinate();
                             result.success(QVariantMap{{QStringLiteral("latitude"), c.latitude()},
                                                        {QStringLiteral("longitude"), c.longitude()}});
                             source->deleteLater();
                         });
        QObject::connect(source, &QGeoPositionInfoSource::errorOccurred, source,
                         [source, result](QGeoPositionInfoSource::Error) {
                             result.error(QStringLiteral("unavailable"), QStringLiteral("The position could not be read."));
                             source->deleteLater();
                         });
        // The timeout is 15000 ms; a source that gives no fix in that time reports it through
        // errorOccurred.
        source->requestUpdate(15000);
    }

    void printing(QWidget* window, const engine::MethodCall& call, engine::MethodResult result) override
    {
        // A missing path or one that is not a file is refused before any PDF is loaded.
        const QString path = call.argument(QStringLiteral("path")).toString();
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return result.error(QStringLiteral("no-file"), QStringLiteral("There is no file to print."));
        QPdfDocument document;
        if (document.load(path) != QPdfDocument::Error::None || document.pageCount() <= 0)
            return result.error(QStringLiteral("unreadable"), QStringLiteral("The file is not a readable PDF."));
        QPrinter printer(QPrinter::HighResolution);
        QString name = call.argument(QStringLiteral("name")).toString();
        printer.setDocName(name.isEmpty() ? QFileInfo(path).completeBaseName() : name);
        // The range starts as the whole document and the dialog limits choices to its pages;
        // printDocument then reads the final range back from the printer.
        printer.setFromTo(1, document.pageCount());
        QPrintDialog dialog(&printer, window);
        dialog.setMinMax(1, document.pageCount());
        // Closing the dialog without accepting answers success with dismissed, not an error.
        if (dialog.exec() != QDialog::Accepted)
            return result.success(QStringLiteral("dismissed"));
        if (!printDocument(document, printer))
            return result.error(QStringLiteral("print"), QStringLiteral("The printer did not take the document."));
        result.success(QStringLiteral("done"));
    }
};

} // namespace

// The C entry point the runner resolves by name; it returns one function-static instance that
// lives until the process ends.
extern "C" Q_DECL_EXPORT RunnerExtras* GleboraRunnerExtras()
{
    static RunnerExtrasLibrary extras;
    return &extras;
}
