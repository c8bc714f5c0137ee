#include "kit/overlay_dialog.h"

#include "common/completion.h"
#include "common/ui/navigator.h"
#include "kit/style.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The dialog belongs to the widget that opened it, so it stays inside the
// root (texts, navigator) and goes away with the page; without one, to the
// application's current page.
QWidget* ownerOf(QWidget* context)
{
    if (context)
        return context;
    Navigator* nav = Navigator::global();
    if (!nav)
        return nullptr;
    return nav->top() ? nav->top() : static_cast<QWidget*>(nav);
}

} // namespace

OverlayDialog::OverlayDialog(QWidget* context)
    : QDialog(ownerOf(context), Qt::Dialog | Qt::FramelessWindowHint),
      m_host(ownerOf(context) ? ownerOf(context)->window() : nullptr)
{
    setObjectName(QStringLiteral("overlayDialog"));
    setAttribute(Qt::WA_NoSystemBackground);
    setModal(true);
    if (m_host)
        m_host->installEventFilter(this);
    // What the focus returns to: the focused widget of the window below, or
    // what its page had focused last (a field whose focus was taken before a
    // picker opened).
    if (QWidget* focus = m_host ? m_host->focusWidget() : nullptr)
        m_opener = focus;
    else if (Navigator* nav = Navigator::nearest(parentWidget()))
        m_opener = nav->focusOf(nav->top());
    connect(this, &QDialog::finished, this, &OverlayDialog::returnFocus);
}

void OverlayDialog::returnFocus()
{
    if (!m_host)
        return;
    // The window below takes the keys again at once, whatever the platform
    // does with a closed dialog's activation.
    if (m_host->isVisible())
        m_host->activateWindow();
    if (m_opener && m_opener->window() == m_host && m_opener->isVisibleTo(m_host) && m_opener->isEnabled()) {
        m_opener->setFocus(Qt::OtherFocusReason);
        return;
    }
    Navigator* nav = Navigator::nearest(parentWidget());
    if (nav && nav->window() == m_host)
        Navigator::focusEntry(nav->top());
}

void OverlayDialog::setPanel(QWidget* panel, int maxWidth, int margin, bool fullHeight)
{
    m_panel = panel;
    panel->setParent(this);
    m_maxWidth = maxWidth;
    m_margin = margin;
    m_fullHeight = fullHeight;
    placePanel();
}

void OverlayDialog::setBottomSheet(QWidget* panel, int maxWidth, int height)
{
    m_sheetHeight = std::max(1, height);
    setPanel(panel, maxWidth, 0, false);
}

void OverlayDialog::cover()
{
    if (!m_host)
        return;
    // The window as it looks now, dimmed, is the dialog's background.
    m_backdrop = m_host->grab();
    setGeometry(QRect(m_host->mapToGlobal(QPoint(0, 0)), m_host->size()));
    update();
}

void OverlayDialog::placePanel()
{
    if (!m_panel)
        return;
    const int available = std::max(0, width() - 2 * m_margin);
    const int w = m_maxWidth > 0 ? std::min(available, m_maxWidth) : available;
    if (m_fullHeight) {
        m_panel->setGeometry((width() - w) / 2, 0, w, height());
        return;
    }
    if (m_sheetHeight > 0) {
        const int h = std::min(m_sheetHeight, height());
        m_panel->setGeometry((width() - w) / 2, height() - h, w, h);
        return;
    }
    const int maxHeight = std::max(0, height() - 2 * m_margin);
    int h = m_panel->hasHeightForWidth() ? m_panel->heightForWidth(w) : m_panel->sizeHint().height();
    h = std::clamp(h, std::min(m_panel->minimumSizeHint().height(), maxHeight), maxHeight);
    m_panel->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

void OverlayDialog::showEvent(QShowEvent* event)
{
    cover();
    QDialog::showEvent(event);
    placePanel();
}

void OverlayDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placePanel();
}

void OverlayDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused button takes Enter itself; what reaches here comes from a
        // field, a list or the dialog, and QDialog would press whichever button
        // it made the default.
        event->accept();
        if (m_defaultAction && m_defaultAction->isVisible() && m_defaultAction->isEnabled())
            m_defaultAction->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OverlayDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_backdrop.isNull())
        p.drawPixmap(rect(), m_backdrop);
    else
        p.fillRect(rect(), Style::surface);
    p.fillRect(rect(), Style::shade(138));
}

void OverlayDialog::mousePressEvent(QMouseEvent* event)
{
    if (m_dismissible && m_panel && !m_panel->geometry().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

bool OverlayDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_host && isVisible() && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        cover();
    return false;
}

QCoro::Task<int> OverlayDialog::run(QDialog* dialog)
{
    Completion<int> done;
    QObject::connect(dialog, &QDialog::finished, dialog, [done](int result) mutable { done.complete(result); });
    QObject::connect(dialog, &QObject::destroyed, [done]() mutable { done.complete(QDialog::Rejected); });
    dialog->open();
    const int result = co_await done;
    co_return result;
}
