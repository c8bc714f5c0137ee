#pragma once

#include <QFont>
#include <QString>

// Chemical-formula markup (see FormulaQuimica) as rich text, for places that
// lay text out in a text document (wrapping, several lines): subscripts and
// superscripts become <sub> and <sup>; everything else is escaped.
namespace FormulaText {

QString toHtml(const QString& text);

// The same on one line at most `width` pixels wide in the font: when the text
// is wider it is cut after a whole character (a raised or lowered one counts
// as one) and ends with an ellipsis.
QString toHtmlElided(const QString& text, const QFont& font, double width);

} // namespace FormulaText
