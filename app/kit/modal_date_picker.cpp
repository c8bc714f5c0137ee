/*
 * Implements a modal calendar shown as an overlay card. The DatePickerDialog constructor builds a
 * QCalendarWidget limited to first..last and styled in the accent colours. Its cancel and select
 * buttons finish the dialog with Rejected or Accepted, and activating a day also accepts.
 * modalDatePicker creates the dialog and awaits OverlayDialog::run. It reads the calendar's
 * selected date only on Accepted, then schedules the dialog's deletion.
 */
#include "kit/modal_date_picker.h"

#include "kit/style.h"
#include "kit/dialog_card.h"
#include "kit/kit_metrics.h"
#include "l10n/localizations.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DatePickerDialog::DatePickerDialog(QWidget* context, QDate initial, QDate first, QDate last) : OverlayDialog(context)
{
    setObjectName(u"datePickerDialog"_s);
    QWidget* card = makeDialogCard(this, 16, u"datePickerCard"_s);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 8);
    column->setSpacing(8);

    m_calendar = new QCalendarWidget(card);
    m_calendar->setObjectName(u"datePickerCalendar"_s);
    // Month and day names follow the application's chosen language rather than the system locale.
    m_calendar->setLocale(QLocale(t().localeName()));
    m_calendar->setGridVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    m_calendar->setDateRange(first, last);
    // first must not be after last, as std::clamp requires. For example, with first 1 Jan, last 31
    // Mar and initial 10 Apr, the calendar opens on 31 Mar.
    m_calendar->setSelectedDate(std::clamp(initial, first, last));
    m_calendar->setFont(KitMetrics::font(14));
    m_calendar->setMinimumSize(320, 280);
    // The four-argument arg() fills %1 to %4. The two single-argument calls then fill the lowest
    // remaining markers, %5 and then %6, both with the on-accent colour.
    m_calendar->setStyleSheet(
        u"QCalendarWidget QWidget#qt_calendar_navigationbar { background: %1; min-height: 44px; }"
        "QCalendarWidget QToolButton { color: %5; background: transparent; border: none; font-weight: 600;"
        " padding: 4px 8px; }"
        "QCalendarWidget QToolButton:hover { background: %2; border-radius: 4px; }"
        "QCalendarWidget QToolButton::menu-indicator { image: none; }"
        "QCalendarWidget QSpinBox { color: %5; background: transparent; selection-background-color: %3; }"
        "QCalendarWidget QAbstractItemView { selection-background-color: %1; selection-color: %6; outline: 0; }"
        "QCalendarWidget QAbstractItemView:disabled { color: %4; }"_s.arg(
            Style::css(Style::accent), Style::cssAlpha(Style::onAccent, 0.18), Style::cssAlpha(Style::onAccent, 0.3),
            Style::css(Style::textDisabled)).arg(Style::css(Style::onAccent)).arg(Style::css(Style::onAccent)));
    QTextCharFormat weekend;
    weekend.setForeground(Style::textBody);
    // Saturdays and Sundays get the ordinary body colour instead of the widget's distinct weekend
    // colouring.
    m_calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    m_calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    column->addWidget(m_calendar, 1);

    const AppLocalizations& texts = t();
    m_cancel = makeDialogTextButton(texts.modalBotaoCancelar(), Style::textSecondary, KitMetrics::scaled(15), card);
    m_cancel->setObjectName(u"datePickerCancel"_s);
    m_select = makeDialogTextButton(texts.filtroDinamicoSelecionar(), Style::accent, KitMetrics::scaled(15), card);
    m_select->setObjectName(u"datePickerSelect"_s);
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(m_select, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    // A double click or Enter on a day chooses it.
    connect(m_calendar, &QCalendarWidget::activated, this, [this] { done(QDialog::Accepted); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_select);
    column->addLayout(buttons);

    setPanel(card, 400, 24, false);
    // Focus starts on the calendar, so arrow keys and Enter act on the days at once.
    m_calendar->setFocus();
}

QCoro::Task<std::optional<QDate>> modalDatePicker(QWidget* context, QDate initial, QDate first, QDate last)
{
    QPointer<DatePickerDialog> dialog = new DatePickerDialog(context, initial, first, last);
    const int code = co_await OverlayDialog::run(dialog);
    std::optional<QDate> chosen;
    // If the dialog was destroyed during the await, the result stays nullopt, the same as a
    // cancel.
    if (dialog) {
        if (code == QDialog::Accepted)
            chosen = dialog->calendar()->selectedDate();
        dialog->deleteLater();
    }
    co_return chosen;
}
