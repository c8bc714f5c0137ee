#pragma once

#include "common/item_modal.h"
#include "db/picker_list.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

// What the features' picker lists (SelectRepository) share: row ids, the
// marked id, the texts of empty values and the orders of the rows.
namespace PickerRows {

QString idText(const std::optional<qint64>& id);
std::optional<QString> selectedId(const std::optional<qint64>& id);
// The name, or "-" for a record without one.
QString nameOrDash(const QString& nome);
// A number of a subtitle; the empty text when absent.
QString twoDecimals(const std::optional<double>& value);
QString threeDecimals(const std::optional<double>& value);
// A timestamp as its standard text (year to milliseconds, zero-padded), which
// orders chronologically; an absent one as the empty text, before any other.
QString timestampKey(const QDateTime& value);

// Stable sort of records by a text, in UTF-16 code-unit order.
template<typename R, typename Key>
void sortByText(QList<R>& records, Key key)
{
    std::stable_sort(records.begin(), records.end(),
                     [&key](const R& a, const R& b) { return utf16Less(key(a), key(b)); });
}

// Oldest creation time first (records without one before all others).
template<typename R>
void sortOldestCreatedFirst(QList<R>& records)
{
    std::stable_sort(records.begin(), records.end(), [](const R& a, const R& b) {
        return utf16Less(timestampKey(a.dataCriacao), timestampKey(b.dataCriacao));
    });
}

template<typename T>
ItemModal<T> row(QString id, QString title, std::optional<QString> subtitle, T value)
{
    ItemModal<T> item;
    item.id = std::move(id);
    item.title = std::move(title);
    item.subtitle = std::move(subtitle);
    item.value = std::move(value);
    return item;
}

template<typename T>
PickerList<T> list(QString title, std::optional<QString> idSelected, bool isList,
                   std::optional<PickerForm> insertForm = std::nullopt)
{
    PickerList<T> out;
    out.title = std::move(title);
    out.idSelected = std::move(idSelected);
    out.isList = isList;
    out.insertForm = insertForm;
    return out;
}

} // namespace PickerRows
