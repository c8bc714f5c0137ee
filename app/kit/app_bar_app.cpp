/*
 * Makes the page's top bar: an accent-filled row with a back button, a title label (or a
 * replacement widget) and a right-hand group of actions. The back button starts hidden, and
 * updateLeading decides whether it shows, from an explicit onBack handler, an enclosing dialog or
 * the nearest Navigator. goBack follows the same order. The title font is recomputed on
 * construction, show and resize, because its size depends on the widget's metrics.
 */
#include "kit/app_bar_app.h"

#include "kit/style.h"
#include "common/ui/navigator.h"
#include "kit/kit_metrics.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {
constexpr int kHeight = 56;
}

// 48×48 with a 24 px radius, so the button is round. It takes focus only by Tab, and focus shows
// as a faint white disc instead of a border.
QToolButton* makeAppBarButton(QWidget* parent, MaterialIcon::Code icon, const QString& toolTip)
{
    auto* button = new QToolButton(parent);
    button->setIcon(MaterialIcon::icon(icon, 24, Style::onAccent));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(48, 48);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(toolTip);
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; border-radius: 24px; }"
                                         "QToolButton:focus { background: %1; }")
                              .arg(Style::cssAlpha(Style::onAccent, 0.25)));
    return button;
}

AppBarApp::AppBarApp(const QString& title, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("appBar"));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // Hidden until updateLeading, since whether there is anywhere to go back to is only known once
    // the bar sits in a window.
    m_back = makeAppBarButton(this, MaterialIcon::arrowBack, QString());
    m_back->setObjectName(QStringLiteral("appBarBack"));
    m_back->hide();
    connect(m_back, &QToolButton::clicked, this, &AppBarApp::goBack);

    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("appBarTitle"));
    m_title->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Style::css(Style::onAccent)));
    m_title->setTextFormat(Qt::PlainText);

    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(4, 0, 4, 0);
    m_row->setSpacing(0);
    m_row->addWidget(m_back);
    m_row->addSpacing(12);
    m_row->addWidget(m_title, 1);
    // The actions get their own nested layout, so clearActions can empty it without touching the
    // back button or the title.
    m_actions = new QHBoxLayout;
    m_actions->setSpacing(0);
    m_row->addLayout(m_actions);
    updateFonts();
}

void AppBarApp::setTitle(const QString& title) { m_title->setText(title); }

QString AppBarApp::title() const { return m_title->text(); }

// Setting the same widget again does nothing. The previous widget is removed and hidden but not
// deleted. The new one is reparented into the title's slot with the same stretch, and null brings
// the label back.
void AppBarApp::setTitleWidget(QWidget* widget)
{
    if (m_titleWidget == widget)
        return;
    if (m_titleWidget) {
        m_row->removeWidget(m_titleWidget);
        m_titleWidget->hide();
    }
    m_titleWidget = widget;
    if (widget) {
        widget->setParent(this);
        m_row->insertWidget(m_row->indexOf(m_title), widget, 1);
        m_title->hide();
        widget->show();
    } else {
        m_title->show();
    }
}

QToolButton* AppBarApp::addAction(MaterialIcon::Code icon, const QString& toolTip, std::function<void()> onTriggered)
{
    QToolButton* button = makeAppBarButton(this, icon, toolTip);
    // The callback is moved into the connection. A null one makes the button do nothing.
    connect(button, &QToolButton::clicked, this, [onTriggered = std::move(onTriggered)] {
        if (onTriggered)
            onTriggered();
    });
    m_actions->addWidget(button);
    button->show();
    return button;
}

void AppBarApp::addActionWidget(QWidget* widget)
{
    m_actions->addWidget(widget);
    widget->show();
}

// Removes every action, including widgets added with addActionWidget. Each is hidden at once and
// deleted later, so clearing from inside an action's own click handler does not delete the sender
// while it is running.
void AppBarApp::clearActions()
{
    while (QLayoutItem* item = m_actions->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

void AppBarApp::setAutomaticallyImplyLeading(bool imply)
{
    m_implyLeading = imply;
    updateLeading();
}

void AppBarApp::setOnBack(std::function<void()> onBack)
{
    m_onBack = std::move(onBack);
    updateLeading();
}

QSize AppBarApp::sizeHint() const { return {QWidget::sizeHint().width(), kHeight}; }

void AppBarApp::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Run again on show because window() and the nearest Navigator can change once the bar is
    // placed in a page or dialog.
    updateLeading();
    updateFonts();
}

void AppBarApp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateFonts();
}

void AppBarApp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Style::accent);
}

void AppBarApp::updateFonts() { m_title->setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, 16), QFont::Bold)); }

// Order of the rules: an onBack handler always shows the arrow. Otherwise, with implyLeading on, a
// dialog shows it, and so does a navigator that can pop and whose top page contains this bar. In
// every other case the arrow is hidden.
void AppBarApp::updateLeading()
{
    bool show = false;
    if (m_onBack) {
        show = true;
    } else if (m_implyLeading) {
        if (qobject_cast<QDialog*>(window()))
            show = true;
        else if (Navigator* nav = Navigator::nearest(this))
            show = nav->canPop() && nav->top() && nav->top()->isAncestorOf(this);
    }
    m_back->setVisible(show);
}

// Tries, in turn, onBack, rejecting the enclosing dialog, and popping the nearest navigator. With
// none of these, the click does nothing.
void AppBarApp::goBack()
{
    if (m_onBack) {
        m_onBack();
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(window())) {
        dialog->reject();
        return;
    }
    if (Navigator* nav = Navigator::nearest(this))
        nav->back();
}
