#include "kit/unsaved_edits.h"

#include "common/async.h"
#include "common/ui/nav.h"
#include "common/ui/navigator.h"
#include "kit/form_flow.h"
#include "kit/modal_confirm_action.h"

#include <QPointer>
#include <QWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The state function and the saved state live with the page.
class Watch : public QObject {
public:
    static constexpr const char* kName = "unsavedEdits";
    Watch(QWidget* page, UnsavedEdits::State state) : QObject(page), state(std::move(state))
    {
        setObjectName(QString::fromLatin1(kName));
        saved = this->state();
    }
    UnsavedEdits::State state;
    QVariant saved;
    bool asking = false;
};

Watch* watchOf(const QWidget* page)
{
    if (!page)
        return nullptr;
    for (QObject* child : page->children())
        if (child->objectName() == QLatin1String(Watch::kName))
            return static_cast<Watch*>(child);
    return nullptr;
}

QCoro::Task<> askThenLeave(QPointer<QWidget> page)
{
    const std::optional<bool> answer = co_await ModalConfirmAction::confirmDiscard(page.data());
    if (Watch* watch = watchOf(page.data()))
        watch->asking = false;
    if (answer == std::optional<bool>(true) && FormFlow::isShown(page))
        Nav::pop(page.data());
}

} // namespace

namespace UnsavedEdits {

void watch(QWidget* page, State state)
{
    if (!page || !state)
        return;
    if (Watch* old = watchOf(page))
        delete old;
    new Watch(page, std::move(state));
    Navigator::setBackCheck(page, [guard = QPointer<QWidget>(page)] {
        Watch* watch = watchOf(guard.data());
        if (!watch || !holdsEdits(guard.data()))
            return true;
        // One question at a time; "back" pressed again while it is open waits for it.
        if (!watch->asking) {
            watch->asking = true;
            Async::start(askThenLeave(guard));
        }
        return false;
    });
}

void markSaved(QWidget* page)
{
    if (Watch* watch = watchOf(page))
        watch->saved = watch->state();
}

void markUnsaved(QWidget* page)
{
    // No state of a form equals the null one.
    if (Watch* watch = watchOf(page))
        watch->saved = QVariant();
}

bool holdsEdits(const QWidget* page)
{
    const Watch* watch = watchOf(page);
    return watch && watch->state() != watch->saved;
}

QVariant recordState(QVariantMap row)
{
    for (const QString& key : {u"data_criacao"_s, u"data_alteracao"_s, u"dataCriacao"_s, u"dataAlteracao"_s})
        row.remove(key);
    // A text typed and erased again is the same as one never typed.
    for (QVariant& value : row)
        if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
            value = QVariant();
    return row;
}

} // namespace UnsavedEdits
