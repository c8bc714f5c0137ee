#include "kit/status.h"

using namespace Qt::StringLiterals;

StatusStyle statusStyle(Status status)
{
    switch (status) {
    case Status::success:
        return {QColor::fromRgba(0xFF4CAF50), Qt::white, MaterialIcon::check};
    case Status::error:
        return {QColor::fromRgba(0xFFF44336), Qt::white, MaterialIcon::error};
    case Status::warning:
        return {QColor::fromRgba(0xFFFFFF00), QColor::fromRgba(0xFF696969), MaterialIcon::warningAmber};
    case Status::info:
        return {QColor::fromRgba(0xFF2196F3), Qt::white, MaterialIcon::infoOutline};
    }
    return statusStyle(Status::success);
}

QString statusName(Status status)
{
    switch (status) {
    case Status::success:
        return u"Status.success"_s;
    case Status::error:
        return u"Status.error"_s;
    case Status::warning:
        return u"Status.warning"_s;
    case Status::info:
        return u"Status.info"_s;
    }
    return {};
}
