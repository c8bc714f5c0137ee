#pragma once

#include <QVariant>
#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// The one way pages open, replace and close one another. Every call hands
// over the page itself (there are no named routes); the navigator is the one
// of the calling widget (see Navigator::of). Each opening writes
// "\nNavigate to -> <PageType>\n" and each leaving "\n../<PageType>\n" to the
// "app.nav" log.
class Nav {
public:
    // Opens the page on top and completes when it is closed: with the value it
    // was closed with, or nothing when it was closed without one (by "back").
    // The navigator takes the page and deletes it when it is closed.
    static QCoro::Task<std::optional<QVariant>> push(QWidget* context, QWidget* page);

    // The same, with the value read as T: nothing when there was no value or
    // it does not convert to T.
    template<typename T>
    static QCoro::Task<std::optional<T>> push(QWidget* context, QWidget* page)
    {
        const std::optional<QVariant> result = co_await push(context, page);
        if (!result || !result->isValid() || !result->canConvert<T>())
            co_return std::nullopt;
        co_return result->value<T>();
    }

    // Opens the page as the only page of the stack; returns at once. The
    // callers waiting for the removed pages are answered nothing once those
    // pages are deleted.
    static void pushRemoveAll(QWidget* context, QWidget* page);

    // Closes the top page without a value; nothing happens on the last page.
    // Called from inside a dialog, it closes that dialog instead.
    static void pop(QWidget* context);
    // The page's own "back" (a close icon): like Escape, it lets the page's
    // back check keep it (a form with edits not saved asks first).
    static void back(QWidget* context);
    // Closes the top page with the value as its result.
    template<typename T>
    static void pop(QWidget* context, const T& param)
    {
        popWith(context, QVariant::fromValue(param));
    }

private:
    static void popWith(QWidget* context, std::optional<QVariant> param);
};
