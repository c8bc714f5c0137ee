/*
 * Describes a card and paints it. The builders make the card's parts: a leading column, lines of
 * spans or captioned fields, and trailing buttons with an optional chevron. RecordCardPainter
 * measures the card: height() adds padding and any frame extras to the tallest of the content,
 * leading and trailing parts. partsOf splits the item rectangle into leading, content and trailing
 * boxes. paint and buttonRects both use that split, so the button rectangles match the icons
 * drawn. Text sizes follow TextScale::current, so measuring and painting must happen under the
 * same scale.
 */
#include "kit/record_card.h"

#include "common/text_scale.h"
#include "kit/kit_metrics.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// ---- builders --------------------------------------------------------------

RecordCard::Span RecordCard::text(const QString& text, const Style::TextStyle& style, int stretch)
{
    Span s;
    s.kind = Span::Kind::text;
    s.text = text;
    s.style = style;
    s.stretch = stretch;
    return s;
}

RecordCard::Span RecordCard::badge(const QString& text, const Style::TextStyle& style, const QColor& ground)
{
    // A badge is a text span with a ground colour; painted as a box with 6-pixel corners.
    Span s = RecordCard::text(text, style);
    s.kind = Span::Kind::badge;
    s.color = ground;
    return s;
}

RecordCard::Span RecordCard::chip(const QString& text, const Style::TextStyle& style, const QColor& ground)
{
    // A chip differs from a badge only in shape: its corners are half its height, a pill.
    Span s = badge(text, style, ground);
    s.kind = Span::Kind::chip;
    return s;
}

RecordCard::Span RecordCard::icon(MaterialIcon::Code icon, int size, const QColor& color)
{
    Span s;
    s.kind = Span::Kind::icon;
    s.icon = icon;
    // Icons are square, so one size gives width and height.
    s.size = QSize(size, size);
    s.color = color;
    return s;
}

RecordCard::Span RecordCard::picture(const QPixmap& picture, QSize size)
{
    Span s;
    s.kind = Span::Kind::picture;
    s.picture = picture;
    s.size = size;
    return s;
}

RecordCard::Span RecordCard::drawing(QSize size, std::function<void(QPainter&, const QRectF&)> draw)
{
    Span s;
    s.kind = Span::Kind::drawing;
    s.size = size;
    s.draw = std::move(draw);
    return s;
}

RecordCard::Span RecordCard::roundPicture(const QPixmap& picture, int diameter, const QColor& ground)
{
    // The disc fills the span's box. The picture is centred at its logical size (pixels over its
    // ratio), not scaled, and drawSpan's clip cuts anything larger than the disc.
    return drawing(QSize(diameter, diameter), [picture, ground](QPainter& p, const QRectF& r) {
        p.setPen(Qt::NoPen);
        p.setBrush(ground);
        p.drawEllipse(r);
        const QSizeF size = QSizeF(picture.size()) / picture.devicePixelRatio();
        p.drawPixmap(QRectF(r.center() - QPointF(size.width() / 2, size.height() / 2), size), picture,
                     QRectF(picture.rect()));
    });
}

RecordCard::Span RecordCard::space(int width)
{
    Span s;
    s.kind = Span::Kind::gap;
    // Height 0, so a gap widens a line but never raises it.
    s.size = QSize(width, 0);
    return s;
}

RecordCard::Span RecordCard::fill()
{
    Span s;
    s.kind = Span::Kind::fill;
    // Stretch 1 makes a fill take the leftover room of its line, shared with any other stretched
    // spans.
    s.stretch = 1;
    return s;
}

RecordCard::Span RecordCard::strut(const Style::TextStyle& style)
{
    Span s;
    s.kind = Span::Kind::strut;
    // A strut adds its text style's height to a line but takes no width.
    s.style = style;
    return s;
}

RecordCard::Line RecordCard::spans(QList<Span> spans, int spacing)
{
    Line l;
    l.kind = Line::Kind::spans;
    l.spans = std::move(spans);
    l.spacing = spacing;
    return l;
}

RecordCard::Line RecordCard::fields(QList<Field> fields, int spacing)
{
    Line l;
    l.kind = Line::Kind::fields;
    l.fields = std::move(fields);
    l.spacing = spacing;
    return l;
}

RecordCard::Line RecordCard::rule()
{
    Line l;
    l.kind = Line::Kind::rule;
    return l;
}

