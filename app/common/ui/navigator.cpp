#include "common/ui/navigator.h"

#include "common/ui/button_keys.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QVariantAnimation>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

QPointer<Navigator>& globalNavigator()
{
    static QPointer<Navigator> navigator;
    return navigator;
}

constexpr int kFadeMs = 100;

// A page's back check lives with the page, so it goes when the page goes.
class BackCheckHolder : public QObject {
public:
    static constexpr const char* kName = "navigatorBackCheck";
    BackCheckHolder(QObject* page, Navigator::BackCheck check) : QObject(page), check(std::move(check))
    {
        setObjectName(QString::fromLatin1(kName));
    }
    Navigator::BackCheck check;
};

BackCheckHolder* backCheckOf(const QWidget* page)
{
    for (QObject* child : page->children())
        if (child->objectName() == QLatin1String(BackCheckHolder::kName))
            return static_cast<BackCheckHolder*>(child);
    return nullptr;
}

// A page's focus entry, likewise.
class FocusEntryHolder : public QObject {
public:
    static constexpr const char* kName = "navigatorFocusEntry";
    FocusEntryHolder(QObject* page, Navigator::FocusEntry entry) : QObject(page), entry(std::move(entry))
    {
        setObjectName(QString::fromLatin1(kName));
    }
    Navigator::FocusEntry entry;
};

FocusEntryHolder* focusEntryOf(const QWidget* page)
{
    for (QObject* child : page->children())
        if (child->objectName() == QLatin1String(FocusEntryHolder::kName))
            return static_cast<FocusEntryHolder*>(child);
    return nullptr;
}

// A widget that can take the focus where it is now: shown, enabled, alive.
bool canTakeFocus(const QWidget* w, const QWidget* within)
{
    return w && within && within->isAncestorOf(w) && w->isVisibleTo(within->window()) && w->isEnabled();
}

} // namespace

Navigator::Navigator(QWidget* parent) : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("navigator"));
    setFocusPolicy(Qt::NoFocus);
    // Keys on every page and dialog of the window: Enter presses a focused button.
    ButtonKeys::install();

    // The page that is left is drawn over the new one and fades away: the
    // same cross-fade as fading the new page in, without effects on live pages.
    m_fade = new QLabel(this);
    m_fade->setObjectName(QStringLiteral("navigatorFade"));
    m_fade->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_fade->hide();
    auto* effect = new QGraphicsOpacityEffect(m_fade);
    m_fade->setGraphicsEffect(effect);
    m_fadeAnimation = new QVariantAnimation(this);
    m_fadeAnimation->setDuration(kFadeMs);
    m_fadeAnimation->setStartValue(1.0);
    m_fadeAnimation->setEndValue(0.0);
    connect(m_fadeAnimation, &QVariantAnimation::valueChanged, effect,
            [effect](const QVariant& v) { effect->setOpacity(v.toDouble()); });
    connect(m_fadeAnimation, &QVariantAnimation::finished, m_fade, [this] {
        m_fade->hide();
        m_fade->setPixmap({});
    });
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { noteFocus(now); });
}

Navigator::~Navigator()
{
    // The pages are deleted after this body, by the widget underneath, and move
    // the focus as they go: the navigator no longer hears of it by then.
    disconnect(m_focusWatch);
    // A caller still waiting for a page is answered "nothing"; it resumes on a
    // later turn, when the pages are gone, and finds their QPointers null.
    // Without this its frame would stay suspended for good.
    for (Route& r : m_routes)
        r.done.complete(std::nullopt);
}

Navigator* Navigator::nearest(const QWidget* context)
{
    for (const QWidget* w = context; w; w = w->parentWidget())
        if (auto* nav = qobject_cast<Navigator*>(const_cast<QWidget*>(w)))
            return nav;
    return nullptr;
}

Navigator* Navigator::of(const QWidget* context)
{
    if (Navigator* nav = nearest(context))
        return nav;
    return global();
}

Navigator* Navigator::global() { return globalNavigator(); }

void Navigator::makeGlobal() { globalNavigator() = this; }

QString Navigator::pageName(const QWidget* page)
{
    if (!page)
        return QStringLiteral("null");
    const char* mangled = typeid(*page).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    QString full = status == 0 && name ? QString::fromLatin1(name.get()) : QString::fromLatin1(page->metaObject()->className());
    // The type's own name, without namespaces ("HomePage").
    if (!full.contains(QLatin1Char('<'))) {
        const qsizetype cut = full.lastIndexOf(QLatin1String("::"));
        if (cut >= 0)
            full = full.mid(cut + 2);
    }
    return full;
}

QWidget* Navigator::top() const { return m_routes.empty() ? nullptr : m_routes.back().page.data(); }

QList<QWidget*> Navigator::pages() const
{
    QList<QWidget*> out;
    for (const Route& r : m_routes)
        if (r.page)
            out << r.page;
    return out;
}

bool Navigator::isFading() const { return m_fadeAnimation->state() == QAbstractAnimation::Running; }

void Navigator::setFirstPage(QWidget* page)
{
    Q_ASSERT(m_routes.empty());
    m_routes.push_back({page, {}, {}, {}});
    addWidget(page);
    setCurrentWidget(page);
    focusTop();
    emit topChanged(page);
}

