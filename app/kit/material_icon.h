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
inline constexpr Code addCircleOutline = 0xe148;
inline constexpr Code adjust = 0xe39e;
inline constexpr Code agriculture = 0xea79; // a tractor
inline constexpr Code alternateEmail = 0xe0e6;
inline constexpr Code analytics = 0xef3e;
inline constexpr Code arrowBack = 0xe5c4;
inline constexpr Code arrowDropDown = 0xe5c5;
inline constexpr Code arrowForward = 0xe5c8;
inline constexpr Code assessment = 0xe85c;
inline constexpr Code avTimer = 0xe01b; // a gauge
inline constexpr Code backspace = 0xe14a;
inline constexpr Code backup = 0xe864;
inline constexpr Code badge = 0xea67;
inline constexpr Code barChart = 0xe26b;
inline constexpr Code bugReport = 0xe868;
inline constexpr Code calculate = 0xea5f;
inline constexpr Code calendarMonth = 0xebcc;
inline constexpr Code calendarToday = 0xe935;
inline constexpr Code chat = 0xe0b7;
inline constexpr Code check = 0xe5ca;
inline constexpr Code checkBox = 0xe834;
inline constexpr Code checkBoxOutline = 0xe835;
inline constexpr Code checkCircle = 0xe86c;
inline constexpr Code checkCircleOutline = 0xe92d;
inline constexpr Code checklist = 0xe6b1;
inline constexpr Code chevronRight = 0xe5cc;
inline constexpr Code circle = 0xef4a;
inline constexpr Code cleaningServices = 0xf0ff;
inline constexpr Code close = 0xe5cd;
inline constexpr Code cloudDownload = 0xe2c0;
inline constexpr Code compress = 0xe94d;
inline constexpr Code contentCopy = 0xe14d;
inline constexpr Code deleteIcon = 0xe872;
inline constexpr Code deleteOutline = 0xe92e;
inline constexpr Code description = 0xe873;
inline constexpr Code dialpad = 0xe0bc;
inline constexpr Code disabledByDefault = 0xf230;
inline constexpr Code doubleArrow = 0xea50;
inline constexpr Code download = 0xf090;
inline constexpr Code eco = 0xea35; // a leaf
inline constexpr Code edit = 0xe3c9;
inline constexpr Code editNote = 0xe745;
inline constexpr Code error = 0xe000;
inline constexpr Code expandLess = 0xe5ce;
inline constexpr Code expandMore = 0xe5cf;
inline constexpr Code fileDownload = 0xe2c4;
inline constexpr Code fileUpload = 0xe2c6;
inline constexpr Code filterAlt = 0xef4f;
inline constexpr Code filterAltOutline = 0xe152;
inline constexpr Code grain = 0xe3ea;
inline constexpr Code grass = 0xf205;
inline constexpr Code healthAndSafety = 0xe1d5;
inline constexpr Code help = 0xe887;
inline constexpr Code helpOutline = 0xe8fd;
inline constexpr Code home = 0xe88a;
inline constexpr Code homeWork = 0xea09;
// info and infoOutline both fall back to a plain "i".
inline constexpr Code info = 0xe88e;
inline constexpr Code infoOutline = 0xe88f;
inline constexpr Code inventory2 = 0xe1a1;
inline constexpr Code keyboardArrowDown = 0xe313;
inline constexpr Code landscape = 0xe3f7;
inline constexpr Code laptop = 0xe31e;
inline constexpr Code localCafe = 0xe541;
inline constexpr Code localDrink = 0xe544;
inline constexpr Code localShipping = 0xe558; // a truck
inline constexpr Code locationOn = 0xe0c8;
inline constexpr Code lock = 0xe897;
inline constexpr Code lockOutline = 0xe899;
inline constexpr Code logout = 0xe9ba;
inline constexpr Code map = 0xe55b;
inline constexpr Code moreVert = 0xe5d4;
inline constexpr Code newReleases = 0xe031;
inline constexpr Code openInNew = 0xe89e;
inline constexpr Code person = 0xe7fd;
inline constexpr Code photoCamera = 0xe412;
inline constexpr Code photoLibrary = 0xe413;
inline constexpr Code pictureAsPdf = 0xe415;
inline constexpr Code pin = 0xf045; // a counter
inline constexpr Code playCircle = 0xe038;
inline constexpr Code print = 0xe8ad;
inline constexpr Code publicIcon = 0xe80b; // a globe ("public")
inline constexpr Code radioChecked = 0xe837;
inline constexpr Code radioUnchecked = 0xe836;
inline constexpr Code remove = 0xe15b;
inline constexpr Code replay = 0xe042;
inline constexpr Code sanitizer = 0xf21d;
inline constexpr Code save = 0xe161;
inline constexpr Code science = 0xea4b; // a beaker
inline constexpr Code search = 0xe8b6;
inline constexpr Code send = 0xe163;
inline constexpr Code sensors = 0xe51e;
inline constexpr Code settings = 0xe8b8;
inline constexpr Code share = 0xe80d;
inline constexpr Code showChart = 0xe6e1;
inline constexpr Code shower = 0xf061; // a nozzle
inline constexpr Code spa = 0xeb4c;
inline constexpr Code speed = 0xe9e4;
inline constexpr Code stopCircle = 0xef71;
inline constexpr Code storage = 0xe1db;
inline constexpr Code straighten = 0xe41c; // a ruler
inline constexpr Code swapHoriz = 0xe8d4; // a left-right arrow
inline constexpr Code sync = 0xe627;
inline constexpr Code tableChart = 0xe265;
inline constexpr Code terrain = 0xe564;
inline constexpr Code timer = 0xe425;
inline constexpr Code touchApp = 0xe913;
inline constexpr Code tune = 0xe429;
inline constexpr Code undo = 0xe166;
inline constexpr Code update = 0xe923;
inline constexpr Code visibility = 0xe8f4;
inline constexpr Code visibilityOff = 0xe8f5;
inline constexpr Code warning = 0xe002;
inline constexpr Code warningAmber = 0xf083;
inline constexpr Code water = 0xf084;
inline constexpr Code waterDrop = 0xe798;

// Answered once and cached: true when the family is listed in the font database at the first call.
bool fontAvailable();
// size is in logical pixels, and the square is transparent apart from the glyph. A
// devicePixelRatio of zero or below means the application's ratio.
QPixmap pixmap(Code code, int size, const QColor& color, qreal devicePixelRatio = 0);
// Holds a Normal pixmap in color and a Disabled pixmap in the same colour at alpha 0.38. Both are
// drawn at the application's pixel ratio.
QIcon icon(Code code, int size, const QColor& color);

} // namespace MaterialIcon
