#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// Icons of the Material icon font (fonts-material-design-icons-iconfont),
// drawn at any size and colour. Without the font a plain symbol stands in.
namespace MaterialIcon {

using Code = char16_t;

inline constexpr Code add = 0xe145;
inline constexpr Code addCircle = 0xe147;
inline constexpr Code adjust = 0xe39e;
inline constexpr Code addCircleOutline = 0xe148;
inline constexpr Code arrowBack = 0xe5c4;
inline constexpr Code arrowDropDown = 0xe5c5;
inline constexpr Code calculate = 0xea5f;
inline constexpr Code calendarToday = 0xe935;
inline constexpr Code check = 0xe5ca;
inline constexpr Code chevronRight = 0xe5cc;
inline constexpr Code checkBox = 0xe834;
inline constexpr Code checkBoxOutline = 0xe835;
inline constexpr Code checkCircle = 0xe86c;
inline constexpr Code checkCircleOutline = 0xe92d;
inline constexpr Code circle = 0xef4a;
inline constexpr Code cleaningServices = 0xf0ff;
inline constexpr Code close = 0xe5cd;
inline constexpr Code deleteIcon = 0xe872;
inline constexpr Code deleteOutline = 0xe92e;
inline constexpr Code edit = 0xe3c9;
inline constexpr Code error = 0xe000;
inline constexpr Code info = 0xe88e;
inline constexpr Code keyboardArrowDown = 0xe313;
inline constexpr Code landscape = 0xe3f7;
inline constexpr Code locationOn = 0xe0c8;
inline constexpr Code infoOutline = 0xe88f;
inline constexpr Code logout = 0xe9ba;
inline constexpr Code map = 0xe55b;
inline constexpr Code moreVert = 0xe5d4;
inline constexpr Code pictureAsPdf = 0xe415;
inline constexpr Code radioChecked = 0xe837;
inline constexpr Code radioUnchecked = 0xe836;
inline constexpr Code remove = 0xe15b;
inline constexpr Code search = 0xe8b6;
inline constexpr Code settings = 0xe8b8;
inline constexpr Code spa = 0xeb4c;
inline constexpr Code touchApp = 0xe913;
inline constexpr Code undo = 0xe166;
inline constexpr Code warning = 0xe002;
inline constexpr Code warningAmber = 0xf083;

bool fontAvailable();
QPixmap pixmap(Code code, int size, const QColor& color, qreal devicePixelRatio = 0);
QIcon icon(Code code, int size, const QColor& color);

} // namespace MaterialIcon
