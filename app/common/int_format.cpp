#include "common/int_format.h"

QString IntFormat::toCountFormatNumber(qint64 value, int casas)
{
    if (value < 0) {
        // Built from the unsigned magnitude so the smallest qint64 survives.
        const QString digits = QString::number(quint64(0) - quint64(value));
        return QLatin1Char('-') + digits.rightJustified(qMax(0, casas - 1), QLatin1Char('0'));
    }
    return QString::number(value).rightJustified(casas, QLatin1Char('0'));
}
