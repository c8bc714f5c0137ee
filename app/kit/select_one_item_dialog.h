#pragma once

#include "kit/modal_select_one_item.h"
#include "kit/overlay_dialog.h"
#include "kit/picker_panel.h"

class AppBarApp;
class QLineEdit;
class QListView;
class FloatingActionButtonApp;

// The full-height panel of the one-item picker.
class SelectOneItemDialog : public OverlayDialog {
    Q_OBJECT
public:
    // The dialog's result code when it closed through the add button.
    static constexpr int kInsert = 2;

    SelectOneItemDialog(QWidget* context, std::optional<QString> idSelected, QList<PickerRow> rows,
                        const QString& title, bool withInsert, bool isList, int leftOut = 0);

    SelectOneController* controller() const { return m_panel->controller(); }
    std::optional<int> chosen() const { return m_chosen; }

    // For tests and keyboard users.
    PickerPanel* pickerPanel() const { return m_panel; }
    AppBarApp* appBar() const { return m_panel->appBar(); }
    QListView* list() const { return m_panel->list(); }
    QLineEdit* searchField() const { return m_panel->searchField(); }
    QWidget* emptyMessage() const { return m_panel->emptyMessage(); }
    FloatingActionButtonApp* addButton() const { return m_add; }
    // Rows shown now, as positions in the caller's list.
    QList<int> visibleRows() const { return m_panel->visibleRows(); }
    // Chooses the row at the caller's position, as a click would.
    void choose(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PickerPanel* m_panel;
    FloatingActionButtonApp* m_add = nullptr;
    std::optional<int> m_chosen;
};
