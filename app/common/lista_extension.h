#pragma once

#include <QList>

// The last few items of a list (the evolution charts show the latest five analyses).
class ListaExtension {
public:
    // A new list of the last 5 items in their order; a copy of the whole list when it
    // has 5 items or fewer.
    template <typename T>
    static QList<T> getLast(const QList<T>& items, qsizetype count = 5)
    {
        return items.size() <= count ? items : items.mid(items.size() - count);
    }
};
