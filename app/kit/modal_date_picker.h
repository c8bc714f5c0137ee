#pragma once

#include "kit/overlay_dialog.h"

#include <QDate>

#include <optional>

class QCalendarWidget;
class QPushButton;

// The calendar dialog: a month view between two dates, "cancel" and
// "select". Answers the chosen day, or nothing when cancelled or dismissed.
QCoro::Task<std::optional<QDate>> modalDatePicker(QWidget* context, QDate initial, QDate first, QDate last);

class DatePickerDialog : public OverlayDialog {
    Q_OBJECT
public:
    DatePickerDialog(QWidget* context, QDate initial, QDate first, QDate last);

    QCalendarWidget* calendar() const { return m_calendar; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* selectButton() const { return m_select; }

private:
    QCalendarWidget* m_calendar;
    QPushButton* m_cancel;
    QPushButton* m_select;
};
