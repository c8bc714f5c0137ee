#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <qcoro/qcorotask.h>

// A modal dialog drawn inside the application's window: it lies over the
// whole window (or over the dialog it was opened from), dims it (black at
// 54 %) and shows its panel on top. A click on the dimmed part or Escape
// dismisses it (rejected). It is a child of the widget that opened it. When
// it closes the focus goes back to what had it when the dialog opened (the
// field or button that opened it), or, where that is gone, to the page's first
// input.
// Enter presses the focused button, else the dialog's default action (its
// "save"), never another button: a field that leaves Enter alone does not
// hand it to the first button of the row.
class OverlayDialog : public QDialog {
    Q_OBJECT
public:
    explicit OverlayDialog(QWidget* context);

    // The panel: centred with at most maxWidth (and a margin to the window's
    // edges), or, when fullHeight, as tall as the window.
    void setPanel(QWidget* panel, int maxWidth, int margin, bool fullHeight);
    // The panel as a sheet along the window's bottom edge, `height` tall (at
    // most the window's height) and at most maxWidth wide, centred.
    void setBottomSheet(QWidget* panel, int maxWidth, int height);
    QWidget* panel() const { return m_panel; }
    bool dismissible() const { return m_dismissible; }
    void setDismissible(bool dismissible) { m_dismissible = dismissible; }
    // What Enter presses when the focus is not on a button (none when unset).
    void setDefaultAction(QAbstractButton* button) { m_defaultAction = button; }
    QAbstractButton* defaultAction() const { return m_defaultAction; }

    // Opens the dialog (window-modal) and completes with its result code when
    // it is closed, or Rejected when it is destroyed first.
    static QCoro::Task<int> run(QDialog* dialog);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Sizes and places the panel again, after its content grew or shrank.
    void placePanel();

private:
    void cover();
    void returnFocus();

    QPointer<QWidget> m_host;
    QWidget* m_panel = nullptr;
    QPointer<QAbstractButton> m_defaultAction;
    QPointer<QWidget> m_opener;
    QPixmap m_backdrop;
    int m_maxWidth = 0;
    int m_margin = 0;
    bool m_fullHeight = false;
    int m_sheetHeight = 0;
    bool m_dismissible = true;
};
