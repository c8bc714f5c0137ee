#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <optional>

#include "kit/app_bar_app.h"

class LoadingPage;
class QAbstractButton;

// Which input of a body had the focus, told apart in a rebuilt copy of the
// body by its kind, name and caption and its place among its likes.
struct ScaffoldFocusKey {
    QByteArray kind;
    QString name;
    QString caption;
    int ordinal = 0;
};

// The frame of a page: the app bar across the whole width, the body below it
// (at most 1020 wide and centred on the desktop), an optional floating button
// at the lower right, and the busy layer that covers the whole page while a
// request runs.
class ScaffoldApp : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxBodyWidth = 1020;

    explicit ScaffoldApp(QWidget* parent = nullptr);
    ~ScaffoldApp() override;

    void setAppBar(AppBarApp* appBar);
    AppBarApp* appBar() const { return m_appBar; }
    void setBody(QWidget* body);
    QWidget* body() const { return m_body; }
    void setFloatingActionButton(QWidget* button);
    QWidget* floatingActionButton() const { return m_fab; }
    // The toolkit's default (white) when never set.
    void setBackgroundColor(const QColor& color);

    // Shows or hides the busy layer.
    void setLoading(bool loading);
    bool isLoading() const;
    LoadingPage* loadingLayer() const { return m_loading; }

    // What Enter does on the page (a form's save, a page's confirm): the
    // button given here, else the one SaveButton the body shows, else (no
    // save shown) its one ActionButton ("Calcular"). Enter in a field that
    // does not take it itself presses it while it is enabled, so the field
    // says what the button says. A focused button takes Enter itself.
    void setDefaultAction(QAbstractButton* button);
    QAbstractButton* defaultAction() const;

    // The order Tab follows: the body's inputs as they come, its save action
    // after them, then the floating button and last the app bar, so Tab never
    // lands first on the back arrow, where Space would leave the form.
    QList<QWidget*> tabOrder() const;
    // The first stop of the body: where the focus goes when the page opens, or
    // when what had it is gone (null when the body has no input).
    QWidget* firstInput() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layoutChildren();
    // The stops of tabOrder() inside `body`.
    QList<QWidget*> bodyStops(const QWidget* body) const;

    QPointer<AppBarApp> m_appBar;
    QWidget* m_bodyArea;
    QPointer<QWidget> m_body;
    QPointer<QWidget> m_fab;
    LoadingPage* m_loading;
    QPointer<QAbstractButton> m_defaultAction;
    QPointer<QWidget> m_lastFocus;
    // The input a passing body could not hold, and what took the keys
    // meanwhile: while they stay there, the next body gives them back.
    std::optional<ScaffoldFocusKey> m_pendingFocus;
    QPointer<QWidget> m_pendingHolder;
    QMetaObject::Connection m_focusWatch;
};
