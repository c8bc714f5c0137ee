#pragma once

#include <QString>

// Chemical-formula markup (see FormulaQuimica) as rich text, for places that
// lay text out in a text document (wrapping, several lines): subscripts and
// superscripts become <sub> and <sup>; everything else is escaped.
namespace FormulaText {

QString toHtml(const QString& text);

} // namespace FormulaText
