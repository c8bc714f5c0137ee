#include "kit/scaffold_app.h"

#include "kit/style.h"
#include "common/start_flags.h"
#include "kit/app_bar_app.h"
#include "kit/loading_page.h"
#include "kit/action_button.h"
#include "kit/save_button.h"
#include "common/ui/navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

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

using FocusKey = ScaffoldFocusKey;

// A button without an accessible name is told by its text ("Calcular" is not
// the "Salvar" that replaces it).
QString captionOf(const QWidget* w)
{
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return button ? button->text() : QString();
}

bool same(const QWidget* w, const FocusKey& key)
{
    return key.kind == w->metaObject()->className() && key.name == w->objectName() && key.caption == captionOf(w);
}

std::optional<FocusKey> focusKey(const QList<QWidget*>& stops, const QWidget* focus)
{
    if (!focus)
        return std::nullopt;
    // The stop itself (the add icon of a picker field, a stop inside another
    // stop), else the nearest stop around it (a line edit's own parts).
    auto stop = std::find(stops.begin(), stops.end(), focus);
    for (const QWidget* w = focus->parentWidget(); w && stop == stops.end(); w = w->parentWidget())
        stop = std::find(stops.begin(), stops.end(), w);
    if (stop == stops.end())
        return std::nullopt;
    FocusKey key{(*stop)->metaObject()->className(), (*stop)->objectName(), captionOf(*stop), 0};
    for (auto it = stops.begin(); it != stop; ++it)
        key.ordinal += same(*it, key) ? 1 : 0;
    return key;
}

QWidget* findStop(const QList<QWidget*>& stops, const FocusKey& key)
{
    int seen = 0;
    for (QWidget* w : stops)
        if (same(w, key) && seen++ == key.ordinal)
            return w;
    return nullptr;
}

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
    Navigator::setFocusEntry(this, [this] { return firstInput(); });
    // The body's input that had the focus last: a dialog over the page holds
    // the focus while the page may be rebuilt under it.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_body && m_body->isAncestorOf(now))
            m_lastFocus = now;
    });
}

ScaffoldApp::~ScaffoldApp()
{
    // The body's widgets go after this body and move the focus as they go,
    // when the members the watch reads are gone.
    disconnect(m_focusWatch);
}

QList<QWidget*> ScaffoldApp::bodyStops(const QWidget* body) const
{
    QList<QWidget*> stops = tabOrder();
    stops.removeIf([body](QWidget* w) { return !body || !body->isAncestorOf(w); });
    return stops;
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
    // A body rebuilt in place (after a picker, a result, a page closed) keeps
    // the person where they were: the same input, found again in the new body
    // by its kind, name and caption, takes the focus; when it is gone, the
    // first input does: never nothing. The window's focus widget counts even
    // while a dialog over it holds the keys (it gets them back after).
    // A page under another one is left alone: the keys are not its.
    QWidget* old = m_body != body ? m_body.data() : nullptr;
    QWidget* focus = isVisible() ? window()->focusWidget() : nullptr;
    const bool hadFocus = old && focus && old->isAncestorOf(focus);
    const QWidget* last = hadFocus ? focus : (old && m_lastFocus && old->isAncestorOf(m_lastFocus) ? m_lastFocus.data() : nullptr);
    std::optional<FocusKey> key = old && isVisible() ? focusKey(bodyStops(old), last) : std::nullopt;
    // A body that showed only a moment (a spinner while the page reloads)
    // had nowhere to keep the focus: the input it had before is looked for
    // again, unless the keys have moved since.
    const bool waiting = m_pendingFocus && focus && focus == m_pendingHolder;
    if (!key && waiting)
        key = m_pendingFocus;
    m_pendingFocus.reset();
    m_pendingHolder = nullptr;
    m_body = body;
    static_cast<CentredBox*>(m_bodyArea)->setChild(body);
    if (QWidget* again = key ? findStop(bodyStops(m_body), *key) : nullptr) {
        again->setFocus(Qt::OtherFocusReason);
    } else if (hadFocus || waiting) {
        Navigator::focusEntry(this);
        if (key) {
            m_pendingFocus = key;
            m_pendingHolder = window()->focusWidget();
        }
    }
    if (old) {
        old->hide();
        old->deleteLater();
    }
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

void ScaffoldApp::setDefaultAction(QAbstractButton* button) { m_defaultAction = button; }

namespace {

// The one button of kind B the body shows (null: none, or several, when
// Enter cannot tell which).
template<typename B>
QAbstractButton* onlyShown(const QWidget* body)
{
    QAbstractButton* found = nullptr;
    if (body)
        for (B* action : body->findChildren<B*>()) {
            if (!action->isVisible())
                continue;
            if (found)
                return nullptr;
            found = action->button();
        }
    return found;
}

} // namespace

QAbstractButton* ScaffoldApp::defaultAction() const
{
    if (m_defaultAction)
        return m_defaultAction->isVisible() ? m_defaultAction.data() : nullptr;
    // Two saves on one page (two forms): Enter cannot tell which, and does
    // nothing. Without a save, the page's one wide action ("Calcular").
    const QList<SaveButton*> saves = m_body ? m_body->findChildren<SaveButton*>() : QList<SaveButton*>();
    const bool aSaveShows = std::any_of(saves.cbegin(), saves.cend(), [](const SaveButton* s) { return s->isVisible(); });
    return aSaveShows ? onlyShown<SaveButton>(m_body) : onlyShown<ActionButton>(m_body);
}

namespace {

// A stop of the Tab order, as Qt's own order takes them.
bool takesTab(const QWidget* w, const QWidget* window)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(window) || w->focusProxy())
        return false;
    // A scroll area is not an input: Tab goes into it, never onto it.
    return !qobject_cast<const QScrollArea*>(w);
}

} // namespace

