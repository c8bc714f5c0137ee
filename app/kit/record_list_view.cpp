/*
 * Shows records as painted cards in a scrolling list. The Model describes each record with the
 * page's cardOf only when a card is first needed, and caches the result. The Filter hides the
 * records the page's keep rejects by record number alone. The View, a QListView over the Filter,
 * turns presses, keys and Tab into taps, button actions and menus, and the Delegate paints and
 * sizes each row through RecordCardPainter. View rows are positions among the kept cards, so
 * recordOf maps them back to record numbers before any card is looked up. RecordListView stacks
 * the list, a blank page and an optional empty message under an unreadable-records notice, and
 * refresh() picks one of them by the count of kept cards.
 */
#include "kit/record_list_view.h"

#include "kit/mensagem_lista_vazia.h"
#include "kit/inside_window.h"
#include "kit/popup_menu_button_app.h"
#include "kit/unreadable_notice.h"
#include "l10n/localizations.h"

#include <QAbstractListModel>
#include <QHash>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace RecordListDetail {

namespace {

// Cards described and kept at most; a long scroll starts the cache afresh.
constexpr int kCachedCards = 512;
// Room under the last card, so the floating button never covers it.
constexpr int kRoomForButton = 88;

} // namespace

// The records, each card described when it is first shown.
class Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the count and the describer in one reset and drops every cached card, so no card
    // built by the old describer is shown again; a negative count becomes 0.
    void set(int count, RecordListView::CardOf cardOf)
    {
        beginResetModel();
        m_count = std::max(0, count);
        m_cardOf = std::move(cardOf);
        m_cache.clear();
        endResetModel();
    }

    // When the cache is full it is emptied whole, not trimmed: with 512 cards cached, the next new
    // record clears all of them. A record outside 0..count-1, or a missing describer, yields an
    // empty card, which is cached too. The shared pointer keeps a card alive for its caller after
    // the cache lets it go.
    std::shared_ptr<const RecordCard> card(int record) const
    {
        const auto it = m_cache.constFind(record);
        if (it != m_cache.cend())
            return *it;
        if (m_cache.size() >= kCachedCards)
            m_cache.clear();
        auto made = std::make_shared<const RecordCard>(m_cardOf && record >= 0 && record < m_count ? m_cardOf(record)
                                                                                                   : RecordCard());
        m_cache.insert(record, made);
        return made;
    }

    // A flat list: only the invisible root has rows.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_count; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        // What screen readers say of a card.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return card(index.row())->texts().join(u", "_s);
        return {};
    }

private:
    int m_count = 0;
    RecordListView::CardOf m_cardOf;
    // Mutable because card() fills it from const calls such as data() and the delegate's painting.
    mutable QHash<int, std::shared_ptr<const RecordCard>> m_cache;
};

// The records the page's filter keeps; nothing is described to filter.
class Filter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // invalidateFilter asks keep again for every record; with no keep, every record is kept.
    void setKeep(std::function<bool(int)> keep)
    {
        m_keep = std::move(keep);
        invalidateFilter();
    }

protected:
    // Asked by record number, so the page decides without a card being built.
    bool filterAcceptsRow(int sourceRow, const QModelIndex&) const override { return !m_keep || m_keep(sourceRow); }

private:
    std::function<bool(int)> m_keep;
};

class View : public QListView {
public:
    // The view shows the filter, not the model. The delegate paints every row, so there is no
    // selection, no editing and no filled background. All rows get one height until
    // setUniformHeights(false).
    View(Model* model, Filter* filter, QWidget* parent) : QListView(parent), m_model(model), m_filter(filter)
    {
        setObjectName(u"recordListCards"_s);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        verticalScrollBar()->setSingleStep(24);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setUniformItemSizes(true);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        // With mouse tracking on, this lets State_MouseOver reach the delegate so a hovered card
        // can change its ground.
        viewport()->setAttribute(Qt::WA_Hover);
        setStyleSheet(u"QListView#recordListCards { background: transparent; border: none; }"_s);
        viewport()->setAutoFillBackground(false);
        setModel(filter);
    }

    // An invalid index maps to -1, so cardAt then returns an empty card instead of failing.
    int recordOf(const QModelIndex& index) const { return m_filter->mapToSource(index).row(); }
    std::shared_ptr<const RecordCard> cardAt(const QModelIndex& index) const { return m_model->card(recordOf(index)); }
    QPersistentModelIndex pressed() const { return m_pressed; }
    // The button of the current card that has the keys (-1: the card).
    int focusedButton() const { return m_focusedButton; }
    // The ring is drawn by the delegate, so a change of button needs a repaint.
    void setFocusedButton(int button)
    {
        m_focusedButton = button;
        viewport()->update();
    }

