#include "common/record_format.h"

#include "l10n/localizations.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace RecordFormat {

QLocale interfaceLocale()
{
    const auto catalogue = LocalizationScope::instance().catalogue();
    if (catalogue && !catalogue->localeName().isEmpty())
        return QLocale(catalogue->localeName());
    return QLocale();
}

QString interfaceLanguage()
{
    const auto catalogue = LocalizationScope::instance().catalogue();
    QString code;
    if (catalogue)
        code = catalogue->localeName().section(QLatin1Char('_'), 0, 0);
    if (code.isEmpty())
        code = QLocale::languageToCode(QLocale().language());
    return code.toLower();
}

QString twoDecimals(double value)
{
    if (!std::isfinite(value))
        return u"-"_s;
    const QLocale locale = interfaceLocale();
    QString text = locale.toString(value, 'f', 2);
    const QString point = locale.decimalPoint();
    const qsizetype at = text.lastIndexOf(point);
    if (at >= 0) {
        qsizetype end = text.size();
        while (end > at + point.size() && text.at(end - 1) == locale.zeroDigit().at(0))
            --end;
        if (end == at + point.size())
            end = at;
        text.truncate(end);
    }
    if (text == u"-0"_s)
        text = locale.zeroDigit();
    return text;
}

QString dateTimeShort(const QDateTime& value)
{
    if (!value.isValid())
        return u""_s;
    const QLocale locale = interfaceLocale();
    QString pattern = locale.dateFormat(QLocale::ShortFormat);
    if (!pattern.contains(u"yyyy"_s))
        pattern.replace(u"yy"_s, u"yyyy"_s);
    return locale.toString(value.date(), pattern) + u" "_s + locale.toString(value.time(), u"HH:mm"_s);
}

QString countFormat(qint64 n, int digits)
{
    const QString text = QString::number(n < 0 ? -n : n).rightJustified(digits, QLatin1Char('0'));
    return n < 0 ? u"-"_s + text : text;
}

} // namespace RecordFormat
