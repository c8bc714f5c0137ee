#pragma once

#include "kit/record_list_view.h"

#include <QStringList>
#include <QWidget>

// What the record lists inside a page show: every text of every card shown,
// list after list, card after card (empty texts left out).
inline QStringList recordListTexts(QWidget* page)
{
    QStringList all;
    for (RecordListView* list : page->findChildren<RecordListView*>()) {
        if (!list->isVisibleTo(page))
            continue;
        for (int i = 0; i < list->cardCount(); ++i)
            for (const QString& text : list->card(i).texts())
                if (!text.isEmpty())
                    all << text;
    }
    return all;
}
