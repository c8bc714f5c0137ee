#pragma once

#include "db/picker_list.h"
#include "kit/input_style.h"
#include "kit/modal_select_multi_item.h"
#include "kit/modal_select_one_item.h"

#include <optional>

// Opens a picker list of SelectRepository on the calling page and answers the
// value of the chosen row, or nothing (dismissed, or closed through the add
// button, whose action has then run). `funInsert` gives the add button
// (PickerDestinations::insertAction builds it from the list's form).
template<typename T>
QCoro::Task<std::optional<T>> pickOne(QWidget* context, PickerList<T> list, PickerInsert funInsert = {})
{
    // The list is read before this call, on the UI thread: the page cannot
    // have closed in between.
    InputStyle::releaseFocus();
    const std::optional<ItemModal<T>> chosen =
        co_await modalSelectOneItem<T>(context, std::move(list.idSelected), std::move(list.items),
                                       std::move(list.title), std::move(funInsert), list.isList, list.leftOut);
    if (!chosen)
        co_return std::nullopt;
    co_return chosen->value;
}

// Opens a several-items list and answers the values of the selection when the
// dialog closes with at least one item ticked, in the selection's order;
// nothing otherwise.
template<typename T>
QCoro::Task<std::optional<QList<T>>> pickMany(QWidget* context, MultiPickerList<T> list)
{
    InputStyle::releaseFocus();
    const std::optional<QList<ItemModal<T>>> selection = co_await modalSelectMultiItem<T>(
        context, std::move(list.selection), std::move(list.items), std::move(list.title), list.leftOut);
    if (!selection)
        co_return std::nullopt;
    QList<T> values;
    values.reserve(selection->size());
    for (const ItemModal<T>& item : *selection)
        values.append(item.value);
    co_return values;
}
