#pragma once

#include "common/destination.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <any>
#include <functional>
#include <optional>

class QWidget;

// The table of the features' pages: which page each Destination opens. A
// destination nobody has registered is shown disabled, or not offered.
class Destinations {
public:
    using PageMaker = std::function<QWidget*()>;
    using Chooser = std::function<QCoro::Task<std::optional<QString>>(QWidget* context)>;

    // The page opened without a record (a feature's entry page, or a form's
    // empty page). An empty maker removes it.
    static void setPage(Destination destination, PageMaker maker);
    static bool hasPage(Destination destination);
    // A new page, or null when none is registered.
    static QWidget* makePage(Destination destination);

    // The form page of one record. The record's type is the destination's
    // own (RecordType<D>, common/destination.h): a maker, a question or a
    // record of another type does not build.
    template<Destination D>
    using RecordMaker = std::function<QWidget*(const RecordType<D>&)>;
    template<Destination D>
    static void setRecordPage(RecordMaker<D> maker)
    {
        if (maker)
            setRecordMaker(D, std::any(std::move(maker)));
        else
            setRecordMaker(D, std::any());
    }
    template<Destination D>
    static bool hasRecordPage()
    {
        const auto* found = std::any_cast<RecordMaker<D>>(recordMaker(D));
        return found && *found;
    }
    // The record's page, or null when none is registered.
    template<Destination D>
    static QWidget* makeRecordPage(const RecordType<D>& record)
    {
        const auto* found = std::any_cast<RecordMaker<D>>(recordMaker(D));
        if (!found || !*found)
            return nullptr;
        // Copied: the maker may change the table itself.
        const RecordMaker<D> maker = *found;
        return maker(record);
    }

    // A question asked before a page opens (the lime spreader's kind of
    // calibration).
    static void setChooser(Destination destination, Chooser chooser);
    static Chooser chooser(Destination destination);

    // Forgets one destination, or all of them (tests).
    static void remove(Destination destination);
    static void clear();

private:
    static void setRecordMaker(Destination destination, std::any maker);
    static const std::any* recordMaker(Destination destination);
};
