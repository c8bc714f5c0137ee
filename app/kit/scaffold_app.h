#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include "kit/app_bar_app.h"

class LoadingPage;

// The frame of a page: the app bar across the whole width, the body below it
// (at most 1020 wide and centred on the desktop), an optional floating button
// at the lower right, and the busy layer that covers the whole page while a
// request runs.
class ScaffoldApp : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxBodyWidth = 1020;

    explicit ScaffoldApp(QWidget* parent = nullptr);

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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutChildren();

    QPointer<AppBarApp> m_appBar;
    QWidget* m_bodyArea;
    QPointer<QWidget> m_body;
    QPointer<QWidget> m_fab;
    LoadingPage* m_loading;
};
