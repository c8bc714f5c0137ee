// libAppExtras.so: the pieces of App that need Qt Charts or the Qt PDF viewer.

#include "extras/report_pdf_view.h"
#include "extras/zone_chart_view.h"
#include "kit/app_extras.h"

#include <QPdfDocument>

namespace {

class AppExtrasLibrary final : public AppExtras {
public:
    QWidget* createPdfView(QWidget* parent) override { return new ReportPdfView(parent); }

    bool showPdf(QWidget* widget, const QString& file, QString* error) override
    {
        // Only a viewer made here (a widget of this library's own type).
        auto* view = dynamic_cast<ReportPdfView*>(widget);
        if (!view) {
            if (error)
                *error = QStringLiteral("not a viewer of this library");
            return false;
        }
        return view->show(file, error);
    }

    int pdfPageCount(const QWidget* widget) const override
    {
        const auto* view = qobject_cast<const QPdfView*>(widget);
        return view && view->document() ? view->document()->pageCount() : 0;
    }

    QWidget* createZoneChart(ZoneChart chart, QWidget* parent) override
    {
        return new ZoneChartView(std::move(chart), parent);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT AppExtras* GleboraAppExtras()
{
    static AppExtrasLibrary extras;
    return &extras;
}