QList<QWidget*> ScaffoldApp::tabOrder() const
{
    QList<QWidget*> body, saves, fab, bar, rest;
    const QWidget* top = window();
    const QList<QAbstractButton*> defaults = [this] {
        QList<QAbstractButton*> out;
        if (m_body)
            for (SaveButton* save : m_body->findChildren<SaveButton*>())
                out.append(save->button());
        if (m_defaultAction)
            out.append(m_defaultAction);
        return out;
    }();
    // The window's focus chain, in its order, kept to this page.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!isAncestorOf(w) || !takesTab(w, top) || m_loading->isAncestorOf(w))
            continue;
        if (m_appBar && m_appBar->isAncestorOf(w))
            bar.append(w);
        else if (m_fab && (w == m_fab || m_fab->isAncestorOf(w)))
            fab.append(w);
        else if (defaults.contains(qobject_cast<QAbstractButton*>(w)))
            saves.append(w);
        else if (m_bodyArea->isAncestorOf(w))
            body.append(w);
        else
            rest.append(w);
    }
    return body + saves + fab + rest + bar;
}

QWidget* ScaffoldApp::firstInput() const
{
    QList<QWidget*> saves;
    if (m_body)
        for (SaveButton* save : m_body->findChildren<SaveButton*>())
            saves.append(save->button());
    for (QWidget* w : bodyStops(m_body))
        if (w != m_defaultAction && !saves.contains(w))
            return w;
    return nullptr;
}

bool ScaffoldApp::focusNextPrevChild(bool next)
{
    if (isLoading())
        return true; // the busy layer holds the keys
    const QList<QWidget*> order = tabOrder();
    if (order.isEmpty())
        return QWidget::focusNextPrevChild(next);
    QWidget* current = QApplication::focusWidget();
    qsizetype at = order.indexOf(current);
    // A focus inside a stop (a line edit's own parts) counts as that stop.
    for (qsizetype i = 0; at < 0 && current && i < order.size(); ++i)
        if (order[i]->isAncestorOf(current))
            at = i;
    const qsizetype n = order.size();
    const qsizetype to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    QWidget* target = order[to];
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Keep it in view in a scrolling body.
    for (QWidget* p = target->parentWidget(); p && p != this; p = p->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(p); scroll && scroll->widget() && scroll->widget()->isAncestorOf(target)) {
            scroll->ensureWidgetVisible(target);
            break;
        }
    return true;
}

void ScaffoldApp::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !isLoading()) {
        QAbstractButton* action = defaultAction();
        QWidget* focus = QApplication::focusWidget();
        // From the page's own widgets only, never from the app bar's.
        const bool fromBody = !focus || focus == this || (m_body && m_body->isAncestorOf(focus));
        if (action && fromBody) {
            event->accept();
            if (action->isEnabled())
                action->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
