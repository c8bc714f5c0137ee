#include "common/app_string.h"

#include "common/icu_locale_data.h"
#include "l10n/localizations.h"

#include <cmath>

using namespace Qt::StringLiterals;

QString AppString::cleanQuimica(const QString& text)
{
    QString out = text;
    out.replace(u"inf("_s, QString());
    out.replace(u")"_s, QString());
    out.replace(u"sup("_s, QString());
    return out;
}

QString AppString::toRemoveAccents(const QString& text)
{
    static const struct {
        const char16_t* from;
        char16_t to;
    } groups[] = {
        {u"ÀÁÂÃÄÅàáâãäå", u'a'}, {u"ÈÉÊËèéêë", u'e'}, {u"ÌÍÎÏìíîï", u'i'},
        {u"ÒÓÔÕÖØòóôõöø", u'o'}, {u"ÙÚÛÜùúûü", u'u'}, {u"Çç", u'c'},
    };
    QString out = text;
    for (const auto& group : groups) {
        const QStringView from(group.from);
        for (QChar& c : out)
            if (from.contains(c))
                c = QChar(group.to);
    }
    return out;
}

QString AppString::searchKey(const QString& text)
{
    const QString shown = hasFormulaMarkup(text) ? cleanQuimica(text) : text;
    const QString decomposed = shown.toCaseFolded().normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    bool afterLatin = false;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing && afterLatin)
            continue;
        afterLatin = c.script() == QChar::Script_Latin;
        out.append(c);
    }
    return out;
}

double AppString::toDoubleReplace(const QString& text, const QString& replace)
{
    return toDoubleReplace(text, replace, t().localeName());
}

double AppString::toDoubleReplace(const QString& text, const QString& replace, const QString& localeName)
{
    QString rest = text;
    if (!replace.isEmpty())
        rest.remove(replace);
    rest = rest.trimmed();
    if (rest.isEmpty())
        return 0;

    const QChar decimal = IcuLocaleData::decimalSeparator(localeName);
    const QChar grouping = IcuLocaleData::groupingSeparator(localeName);
    // Where the locale groups with a space (a no-break one in Russian), a plain or a
    // narrow space typed by the user is the same separator.
    const bool spaceGroups = grouping.isSpace() || grouping == QChar(0x202F);

    QString plain;
    plain.reserve(rest.size());
    bool seenDecimal = false;
    bool seenDigit = false;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QChar c = rest.at(i);
        if (c >= u'0' && c <= u'9') {
            plain += c;
            seenDigit = true;
        } else if (c == u'-' && i == 0) {
            plain += c;
        } else if (c == decimal && !seenDecimal) {
            plain += u'.';
            seenDecimal = true;
        } else if (!seenDecimal && (c == grouping || (spaceGroups && (c.isSpace() || c == QChar(0x202F))))) {
            continue;
        } else {
            return 0;
        }
    }
    if (!seenDigit)
        return 0;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

bool AppString::isNumber(const QString& text)
{
    qsizetype start = 0;
    if (!text.isEmpty() && (text.at(0) == u'-' || text.at(0) == u'+'))
        start = 1;
    if (start == text.size())
        return false;
    for (qsizetype i = start; i < text.size(); ++i)
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return false;
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

bool AppString::hasFormulaMarkup(const QString& text)
{
    return text.contains(u"inf("_s) || text.contains(u"sup("_s);
}
