#include "db/ui/picker_destinations.h"

#include "common/ui/nav.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

QHash<PickerForm, PickerDestinations::PageFactory>& table()
{
    static QHash<PickerForm, PickerDestinations::PageFactory> destinations;
    return destinations;
}

} // namespace

void PickerDestinations::set(PickerForm form, PageFactory newPage)
{
    if (newPage)
        table().insert(form, std::move(newPage));
    else
        table().remove(form);
}

void PickerDestinations::remove(PickerForm form) { table().remove(form); }

bool PickerDestinations::has(PickerForm form) { return table().contains(form); }

PickerInsert PickerDestinations::insertAction(QWidget* context, std::optional<PickerForm> form,
                                              std::function<void()> afterClose)
{
    if (!form || !has(*form))
        return {};
    const PickerForm which = *form;
    QPointer<QWidget> owner(context);
    return [owner, which, afterClose]() -> QCoro::Task<> {
        // Looked up again: the page maker in force when the button is pressed.
        const PageFactory newPage = table().value(which);
        if (!owner || !newPage)
            co_return;
        QWidget* page = newPage();
        if (!page)
            co_return;
        co_await Nav::push(owner.data(), page);
        if (afterClose)
            afterClose();
    };
}
