#include "common/app_string.h"

#include "common/decimal_input_formatter.h"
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
    // The loop makes one pass over the text per group, six in all, replacing characters in place.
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
    // Case folding and then compatibility decomposition split "á" into "a" plus a combining
    // accent, which the loop below can drop.
    const QString decomposed = shown.toCaseFolded().normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    bool afterLatin = false;
    for (const QChar c : decomposed) {
        // A mark is dropped only when it follows a Latin character, so Devanagari and Cyrillic
        // combining marks survive; afterLatin tracks the last character kept.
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
    return DecimalInputFormatter::read(rest, localeName).value_or(0);
}

bool AppString::isNumber(const QString& text)
{
    qsizetype start = 0;
    // A lone sign leaves start equal to the size and fails, as does the empty text.
    if (!text.isEmpty() && (text.at(0) == u'-' || text.at(0) == u'+'))
        start = 1;
    if (start == text.size())
        return false;
    for (qsizetype i = start; i < text.size(); ++i)
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return false;
    bool ok = false;
    // The digit scan cannot catch overflow, so toLongLong's flag rejects, for example, twenty
    // nines.
    text.toLongLong(&ok);
    return ok;
}

bool AppString::hasFormulaMarkup(const QString& text)
{
    return text.contains(u"inf("_s) || text.contains(u"sup("_s);
}
