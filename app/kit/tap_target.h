#pragma once

#include <QFrame>

// A region that reacts to a tap anywhere on it (a left click released inside
// it, or Enter/Space while it has the focus). Disabled, it ignores both and
// shows the plain arrow. Focused other than by a click (Tab, the arrows, a
// page opening on it), it shows a ring.
// Tap targets one under the other in a column (a vertical box layout: the
// side menu, a list of choices) are a list: Up and Down move between the ones
// that can be tapped, Home and End to the first and last, keeping the row in
// view.
class TapTarget : public QFrame {
    Q_OBJECT
public:
    explicit TapTarget(QWidget* parent = nullptr);
    // The ring of a focus given other than by a click is drawn.
    bool showsFocus() const { return m_keyboardFocus && hasFocus(); }
    // The tap targets of the column this one is in, top to bottom (empty
    // when it stands alone).
    QList<TapTarget*> column() const;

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
    bool moveInColumn(int key);

    bool m_keyboardFocus = false;
};