    // The button of the card under the point (-1: none).
    int buttonAt(const QModelIndex& index, const QPoint& point) const
    {
        if (!index.isValid())
            return -1;
        // Hit testing uses the rectangles the painter draws in, so a button is hit exactly where
        // it shows.
        const QList<QRect> rects = RecordCardPainter::buttonRects(visualRect(index), *cardAt(index));
        for (qsizetype i = 0; i < rects.size(); ++i)
            if (rects[i].contains(point))
                return int(i);
        return -1;
    }

    void runTap(const QModelIndex& index)
    {
        if (!index.isValid())
            return;
        // The action is copied out first, so it survives a tap that reloads the list and drops the
        // card from the cache.
        const std::function<void()> tap = cardAt(index)->onTap;
        if (tap)
            tap();
    }

    // The card is held for the whole call. A button with a menu opens that menu instead of running
    // its action, and an index out of range does nothing.
    void runButton(const QModelIndex& index, int button)
    {
        const std::shared_ptr<const RecordCard> card = cardAt(index);
        if (button < 0 || button >= card->buttons.size())
            return;
        const RecordCard::Button& b = card->buttons[button];
        if (!b.menu.isEmpty()) {
            openMenu(index, button);
            return;
        }
        const std::function<void()> action = b.onTap;
        if (action)
            action();
    }

    // The menu of the card's button (or, for -1, of its first button with a
    // menu, else a menu of its buttons), under that button.
    QMenu* openMenu(const QModelIndex& index, int button)
    {
        if (!index.isValid())
            return nullptr;
        const std::shared_ptr<const RecordCard> card = cardAt(index);
        if (card->buttons.isEmpty())
            return nullptr;
        // The loop stops at the first button that has a menu.
        if (button < 0)
            for (qsizetype i = 0; i < card->buttons.size() && button < 0; ++i)
                if (!card->buttons[i].menu.isEmpty())
                    button = int(i);
        QList<PopupItem> items;
        if (button >= 0 && button < card->buttons.size()) {
            items = card->buttons[button].menu;
        } else {
            // Buttons that run an action are offered by their names.
            for (const RecordCard::Button& b : card->buttons)
                items.append({b.tip, b.onTap, b.icon});
            button = 0;
        }
        // Only one menu is open at a time; m_menu goes null on its own once the closed menu is
        // deleted.
        if (m_menu)
            m_menu->close();
        QMenu* menu = PopupMenuButtonApp::makeMenu(items, this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        m_menu = menu;
        const QRect shown = RecordCardPainter::buttonRects(visualRect(index), *card).value(button);
        // If the button has no usable rectangle, the menu opens at the card's centre.
        const QRect at = shown.isValid() ? shown : QRect(visualRect(index).center(), QSize(1, 1));
        // The rectangles are in viewport coordinates, so they are mapped to global ones for the
        // popup.
        InsideWindow::popup(menu, QRect(viewport()->mapToGlobal(at.topLeft()), at.size()), this);
        return menu;
    }

    // Typed letters do not jump between rows.
    void keyboardSearch(const QString&) override {}
    // A negative room is taken as none.
    void setTopRoom(int pixels) { setViewportMargins(0, std::max(0, pixels), 0, 0); }

protected:
    // A left press records the card and the button under it, for the pressed look and to match the
    // release. The event still goes on, so the current row and the focus follow the press.
    void mousePressEvent(QMouseEvent* event) override
    {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton) {
            m_pressed = index;
            m_pressedButton = buttonAt(index, event->position().toPoint());
            viewport()->update();
        }
        QListView::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const QPoint point = event->position().toPoint();
        const QModelIndex index = indexAt(point);
        const bool left = event->button() == Qt::LeftButton;
        const QPersistentModelIndex pressed = m_pressed;
        const int pressedButton = m_pressedButton;
        // The press is cleared before anything runs, so a reload in an action never finds a stale
        // press.
        m_pressed = QPersistentModelIndex();
        m_pressedButton = -1;
        viewport()->update();
        QListView::mouseReleaseEvent(event);
        // Only a release on the card that took the press counts.
        if (!left || !index.isValid() || index != QModelIndex(pressed))
            return;
        // The action may reload or close the list: it runs last.
        const int button = buttonAt(index, point);
        // A press that began on a button runs it only if it ends on that same button. A press on
        // the card body that ends on a button runs nothing.
        if (pressedButton >= 0) {
            if (button == pressedButton)
                runButton(index, button);
            return;
        }
        if (button < 0)
            runTap(index);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QModelIndex index = indexAt(event->position().toPoint());
        // The hand shows only where a click would do something.
        const bool active = index.isValid() && (cardAt(index)->onTap || buttonAt(index, event->position().toPoint()) >= 0);
        viewport()->setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QListView::mouseMoveEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        // Enter, Return and Space act; the Menu key and Shift+F10 open the menu. With no current
        // row the first one is used. The key is taken even when nothing runs, and auto-repeat is
        // ignored so a held key acts once.
        const bool menuKey = key == Qt::Key_Menu || (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || menuKey) {
            QModelIndex index = currentIndex();
            if (!index.isValid() && model()->rowCount() > 0)
                index = model()->index(0, 0);
            event->accept();
            if (event->isAutoRepeat() || !index.isValid())
                return;
            if (menuKey)
                openMenu(index, -1);
            else if (m_focusedButton >= 0)
                runButton(index, m_focusedButton);
            else if (cardAt(index)->onTap)
                runTap(index);
            else
                openMenu(index, -1); // a card whose only action is its menu
            return;
        }
        QListView::keyPressEvent(event);
    }

