#pragma once

#include "common/destination.h"
#include "common/item_modal.h"

#include <QList>
#include <QString>

#include <optional>

// The record form a picker's add button opens (a new, empty record): one of
// the record forms of the destinations table. The pages register themselves
// there (Destinations, PickerDestinations); a form that is not registered has
// no add button.
using PickerForm = Destination;

// Everything a one-item picker shows, as SelectRepository builds it: the
// dialog's title, the rows in the order shown, the id of the row marked as
// the current choice, whether rows carry radio marks, and the form of its add
// action (pickers that have one), and how many records the read behind it
// left out because they could not be read (the picker says so above its
// rows). Open it with pickOne (db/ui/select_picker.h).
template<typename T>
struct PickerList {
    QString title;
    QList<ItemModal<T>> items;
    std::optional<QString> idSelected;
    bool isList = true;
    std::optional<PickerForm> insertForm;
    int leftOut = 0;
};

// The several-items picker: the rows and the selection it starts with. Open it
// with pickMany (db/ui/select_picker.h).
template<typename T>
struct MultiPickerList {
    QString title;
    QList<ItemModal<T>> items;
    QList<ItemModal<T>> selection;
    int leftOut = 0;
};
