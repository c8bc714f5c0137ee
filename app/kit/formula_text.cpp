/*
 * Turns formula markup into HTML. FormulaQuimica::parse yields characters tagged lowered, raised
 * or centred, and html wraps each one in sub or sup. toHtmlElided measures with
 * FormulaQuimica::size. When the text is too wide, it binary-searches the longest run of leading
 * characters that still fits with an ellipsis. Each candidate is measured by rebuilding its
 * markup, so it is sized exactly as the source would be.
 */
#include "kit/formula_text.h"

#include "common/formula_quimica.h"

using namespace Qt::StringLiterals;

namespace FormulaText {

namespace {

QString html(const QList<FormulaQuimica::Caractere>& characters)
{
    QString out;
    for (const FormulaQuimica::Caractere& c : characters) {
        // A newline becomes a line break; every other character is escaped, so "<" or "&" shows as
        // itself.
        const QString ch = c.character == u'\n' ? u"<br>"_s : QString(c.character).toHtmlEscaped();
        switch (c.pos) {
        case FormulaQuimica::Pos::botton:
            out += u"<sub>"_s + ch + u"</sub>"_s;
            break;
        case FormulaQuimica::Pos::top:
            out += u"<sup>"_s + ch + u"</sup>"_s;
            break;
        case FormulaQuimica::Pos::center:
            out += ch;
            break;
        }
    }
    return out;
}

// The characters back in the markup, for measuring.
QString markup(const QList<FormulaQuimica::Caractere>& characters)
{
    QString out;
    for (const FormulaQuimica::Caractere& c : characters) {
        switch (c.pos) {
        case FormulaQuimica::Pos::botton:
            out += u"inf("_s + c.character + u")"_s;
            break;
        case FormulaQuimica::Pos::top:
            out += u"sup("_s + c.character + u")"_s;
            break;
        case FormulaQuimica::Pos::center:
            out += c.character;
            break;
        }
    }
    return out;
}

} // namespace

QString toHtml(const QString& text) { return html(FormulaQuimica::parse(text)); }

QString toHtmlElided(const QString& text, const QFont& font, double width)
{
    if (FormulaQuimica::size(text, font).width() <= width)
        return toHtml(text);
    const QList<FormulaQuimica::Caractere> all = FormulaQuimica::parse(text);
    const QString ellipsis(QChar(0x2026));
    // The longest start of the text that fits with the ellipsis.
    qsizetype low = 0, high = all.size();
    // Invariant: a prefix of low characters fits, and none longer than high does. Rounding mid up
    // makes the loop end. With 10 characters of which 6 fit, mid runs 5, 8, 6, 7, and low stops at
    // 6.
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (FormulaQuimica::size(markup(all.first(mid)) + ellipsis, font).width() <= width)
            low = mid;
        else
            high = mid - 1;
    }
    // When not even one character fits beside the ellipsis, low is 0 and the result is the
    // ellipsis alone.
    return html(all.first(low)) + ellipsis.toHtmlEscaped();
}

} // namespace FormulaText
