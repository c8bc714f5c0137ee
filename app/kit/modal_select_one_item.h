#pragma once

#include "kit/item_modal.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

// What the picker shows of an item.
struct PickerRow {
    std::optional<QString> id;
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> warning;
};

// The add action of a picker: it runs after the picker has closed (a page is
// never opened underneath the dialog), typically opening a form page and
// waiting for it; the caller then opens the picker again with a fresh list.
using PickerInsert = std::function<QCoro::Task<>()>;

// The picker without its item type: the position of the chosen row, or
// nothing when it closed without a choice (dismissed, or through the add
// button, whose action has then run to its end). `leftOut` records could not
// be read for the list: the picker says how many above its rows.
QCoro::Task<std::optional<int>> selectOneRow(QWidget* context, std::optional<QString> idSelected,
                                             QList<PickerRow> rows, QString title, PickerInsert funInsert,
                                             bool isList, int leftOut = 0);

// The system's list picker: the items in the order given, searchable by title
// and subtitle (lower case, plain substring), an add button when funInsert is
// given, radio marks when isList, and the count of records its read left out
// (`leftOut`) above the rows. Answers the chosen item, or nothing.
template<typename T>
QCoro::Task<std::optional<ItemModal<T>>> modalSelectOneItem(QWidget* context, std::optional<QString> idSelected,
                                                            QList<ItemModal<T>> items, QString title,
                                                            PickerInsert funInsert = {}, bool isList = true,
                                                            int leftOut = 0)
{
    QList<PickerRow> rows;
    rows.reserve(items.size());
    for (const ItemModal<T>& item : items) {
        PickerRow row;
        row.id = item.id;
        row.title = item.title;
        row.subtitle = item.subtitle;
        row.warning = item.warning;
        rows.append(std::move(row));
    }
    const std::optional<int> index = co_await selectOneRow(context, std::move(idSelected), std::move(rows),
                                                           std::move(title), std::move(funInsert), isList, leftOut);
    if (!index || *index < 0 || *index >= items.size())
        co_return std::nullopt;
    co_return items.at(*index);
}
