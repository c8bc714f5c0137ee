#pragma once

#include "kit/modal_select_one_item.h"

#include <QObject>
#include <QWidget>

#include <functional>

class AppBarApp;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QStackedWidget;
class PickerFilterModel;
class UnreadableNotice;

// A picker's state while it is open: search mode and the query, kept in
// lower case.
class SelectOneController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool search() const { return m_search; }
    const std::optional<QString>& textSearch() const { return m_textSearch; }
    // Turns search mode on or off; the query starts (or is dropped) empty.
    void setSearch(bool search);
    void setTextSearch(const QString& text);

signals:
    void changed();

private:
    bool m_search = false;
    std::optional<QString> m_textSearch;
};

// What the pickers share: the app bar with the title or the search field,
// the list of rows (title and subtitle in the formula markup, a mark in front,
// searchable by title and subtitle without case or accents), and the
// "none registered" message in place of an empty list. The list opens with
// its current row highlighted, the row Enter takes: the current choice (the
// first marked row), else the first row that can be chosen; Down moves on
// from it.
class PickerPanel : public QWidget {
    Q_OBJECT
public:
    enum class Mark { none, radio, check };

    // `marked` tells whether a row's mark is filled; `leftOut` records could
    // not be read for the list, which a line above the rows says.
    PickerPanel(QList<PickerRow> rows, const QString& title, Mark mark, std::function<bool(int row)> marked,
                QWidget* sizeContext, QWidget* parent = nullptr, int leftOut = 0);

    SelectOneController* controller() const { return m_controller; }
    AppBarApp* appBar() const { return m_appBar; }
    QListView* list() const { return m_list; }
    QLineEdit* searchField() const { return m_searchField; }
    QWidget* emptyMessage() const { return m_empty; }
    // The line saying how many records the list's read left out; hidden when none.
    UnreadableNotice* unreadableNote() const { return m_unreadable; }
    const QList<PickerRow>& rows() const { return m_rows; }
    // Rows shown now, as positions in the caller's list.
    QList<int> visibleRows() const;
    // Repaints the marks after the selection changed.
    void refreshMarks();
    // Adds a widget under the list (the multi picker's confirm button).
    void addFooter(QWidget* footer);

signals:
    // A row without a warning was clicked or activated with the keyboard.
    void rowActivated(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void activate(const QModelIndex& proxyIndex);
    // Makes the row shown at this position current, in view.
    void enterRows(int proxyRow);
    // Out of search mode, with no row current: the start row is.
    void showStartRow();

    SelectOneController* m_controller;
    QList<PickerRow> m_rows;
    AppBarApp* m_appBar;
    QLineEdit* m_searchField;
    QStackedWidget* m_body;
    QListView* m_list;
    QWidget* m_empty;
    UnreadableNotice* m_unreadable = nullptr;
    PickerFilterModel* m_filter;
    std::function<bool(int row)> m_marked;
    // The row current when the rows show (caller's position; -1: no rows),
    // known from the first showing on.
    int m_startRow = -1;
    bool m_startKnown = false;
};