// Collects the shown text in paint order: leading spans, then each line's spans and fields as
// caption, then value. A drawing counts only when it carries text.
QStringList RecordCard::texts() const
{
    QStringList out;
    const auto add = [&](const QList<Span>& list) {
        for (const Span& s : list)
            if (s.kind == Span::Kind::text || s.kind == Span::Kind::badge || s.kind == Span::Kind::chip
                || (s.kind == Span::Kind::drawing && !s.text.isEmpty()))
                out << s.text;
    };
    add(leading);
    for (const Line& line : lines) {
        add(line.spans);
        for (const Field& f : line.fields)
            out << f.caption << f.value;
    }
    return out;
}

const RecordCard::Button* RecordCard::button(const QString& name) const
{
    // Returns the first button of that name, a pointer into buttons that holds only while the list
    // is not changed.
    for (const Button& b : buttons)
        if (b.name == name)
            return &b;
    return nullptr;
}

// ---- layout and painting ---------------------------------------------------

namespace RecordCardPainter {

namespace {

// A raised card's room around it: between two cards, and from the list's sides.
constexpr int kRaisedSide = 16;
// Vertical room above and below a raised card, against kRaisedSide on the left and right.
constexpr int kRaisedAround = 5;
constexpr int kRaisedRadius = 10;
constexpr int kButtonPadding = 4;
// The chevron's square side.
constexpr int kChevron = 24;
constexpr int kBadgePadding = 8;
constexpr int kLeadingSpacing = 4;
constexpr int kCaptionSpacing = 2;

// Scales the style's pixel size by the current text scale.
QFont fontOf(const Style::TextStyle& style)
{
    // The cards follow the text scale, not the window's width.
    return KitMetrics::font(style.px * TextScale::current(), style.weight);
}

int textHeight(const Style::TextStyle& style) { return QFontMetrics(fontOf(style)).height(); }

int textWidth(const QString& text, const Style::TextStyle& style)
{
    // Rounded up, with a pixel to spare: a text given its own width is never cut.
    if (text.isEmpty())
        return 0;
    // E.g. an advance of 42.3 gives 44.
    return int(std::ceil(QFontMetricsF(fontOf(style)).horizontalAdvance(text))) + 1;
}

int spanWidth(const RecordCard::Span& s)
{
    using K = RecordCard::Span::Kind;
    switch (s.kind) {
    case K::text:
        return textWidth(s.text, s.style);
    case K::badge:
    case K::chip:
        return textWidth(s.text, s.style) + 2 * kBadgePadding;
    case K::icon:
    case K::picture:
    case K::drawing:
    case K::gap:
        return s.size.width();
    // A fill gets its width from its stretch in spanRects; a strut never takes width.
    case K::fill:
    case K::strut:
        return 0;
    }
    return 0;
}

int spanHeight(const RecordCard::Span& s)
{
    using K = RecordCard::Span::Kind;
    switch (s.kind) {
    case K::text:
    case K::strut:
        return textHeight(s.style);
    case K::badge:
    case K::chip:
        // Badges and chips are 4 pixels taller than their text.
        return textHeight(s.style) + 4;
    case K::icon:
    case K::picture:
    case K::drawing:
    case K::gap:
        return s.size.height();
    case K::fill:
        return 0;
    }
    return 0;
}

int buttonExtent(const RecordCard::Button& b) { return b.size + 2 * kButtonPadding; }

int trailingWidth(const RecordCard& card)
{
    int w = 0;
    for (const RecordCard::Button& b : card.buttons)
        w += buttonExtent(b);
    if (card.chevron)
        w += kChevron;
    return w;
}

int trailingHeight(const RecordCard& card)
{
    // The trailing part is as tall as its tallest button or the chevron.
    int h = card.chevron ? kChevron : 0;
    for (const RecordCard::Button& b : card.buttons)
        h = std::max(h, buttonExtent(b));
    return h;
}

int lineHeight(const RecordCard::Line& line)
{
    switch (line.kind) {
    case RecordCard::Line::Kind::rule:
        return 1;
    case RecordCard::Line::Kind::fields: {
        int h = 0;
        for (const RecordCard::Field& f : line.fields)
            h = std::max(h, textHeight(f.captionStyle) + kCaptionSpacing + textHeight(f.valueStyle));
        return h;
    }
    case RecordCard::Line::Kind::spans:
        break;
    }
    int h = 0;
    for (const RecordCard::Span& s : line.spans)
        h = std::max(h, spanHeight(s));
    return h;
}

QList<int> lineHeights(const RecordCard& card)
{
    QList<int> heights;
    for (qsizetype i = 0; i < card.lines.size(); ++i) {
        int h = lineHeight(card.lines[i]);
        // When buttons sit on the first line, that line grows to their height, e.g. text 18 high
        // with a 24-pixel button plus padding 32 becomes 32.
        if (i == 0 && card.buttonsOnFirstLine)
            h = std::max(h, trailingHeight(card));
        heights << h;
    }
    return heights;
}

int contentHeight(const RecordCard& card, const QList<int>& heights)
{
    int h = 0;
    for (qsizetype i = 0; i < card.lines.size(); ++i)
        h += heights[i] + card.lines[i].above + (i > 0 ? card.lineSpacing : 0);
    return h;
}

int leadingWidth(const RecordCard& card)
{
    // card.leadingWidth is a floor; a wider span widens the column.
    int w = card.leadingWidth;
    for (const RecordCard::Span& s : card.leading)
        w = std::max(w, spanWidth(s));
    return w;
}

int leadingHeight(const RecordCard& card)
{
    // Fill-style leading spans span the card's full height, so they ask for no height.
    if (card.leadingFill)
        return 0;
    int h = 0;
    for (qsizetype i = 0; i < card.leading.size(); ++i)
        h += spanHeight(card.leading[i]) + (i > 0 ? kLeadingSpacing : 0);
    return h;
}

int innerHeight(const RecordCard& card)
{
    int h = std::max(contentHeight(card, lineHeights(card)), leadingHeight(card));
    // Buttons on the first line are already in lineHeights; otherwise their column must also fit.
    if (!card.buttonsOnFirstLine)
        h = std::max(h, trailingHeight(card));
    return h;
}

// The part of the item's rectangle the card itself takes.
QRect cardRect(const QRect& rect, const RecordCard& card)
{
    // A raised card is inset 16 pixels on each side and 5 above and below; a row with a divider
    // leaves its bottom pixel for it.
    if (card.frame == RecordCard::Frame::raised)
        return rect.adjusted(kRaisedSide, kRaisedAround, -kRaisedSide, -kRaisedAround);
    return card.divider == RecordCard::Divider::none ? rect : rect.adjusted(0, 0, 0, -1);
}

struct Parts {
    QRect card;
    QRect inner;
    QRect leading;
    QRect content;
    QRect trailing;
    QList<int> heights;
};

Parts partsOf(const QRect& rect, const RecordCard& card)
{
    Parts p;
    p.card = cardRect(rect, card);
    p.inner = p.card.marginsRemoved(card.padding);
    p.heights = lineHeights(card);
    // Without leading spans the column takes no width, even if card.leadingWidth is set.
    const int lw = card.leading.isEmpty() ? 0 : leadingWidth(card);
    const int tw = trailingWidth(card);
    int left = p.inner.left();
    if (lw > 0) {
        p.leading = QRect(left, p.inner.top(), lw, p.inner.height());
        left += lw + card.gap;
    }
    // One past the inclusive right edge, so widths come out exact.
    int right = p.inner.right() + 1;
    if (tw > 0) {
        if (card.buttonsOnFirstLine) {
            // With no lines, the trailing box is as tall as the buttons themselves.
            const int firstLine = p.heights.isEmpty() ? trailingHeight(card) : p.heights.first();
            p.trailing = QRect(right - tw, p.inner.top(), tw, firstLine);
        } else {
            p.trailing = QRect(right - tw, p.inner.top(), tw, p.inner.height());
            // Only a trailing column of full height narrows all content; on the first line, paint
            // narrows just that line.
            right -= tw + card.gap;
        }
    }
    const int ch = contentHeight(card, p.heights);
    // Content shorter than the row is centred in it.
    const int top = p.inner.top() + std::max(0, (p.inner.height() - ch) / 2);
    p.content = QRect(left, top, std::max(0, right - left), ch);
    return p;
}

QPixmap iconPixmap(MaterialIcon::Code code, int size, const QColor& color, qreal dpr)
{
    // Painting asks for the same few icons over and over.
    static QHash<QString, QPixmap> cache;
    // The key holds every input that changes the pixels: icon, size, colour with alpha and ratio.
    const QString key = u"%1/%2/%3/%4"_s.arg(int(code)).arg(size).arg(color.name(QColor::HexArgb)).arg(dpr);
    auto it = cache.constFind(key);
    if (it != cache.cend())
        return *it;
    // Past 256 entries the whole cache is dropped, which bounds its memory.
    if (cache.size() > 256)
        cache.clear();
    const QPixmap pixmap = MaterialIcon::pixmap(code, size, color, dpr);
    cache.insert(key, pixmap);
    return pixmap;
}

void drawText(QPainter& p, const QRect& r, const QString& text, const Style::TextStyle& style, Qt::Alignment align)
{
    if (r.width() <= 0)
        return;
    const QFont font = fontOf(style);
    p.setFont(font);
    p.setPen(style.color);
    // Text too long for the box is cut with an ellipsis at the right.
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, r.width());
    // Always vertically centred on one line; only the horizontal bits of the given alignment
    // apply.
    p.drawText(r, int(Qt::AlignVCenter | (align & Qt::AlignHorizontal_Mask)) | Qt::TextSingleLine, shown);
}

void drawSpan(QPainter& p, const RecordCard::Span& s, const QRect& r)
{
    using K = RecordCard::Span::Kind;
    // Icons are rendered at the device's ratio so they stay sharp; 1 when the painter has no
    // device.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    switch (s.kind) {
    case K::text:
        drawText(p, r, s.text, s.style, s.align);
        break;
    case K::badge:
    case K::chip: {
        const int h = spanHeight(s);
        // The box keeps its natural width but never exceeds the room; right alignment moves it to
        // the room's right edge.
        const int w = std::min(r.width(), spanWidth(s));
        QRect box(r.left(), r.center().y() - h / 2, w, h);
        if (s.align & Qt::AlignRight)
            box.moveRight(r.right());
        p.setPen(Qt::NoPen);
        p.setBrush(s.color);
        const qreal radius = s.kind == K::chip ? h / 2.0 : 6.0;
        p.drawRoundedRect(QRectF(box), radius, radius);
        drawText(p, box.adjusted(kBadgePadding, 0, -kBadgePadding, 0), s.text, s.style, Qt::AlignLeft);
        break;
    }
    case K::icon: {
        // Centred in its room, one pixel lower than true centre.
        const QRect box(r.left() + (r.width() - s.size.width()) / 2, r.center().y() - s.size.height() / 2 + 1,
                        s.size.width(), s.size.height());
        p.drawPixmap(box, iconPixmap(s.icon, s.size.width(), s.color, dpr));
        break;
    }
    case K::picture: {
        const QRect box(r.left() + (r.width() - s.size.width()) / 2, r.center().y() - s.size.height() / 2 + 1,
                        s.size.width(), s.size.height());
        if (!s.picture.isNull())
            p.drawPixmap(box, s.picture);
        break;
    }
    case K::drawing:
        if (s.draw) {
            // A drawing of a given size is centred in its room; one without a
            // height takes the room whole (a timeline mark).
            QRect box = r;
            // The clip keeps a drawing from painting past its box; save and restore undo clip and
            // any pen or brush it sets.
            if (s.size.width() > 0 && s.size.height() > 0)
                box = QRect(r.left() + (r.width() - s.size.width()) / 2, r.center().y() - s.size.height() / 2 + 1,
                            s.size.width(), s.size.height());
            p.save();
            p.setClipRect(box);
            s.draw(p, QRectF(box));
            p.restore();
        }
        break;
    case K::gap:
    case K::fill:
    case K::strut:
        break;
    }
}

