/*
 * Keeps one process-wide table, keyed by Destination, that holds a page maker, a type-erased
 * record-page maker and a chooser for each destination. Each setter writes its own slot and then
 * drops the entry when all three slots are empty, so clearing the last slot forgets the
 * destination. The readers use value() and constFind(), which add no entries. An absent
 * destination gives an empty maker, an empty chooser or a null record maker.
 */
#include "common/ui/destinations.h"

#include <QHash>

namespace {

struct Entry {
    Destinations::PageMaker page;
    std::any record;
    Destinations::Chooser chooser;
    bool empty() const { return !page && !record.has_value() && !chooser; }
};

QHash<Destination, Entry>& table()
{
    static QHash<Destination, Entry> entries;
    return entries;
}

void tidy(Destination destination)
{
    auto it = table().find(destination);
    if (it != table().end() && it->empty())
        table().erase(it);
}

} // namespace

void Destinations::setPage(Destination destination, PageMaker maker)
{
    table()[destination].page = std::move(maker);
    tidy(destination);
}

bool Destinations::hasPage(Destination destination)
{
    const auto it = table().constFind(destination);
    return it != table().constEnd() && bool(it->page);
}

QWidget* Destinations::makePage(Destination destination)
{
    // Copied: the maker may register or remove destinations itself.
    const PageMaker maker = table().value(destination).page;
    return maker ? maker() : nullptr;
}

void Destinations::setChooser(Destination destination, Chooser chooser)
{
    table()[destination].chooser = std::move(chooser);
    tidy(destination);
}

Destinations::Chooser Destinations::chooser(Destination destination) { return table().value(destination).chooser; }

void Destinations::remove(Destination destination) { table().remove(destination); }

void Destinations::clear() { table().clear(); }

void Destinations::setRecordMaker(Destination destination, std::any maker)
{
    table()[destination].record = std::move(maker);
    tidy(destination);
}

const std::any* Destinations::recordMaker(Destination destination)
{
    const auto it = table().constFind(destination);
    // The address points into the hash and stays valid only until the table next changes.
    return it == table().constEnd() ? nullptr : &it->record;
}
