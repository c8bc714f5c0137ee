#pragma once

#include <QImage>
#include <qcoro/qcorotask.h>

// The logo a report carries: the user's logo when the profile customises
// reports and a logo file is stored (and reads as an image), otherwise the
// application icon.
class ReportLogo {
public:
    static QCoro::Task<QImage> load(bool personalizarRelatorio);
    static QImage appIcon();
    // The rule itself, on a logo file already looked up (empty: none).
    static QImage choose(bool personalizarRelatorio, const QString& logoFile);
};
