#include "kit/loading_page.h"

#include "kit/progress_spinner.h"
#include "kit/style.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

LoadingPage::LoadingPage(QWidget* parent) : QWidget(parent)
{
    // The navigator will not leave a page while this layer is shown.
    setObjectName(QStringLiteral("busyLayer"));
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new ProgressSpinner(this), 0, Qt::AlignCenter);
    parent->installEventFilter(this);
    setGeometry(parent->rect());
}

void LoadingPage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Style::shade(66)); // black at 26 %
}

bool LoadingPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void LoadingPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setGeometry(parentWidget()->rect());
    raise();
    // Typing must not reach the fields below while the request runs.
    setFocus(Qt::OtherFocusReason);
}

void LoadingPage::keyPressEvent(QKeyEvent* event)
{
    // Escape goes on to the navigator, which refuses to leave a busy page.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    event->accept();
}

void LoadingPage::mousePressEvent(QMouseEvent* event) { event->accept(); }

// Tab stays on the layer.
bool LoadingPage::focusNextPrevChild(bool) { return true; }
