/*
 * Parses the inf()/sup() markup into positioned characters, lays them out as columns centred in
 * one row, and paints each piece. layout is the core: size and paint both call it, so a drawing
 * always matches its measured size. The helpers scale the font for marked characters.
 */
#include "common/formula_quimica.h"

#include "common/app_string.h"

#include <QFontMetricsF>
#include <algorithm>
#include <QPainter>

namespace {

bool markerAt(const QString& text, qsizetype i, const char* marker)
{
    // Needs six characters from i, since i + 5 must be a valid index. The fifth character is taken
    // as it is, and the sixth must close the parenthesis. For "Kinf(2)O", at i = 1 the marker
    // matches and "2" is the subscript.
    return text.size() - 5 > i && text.at(i) == QLatin1Char(marker[0]) && text.at(i + 1) == QLatin1Char(marker[1]) &&
           text.at(i + 2) == QLatin1Char(marker[2]) && text.at(i + 3) == QLatin1Char(marker[3]) &&
           text.at(i + 5) == u')';
}

// The font at `factor` times the size of `font`, in the unit the font was given in.
QFont scaled(const QFont& font, double factor)
{
    QFont out = font;
    if (font.pixelSize() > 0)
        out.setPixelSize(qMax(1, qRound(font.pixelSize() * factor)));
    else
        out.setPointSizeF(qMax(0.5, (font.pointSizeF() > 0 ? font.pointSizeF() : 14.0) * factor));
    return out;
}

double lineHeight(const QFont& font) { return QFontMetricsF(font).height(); }

// A superscript or subscript character at a size that still reads, with a floor.
QFont marked(const QFont& font, bool digit)
{
    QFont out = scaled(font, digit ? FormulaQuimica::kMarkedDigitScale : FormulaQuimica::kMarkedLetterScale);
    if (out.pixelSize() > 0)
        out.setPixelSize(qMax(out.pixelSize(), FormulaQuimica::kMinMarkedPixels));
    else
        out.setPointSizeF(qMax(out.pointSizeF(), FormulaQuimica::kMinMarkedPixels * 0.75));
    return out;
}

} // namespace

QList<FormulaQuimica::Caractere> FormulaQuimica::parse(const QString& text)
{
    QList<Caractere> out;
    qsizetype i = 0;
    while (i < text.size()) {
        if (markerAt(text, i, "inf(")) {
            out.append({Pos::botton, text.at(i + 4)});
            i += 6;
        } else if (markerAt(text, i, "sup(")) {
            out.append({Pos::top, text.at(i + 4)});
            i += 6;
        } else {
            out.append({Pos::center, text.at(i)});
            i += 1;
        }
    }
    return out;
}

QList<FormulaQuimica::Glyph> FormulaQuimica::layout(const QString& text, const QFont& font, QSizeF* size)
{
    struct Column {
        Glyph glyph;
        double height = 0;
        double glyphTop = 0; // inside the column
        bool normal = false;
    };
    QList<Column> columns;
    for (const Caractere& c : parse(text)) {
        // Consecutive normal characters join the last normal column, so "KO" becomes one run,
        // while each marked character gets its own column.
        if (c.pos == Pos::center && !columns.isEmpty() && columns.last().normal) {
            columns.last().glyph.text += c.character;
            continue;
        }
        Column col;
        col.glyph.text = QString(c.character);
        // For a 20 px font a marked digit is 12 px and a marked letter 14 px, both above the 9 px
        // floor.
        const bool digit = AppString::isNumber(col.glyph.text);
        switch (c.pos) {
        case Pos::center:
            col.glyph.font = font;
            col.height = lineHeight(font);
            col.normal = true;
            break;
        case Pos::botton: {
            col.glyph.font = marked(font, digit);
            // The subscript sits at the foot of a line of the row's height.
            const double spacer = std::max(0.0, lineHeight(font) - lineHeight(col.glyph.font));
            col.glyphTop = spacer;
            col.height = spacer + lineHeight(col.glyph.font);
            break;
        }
        case Pos::top:
            col.glyph.font = marked(font, digit);
            col.height = lineHeight(col.glyph.font) + lineHeight(scaled(font, 0.5));
            break;
        }
        columns.append(col);
    }
    double rowHeight = 0;
    for (const Column& col : columns)
        rowHeight = qMax(rowHeight, col.height);
    QList<Glyph> out;
    double x = 0;
    for (Column& col : columns) {
        const double width = QFontMetricsF(col.glyph.font).horizontalAdvance(col.glyph.text);
        // Each column is centred in the tallest column's height, then its glyph moves down by
        // glyphTop.
        const double top = (rowHeight - col.height) / 2 + col.glyphTop;
        col.glyph.rect = QRectF(x, top, width, lineHeight(col.glyph.font));
        x += width;
        out.append(col.glyph);
    }
    // An empty text yields no glyphs and a size of 0 × 0.
    if (size)
        *size = QSizeF(x, rowHeight);
    return out;
}

QSizeF FormulaQuimica::size(const QString& text, const QFont& font)
{
    QSizeF out;
    layout(text, font, &out);
    return out;
}

void FormulaQuimica::paint(QPainter& painter, const QPointF& topLeft, const QString& text, const QFont& font)
{
    // save and restore give the caller back its own font after the glyph fonts are set.
    painter.save();
    for (const Glyph& g : layout(text, font)) {
        painter.setFont(g.font);
        // Each rect is one full line box of its glyph's font, so top alignment draws the text
        // where layout measured it.
        painter.drawText(g.rect.translated(topLeft), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, g.text);
    }
    painter.restore();
}
