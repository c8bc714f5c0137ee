#pragma once

#include <QFrame>

// A region that reacts to a tap anywhere on it (a left click released inside
// it, or Enter/Space while it has the focus). Disabled, it ignores both and
// shows the plain arrow.
class TapTarget : public QFrame {
    Q_OBJECT
public:
    explicit TapTarget(QWidget* parent = nullptr);

signals:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
};
