#pragma once

#include <QFrame>

// A region that reacts to a tap anywhere on it (a left click released inside
// it, or Enter/Space while it has the focus). Disabled, it ignores both and
// shows the plain arrow. Reached with Tab, it shows a ring.
class TapTarget : public QFrame {
    Q_OBJECT
public:
    explicit TapTarget(QWidget* parent = nullptr);
    // The ring of a focus reached with the keyboard is drawn.
    bool showsFocus() const { return m_keyboardFocus && hasFocus(); }

signals:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_keyboardFocus = false;
};