void Navigator::show(QWidget* page)
{
    QPixmap previous;
    if (QWidget* current = currentWidget(); current && isVisible())
        previous = current->grab();
    // A focus the page gave itself stays; one that only fell into it (Qt
    // hands the focus of the page left to the next widget, the back arrow)
    // does not.
    const QWidget* before = window()->focusWidget();
    const bool placed = before && page->isAncestorOf(before);
    addWidget(page);
    setCurrentWidget(page);
    if (!previous.isNull())
        fadeOut(previous);
    if (placed)
        focusTop();
    else if (isVisible())
        focusEntry(page);
    emit topChanged(page);
}

Completion<Navigator::Result> Navigator::push(QWidget* page)
{
    Route route{page, {}, focusOf(top()), {}};
    Completion<Result> done = route.done;
    m_routes.push_back(std::move(route));
    show(page);
    return done;
}

void Navigator::pushRemoveAll(QWidget* page)
{
    std::vector<Route> removed;
    removed.swap(m_routes);
    m_routes.push_back({page, {}, {}, {}});
    show(page);
    // Each removed page's caller is answered "nothing" once the page is gone,
    // so its clean-up runs and finds the page's QPointers already null.
    for (Route& r : removed) {
        if (!r.page) {
            r.done.complete(std::nullopt);
            continue;
        }
        removeWidget(r.page);
        r.page->hide();
        connect(r.page, &QObject::destroyed, [done = r.done]() mutable { done.complete(std::nullopt); });
        r.page->deleteLater();
    }
}

bool Navigator::pop(Result result)
{
    if (!canPop())
        return false;
    Route route = std::move(m_routes.back());
    m_routes.pop_back();

    QPixmap leaving;
    if (route.page && isVisible())
        leaving = route.page->grab();
    QWidget* below = m_routes.back().page;
    if (below)
        setCurrentWidget(below);
    if (route.page) {
        removeWidget(route.page);
        route.page->hide();
        route.page->deleteLater();
    }
    if (!leaving.isNull())
        fadeOut(leaving);
    // Back where the person was: on what opened the page.
    if (below && isVisible())
        returnFocus(below, route.opener);
    emit topChanged(below);
    route.done.complete(std::move(result));
    return true;
}

bool Navigator::back()
{
    QWidget* page = top();
    if (!page)
        return false;
    // A page whose request is running cannot be left half-way: any busy layer
    // it shows counts (the scaffold's own, or one a page lays over a part of itself).
    for (QWidget* busy : page->findChildren<QWidget*>(QStringLiteral("busyLayer")))
        if (busy->isVisible())
            return false;
    if (BackCheckHolder* holder = backCheckOf(page); holder && holder->check) {
        // Copied: the check may close the page, and its holder with it.
        const BackCheck check = holder->check;
        if (!check())
            return false;
        if (top() != page)
            return true;
    }
    return pop(std::nullopt);
}

void Navigator::setBackCheck(QWidget* page, BackCheck check)
{
    if (!page)
        return;
    if (BackCheckHolder* holder = backCheckOf(page)) {
        holder->check = std::move(check);
        return;
    }
    if (check)
        new BackCheckHolder(page, std::move(check));
}

void Navigator::fadeOut(const QPixmap& previous)
{
    m_fadeAnimation->stop();
    m_fade->setGeometry(rect());
    m_fade->setPixmap(previous);
    static_cast<QGraphicsOpacityEffect*>(m_fade->graphicsEffect())->setOpacity(1.0);
    m_fade->raise();
    m_fade->show();
    m_fadeAnimation->start();
}

void Navigator::focusTop()
{
    QWidget* page = top();
    if (!page || !isVisible())
        return;
    // Keys reach the page (and, unhandled, the navigator's back action).
    if (QWidget* focus = window()->focusWidget(); focus && page->isAncestorOf(focus))
        return;
    focusEntry(page);
}

void Navigator::setFocusEntry(QWidget* page, FocusEntry entry)
{
    if (!page)
        return;
    if (FocusEntryHolder* holder = focusEntryOf(page)) {
        holder->entry = std::move(entry);
        return;
    }
    if (entry)
        new FocusEntryHolder(page, std::move(entry));
}

void Navigator::focusEntry(QWidget* page)
{
    if (!page)
        return;
    QWidget* entry = nullptr;
    if (FocusEntryHolder* holder = focusEntryOf(page); holder && holder->entry)
        entry = holder->entry();
    if (canTakeFocus(entry, page))
        entry->setFocus(Qt::OtherFocusReason);
    else
        page->setFocus(Qt::OtherFocusReason);
}

void Navigator::returnFocus(QWidget* page, QWidget* opener)
{
    if (!page)
        return;
    if (canTakeFocus(opener, page))
        opener->setFocus(Qt::OtherFocusReason);
    else
        focusEntry(page);
}

QWidget* Navigator::focusOf(const QWidget* page) const
{
    if (!page)
        return nullptr;
    // The window's focus widget: the focus itself, or, while the window is
    // not active, the widget that gets it back.
    if (QWidget* focus = page->window()->focusWidget(); focus && page->isAncestorOf(focus))
        return focus;
    for (const Route& r : m_routes)
        if (r.page == page && r.lastFocus && page->isAncestorOf(r.lastFocus))
            return r.lastFocus;
    return nullptr;
}

void Navigator::noteFocus(QWidget* now)
{
    if (!now)
        return;
    for (Route& r : m_routes)
        if (r.page && r.page->isAncestorOf(now)) {
            r.lastFocus = now;
            return;
        }
}

void Navigator::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        back();
        event->accept();
        return;
    }
    QStackedWidget::keyPressEvent(event);
}

void Navigator::resizeEvent(QResizeEvent* event)
{
    QStackedWidget::resizeEvent(event);
    if (m_fade->isVisible())
        m_fade->setGeometry(rect());
}