// The pieces of a line, each in its box.
QList<QRect> spanRects(const RecordCard::Line& line, const QRect& r)
{
    QList<QRect> rects;
    const qsizetype n = line.spans.size();
    if (n == 0)
        return rects;
    // A strut takes no room, not even the spacing after it.
    int struts = 0;
    for (const RecordCard::Span& s : line.spans)
        if (s.kind == RecordCard::Span::Kind::strut)
            ++struts;
    // Struts add no spacing; e.g. text, strut, text at spacing 6 counts one gap of 6.
    int natural = line.spacing * int(std::max<qsizetype>(0, n - 1 - struts));
    int stretches = 0;
    for (const RecordCard::Span& s : line.spans) {
        // A stretched span's own width is ignored; it gets a share of the leftover room.
        if (s.stretch > 0)
            stretches += s.stretch;
        else
            natural += spanWidth(s);
    }
    const int room = std::max(0, r.width() - natural);
    int x = r.left();
    int given = 0;
    int stretchSeen = 0;
    for (const RecordCard::Span& s : line.spans) {
        int w = spanWidth(s);
        if (s.stretch > 0) {
            // Shares that add up to the whole room, whatever the rounding.
            stretchSeen += s.stretch;
            // Cumulative shares: room 100 with stretches 1 and 2 gives 33, then 100 - 33 = 67, so
            // the room is used to the pixel.
            const int upTo = stretches ? room * stretchSeen / stretches : 0;
            w = upTo - given;
            given = upTo;
        }
        // A piece past the line's end is cut to it.
        w = std::max(0, std::min(w, r.right() + 1 - x));
        rects << QRect(x, r.top(), w, r.height());
        // A strut does not move x, so the next piece starts where it sits.
        if (s.kind != RecordCard::Span::Kind::strut)
            x += w + line.spacing;
    }
    return rects;
}

