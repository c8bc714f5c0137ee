#pragma once

#include "common/app_colors.h"

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;

// The style roles: every colour and text style a page or a kit widget shows,
// named by what it is for. Pages take their colours and fonts from here and
// write no colour of their own; a new look is a new role here, next to its kin.
// The brand colours come from AppColors, sizes from KitMetrics.
namespace Style {

// Brand.
inline const QColor accent = AppColors::primary;         // green of the buttons, links, marks
inline const QColor accentDark = AppColors::primaryDark; // pressed buttons, the side menu's title
inline const QColor alert = AppColors::red;              // a notice that something may not work, a field in error
inline const QColor emphasis = AppColors::orangeDark;    // a dialog title that asks for a value

// Surfaces.
inline const QColor background = AppColors::background;      // a page's ground
inline const QColor surface = AppColors::white;               // cards, dialogs, menus, the side menu
inline const QColor surfaceDim = QColor(0xF5, 0xF5, 0xF5);    // buttons, alternate rows
inline const QColor surfaceSunken = QColor(0xEE, 0xEE, 0xEE); // typed fields, the account screens' ground
inline const QColor surfaceHover = QColor(0xFA, 0xFA, 0xFA);  // a light button under the pointer
inline const QColor surfacePressed = QColor(0xF0, 0xF0, 0xF0); // a light button held down, a menu's chosen row
inline const QColor surfaceDisabled = QColor(0xF7, 0xF7, 0xF7); // a card that cannot open
inline const QColor backdrop = QColor(0, 0, 0);              // behind a picture being cropped
inline const QColor canvas = QColor(0xF5, 0xF7, 0xF6);        // the home screen behind its cards
inline const QColor searchField = QColor(0xF1, 0xF3, 0xF2);   // the home screen's search field
inline const QColor searchFieldFocus = QColor(0xEC, 0xEF, 0xED);
inline const QColor accentWash = QColor(0xF1, 0xF8, 0xF3);    // an entry under the pointer, a pressed light button
inline const QColor accentTint = QColor(0xE8, 0xF5, 0xE9);    // a focused entry, green panels
inline const QColor thumbnailGround = AppColors::surface;     // behind a perimeter thumbnail, a record card under the pointer
inline const QColor thumbnailFrame = AppColors::greyLight;    // the frame of a field's perimeter on its form
inline const QColor accentTintStrong = QColor(0xC8, 0xE6, 0xC9); // a green panel under the pointer
inline const QColor standInGround = AppColors::surface;    // the disc under a missing picture's stand-in mark

// Lines.
inline const QColor divider = QColor(0xE0, 0xE0, 0xE0);     // rules between rows, card borders
inline const QColor dividerSoft = QColor(0xE6, 0xE6, 0xE6); // the home screen's and side menu's rules
inline const QColor dividerFaint = AppColors::greyLight;     // rules between the rows of a record list
inline const QColor border = QColor(0xBD, 0xBD, 0xBD);      // outlined buttons, disabled fills
inline const QColor borderFocus = QColor(0x9E, 0x9E, 0x9E); // the outline of a focused light widget

// Text and icons.
inline const QColor textStrong = QColor(0x21, 0x21, 0x21);    // titles and typed text
inline const QColor textBody = QColor(0x42, 0x42, 0x42);      // running text
inline const QColor textSecondary = QColor(0x61, 0x61, 0x61); // subtitles, cancel buttons, tooltips' ground
inline const QColor textMuted = QColor(0x75, 0x75, 0x75);     // captions, field icons
inline const QColor textHint = QColor(0x9E, 0x9E, 0x9E);      // versions, chevrons, quiet icons
inline const QColor textDisabled = QColor(0xBD, 0xBD, 0xBD);  // anything that cannot be used
inline const QColor textMenu = QColor(0x37, 0x47, 0x4F);      // the side menu's entries
inline const QColor textDark = AppColors::black;              // a value on a record card
inline const QColor textFaint = AppColors::grey;              // a caption on a record card or form
inline const QColor iconDark = AppColors::black;              // dark icons on light grounds
inline const QColor iconQuiet = AppColors::grey;              // a menu's icons
inline const QColor textInk = QColor(0x00, 0x00, 0x00);       // the account screens' titles and fields
inline const QColor onAccent = AppColors::white;              // text and icons on green or dark grounds
inline const QColor standInMark = AppColors::grey;            // the mark that stands in for a missing picture
// The application palette's text: black at 87 %, 54 % (hints) and 38 % (disabled).
inline const QColor paletteText = QColor(0, 0, 0, 0xDD);
inline const QColor paletteTextDim = QColor(0, 0, 0, 0x8A);
inline const QColor paletteTextDisabled = QColor(0, 0, 0, 0x61);

// The outcome of an operation (snack messages, notices, confirmations).
inline const QColor success = QColor(0x4C, 0xAF, 0x50);
inline const QColor successDark = QColor(0x2E, 0x7D, 0x32);
inline const QColor error = QColor(0xF4, 0x43, 0x36);
inline const QColor errorText = QColor(0xD3, 0x2F, 0x2F); // an error line under a field, a delete action
inline const QColor warning = QColor(0xFF, 0xFF, 0x00);
inline const QColor onWarning = QColor(0x69, 0x69, 0x69);
inline const QColor warningIcon = QColor(0xF5, 0x7C, 0x00);
inline const QColor info = QColor(0x21, 0x96, 0xF3);
inline const QColor infoStrong = QColor(0x19, 0x76, 0xD2); // a confirming action, links on light grounds
inline const QColor infoTitle = QColor(0x15, 0x65, 0xC0);
inline const QColor infoSurface = QColor(0xE3, 0xF2, 0xFD); // a notice panel
inline const QColor infoBorder = QColor(0x90, 0xCA, 0xF9);
inline const QColor infoText = QColor(0x0D, 0x47, 0xA1);

// Drawings that stand in for photographs (the lime spreader's tray, spreader
// and tractor).
namespace Drawing {
inline const QColor outline = QColor(0x42, 0x42, 0x42);
inline const QColor metal = QColor(0xB0, 0xBE, 0xC5);
inline const QColor metalDark = QColor(0x78, 0x90, 0x9C);
inline const QColor body = QColor(0x2E, 0x7D, 0x32);
inline const QColor tyre = QColor(0x37, 0x37, 0x37);
inline const QColor hub = QColor(0xFF, 0xC1, 0x07);
inline const QColor lime = QColor(0xEE, 0xEB, 0xE0);
inline const QColor ground = QColor(0xD7, 0xCC, 0xC8);
inline const QColor glass = QColor(0xB3, 0xE5, 0xFC);
} // namespace Drawing

// The soil analyses' evolution charts: the zones around the ideal band, the
// markers inside and outside it, and the bands between the charts' sections.
namespace Evolution {
inline const QColor red = QColor(0xF4, 0x43, 0x36);
inline const QColor lightRed = QColor(0xE5, 0x73, 0x73);
inline const QColor yellow = QColor(0xFF, 0xEB, 0x3B);
inline const QColor lightGreen = QColor(0xA5, 0xD6, 0xA7);
inline const QColor green = QColor(0x4C, 0xAF, 0x50);
inline const QColor sectionBand = QColor(0xE0, 0xE0, 0xE0);
} // namespace Evolution

// Marks that tell the features apart (the home screen's cards, the side
// menu's entries).
namespace Mark {
inline const QColor blue = info;
inline const QColor green = success;
inline const QColor orange = QColor(0xFF, 0x98, 0x00);
inline const QColor purple = QColor(0x9C, 0x27, 0xB0);
inline const QColor brown = QColor(0x79, 0x55, 0x48);
inline const QColor teal = QColor(0x00, 0x96, 0x88);
inline const QColor indigo = QColor(0x3F, 0x51, 0xB5);
inline const QColor deepOrange = QColor(0xFF, 0x57, 0x22);
inline const QColor red = error;
inline const QColor pink = QColor(0xE9, 0x1E, 0x63);
inline const QColor lightGreen = QColor(0x8B, 0xC3, 0x4A);
// The side menu's deeper shades.
inline const QColor blueDeep = QColor(0x1E, 0x88, 0xE5);
inline const QColor redDeep = QColor(0xE5, 0x39, 0x35);
inline const QColor purpleDeep = QColor(0x8E, 0x24, 0xAA);
inline const QColor tealDeep = QColor(0x00, 0x89, 0x7B);
inline const QColor brownLight = QColor(0x8D, 0x6E, 0x63);
} // namespace Mark

// The perimeter map: its ground and grid where no tile is shown, the outlines
// (the polygon being edited filled green at half opacity, the others grey at
// three quarters), the markers and the boxes lying over the map.
namespace Map {
inline const QColor ground = QColor(0xF3, 0xF3, 0xF3);
inline const QColor gridLine = QColor(0xAB, 0xAB, 0xAB, 0xCC);
inline const QColor gridLabel = QColor(0x2D, 0x2D, 0x2D, 0x99);
inline const QColor outline = AppColors::black;
inline const QColor selectedFill = QColor(0x23, 0xAF, 0x50, 0x80);
inline const QColor otherFill = QColor(0xAB, 0xAB, 0xAB, 0xBF);
inline const QColor vertex = QColor(0xFF, 0xFF, 0xFF, 0xBF); // white at 75 %
inline const QColor handle = AppColors::white;
inline const QColor markerRim = QColor(0x2D, 0x2D, 0x2D, 0x8C);
inline const QColor overlay = QColor(0xFF, 0xFF, 0xFF, 0xE6); // the area label's box, at 90 %
inline const QColor attribution = QColor(0xFF, 0xFF, 0xFF, 0xCC);
} // namespace Map

// Black at the given opacity (0-255): shadows, scrims, hover and press layers.
QColor shade(int alpha);
// The colour at the given opacity (0-255).
QColor withAlpha(const QColor& color, int alpha);
// A style-sheet colour text ("#rrggbb" or "rgba(r, g, b, a)").
QString css(const QColor& color);
// Black at the given opacity (0.0-1.0) as a style-sheet text, for hover and
// press layers written as fractions.
QString cssShade(double opacity);
// The colour at the given opacity (0.0-1.0) as a style-sheet text.
QString cssAlpha(const QColor& color, double opacity);

// A text style: pixel size (before the window's and the text scale's
// growth), weight and colour.
struct TextStyle {
    double px;
    QFont::Weight weight;
    QColor color;
};

namespace Text {
inline const TextStyle display{28, QFont::Bold, textStrong};        // a screen's big title
inline const TextStyle headline{22, QFont::Bold, accentDark};       // the side menu's title
inline const TextStyle subtitle{15, QFont::Normal, textMuted};      // the line under a big title
inline const TextStyle body{14, QFont::Normal, textStrong};         // typed text, running text
inline const TextStyle entry{14, QFont::Medium, textMenu};          // a menu entry
inline const TextStyle notice{13, QFont::Medium, alert};            // a notice line
inline const TextStyle section{12, QFont::Bold, accent};            // a section heading in a list
inline const TextStyle caption{12, QFont::Normal, textHint};        // versions, small print
} // namespace Text

// The style's font at its nominal size.
QFont font(const TextStyle& style);
// "color: #rrggbb;" for a label's style sheet.
QString textColorCss(const QColor& color);
// Sets the label's font and text colour from the style.
void apply(QLabel* label, const TextStyle& style);

} // namespace Style
