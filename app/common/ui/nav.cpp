/*
 * Opens and closes pages through the Navigator found for a widget, logging each page opened and
 * left. push waits on the navigator's completion for the page and returns the page's result.
 * pushRemoveAll does not wait, so it logs the opening and the leaving at once. pop and back do
 * nothing when no navigator is found, while push and pushRemoveAll throw StateError.
 */
#include "common/ui/nav.h"

#include "common/app_error.h"
#include "common/logging.h"
#include "common/ui/navigator.h"

#include <QDialog>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

Navigator* navigatorOf(QWidget* context)
{
    Navigator* nav = Navigator::of(context);
    if (!nav)
        throw StateError(u"Nav: no navigator for this widget"_s);
    return nav;
}

void logOpen(const QString& name) { qCInfo(lcNav).noquote() << u"\nNavigate to -> "_s + name + u"\n"_s; }
void logLeave(const QString& name) { qCInfo(lcNav).noquote() << u"\n../"_s + name + u"\n"_s; }

} // namespace

QCoro::Task<std::optional<QVariant>> Nav::push(QWidget* context, QWidget* page)
{
    Navigator* nav = navigatorOf(context);
    const QString name = Navigator::pageName(page);
    logOpen(name);
    const Completion<Navigator::Result> closed = nav->push(page);
    // Suspends until the navigator completes the route: on pop with its value, or with nothing
    // when the page is removed or the navigator is deleted.
    std::optional<QVariant> result = co_await closed;
    logLeave(name);
    co_return result;
}

void Nav::pushRemoveAll(QWidget* context, QWidget* page)
{
    Navigator* nav = navigatorOf(context);
    const QString name = Navigator::pageName(page);
    logOpen(name);
    nav->pushRemoveAll(page);
    logLeave(name);
}

void Nav::pop(QWidget* context) { popWith(context, std::nullopt); }

void Nav::back(QWidget* context)
{
    if (Navigator* nav = Navigator::of(context))
        nav->back();
}

void Nav::popWith(QWidget* context, std::optional<QVariant> param)
{
    // Inside a dialog the top "route" is the dialog itself.
    if (context) {
        if (auto* dialog = qobject_cast<QDialog*>(context->window()); dialog && dialog->isVisible()) {
            dialog->reject();
            return;
        }
    }
    if (Navigator* nav = Navigator::of(context))
        nav->pop(std::move(param));
}
