/*
 * Sets up a multi-page, fit-to-width viewer that loads files into its own document, and attaches
 * that document only after a load without error that leaves it Ready.
 */
#include "extras/report_pdf_view.h"

#include <QPdfDocument>

ReportPdfView::ReportPdfView(QWidget* parent) : QPdfView(parent), m_document(new QPdfDocument(this))
{
    setPageMode(QPdfView::PageMode::MultiPage);
    setZoomMode(QPdfView::ZoomMode::FitToWidth);
    setPageSpacing(12);
}

ReportPdfView::~ReportPdfView() { delete m_document; }

bool ReportPdfView::show(const QString& file, QString* error)
{
    if (const QPdfDocument::Error e = m_document->load(file); e != QPdfDocument::Error::None) {
        // The reason carries the QPdfDocument::Error value as a number.
        if (error)
            *error = QStringLiteral("error %1").arg(int(e));
        return false;
    }
    if (m_document->status() != QPdfDocument::Status::Ready) {
        if (error)
            *error = QStringLiteral("not ready");
        return false;
    }
    setDocument(m_document);
    return true;
}