void drawLine(QPainter& p, const RecordCard::Line& line, const QRect& r)
{
    switch (line.kind) {
    case RecordCard::Line::Kind::rule:
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Style::dividerFaint);
        return;
    case RecordCard::Line::Kind::fields: {
        int total = 0;
        for (const RecordCard::Field& f : line.fields)
            total += std::max(1, f.stretch);
        // E.g. width 200 with two fields at spacing 8 leaves 192, split 96 and 96.
        const int room = std::max(0, r.width() - line.spacing * int(line.fields.size() - 1));
        int x = r.left();
        int seen = 0;
        int given = 0;
        for (const RecordCard::Field& f : line.fields) {
            seen += std::max(1, f.stretch);
            const int upTo = total ? room * seen / total : 0;
            const int w = upTo - given;
            given = upTo;
            const int ch = textHeight(f.captionStyle);
            // Caption on top, value below it after the 2-pixel step, both cut to the field's
            // width.
            drawText(p, QRect(x, r.top(), w, ch), f.caption, f.captionStyle, Qt::AlignLeft);
            drawText(p, QRect(x, r.top() + ch + kCaptionSpacing, w, textHeight(f.valueStyle)), f.value, f.valueStyle,
                     Qt::AlignLeft);
            x += w + line.spacing;
        }
        return;
    }
    case RecordCard::Line::Kind::spans:
        break;
    }
    const QList<QRect> rects = spanRects(line, r);
    // The rects line up with the spans by index.
    for (qsizetype i = 0; i < rects.size(); ++i)
        drawSpan(p, line.spans[i], rects[i]);
}

} // namespace

