#pragma once

#include "common/completion.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QVariantAnimation;

// The page stack of the application root. Only the top page is shown; the
// pages below keep their state. A change of the top page fades over 100 ms.
// Pages are opened and closed through Nav, which also writes the log lines.
class Navigator : public QStackedWidget {
    Q_OBJECT
public:
    using Result = std::optional<QVariant>;

    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    // The navigator of a widget: the nearest one among its ancestors (a dialog
    // counts its parent widget), otherwise the application's own one.
    static Navigator* of(const QWidget* context);
    // Only the ancestors: null when the widget is not inside a navigator.
    static Navigator* nearest(const QWidget* context);
    // The application root's navigator, reachable from anywhere (null before
    // the root exists and after it is gone).
    static Navigator* global();
    void makeGlobal();

    // The first page, shown without a fade; the stack must be empty.
    void setFirstPage(QWidget* page);
    // Puts the page on top; the completion answers the value it was closed
    // with, or nothing when it was closed by "back".
    Completion<Result> push(QWidget* page);
    // Puts the page on top and removes every page below it. The callers that
    // wait for the removed pages are answered "nothing" once those are deleted.
    void pushRemoveAll(QWidget* page);
    bool canPop() const { return m_routes.size() > 1; }
    // Closes the top page with the result; false (and nothing happens) when
    // there is no page below it.
    bool pop(Result result);
    // The platform's back action (Escape, the app bar's arrow): closes the top
    // page without a value, unless it is busy (its loading layer is shown) or
    // its back check keeps it.
    bool back();

    // What "back" asks a page first: false keeps the page shown (a form with
    // edits not saved asks the person, and closes itself when told to).
    // Closing with Nav::pop never asks. An empty check removes it.
    using BackCheck = std::function<bool()>;
    static void setBackCheck(QWidget* page, BackCheck check);

    // Where the keyboard focus goes in a page that opens, or that is shown
    // again when what it opened is gone: its first input (a list page: its
    // list). Without one, or when it answers null, the page itself takes the
    // focus, so Escape and Enter still reach it.
    using FocusEntry = std::function<QWidget*()>;
    static void setFocusEntry(QWidget* page, FocusEntry entry);
    // Gives the focus to the page's entry (or to the page).
    static void focusEntry(QWidget* page);
    // The widget of the page that has the focus, else the one that had it
    // last (a field whose focus was taken before a picker opened); null when
    // none is left. What a page or dialog opened from the page returns to.
    QWidget* focusOf(const QWidget* page) const;
    // Gives the focus back to `opener` when it is still shown in `page`,
    // otherwise to the page's entry.
    static void returnFocus(QWidget* page, QWidget* opener);

    int depth() const { return int(m_routes.size()); }
    QWidget* top() const;
    QList<QWidget*> pages() const;
    // True while a fade runs.
    bool isFading() const;

    // The page's type name, as the navigation log writes it.
    static QString pageName(const QWidget* page);

signals:
    void topChanged(QWidget* page);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Route {
        QPointer<QWidget> page;
        Completion<Result> done;
        // What had the focus in the page below when this one opened.
        QPointer<QWidget> opener;
        // The page's own widget that had the focus last.
        QPointer<QWidget> lastFocus;
    };

    void show(QWidget* page);
    void fadeOut(const QPixmap& previous);
    void focusTop();
    void noteFocus(QWidget* now);

    std::vector<Route> m_routes;
    QLabel* m_fade = nullptr;
    QVariantAnimation* m_fadeAnimation = nullptr;
    QMetaObject::Connection m_focusWatch;
};
