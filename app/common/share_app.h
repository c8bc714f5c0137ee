#pragma once

#include <QRectF>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

// Hands one file to the platform's sharing. This platform has no share sheet:
// its native side offers to save a copy where the user likes.
class ShareApp {
public:
    // Returns when the platform's panel has closed, whether a target was chosen
    // or not. `sharePositionOrigin` anchors a sheet where the platform has one.
    // A failure of the platform reaches the caller.
    QCoro::Task<> shareFile(QString path, QString text, std::optional<QRectF> sharePositionOrigin = std::nullopt);
};
