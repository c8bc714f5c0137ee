#pragma once

#include <QString>

// Chemical-formula markup in shown texts: "inf(" + one character + ")" is a
// subscript, "sup(" + one character + ")" a superscript. Turns a text into
// rich text for a label or a text document; everything else is escaped.
namespace FormulaText {

bool hasMarkup(const QString& text);
QString toHtml(const QString& text);

} // namespace FormulaText
