#pragma once

#include "report/recommendation_blocks.h"

#include <QImage>
#include <QSize>
#include <qcoro/qcorotask.h>

// The logo a report carries: the user's logo when the profile customises
// reports and a logo file is stored (and reads as an image), otherwise the
// application icon.
class ReportLogo {
public:
    // Decoded on a worker to fit a box of `points` at the reports' resolution
    // (ReportImage::kPixelsPerInch), its proportions kept: a large picture is
    // never decoded whole, nor on the caller's thread. A report draws it
    // fitted into the same box, so at the very pixels decoded.
    static QCoro::Task<QImage> load(bool personalizarRelatorio, QSizeF points);
    static QImage appIcon();

    // The largest box any report draws the logo in: the recommendation
    // reports' square (the soil reports' box is smaller). A stored logo needs
    // no more pixels than this box holds at the reports' resolution.
    static constexpr double kLargestSide = RecommendationBlocks::kLogoSide;
    // Those pixels (625 × 625): the logo is stored no larger.
    static QSize storedPixels();
    // The rule itself, on a logo file already looked up (empty: none), the file
    // decoded to fit `pixels` (invalid: whole).
    static QImage choose(bool personalizarRelatorio, const QString& logoFile, QSize pixels = {});
};
