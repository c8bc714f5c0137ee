/*
 * Shows the one-item picker as an overlay and turns the user's action into a result for an
 * awaiting caller. The constructor builds a PickerPanel whose rowActivated signal leads to choose,
 * which records the row and accepts the dialog. The optional add button closes the dialog with
 * kInsert instead. selectOneRow runs the dialog and reads the chosen row while the dialog still
 * exists. It then either awaits the insert action and returns nothing, or returns the chosen
 * position.
 */
#include "kit/select_one_item_dialog.h"

#include "common/start_flags.h"
#include "kit/floating_action_button_app.h"
#include "kit/scaffold_app.h"

#include <QEvent>
#include <QListView>
#include <QPointer>

SelectOneItemDialog::SelectOneItemDialog(QWidget* context, std::optional<QString> idSelected, QList<PickerRow> rows,
                                         const QString& title, bool withInsert, bool isList, int leftOut)
    : OverlayDialog(context)
{
    setObjectName(QStringLiteral("selectOneItemDialog"));
    // The radio mark is filled on the row whose id is the current choice.
    std::function<bool(int)> marked = [rows, idSelected](int row) {
        // The lambda holds its own copies of rows and idSelected, because rows is moved into the
        // panel on the next statement. A row with no id, or no current choice, is never marked.
        return idSelected && row >= 0 && row < rows.size() && rows.at(row).id && *rows.at(row).id == *idSelected;
    };
    m_panel = new PickerPanel(std::move(rows), title, isList ? PickerPanel::Mark::radio : PickerPanel::Mark::none,
                              std::move(marked), context, this, leftOut);
    connect(m_panel, &PickerPanel::rowActivated, this, &SelectOneItemDialog::choose);

    if (withInsert) {
        m_add = new FloatingActionButtonApp(MaterialIcon::add, m_panel);
        connect(m_add, &FloatingActionButtonApp::clicked, this, [this] { done(kInsert); });
    }

    const int maxWidth = StartFlags::isDesktop ? ScaffoldApp::kMaxBodyWidth : 0;
    setPanel(m_panel, maxWidth, 0, true);
    // Keep the add button at the panel's lower right whatever its size.
    m_panel->installEventFilter(this);
    m_panel->list()->setFocus();
}

bool SelectOneItemDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (m_add && watched == m_panel && event->type() == QEvent::Resize) {
        // Keeps a 16 px margin from the right and bottom edges: with a 400×600 panel and a 56×56
        // button, the button lands at (328, 528). raise keeps it above the list.
        m_add->move(m_panel->width() - 16 - m_add->width(), m_panel->height() - 16 - m_add->height());
        m_add->raise();
    }
    return OverlayDialog::eventFilter(watched, event);
}

void SelectOneItemDialog::choose(int row)
{
    const QList<PickerRow>& rows = m_panel->rows();
    // Out-of-range positions and rows flagged with a warning are ignored, so the dialog stays open
    // and m_chosen is unchanged.
    if (row < 0 || row >= rows.size() || rows.at(row).warning)
        return;
    m_chosen = row;
    done(QDialog::Accepted);
}

QCoro::Task<std::optional<int>> selectOneRow(QWidget* context, std::optional<QString> idSelected,
                                             QList<PickerRow> rows, QString title, PickerInsert funInsert,
                                             bool isList, int leftOut)
{
    QPointer<SelectOneItemDialog> dialog = new SelectOneItemDialog(context, std::move(idSelected), std::move(rows),
                                                                   title, bool(funInsert), isList, leftOut);
    const int code = co_await OverlayDialog::run(dialog);
    std::optional<int> chosen;
    // The QPointer becomes null if the dialog was destroyed while awaited, so the chosen row is
    // read only when the dialog still exists.
    if (dialog) {
        chosen = dialog->chosen();
        dialog->deleteLater();
    }
    // A close through the add button wins over any chosen row: the result is nullopt once the
    // insert action finishes.
    if (code == SelectOneItemDialog::kInsert && funInsert) {
        // The dialog is closed: the action may open a page now.
        co_await funInsert();
        co_return std::nullopt;
    }
    co_return chosen;
}
