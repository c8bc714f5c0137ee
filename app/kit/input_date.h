#pragma once

#include "kit/overlay_dialog.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class WheelDatePicker;

namespace InputStyle {
class Underline;
}

// The date field of the analysis form: the fixed caption, a calendar icon and
// the date in the interface language's short form. A tap opens a sheet with a
// wheel; its button reports the wheel's value (the date with the time of day
// the value had), or nothing when there was no date and the wheel was not
// turned. Closing the sheet otherwise changes nothing.
class InputDate : public QWidget {
    Q_OBJECT
public:
    // The caption, the same in every language.
    static const QString kCaption;

    struct Args {
        std::optional<QDateTime> date;
        std::function<void(const QDateTime&)> onChanged;
    };

    explicit InputDate(Args args, QWidget* parent = nullptr);
    InputStyle::Underline* underline() const { return m_underline; }

    // Shows another date (the parent's value after a change).
    void setDate(std::optional<QDateTime> date);
    std::optional<QDateTime> date() const { return m_args.date; }
    // The shown text ("05/03/2024" in Portuguese; empty without a date).
    QString text() const;

    // Opens the sheet and waits for it.
    QCoro::Task<> openSheet();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void render();
    void startSheet();

    Args m_args;
    QLabel* m_caption;
    QLabel* m_icon;
    QLabel* m_text;
    QWidget* m_topSpace;
    QWidget* m_bottomSpace;
    InputStyle::Underline* m_underline;
    bool m_sheetOpen = false;
};

// The bottom sheet of InputDate: the wheel and the "select" button.
class DateWheelSheet : public OverlayDialog {
    Q_OBJECT
public:
    DateWheelSheet(QWidget* context, const std::optional<QDateTime>& date);

    // The wheel's value once turned, else the date it opened with.
    const std::optional<QDateTime>& recorded() const { return m_recorded; }
    WheelDatePicker* wheel() const { return m_wheel; }
    QPushButton* selectButton() const { return m_select; }

private:
    std::optional<QDateTime> m_recorded;
    WheelDatePicker* m_wheel;
    QPushButton* m_select;
};
