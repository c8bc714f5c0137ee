#include "kit/formula_text.h"

#include "common/formula_quimica.h"

using namespace Qt::StringLiterals;

namespace FormulaText {

QString toHtml(const QString& text)
{
    QString out;
    for (const FormulaQuimica::Caractere& c : FormulaQuimica::parse(text)) {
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

} // namespace FormulaText
