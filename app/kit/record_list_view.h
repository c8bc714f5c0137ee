#pragma once

#include "kit/record_card.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class MensagemListaVazia;
class QListView;
class UnreadableNotice;
class QMenu;
class QStackedLayout;

namespace RecordListDetail {
class Model;
class Filter;
class View;
} // namespace RecordListDetail

// The body of a list page: one card per record, painted by a model/view list
// (Qt's QListView with a delegate that draws RecordCard), so only the cards
// on screen are ever described and drawn, whatever the list's length. An
// empty list shows the empty-list message (with its "tap + to add" line when
// the page can add), or nothing. Filtering is a proxy over the records: no
// card is described again.
//
// Mouse: a click on a card runs its tap, a click on one of its buttons that
// button. Keyboard: the arrows move between cards, Enter or Space runs the
// tap (a card without one opens its menu), the menu key (or Shift+F10) opens
// the card's menu; Tab goes from the card to each of its buttons (a ring
// marks the one that has the keys, where Enter or Space runs it) and then on.
class RecordListView : public QWidget {
    Q_OBJECT
public:
    // The card of the record at this position of the page's list.
    using CardOf = std::function<RecordCard(int record)>;

    explicit RecordListView(QWidget* parent = nullptr);
    ~RecordListView() override;

    // Shows `count` records; `cardOf` is asked only for the cards on screen,
    // and what it answered is kept until the next call. The scroll position
    // stays where it was. `leftOut` is how many records the read of this list
    // left out because they could not be read (RecordList::leftOut): a line
    // above the cards says so while there are any, even over an empty list.
    void setRecords(int count, CardOf cardOf, int leftOut);
    // The message shown when no card is shown (none: nothing is shown).
    void setEmptyMessage(std::optional<QString> message, std::function<void()> onAdd = {});
    // Only the records `keep` accepts are shown (none: every record).
    void setFilter(std::function<bool(int record)> keep);
    // Cards of different heights (by default every card of a list has the
    // height of the first, which keeps long lists instant).
    void setUniformHeights(bool uniform);
    // Room above the first card, which stays while the cards scroll under it.
    void setTopRoom(int pixels);

    // Cards shown now.
    int cardCount() const;
    // The record of the card shown at this position.
    int recordAt(int shown) const;
    // The card shown at this position.
    RecordCard card(int shown) const;
    // What a click on the card does.
    void tap(int shown);
    // Opens the card's menu under its button (the first button that has one,
    // or a menu of its buttons); null when the card has no button.
    QMenu* openMenu(int shown);
    // Runs the card's button with this name (as a click on it).
    void press(int shown, const QString& button);

    QListView* view() const;
    // The button of the current card that has the keys (-1: the card itself,
    // or the list has no focus).
    int focusedButton() const;
    MensagemListaVazia* emptyMessage() const { return m_empty; }
    // The line saying how many records the read left out; hidden when none.
    UnreadableNotice* unreadableNote() const { return m_unreadable; }

private:
    void refresh();

    RecordListDetail::Model* m_model;
    RecordListDetail::Filter* m_filter;
    RecordListDetail::View* m_view;
    QStackedLayout* m_stack;
    UnreadableNotice* m_unreadable;
    MensagemListaVazia* m_empty = nullptr;
    QWidget* m_blank;
    std::optional<QString> m_emptyText;
    std::function<void()> m_onAdd;
};
