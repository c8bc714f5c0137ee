#pragma once

#include "kit/status.h"

#include <QFont>
#include <QFrame>
#include <QPixmap>
#include <QPointer>

class QLabel;
class QTimer;
class QToolButton;

// One floating message at the foot of the application's window, coloured by
// its status, closed by itself after its time, by its close icon, or by the
// next message (messages never queue).
class SnackMessage : public QFrame {
    Q_OBJECT
public:
    SnackMessage(QWidget* host, const QString& text, int seconds, Status status);

    // How a message looks: its colours, the picture before the text, whether
    // it has a close icon, and the text's weight.
    struct Look {
        QColor background;
        QColor foreground;
        QPixmap leading;
        bool closable = true;
        int weight = QFont::DemiBold;
    };
    SnackMessage(QWidget* host, const QString& text, int seconds, Status status, const Look& look);

    QString text() const;
    Status status() const { return m_status; }
    int durationMs() const;
    // Null when the message has no close icon.
    QToolButton* closeButton() const { return m_close; }
    // Removes the message at once.
    void dismiss();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QPointer<QWidget> m_host;
    Status m_status;
    QLabel* m_text;
    QToolButton* m_close = nullptr;
    QTimer* m_timer;
};

class SnackBarApp {
public:
    // Removes whatever message the window shows and shows this one for
    // `seconds` seconds. Returns at once.
    static void show(QWidget* context, const QString& text, int seconds = 5, Status status = Status::success);
    static void show(QWidget* context, const QString& text, Status status, int seconds = 5);

    // The message of the copied payment key: primary green, the payment
    // mark in white before the text, 8 seconds, no close icon. It leaves the
    // messages already shown in place.
    static void pix(QWidget* context, const QString& text);

    // The message the context's window shows, or null.
    static SnackMessage* current(QWidget* context);
    // Hides the message the context's window shows.
    static void hideCurrent(QWidget* context);

    // The window that hosts the messages of a widget: the one of its
    // navigator, so messages outlive the page that showed them.
    static QWidget* hostOf(QWidget* context);
};
