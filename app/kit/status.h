#pragma once

#include "kit/material_icon.h"

#include <QColor>
#include <QString>

// The outcome a snack message reports; it sets the message's colours and icon.
enum class Status { success, error, warning, info };

struct StatusStyle {
    QColor background;
    QColor foreground; // icon, text and close icon
    MaterialIcon::Code icon;
};

StatusStyle statusStyle(Status status);
// "Status.success", "Status.error", ...
QString statusName(Status status);
