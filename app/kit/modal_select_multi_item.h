#pragma once

#include "kit/modal_select_one_item.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// The several-items picker without its item type. `selection` and `rows` are
// numbered as one list, the selection first: the answer holds the positions
// of the items selected when the dialog closed (by its confirm button or by
// dismissal), in the order they were selected; nothing when none is. The
// picker says above its rows how many records its read left out.
QCoro::Task<std::optional<QList<int>>> selectMultiRows(QWidget* context, QList<PickerRow> selection,
                                                       QList<PickerRow> rows, QString title, int leftOut = 0);

// Lets the user tick any number of items, searchable like the one-item picker
// (warnings play no part here). Rows count as the same item when their ids
// are equal. Answers the selection it started with, changed by the user,
// when it holds at least one item; dismissing keeps the changes.
template<typename T>
QCoro::Task<std::optional<QList<ItemModal<T>>>> modalSelectMultiItem(QWidget* context, QList<ItemModal<T>> selection,
                                                                     QList<ItemModal<T>> items, QString title,
                                                                     int leftOut = 0)
{
    const auto toRows = [](const QList<ItemModal<T>>& list) {
        QList<PickerRow> rows;
        rows.reserve(list.size());
        for (const ItemModal<T>& item : list)
            rows.append(PickerRow{item.id, item.title, item.subtitle, std::nullopt});
        return rows;
    };
    const std::optional<QList<int>> chosen =
        co_await selectMultiRows(context, toRows(selection), toRows(items), std::move(title), leftOut);
    if (!chosen)
        co_return std::nullopt;
    QList<ItemModal<T>> out;
    for (int index : *chosen) {
        if (index >= 0 && index < selection.size())
            out.append(selection.at(index));
        else if (index >= selection.size() && index - selection.size() < items.size())
            out.append(items.at(index - selection.size()));
    }
    if (out.isEmpty())
        co_return std::nullopt;
    co_return out;
}
