/*
 * Builds picker lists of plain values, one row per value in the given order. Each row carries an
 * id text, a shown text and the value. For reals, the row id and the selected id both come from
 * realId, so a selected double matches its row by text; the shown text is formatted separately by
 * DoubleFormat.
 */
#include "db/select_repository.h"

#include "common/double_format.h"
#include "db/picker_rows.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace PickerRows;

QString SelectRepository::realId(double value)
{
    // NaN and the infinities skip the point rule and keep QString::number's default text.
    if (!std::isfinite(value))
        return QString::number(value);
    // Shortest round-trip form: 6.0 prints as "6" and gets ".0" appended; 5.5 stays "5.5"; 1e20
    // prints as "1e+20" and keeps its exponent with no point added.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += u".0"_s;
    return text;
}

PickerList<QString> SelectRepository::selectString(const QStringList& texts, const QString& title)
{
    auto out = list<QString>(title, std::nullopt, true);
    for (const QString& text : texts)
        out.items.append(row<QString>(text, text, std::nullopt, text));
    return out;
}

PickerList<double> SelectRepository::selectDoubleList(const QList<double>& values, std::optional<double> selected,
                                                      const QString& title)
{
    // The selection goes through the same realId as each row, so a selected 6 matches the row
    // whose id is "6.0".
    auto out = list<double>(title, selected ? std::optional<QString>(realId(*selected)) : std::nullopt, true);
    for (double v : values)
        out.items.append(row<double>(realId(v), DoubleFormat::toFormatWithFixedOneDecimal(v), std::nullopt, v));
    return out;
}

PickerList<int> SelectRepository::selectIntList(const QList<int>& values, std::optional<int> selected,
                                                const QString& title)
{
    auto out = list<int>(title, selectedId(selected), true);
    for (int v : values)
        out.items.append(row<int>(QString::number(v), QString::number(v), std::nullopt, v));
    return out;
}
