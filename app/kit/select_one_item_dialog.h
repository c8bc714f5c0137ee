#pragma once

#include "kit/modal_select_one_item.h"
#include "kit/overlay_dialog.h"

#include <QObject>

class AppBarApp;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class QToolButton;
class FloatingActionButtonApp;
class PickerFilterModel;

// The picker's state while it is open: search mode and the query, kept in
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

// The full-height panel of the one-item picker.
class SelectOneItemDialog : public OverlayDialog {
    Q_OBJECT
public:
    // The dialog's result code when it closed through the add button.
    static constexpr int kInsert = 2;

    SelectOneItemDialog(QWidget* context, std::optional<QString> idSelected, QList<PickerRow> rows,
                        const QString& title, bool withInsert, bool isList);

    SelectOneController* controller() const { return m_controller; }
    std::optional<int> chosen() const { return m_chosen; }

    // For tests and keyboard users.
    AppBarApp* appBar() const { return m_appBar; }
    QListView* list() const { return m_list; }
    QLineEdit* searchField() const { return m_searchField; }
    QWidget* emptyMessage() const { return m_empty; }
    FloatingActionButtonApp* addButton() const { return m_add; }
    // Rows shown now, as positions in the caller's list.
    QList<int> visibleRows() const;
    // Chooses the row at the caller's position, as a click would.
    void choose(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void chooseProxyRow(const QModelIndex& proxyIndex);

    SelectOneController* m_controller;
    QList<PickerRow> m_rows;
    AppBarApp* m_appBar;
    QLineEdit* m_searchField;
    QStackedWidget* m_body;
    QListView* m_list;
    QWidget* m_empty;
    FloatingActionButtonApp* m_add = nullptr;
    PickerFilterModel* m_filter;
    QString m_title;
    std::optional<int> m_chosen;
};
