#include "kit/scaffold_app.h"

#include "kit/style.h"
#include "common/start_flags.h"
#include "kit/app_bar_app.h"
#include "kit/loading_page.h"

#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Keeps its one child at most maxWidth wide, centred, at full height.
class CentredBox : public QWidget {
public:
    explicit CentredBox(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("scaffoldBodyArea")); }
    void setChild(QWidget* child)
    {
        m_child = child;
        if (child) {
            child->setParent(this);
            child->show();
            place();
        }
    }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }

private:
    void place()
    {
        if (!m_child)
            return;
        const int maxWidth = StartFlags::isDesktop ? ScaffoldApp::kMaxBodyWidth : width();
        const int w = std::min(width(), maxWidth);
        m_child->setGeometry((width() - w) / 2, 0, w, height());
    }
    QPointer<QWidget> m_child;
};

constexpr int kFabMargin = 16;

} // namespace

ScaffoldApp::ScaffoldApp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("scaffold"));
    setAutoFillBackground(true);
    setBackgroundColor(Style::background);

    m_bodyArea = new CentredBox(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_bodyArea, 1);

    m_loading = new LoadingPage(this);
    m_loading->hide();
}

void ScaffoldApp::setAppBar(AppBarApp* appBar)
{
    auto* column = static_cast<QVBoxLayout*>(layout());
    if (m_appBar) {
        column->removeWidget(m_appBar);
        m_appBar->deleteLater();
    }
    m_appBar = appBar;
    if (appBar) {
        appBar->setParent(this);
        column->insertWidget(0, appBar);
        appBar->show();
    }
}

void ScaffoldApp::setBody(QWidget* body)
{
    if (m_body && m_body != body)
        m_body->deleteLater();
    m_body = body;
    static_cast<CentredBox*>(m_bodyArea)->setChild(body);
}

void ScaffoldApp::setFloatingActionButton(QWidget* button)
{
    if (m_fab && m_fab != button)
        m_fab->deleteLater();
    m_fab = button;
    if (button) {
        button->setParent(this);
        button->show();
        layoutChildren();
    }
}

void ScaffoldApp::setBackgroundColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void ScaffoldApp::setLoading(bool loading)
{
    if (loading == m_loading->isVisible())
        return;
    if (loading) {
        m_loading->setGeometry(rect());
        m_loading->show();
        m_loading->raise();
    } else {
        m_loading->hide();
    }
}

bool ScaffoldApp::isLoading() const { return !m_loading->isHidden(); }

void ScaffoldApp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void ScaffoldApp::layoutChildren()
{
    if (m_fab) {
        const QSize s = m_fab->sizeHint();
        m_fab->setGeometry(width() - kFabMargin - s.width(), height() - kFabMargin - s.height(), s.width(),
                           s.height());
        m_fab->raise();
    }
    m_loading->setGeometry(rect());
    if (m_loading->isVisible())
        m_loading->raise();
}
