#pragma once

#include "db/picker_list.h"
#include "kit/modal_select_one_item.h"

#include <functional>

class QWidget;

// The pickers' side of the destinations table (common/ui/destinations.h):
// each record form registers a maker of its empty page (a new record) under
// its PickerForm, usually at start-up. A picker whose form is not registered
// offers no add button.
class PickerDestinations {
public:
    using PageFactory = std::function<QWidget*()>;

    static void set(PickerForm form, PageFactory newPage);
    static void remove(PickerForm form);
    static bool has(PickerForm form);

    // The add action for a picker opened on `context`: it opens the form's
    // empty page (after the picker has closed) and waits until the page is
    // closed, then runs `afterClose` (the side menu marks that a record may
    // have been added, and opens the picker again). Empty, so no add button,
    // when no form is given or it is not registered.
    static PickerInsert insertAction(QWidget* context, std::optional<PickerForm> form,
                                     std::function<void()> afterClose = {});
};
