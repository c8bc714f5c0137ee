/*
 * Wraps the Destinations table for pickers, keyed by PickerForm: it registers, removes and tests
 * page makers. insertAction returns a coroutine that builds the form's page when it runs, pushes
 * it on the owner and, once the push completes, calls afterClose.
 */
#include "db/ui/picker_destinations.h"

#include "common/ui/destinations.h"
#include "common/ui/nav.h"

#include <QPointer>
#include <QWidget>

void PickerDestinations::set(PickerForm form, PageFactory newPage) { Destinations::setPage(form, std::move(newPage)); }

void PickerDestinations::remove(PickerForm form) { Destinations::setPage(form, {}); }

bool PickerDestinations::has(PickerForm form) { return Destinations::hasPage(form); }

PickerInsert PickerDestinations::insertAction(QWidget* context, std::optional<PickerForm> form,
                                              std::function<void()> afterClose)
{
    // An empty PickerInsert is returned when no form is given or the form is not registered, which
    // means no add button is offered.
    if (!form || !has(*form))
        return {};
    const PickerForm which = *form;
    // The owner is held through a QPointer, so a context destroyed before the press yields no page
    // at all.
    QPointer<QWidget> owner(context);
    return [owner, which, afterClose]() -> QCoro::Task<> {
        // Looked up again: the page maker in force when the button is pressed.
        QWidget* page = owner ? Destinations::makePage(which) : nullptr;
        if (!page)
            co_return;
        co_await Nav::push(owner.data(), page);
        if (afterClose)
            afterClose();
    };
}