    // Tab goes from the current card to its buttons, one by one, and then
    // on to the page's next stop; Shift+Tab comes back the same way.
    bool focusNextPrevChild(bool next) override
    {
        // From the card (-1), Tab steps through 0..buttons-1; the first step past either end
        // resets to -1 and lets Qt move the focus on. E.g. with two buttons, Tab goes card, 0, 1,
        // then leaves; Shift+Tab from 0 goes back to the card, and from the card it leaves.
        const QModelIndex index = currentIndex();
        const int buttons = index.isValid() && hasFocus() ? int(cardAt(index)->buttons.size()) : 0;
        const int to = m_focusedButton + (next ? 1 : -1);
        if (buttons > 0 && to >= -1 && to < buttons) {
            setFocusedButton(to);
            return true;
        }
        setFocusedButton(-1);
        return QListView::focusNextPrevChild(next);
    }

    // Gives the list a current row on entry, so the keys always have a card. Shift+Tab lands on
    // the last button, or on the card itself when it has none. Focus that comes back from a popup
    // or from window switching keeps its button.
    void focusInEvent(QFocusEvent* event) override
    {
        QListView::focusInEvent(event);
        if (!currentIndex().isValid() && model()->rowCount() > 0)
            setCurrentIndex(model()->index(0, 0));
        // Shift+Tab from the next stop lands on the last button of the card.
        if (event->reason() == Qt::BacktabFocusReason && currentIndex().isValid())
            m_focusedButton = int(cardAt(currentIndex())->buttons.size()) - 1;
        else if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
            m_focusedButton = -1;
        viewport()->update();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QListView::focusOutEvent(event);
        // A menu opened from a button gives the keys back to that button.
        if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
            m_focusedButton = -1;
        viewport()->update();
    }

    // Moving to another card starts at the card itself, not at one of its buttons.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        QListView::currentChanged(current, previous);
        m_focusedButton = -1;
    }

    // Widens the range Qt has just set. E.g. cards 1000 high in a 600-high viewport scroll to 488
    // instead of 400.
    void updateGeometries() override
    {
        QListView::updateGeometries();
        // Room under the last card for the floating button.
        QScrollBar* bar = verticalScrollBar();
        const int content = contentsSize().height();
        bar->setRange(0, std::max(0, content + kRoomForButton - viewport()->height()));
    }

private:
    // The model and the filter are owned by the RecordListView as their Qt parent.
    Model* m_model;
    Filter* m_filter;
    QPersistentModelIndex m_pressed;
    int m_pressedButton = -1;
    int m_focusedButton = -1;
    QPointer<QMenu> m_menu;
};

// Paints each card with the one card shape.
class Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(View* view) : QStyledItemDelegate(view), m_view(view) {}

    // The card is marked as current only while none of its buttons has the keys, and a focused
    // button is passed only for the current row while the list has the focus.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        RecordCardPainter::State state;
        state.hovered = option.state & QStyle::State_MouseOver;
        state.pressed = m_view->pressed() == index;
        const bool current = m_view->hasFocus() && m_view->currentIndex() == index;
        state.current = current && m_view->focusedButton() < 0;
        state.focusedButton = current ? m_view->focusedButton() : -1;
        RecordCardPainter::paint(*painter, option.rect, *m_view->cardAt(index), state);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // The width is 1 because the list gives each row its full width; the height does not
        // depend on the width.
        return QSize(1, RecordCardPainter::height(*m_view->cardAt(index)));
    }

private:
    View* m_view;
};

} // namespace RecordListDetail

using namespace RecordListDetail;

