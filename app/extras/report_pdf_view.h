#pragma once

#include <QPdfView>

class QPdfDocument;

// A PDF viewer that owns the document it shows. The document goes first, while
// the viewer is whole: closing it notifies the viewer, which as a plain child
// would be half destroyed by then.
class ReportPdfView : public QPdfView {
public:
    explicit ReportPdfView(QWidget* parent);
    ~ReportPdfView() override;

    // Loads the file and shows it; false, with the reason, when it cannot be read.
    bool show(const QString& file, QString* error);

private:
    QPdfDocument* m_document;
};
