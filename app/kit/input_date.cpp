#include "kit/input_date.h"

#include "kit/style.h"
#include "common/async.h"
#include "common/date_time_format.h"
#include "kit/input_style.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/wheel_date_picker.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// Shown as the caption and also used as the field's accessible name.
const QString InputDate::kCaption = u"Data da análise*"_s;

namespace {
constexpr int kSheetHeight = 300;
constexpr int kSheetMaxWidth = 640;
} // namespace

InputDate::InputDate(Args args, QWidget* parent) : QWidget(parent), m_args(std::move(args))
{
    setObjectName(QStringLiteral("inputDate"));
    // Strong focus lets Tab reach the field, so keyPressEvent can open the sheet.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(kCaption);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_topSpace = new QWidget(this);
    m_topSpace->setFixedHeight(12);
    column->addWidget(m_topSpace);
    m_caption = new QLabel(kCaption, this);
    m_caption->setObjectName(QStringLiteral("inputDateCaption"));
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setFont(KitMetrics::font(14, QFont::DemiBold));
    m_caption->setStyleSheet(Style::textColorCss(Style::textHint));
    column->addWidget(m_caption);
    column->addSpacing(8);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    m_icon = new QLabel(this);
    m_icon->setPixmap(MaterialIcon::pixmap(MaterialIcon::calendarToday, 22, Style::textHint));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("inputDateText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setFont(KitMetrics::font(18, QFont::DemiBold));
    m_text->setStyleSheet(QStringLiteral("color: %1;").arg(KitMetrics::css(Style::accent)));
    m_text->setMinimumHeight(QFontMetrics(m_text->font()).height());
    row->addWidget(m_icon);
    row->addWidget(m_text, 1);
    column->addLayout(row);
    column->addSpacing(2);
    m_underline = new InputStyle::Underline(this);
    m_underline->follow(this);
    column->addWidget(m_underline);
    m_bottomSpace = new QWidget(this);
    m_bottomSpace->setFixedHeight(12);
    column->addWidget(m_bottomSpace);
    render();
}

void InputDate::setDate(std::optional<QDateTime> date)
{
    // setDate never calls onChanged, so the owner can push its value back without a loop.
    m_args.date = std::move(date);
    render();
}

QString InputDate::text() const { return m_text->text(); }

void InputDate::render()
{
    // The shown text follows the value at every change.
    m_text->setText(m_args.date ? DateTimeFormat::toFormatddMMyyyy(*m_args.date) : QString());
}

void InputDate::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    render();
}

void InputDate::mousePressEvent(QMouseEvent* event)
{
    // Accepting the left press makes the matching release arrive here, where the sheet opens.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void InputDate::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a release inside the field counts, so dragging off it before releasing opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        startSheet();
    QWidget::mouseReleaseEvent(event);
}

void InputDate::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        startSheet();
        return;
    }
    QWidget::keyPressEvent(event);
}

void InputDate::startSheet()
{
    // While a sheet is open, further clicks and keys open no second one.
    if (m_sheetOpen)
        return;
    Async::start(openSheet());
}

QCoro::Task<> InputDate::openSheet()
{
    QPointer<InputDate> self(this);
    // The flag is set before the first await, so input arriving meanwhile finds it set.
    m_sheetOpen = true;
    QPointer<DateWheelSheet> sheet = new DateWheelSheet(this, m_args.date);
    const int code = co_await OverlayDialog::run(sheet);
    std::optional<QDateTime> recorded;
    // The sheet may already be gone; its value is read before deleteLater.
    if (sheet) {
        recorded = sheet->recorded();
        sheet->deleteLater();
    }
    // If the field was destroyed while the sheet was open, nothing else is touched.
    if (!self)
        co_return;
    self->m_sheetOpen = false;
    // The field reports only; it shows the new date once the owner calls setDate. When there was
    // no date and the wheel was never turned, recorded is empty and nothing is reported.
    if (code == QDialog::Accepted && recorded && self->m_args.onChanged)
        self->m_args.onChanged(*recorded);
}

DateWheelSheet::DateWheelSheet(QWidget* context, const std::optional<QDateTime>& date)
    : OverlayDialog(context), m_recorded(date)
{
    setObjectName(QStringLiteral("dateWheelSheet"));
    // A missing or invalid date opens the wheel on the current moment.
    const QDateTime start = date && date->isValid() ? *date : QDateTime::currentDateTime();
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("dateWheelSheetPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("QWidget#dateWheelSheetPanel { background: %1;"
                                        " border-top-left-radius: 16px; border-top-right-radius: 16px; }").arg(Style::css(Style::surface)));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(8, 16, 8, 8);
    column->setSpacing(4);
    const int thisYear = QDate::currentDate().year();
    // The wheel spans 100 years on each side of whichever is further out: the start year or this
    // year. A start year Y earlier than this year T gives Y − 100 to T + 100.
    const int firstYear = std::min(start.date().year(), thisYear) - 100;
    const int lastYear = std::max(start.date().year(), thisYear) + 100;
    m_wheel = new WheelDatePicker(start.date(), firstYear, lastYear, panel);
    m_wheel->setFont(KitMetrics::fontAt(KitMetrics::fontSize(context, 16)));
    column->addWidget(m_wheel, 1);
    // Turning the wheel only records its value; the time of day stays.
    connect(m_wheel, &WheelDatePicker::dateChanged, this,
            [this, time = start.time()](const QDate& d) { m_recorded = QDateTime(d, time); });

    m_select = new QPushButton(t().filtroDinamicoSelecionar(), panel);
    m_select->setObjectName(QStringLiteral("dateWheelSelect"));
    m_select->setFlat(true);
    m_select->setCursor(Qt::PointingHandCursor);
    m_select->setFont(KitMetrics::fontAt(KitMetrics::fontSize(context, 15), QFont::DemiBold));
    m_select->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: none;"
                                           " border-radius: 4px; padding: 0 24px; min-height: 40px; }"
                                           "QPushButton:hover { background: %2; }"
                                           "QPushButton:pressed { background: %3; }")
                                .arg(Style::css(Style::accent), Style::cssAlpha(Style::accent, 0.08),
                                     Style::cssAlpha(Style::accent, 0.16)));
    // The button accepts the sheet; openSheet then reads the recorded value.
    connect(m_select, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    setDefaultAction(m_select);
    column->addWidget(m_select, 0, Qt::AlignHCenter);

    setBottomSheet(panel, kSheetMaxWidth, kSheetHeight);
    // Focus on the day column lets the keyboard turn the wheel at once.
    m_wheel->dayColumn()->setFocus();
}
