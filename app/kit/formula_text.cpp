#include "kit/formula_text.h"

using namespace Qt::StringLiterals;

namespace FormulaText {

bool hasMarkup(const QString& text) { return text.contains(u"inf("_s) || text.contains(u"sup("_s); }

QString toHtml(const QString& text)
{
    QString out;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto escaped = [](QChar c) { return QString(c).toHtmlEscaped(); };
    while (i < n) {
        if (i < n - 5 && text[i + 5] == u')') {
            const QStringView head = QStringView(text).mid(i, 4);
            if (head == u"inf(") {
                out += u"<sub>"_s + escaped(text[i + 4]) + u"</sub>"_s;
                i += 6;
                continue;
            }
            if (head == u"sup(") {
                out += u"<sup>"_s + escaped(text[i + 4]) + u"</sup>"_s;
                i += 6;
                continue;
            }
        }
        const QChar c = text[i];
        out += c == u'\n' ? u"<br>"_s : escaped(c);
        ++i;
    }
    return out;
}

} // namespace FormulaText
