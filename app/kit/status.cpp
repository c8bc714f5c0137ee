/*
 * Maps each Status to the colours and icon a snack message uses, and to a fixed name text.
 */
#include "kit/status.h"

#include "kit/style.h"

using namespace Qt::StringLiterals;

StatusStyle statusStyle(Status status)
{
    switch (status) {
    case Status::success:
        return {Style::success, Style::onAccent, MaterialIcon::check};
    case Status::error:
        return {Style::error, Style::onAccent, MaterialIcon::error};
    case Status::warning:
        return {Style::warning, Style::onWarning, MaterialIcon::warningAmber};
    case Status::info:
        return {Style::info, Style::onAccent, MaterialIcon::infoOutline};
    }
    // Reached only for a value outside the four enumerators, which falls back to the success look.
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
    // An empty string for a value outside the four enumerators.
    return {};
}