int height(const RecordCard& card)
{
    int h = card.padding.top() + innerHeight(card) + card.padding.bottom();
    // The extras match cardRect: 10 pixels around a raised card, 1 for a row's divider.
    if (card.frame == RecordCard::Frame::raised)
        h += 2 * kRaisedAround;
    else if (card.divider != RecordCard::Divider::none)
        h += 1;
    return h;
}

QList<QRect> buttonRects(const QRect& rect, const RecordCard& card)
{
    QList<QRect> rects;
    const Parts parts = partsOf(rect, card);
    // Buttons run left to right from the trailing box's left edge, each a square centred on its
    // height, one pixel low.
    int x = parts.trailing.left();
    for (const RecordCard::Button& b : card.buttons) {
        const int e = buttonExtent(b);
        rects << QRect(x, parts.trailing.center().y() - e / 2 + 1, e, e);
        x += e;
    }
    return rects;
}

void paint(QPainter& p, const QRect& rect, const RecordCard& card, State state)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const Parts parts = partsOf(rect, card);
    // Pressed and hover looks show only on a card that can be tapped.
    const bool tappable = bool(card.onTap);

    if (card.frame == RecordCard::Frame::raised) {
        QPainterPath path;
        // The half-pixel inset puts the 1-pixel outline on whole pixels.
        path.addRoundedRect(QRectF(parts.card).adjusted(0.5, 0.5, -0.5, -0.5), kRaisedRadius, kRaisedRadius);
        p.fillPath(path, tappable && state.pressed ? Style::surfacePressed : Style::surface);
        p.setPen(QPen(Style::dividerFaint, 1));
        p.drawPath(path);
    } else if (tappable && state.pressed) {
        p.fillRect(parts.card, Style::surfacePressed);
    } else if (tappable && state.hovered && card.hover) {
        // Hover tints only when the card sets a hover colour.
        p.fillRect(parts.card, *card.hover);
    }

    // Leading column.
    if (!card.leading.isEmpty()) {
        if (card.leadingFill) {
            // Each fill-style leading span is drawn over the full card height of the leading
            // column, overlapping one another.
            const QRect full(parts.leading.left(), parts.card.top(), parts.leading.width(), parts.card.height());
            for (const RecordCard::Span& s : card.leading)
                drawSpan(p, s, full);
        } else {
            const int lh = leadingHeight(card);
            int y = parts.leading.top();
            // Stacked leading spans are placed by leadingAlign within the column, top by default.
            if (card.leadingAlign & Qt::AlignVCenter)
                y += std::max(0, (parts.leading.height() - lh) / 2);
            else if (card.leadingAlign & Qt::AlignBottom)
                y += std::max(0, parts.leading.height() - lh);
            for (const RecordCard::Span& s : card.leading) {
                const int sh = spanHeight(s);
                RecordCard::Span centred = s;
                // Leading spans are always centred across the column, whatever their own
                // alignment.
                centred.align = Qt::AlignHCenter;
                drawSpan(p, centred, QRect(parts.leading.left(), y, parts.leading.width(), sh));
                y += sh + kLeadingSpacing;
            }
        }
    }

    // Content.
    int y = parts.content.top();
    for (qsizetype i = 0; i < card.lines.size(); ++i) {
        const RecordCard::Line& line = card.lines[i];
        y += line.above + (i > 0 ? card.lineSpacing : 0);
        int right = parts.content.right() + 1;
        // Only the first line stops short of buttons that sit on it, leaving the gap.
        if (i == 0 && card.buttonsOnFirstLine && !parts.trailing.isEmpty())
            right = parts.trailing.left() - card.gap;
        drawLine(p, line, QRect(parts.content.left(), y, std::max(0, right - parts.content.left()), parts.heights[i]));
        y += parts.heights[i];
    }

    // Buttons and chevron.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QList<QRect> buttons = buttonRects(rect, card);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const RecordCard::Button& b = card.buttons[i];
        // The icon is drawn inside the button's padding, at the button's size.
        const QRect box = buttons[i].marginsRemoved(QMargins(kButtonPadding, kButtonPadding, kButtonPadding, kButtonPadding));
        p.drawPixmap(box, iconPixmap(b.icon, b.size, b.color, dpr));
    }
    if (card.chevron) {
        // The chevron sits at the right end of the trailing box, centred on its height.
        const QRect box(parts.trailing.right() + 1 - kChevron, parts.trailing.center().y() - kChevron / 2 + 1, kChevron,
                        kChevron);
        p.drawPixmap(box, iconPixmap(MaterialIcon::chevronRight, kChevron, card.chevronColor, dpr));
    }

    // Divider.
    if (card.frame == RecordCard::Frame::row) {
        // Drawn on rect's bottom pixel, the one cardRect left free; full spans the item, content
        // only the content column.
        if (card.divider == RecordCard::Divider::full)
            p.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), Style::dividerFaint);
        else if (card.divider == RecordCard::Divider::content)
            p.fillRect(QRect(parts.content.left(), rect.bottom(), parts.content.width(), 1), Style::dividerFaint);
    }

    // The button that has the keys.
    if (state.focusedButton >= 0 && state.focusedButton < buttons.size()) {
        p.setPen(QPen(Style::borderFocus, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(buttons[state.focusedButton]).adjusted(1, 1, -1, -1));
    }

    // The keyboard's row.
    if (state.current) {
        p.setPen(QPen(Style::borderFocus, 2));
        p.setBrush(Qt::NoBrush);
        // The ring follows the card's corners: 10 for raised, 4 for rows.
        const qreal radius = card.frame == RecordCard::Frame::raised ? kRaisedRadius : 4;
        p.drawRoundedRect(QRectF(parts.card).adjusted(1, 1, -1, -1), radius, radius);
    }
    p.restore();
}

} // namespace RecordCardPainter
