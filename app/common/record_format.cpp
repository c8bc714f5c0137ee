/*
 * Every formatter here takes its locale from localeName, so all texts follow the installed
 * catalogue.
 */
#include "common/record_format.h"

#include "common/date_time_format.h"
#include "common/double_format.h"
#include "l10n/localizations.h"

#include <QLocale>

namespace RecordFormat {

QString localeName()
{
    const auto catalogue = LocalizationScope::instance().catalogue();
    if (catalogue && !catalogue->localeName().isEmpty())
        return catalogue->localeName();
    // No catalogue, or one with an empty name: the default QLocale's language code.
    return QLocale::languageToCode(QLocale().language());
}

// Keeps the part before the first underscore, so "pt_BR" gives "pt".
QString interfaceLanguage() { return localeName().section(QLatin1Char('_'), 0, 0).toLower(); }

QString twoDecimals(double value) { return DoubleFormat::toFormatWithTwoDecimals(value, localeName()); }

QString dateTimeShort(const QDateTime& value) { return DateTimeFormat::toFormatddMMyyyyHHmm(value, localeName()); }

} // namespace RecordFormat
