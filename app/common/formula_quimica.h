#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// Texts with the chemical-formula markup: "inf(" + one character + ")" is a
// subscript, "sup(" + one character + ")" a superscript ("Kinf(2)O", "mg/dmsup(3)").
// Only one character fits between the parentheses: "inf(10)" is plain text.
//
// The layout: one column per character, side by side, each centred vertically in the
// row. A subscript column is an empty line (what the row's line height leaves) above the
// character (at kMarkedDigitScale of the size for a digit, kMarkedLetterScale
// otherwise: a digit at half the size reads as a speck), which pushes it below
// the middle; a superscript column is the character over an empty line at 0.5 of the
// size, which lifts it above.
class FormulaQuimica {
public:
    enum class Pos { top, center, botton };
    struct Caractere {
        Pos pos;
        QChar character;
        bool operator==(const Caractere&) const = default;
    };

    static QList<Caractere> parse(const QString& text);

    // Marked digits and letters are drawn at these shares of the font's size,
    // and never below kMinMarkedPixels, so a unit's exponent reads as a digit.
    // A digit at 0.6 with the 0.4 line above a subscript keeps the row at one
    // line's height.
    static constexpr double kMarkedDigitScale = 0.6;
    static constexpr double kMarkedLetterScale = 0.7;
    static constexpr int kMinMarkedPixels = 9;

    // The size the formula takes when drawn with the font.
    static QSizeF size(const QString& text, const QFont& font);
    // Draws it with the painter's pen, the row's top-left corner at `topLeft`.
    static void paint(QPainter& painter, const QPointF& topLeft, const QString& text, const QFont& font);

    struct Glyph {
        QString text; // one raised or lowered character, or a run of normal ones
        QFont font;
        QRectF rect; // where its line box lies, relative to the row's top-left
    };
    // Where each piece goes; `size` receives the row's size. Consecutive normal
    // characters stay one run, so they keep their shaping and kerning.
    static QList<Glyph> layout(const QString& text, const QFont& font, QSizeF* size = nullptr);
};
