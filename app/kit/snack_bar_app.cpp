/*
 * Shows transient messages at the foot of a window and keeps them placed there. SnackBarApp
 * resolves a host window from a widget, using the navigator's window when one is found, and
 * creates SnackMessage frames as direct children of that host. show first dismisses every visible
 * message on the host, while pix adds its message beside any already shown. Each SnackMessage
 * watches its host through an event filter, so it recentres itself on resize and stays on top when
 * children are added. It removes itself when its single-shot timer fires, its close icon is
 * clicked, or dismiss is called.
 */
#include "kit/snack_bar_app.h"

#include "common/ui/navigator.h"
#include "kit/kit_metrics.h"
#include "kit/asset_picture.h"
#include "kit/style.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {
// The message is at most kMaxWidth wide, keeps kMarginSide on each side of the host, and sits
// kMarginBottom above its foot.
constexpr int kMarginSide = 15;
constexpr int kMarginBottom = 10;
constexpr int kMaxWidth = 990;

// Only direct, visible children are dismissed; a message already hidden is waiting for deleteLater
// and is skipped.
void removeMessages(QWidget* host)
{
    for (SnackMessage* m : host->findChildren<SnackMessage*>(Qt::FindDirectChildrenOnly))
        if (m->isVisible())
            m->dismiss();
}
} // namespace

namespace {
SnackMessage::Look lookOf(Status status)
{
    const StatusStyle style = statusStyle(status);
    // The picture is drawn in the status's foreground colour at 24 px; messages built from a
    // status are closable and demi-bold.
    return {style.background, style.foreground, MaterialIcon::pixmap(style.icon, 24, style.foreground), true,
            QFont::DemiBold};
}
} // namespace

SnackMessage::SnackMessage(QWidget* host, const QString& text, int seconds, Status status)
    : SnackMessage(host, text, seconds, status, lookOf(status))
{
}

SnackMessage::SnackMessage(QWidget* host, const QString& text, int seconds, Status status, const Look& look)
    : QFrame(host), m_host(host), m_status(status)
{
    setObjectName(QStringLiteral("snackMessage"));
    // %3 takes the surface colour for the frame's border, while %2 colours the labels' text.
    setStyleSheet(QStringLiteral("QFrame#snackMessage { background: %1; border: 1px solid %3; border-radius: 8px; }"
                                 "QLabel { background: transparent; border: none; color: %2; }"
                                 "QToolButton { background: transparent; border: none; }")
                      .arg(Style::css(look.background), Style::css(look.foreground), Style::css(Style::surface)));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 3);
    shadow->setColor(Style::shade(90));
    setGraphicsEffect(shadow);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("snackIcon"));
    icon->setPixmap(look.leading);
    // The icon label is sized to the pixmap in device-independent pixels, so a high-density
    // picture does not widen the row.
    icon->setFixedSize(look.leading.deviceIndependentSize().toSize());

    m_text = new QLabel(text, this);
    m_text->setObjectName(QStringLiteral("snackText"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    // An address in a message can be copied from it.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setFont(KitMetrics::fontAt(KitMetrics::fontSize(host, 13), look.weight));
    m_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 10, 12);
    row->setSpacing(12);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addWidget(m_text, 1);
    if (look.closable) {
        m_close = new QToolButton(this);
        m_close->setObjectName(QStringLiteral("snackClose"));
        m_close->setIcon(MaterialIcon::icon(MaterialIcon::close, 20, look.foreground));
        m_close->setIconSize(QSize(20, 20));
        m_close->setCursor(Qt::PointingHandCursor);
        m_close->setFocusPolicy(Qt::NoFocus);
        // The close icon clears every visible message on the host, not just this one; the check
        // skips this when the host has gone.
        QObject::connect(m_close, &QToolButton::clicked, this, [this] {
            if (m_host)
                removeMessages(m_host);
        });
        row->addWidget(m_close, 0, Qt::AlignVCenter);
    }

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    // Negative seconds clamp to 0; a 0 interval fires on the next pass of the event loop, so such
    // a message closes almost at once.
    m_timer->setInterval(std::max(0, seconds) * 1000);
    QObject::connect(m_timer, &QTimer::timeout, this, &SnackMessage::dismiss);
    m_timer->start();

    // Installing the filter before place means later resizes of the host keep the message
    // positioned.
    host->installEventFilter(this);
    place();
    raise();
    QFrame::show();
}

QString SnackMessage::text() const { return m_text->text(); }

int SnackMessage::durationMs() const { return m_timer->interval(); }

void SnackMessage::dismiss()
{
    // The filter is removed first so the host stops calling place on a message that is waiting to
    // be deleted.
    if (m_host)
        m_host->removeEventFilter(this);
    hide();
    deleteLater();
}

void SnackMessage::place()
{
    if (!m_host)
        return;
    // A 400 px host gives width min(370, 990) = 370 at x (400-370)/2 = 15; a 2000 px host gives
    // 990 at x 505. A host narrower than 30 px gives width 0.
    const int width = std::max(0, std::min(m_host->width() - 2 * kMarginSide, kMaxWidth));
    // The word-wrapped label gives the layout a height for the width; when the layout reports
    // none, the size hint's height is used.
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    setGeometry((m_host->width() - width) / 2, m_host->height() - kMarginBottom - height, width, height);
}

bool SnackMessage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_host && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    // A child added to the host later would stack above the message. Raising the message on the
    // next pass, after the child is in place, keeps the message on top.
    if (watched == m_host && event->type() == QEvent::ChildAdded && isVisible())
        QTimer::singleShot(0, this, [this] { raise(); });
    // Returning false lets the host handle every event itself.
    return false;
}

QWidget* SnackBarApp::hostOf(QWidget* context)
{
    // Without a context the global navigator's window is used, or null when there is no navigator.
    if (!context) {
        Navigator* nav = Navigator::global();
        return nav ? nav->window() : nullptr;
    }
    if (Navigator* nav = Navigator::nearest(context))
        return nav->window();
    return context->window();
}


SnackMessage* SnackBarApp::current(QWidget* context)
{
    QWidget* host = hostOf(context);
    if (!host)
        return nullptr;
    // Returns the first visible direct-child message found, since pix can leave more than one
    // shown.
    for (SnackMessage* m : host->findChildren<SnackMessage*>(Qt::FindDirectChildrenOnly))
        if (m->isVisible())
            return m;
    return nullptr;
}

void SnackBarApp::hideCurrent(QWidget* context)
{
    if (QWidget* host = hostOf(context))
        removeMessages(host);
}

void SnackBarApp::show(QWidget* context, const QString& text, int seconds, Status status)
{
    QWidget* host = hostOf(context);
    if (!host)
        return;
    removeMessages(host);
    // The message is owned by the host through its parent, so no other reference is kept; it
    // deletes itself when dismissed.
    new SnackMessage(host, text, seconds, status);
}

void SnackBarApp::show(QWidget* context, const QString& text, Status status, int seconds)
{
    show(context, text, seconds, status);
}

void SnackBarApp::pix(QWidget* context, const QString& text)
{
    QWidget* host = hostOf(context);
    if (!host)
        return;
    SnackMessage::Look look;
    look.background = Style::accent;
    look.foreground = Style::onAccent;
    look.leading = AssetPicture::pixMark(30, Style::onAccent);
    look.closable = false;
    look.weight = QFont::Normal;
    // Status::success is only recorded for status(); the custom look decides the colours, picture
    // and weight.
    new SnackMessage(host, text, 8, Status::success, look);
}
