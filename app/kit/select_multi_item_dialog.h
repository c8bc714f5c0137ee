#pragma once

#include "kit/overlay_dialog.h"
#include "kit/picker_panel.h"

class QPushButton;

// The several-items picker: covers the whole window; tapping a row ticks or
// unticks it; the confirm button under the list shows while something is
// ticked.
class SelectMultiItemDialog : public OverlayDialog {
    Q_OBJECT
public:
    SelectMultiItemDialog(QWidget* context, QList<PickerRow> selection, QList<PickerRow> rows, const QString& title,
                          int leftOut = 0);

    // Positions in the joined list (the starting selection first, then the rows).
    const QList<int>& selection() const { return m_selection; }
    // True when the selection holds an item with the row's id.
    bool isSelected(int row) const;
    // Unticks every item with the row's id, or ticks the row.
    void addItem(int row);

    PickerPanel* pickerPanel() const { return m_panel; }
    QPushButton* confirmButton() const { return m_confirm; }

private:
    const std::optional<QString>& idAt(int joined) const;
    void updateConfirm();

    QList<PickerRow> m_initial;
    PickerPanel* m_panel;
    QPushButton* m_confirm;
    QList<int> m_selection;
};
