#pragma once

#include "kit/material_icon.h"

#include <QColor>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>

// One feature card of the home screen's dashboard.
struct MenuItem {
    QString title;       // localized; the search compares against it
    QString description; // localized; may hold line breaks
    MaterialIcon::Code icon = 0;
    QColor color;        // the icon, its backdrop and the access link
    std::function<QCoro::Task<>()> onTap;
    // False while the feature's page is not part of the application: the
    // card is shown greyed and does nothing.
    bool enabled = true;
};
