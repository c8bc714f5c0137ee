#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

// One row of the one-item picker: the texts it shows and the object the
// caller gets back. A row with a warning cannot be chosen.
template<typename T>
struct ItemModal {
    std::optional<QString> id; // compared with the picker's idSelected
    QString title;
    std::optional<QString> subtitle;
    T value;
    std::optional<QString> warning;
};

// The pickers' order of texts: UTF-16 code units, no locale collation
// ("Zebra" < "abacate" < "Ábaco").
inline bool utf16Less(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; }

template<typename T>
void sortByTitle(QList<ItemModal<T>>& items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const ItemModal<T>& a, const ItemModal<T>& b) { return utf16Less(a.title, b.title); });
}
