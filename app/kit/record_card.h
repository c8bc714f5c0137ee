#pragma once

#include "kit/material_icon.h"
#include "kit/popup_menu_button_app.h"
#include "kit/style.h"

#include <QList>
#include <QMargins>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPainter;

// What a record list shows of one record: the one card shape every list
// draws (RecordListView paints it; no widget per card). A card is a row of
// three parts: a leading column (a picture, a thumbnail, a timeline mark,
// with an optional caption under it), the content (lines of text pieces, of
// captioned values, or a rule) and the trailing buttons (a menu, icon
// actions) and chevron. It is a flat row with a divider under it, or a raised
// white card. Sizes are nominal pixels; texts grow with the text scale.
struct RecordCard {
    // One piece of a line, laid out from left to right.
    struct Span {
        enum class Kind { text, badge, chip, icon, picture, drawing, gap, fill, strut };
        Kind kind = Kind::text;
        // A drawing's text is what it paints, for texts().
        QString text;
        Style::TextStyle style = Style::Text::body;
        MaterialIcon::Code icon = 0;
        // An icon's colour; the ground of a badge or a chip.
        QColor color;
        QPixmap picture;
        // The box of an icon, picture, drawing or gap.
        QSize size;
        std::function<void(QPainter&, const QRectF&)> draw;
        // Above 0, the piece takes this share of the room the others leave
        // (a text is cut with an ellipsis to it).
        int stretch = 0;
        Qt::Alignment align = Qt::AlignLeft;
    };

    // A small caption over its value, one column of a line of values.
    struct Field {
        QString caption;
        QString value;
        int stretch = 1;
        Style::TextStyle captionStyle{12, QFont::Normal, Style::textFaint};
        Style::TextStyle valueStyle{15, QFont::Normal, Style::textDark};
    };

    struct Line {
        enum class Kind { spans, fields, rule };
        Kind kind = Kind::spans;
        QList<Span> spans;
        QList<Field> fields;
        // Between the pieces (between the columns of values).
        int spacing = 8;
        // Room above the line, beyond the card's line spacing.
        int above = 0;
    };

    // A button at the card's end: an icon that runs an action or opens a menu.
    struct Button {
        MaterialIcon::Code icon = MaterialIcon::moreVert;
        int size = 25;
        QColor color = Style::iconQuiet;
        QString tip;
        std::function<void()> onTap;
        QList<PopupItem> menu;
        QString name; // tells the button apart in tests and accessibility
    };

    enum class Frame { row, raised };
    enum class Divider { none, full, content };

    Frame frame = Frame::row;
    QMargins padding{16, 10, 12, 10};
    // Between the leading column, the content and the trailing buttons.
    int gap = 16;
    int lineSpacing = 4;
    // A row's ground under the pointer (none: the row does not change).
    std::optional<QColor> hover = Style::thumbnailGround;
    Divider divider = Divider::full;

    // The leading column, its pieces one under the other and centred.
    QList<Span> leading;
    int leadingWidth = 0; // at least this wide
    // The leading pieces take the whole height of the card (a timeline mark).
    bool leadingFill = false;
    Qt::Alignment leadingAlign = Qt::AlignVCenter;

    QList<Line> lines;
    QList<Button> buttons;
    bool chevron = false;
    QColor chevronColor = Style::iconQuiet;
    // The buttons sit in the first line instead of the card's middle.
    bool buttonsOnFirstLine = false;

    // A tap anywhere but on a button (none: the card does nothing).
    std::function<void()> onTap;

    // Builders of pieces.
    static Span text(const QString& text, const Style::TextStyle& style, int stretch = 0);
    static Span badge(const QString& text, const Style::TextStyle& style, const QColor& ground);
    static Span chip(const QString& text, const Style::TextStyle& style, const QColor& ground);
    static Span icon(MaterialIcon::Code icon, int size, const QColor& color);
    static Span picture(const QPixmap& picture, QSize size);
    static Span drawing(QSize size, std::function<void(QPainter&, const QRectF&)> draw);
    // A picture centred on a round ground of this diameter (an avatar).
    static Span roundPicture(const QPixmap& picture, int diameter, const QColor& ground);
    static Span space(int width);
    static Span fill();
    // Nothing, as tall as a line of text in the style: keeps a line's height
    // when it has nothing to show.
    static Span strut(const Style::TextStyle& style);

    // Builders of lines.
    static Line spans(QList<Span> spans, int spacing = 8);
    static Line fields(QList<Field> fields, int spacing = 16);
    static Line rule();

    // Every text the card shows, in reading order (leading, lines, then the
    // buttons' tips), a drawing's when it carries one: what tests and screen
    // readers read.
    QStringList texts() const;
    // The button with this name, or null.
    const Button* button(const QString& name) const;
};

// Where the parts of a card go in a given rectangle, and how it is painted.
// One layout serves the painting, the height and the hit test of buttons.
namespace RecordCardPainter {

struct State {
    bool hovered = false;
    bool pressed = false;
    bool current = false; // the keyboard's row, marked while the list has the focus
    int focusedButton = -1; // the button that has the keys, ringed (-1: none)
};

// The height of the card (its width does not change it).
int height(const RecordCard& card);
void paint(QPainter& painter, const QRect& rect, const RecordCard& card, State state);
// The rectangles of the card's buttons, in order.
QList<QRect> buttonRects(const QRect& rect, const RecordCard& card);

} // namespace RecordCardPainter