// A notice sits over a stack of the list and a blank page; setEmptyMessage adds the empty message
// to that stack, and refresh() chooses what shows.
RecordListView::RecordListView(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"recordList"_s);
    m_model = new Model(this);
    m_filter = new Filter(this);
    m_filter->setSourceModel(m_model);
    m_view = new View(m_model, m_filter, this);
    m_view->setItemDelegate(new Delegate(m_view));
    m_blank = new QWidget(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_unreadable = new UnreadableNotice(this);
    column->addWidget(m_unreadable);
    auto* body = new QWidget(this);
    column->addWidget(body, 1);
    m_stack = new QStackedLayout(body);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_view);
    m_stack->addWidget(m_blank);
    refresh();
}

RecordListView::~RecordListView() = default;

void RecordListView::setRecords(int count, CardOf cardOf, int leftOut)
{
    // The records this read could not show are said above those it shows.
    m_unreadable->setLeftOut(leftOut);
    // A model reset scrolls back to the top, so the place is taken beforehand. Laying out the
    // items at once gives the scroll bar its new range before the place is restored; a shorter
    // list clamps it.
    const int scrolled = m_view->verticalScrollBar()->value();
    m_model->set(count, std::move(cardOf));
    if (scrolled > 0) {
        // A reload keeps the place the person was reading.
        m_view->doItemsLayout();
        m_view->verticalScrollBar()->setValue(scrolled);
    }
    refresh();
}

// With no message, any old one is removed and the blank page shows when there are no cards. The
// message lives in a host with a stretch under it, so it sits at the top; the stack holds the
// host, not the message.
void RecordListView::setEmptyMessage(std::optional<QString> message, std::function<void()> onAdd)
{
    m_emptyText = std::move(message);
    m_onAdd = std::move(onAdd);
    if (m_empty) {
        // The old message may be the one whose tap brought us here: it goes
        // once that tap is over, and is no longer a child meanwhile.
        QWidget* old = m_empty->parentWidget();
        m_stack->removeWidget(old);
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
        m_empty = nullptr;
    }
    if (m_emptyText) {
        auto* host = new QWidget(this);
        auto* column = new QVBoxLayout(host);
        column->setContentsMargins(0, 0, 0, 0);
        m_empty = new MensagemListaVazia(*m_emptyText, m_onAdd, false, host);
        column->addWidget(m_empty);
        column->addStretch(1);
        m_stack->addWidget(host);
    }
    refresh();
}

// Refreshes, since the filter may now keep no cards.
void RecordListView::setFilter(std::function<bool(int)> keep)
{
    m_filter->setKeep(std::move(keep));
    refresh();
}

void RecordListView::setUniformHeights(bool uniform)
{
    m_view->setUniformItemSizes(uniform);
    // Cards of their own heights are laid out a hundred at a time, so the
    // first ones show before the last are measured.
    m_view->setLayoutMode(uniform ? QListView::SinglePass : QListView::Batched);
}

void RecordListView::setTopRoom(int pixels) { m_view->setTopRoom(pixels); }

// Cards come first, then the empty message, then the blank page; a filter that hides every record
// also brings up the message.
void RecordListView::refresh()
{
    if (cardCount() > 0)
        m_stack->setCurrentWidget(m_view);
    else if (m_empty)
        m_stack->setCurrentWidget(m_empty->parentWidget());
    else
        m_stack->setCurrentWidget(m_blank);
}

// Counts the cards the filter keeps, not the records.
int RecordListView::cardCount() const { return m_filter->rowCount(); }

// A position past the kept cards gives -1.
int RecordListView::recordAt(int shown) const { return m_view->recordOf(m_filter->index(shown, 0)); }

// Returns a copy; a position out of range gives an empty card.
RecordCard RecordListView::card(int shown) const
{
    const QModelIndex index = m_filter->index(shown, 0);
    return index.isValid() ? *m_view->cardAt(index) : RecordCard();
}

// Acts as a click on the card body; a position out of range does nothing.
void RecordListView::tap(int shown) { m_view->runTap(m_filter->index(shown, 0)); }

// Returns null when there is no such card or it has no buttons.
QMenu* RecordListView::openMenu(int shown) { return m_view->openMenu(m_filter->index(shown, 0), -1); }

// The first button with that name runs; with no such button nothing happens.
void RecordListView::press(int shown, const QString& button)
{
    const QModelIndex index = m_filter->index(shown, 0);
    if (!index.isValid())
        return;
    const std::shared_ptr<const RecordCard> card = m_view->cardAt(index);
    for (qsizetype i = 0; i < card->buttons.size(); ++i)
        if (card->buttons[i].name == button) {
            m_view->runButton(index, int(i));
            return;
        }
}

QListView* RecordListView::view() const { return m_view; }

// The focused button is kept while a popup has the keys, so it is reported only while the list
// itself has the focus.
int RecordListView::focusedButton() const { return m_view->hasFocus() ? m_view->focusedButton() : -1; }
