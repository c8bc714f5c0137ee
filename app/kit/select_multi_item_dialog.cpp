/*
 * A picker dialog for choosing several rows, with a check mark on each chosen one. Choices are
 * kept as joined indices: below m_initial's size, an index names one of the rows selected
 * beforehand; at or above it, it names panel row index minus that size. A row counts as chosen
 * when any joined index carries the same id, so a preselected item and its panel row are one
 * choice. Activating a row toggles it, and the confirm footer shows only while something is
 * chosen. selectMultiRows runs the dialog and returns the joined indices.
 */
#include "kit/select_multi_item_dialog.h"

#include "kit/style.h"
#include "kit/kit_metrics.h"
#include "kit/modal_select_multi_item.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPointer>
#include <QPushButton>

SelectMultiItemDialog::SelectMultiItemDialog(QWidget* context, QList<PickerRow> selection, QList<PickerRow> rows,
                                             const QString& title, int leftOut)
    : OverlayDialog(context), m_initial(std::move(selection))
{
    setObjectName(QStringLiteral("selectMultiItemDialog"));
    // Every preselected row starts chosen, as joined indices 0 to n-1.
    for (int i = 0; i < m_initial.size(); ++i)
        m_selection.append(i);
    m_panel = new PickerPanel(std::move(rows), title, PickerPanel::Mark::check,
                              [this](int row) { return isSelected(row); }, context, this, leftOut);
    // Activating a row, by click or key, toggles it through addItem.
    connect(m_panel, &PickerPanel::rowActivated, this, &SelectMultiItemDialog::addItem);

    auto* footer = new QWidget;
    footer->setObjectName(QStringLiteral("multiPickerFooter"));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 8, 16, 16);
    m_confirm = new QPushButton(t().modalBotaoConfirmar(), footer);
    m_confirm->setObjectName(QStringLiteral("multiPickerConfirm"));
    m_confirm->setCursor(Qt::PointingHandCursor);
    m_confirm->setMinimumHeight(44);
    m_confirm->setFont(KitMetrics::fontAt(KitMetrics::fontSize(context, 14), QFont::Medium));
    // The two-argument arg fills %1 and %2, and the following arg fills %3.
    m_confirm->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %3; border: none;"
                                            " border-radius: 4px; padding: 0 48px; min-height: 44px; min-width: 160px; }"
                                            "QPushButton:pressed { background: %2; }")
                                 .arg(KitMetrics::css(Style::accent), KitMetrics::css(Style::accentDark)).arg(Style::css(Style::onAccent)));
    connect(m_confirm, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    row->addStretch(1);
    row->addWidget(m_confirm);
    row->addStretch(1);
    m_panel->addFooter(footer);
    // With no preselection, the footer starts hidden.
    updateConfirm();

    setPanel(m_panel, 0, 0, true);
    // The list takes the focus, so the keys move among rows at once.
    m_panel->list()->setFocus();
}

// Example: with 2 preselected rows, joined index 5 is panel row 3.
const std::optional<QString>& SelectMultiItemDialog::idAt(int joined) const
{
    if (joined < m_initial.size())
        return m_initial.at(joined).id;
    return m_panel->rows().at(joined - m_initial.size()).id;
}

bool SelectMultiItemDialog::isSelected(int row) const
{
    if (row < 0 || row >= m_panel->rows().size())
        return false;
    const std::optional<QString>& id = m_panel->rows().at(row).id;
    for (int joined : m_selection)
        if (idAt(joined) == id)
            return true;
    return false;
}

void SelectMultiItemDialog::addItem(int row)
{
    if (row < 0 || row >= m_panel->rows().size())
        return;
    if (isSelected(row)) {
        const std::optional<QString> id = m_panel->rows().at(row).id;
        // Every joined index with this id is removed, both the preselected entry and any added
        // one.
        m_selection.removeIf([this, &id](int joined) { return idAt(joined) == id; });
    } else {
        // The row is added past the preselected block: with 2 preselected rows, panel row 3
        // becomes 5.
        m_selection.append(int(m_initial.size()) + row);
    }
    m_panel->refreshMarks();
    updateConfirm();
}

void SelectMultiItemDialog::updateConfirm()
{
    // The footer is the confirm button's parent, so hiding it removes the confirm while nothing is
    // chosen.
    if (m_confirm->parentWidget())
        m_confirm->parentWidget()->setVisible(!m_selection.isEmpty());
}

QCoro::Task<std::optional<QList<int>>> selectMultiRows(QWidget* context, QList<PickerRow> selection,
                                                       QList<PickerRow> rows, QString title, int leftOut)
{
    QPointer<SelectMultiItemDialog> dialog =
        new SelectMultiItemDialog(context, std::move(selection), std::move(rows), title, leftOut);
    co_await OverlayDialog::run(dialog);
    // Confirmed or dismissed, the ticks made stay.
    std::optional<QList<int>> chosen;
    // The QPointer is null if the dialog was destroyed while running; then no result is returned.
    if (dialog) {
        // An empty choice gives no result rather than an empty list.
        if (!dialog->selection().isEmpty())
            chosen = dialog->selection();
        dialog->deleteLater();
    }
    co_return chosen;
}
