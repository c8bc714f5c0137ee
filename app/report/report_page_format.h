#pragma once

#include <QMarginsF>
#include <QSizeF>

// The size of a report's pages and the margins inside them, in points.
struct ReportPageFormat {
    QSizeF size;
    QMarginsF margins;

    // A4 portrait, 595.28 × 841.89 pt.
    static ReportPageFormat a4(QMarginsF margins)
    {
        return ReportPageFormat{QSizeF(595.28, 841.89), margins};
    }
    static ReportPageFormat a4(double allSides) { return a4(QMarginsF(allSides, allSides, allSides, allSides)); }

    double contentWidth() const { return size.width() - margins.left() - margins.right(); }
};
