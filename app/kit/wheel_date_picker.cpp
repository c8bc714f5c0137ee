/*
 * Draws and drives the turning columns of a wheel picker and joins three of them into a date. A
 * WheelColumn keeps its texts, a clamped current index and, during a drag, a pixel offset that
 * paint adds to every row; wheel, drag, click and keys all end in setCurrentIndex. WheelDatePicker
 * rebuilds the day list for the month in toWheels and reads the three indexes back in fromWheels,
 * with m_updating keeping toWheels' own index changes out of fromWheels.
 */
#include "kit/wheel_date_picker.h"

#include "kit/style.h"
#include "common/date_time_format.h"
#include "kit/kit_metrics.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

WheelColumn::WheelColumn(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
}

void WheelColumn::setItems(const QStringList& items)
{
    m_items = items;
    // Keeps the index in range when the list shrinks, and reports the move: index 30 with 28
    // entries becomes 27. An empty list clamps to 0.
    const int clamped = std::clamp(m_current, 0, std::max(0, int(items.size()) - 1));
    if (clamped != m_current) {
        m_current = clamped;
        emit currentIndexChanged(m_current);
    }
    updateGeometry();
    update();
}

void WheelColumn::setCurrentIndex(int index)
{
    const int clamped = std::clamp(index, 0, std::max(0, int(m_items.size()) - 1));
    if (clamped == m_current)
        return;
    m_current = clamped;
    update();
    emit currentIndexChanged(m_current);
}

// At least 28 px, else 1.9 font heights rounded up: a font 16 px high gives ceil(30.4) = 31.
int WheelColumn::rowHeight() const { return std::max(28, int(std::ceil(QFontMetricsF(font()).height() * 1.9))); }

QSize WheelColumn::sizeHint() const
{
    int widest = 0;
    const QFontMetrics fm(font().pixelSize() > 0 ? KitMetrics::fontAt(font().pixelSize(), QFont::DemiBold)
                                               : KitMetrics::font(16, QFont::DemiBold));
    for (const QString& item : m_items)
        widest = std::max(widest, fm.horizontalAdvance(item));
    // Five rows tall: the chosen entry and two on each side.
    return {widest + 32, rowHeight() * 5};
}

QSize WheelColumn::minimumSizeHint() const { return {40, rowHeight() * 3}; }

void WheelColumn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = rowHeight();
    const double middle = height() / 2.0;
    // The chosen entry's band.
    const QRectF band(4, middle - h / 2.0, width() - 8, h);
    p.setPen(Qt::NoPen);
    p.setBrush(Style::shade(hasFocus() ? 22 : 14));
    p.drawRoundedRect(band, 8, 8);

    const QFont normal = font();
    QFont chosen = normal;
    chosen.setWeight(QFont::DemiBold);
    // Rows to try on each side of the centre: enough to cover half the height, plus one for a row
    // partly in view.
    const int reach = int(std::ceil(middle / h)) + 1;
    const double shift = m_drag / h;
    // The entry nearest the band during a drag: dragging down 1.6 rows from index 5 gives
    // lround(3.4) = 3.
    const int centre = int(std::lround(m_current - shift));
    for (int i = centre - reach; i <= centre + reach; ++i) {
        if (i < 0 || i >= m_items.size())
            continue;
        const double offset = (i - m_current) * h + m_drag;
        // 0 at the band and 1 one row past the edge; rows at or beyond that are skipped, nearer
        // ones fade down to 15% opacity.
        const double distance = std::abs(offset) / (middle + h);
        if (distance >= 1)
            continue;
        // Whatever entry is in the band right now, so the highlight follows the drag before
        // release.
        const bool isChosen = std::abs(offset) < h / 2.0;
        QColor color = isChosen ? Style::accent : Style::textBody;
        color.setAlphaF(std::clamp(1.0 - distance * 1.1, 0.15, 1.0));
        p.setPen(color);
        p.setFont(isChosen ? chosen : normal);
        const QRectF rowRect(0, middle - h / 2.0 + offset, width(), h);
        p.drawText(rowRect, Qt::AlignCenter, m_items.at(i));
    }
}

void WheelColumn::wheelEvent(QWheelEvent* event)
{
    m_wheelRest += event->angleDelta().y();
    // Each whole notch of 120 units turns one entry; the remainder stays in m_wheelRest so small
    // touchpad deltas add up. A positive delta moves to earlier entries.
    const int steps = m_wheelRest / 120;
    if (steps != 0) {
        m_wheelRest -= steps * 120;
        setCurrentIndex(m_current - steps);
    }
    event->accept();
}

void WheelColumn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    m_moved = false;
    m_pressY = event->position().y();
    m_drag = 0;
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void WheelColumn::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    m_drag = event->position().y() - m_pressY;
    // Movement of up to 4 px still counts as a click on release.
    if (std::abs(m_drag) > 4)
        m_moved = true;
    update();
}

void WheelColumn::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    setCursor(Qt::OpenHandCursor);
    const int h = rowHeight();
    int target = m_current;
    if (m_moved)
        target = int(std::lround(m_current - m_drag / h));
    else
        // A click on an entry chooses it.
        target = m_current + int(std::lround((event->position().y() - height() / 2.0) / h));
    m_drag = 0;
    setCurrentIndex(target);
    update();
}

void WheelColumn::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        setCurrentIndex(m_current - 1);
        break;
    case Qt::Key_Down:
        setCurrentIndex(m_current + 1);
        break;
    case Qt::Key_PageUp:
        setCurrentIndex(m_current - 5);
        break;
    case Qt::Key_PageDown:
        setCurrentIndex(m_current + 5);
        break;
    case Qt::Key_Home:
        setCurrentIndex(0);
        break;
    case Qt::Key_End:
        // With no entries this is -1, which setCurrentIndex clamps to 0.
        setCurrentIndex(int(m_items.size()) - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

WheelDatePicker::WheelDatePicker(const QDate& date, int firstYear, int lastYear, QWidget* parent)
    : QWidget(parent), m_date(date), m_firstYear(firstYear)
{
    setObjectName(QStringLiteral("wheelDatePicker"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(4);
    m_day = new WheelColumn(this);
    m_day->setObjectName(QStringLiteral("wheelDay"));
    m_month = new WheelColumn(this);
    m_month->setObjectName(QStringLiteral("wheelMonth"));
    m_year = new WheelColumn(this);
    m_year->setObjectName(QStringLiteral("wheelYear"));
    QStringList months;
    for (int m = 1; m <= 12; ++m) {
        // A fixed day at noon gives each month's name whatever today is; the first letter is then
        // upper-cased.
        QString name = DateTimeFormat::monthInFull(QDateTime(QDate(2000, m, 1), QTime(12, 0)));
        if (!name.isEmpty())
            name[0] = name.at(0).toUpper();
        months << name;
    }
    m_month->setItems(months);
    QStringList years;
    for (int y = firstYear; y <= lastYear; ++y)
        years << QString::number(y);
    m_year->setItems(years);
    row->addWidget(m_day, 2);
    row->addWidget(m_month, 4);
    row->addWidget(m_year, 3);
    // Filled before the wheels are connected, so building them emits no dateChanged.
    toWheels();
    for (WheelColumn* c : {m_day, m_month, m_year})
        connect(c, &WheelColumn::currentIndexChanged, this, &WheelDatePicker::fromWheels);
}

void WheelDatePicker::setDate(const QDate& date)
{
    if (!date.isValid() || date == m_date)
        return;
    m_date = date;
    toWheels();
    emit dateChanged(m_date);
}

void WheelDatePicker::toWheels()
{
    m_updating = true;
    QStringList days;
    // The day list follows the month shown: February 2024 gives 29 entries.
    const int count = QDate(m_date.year(), m_date.month(), 1).daysInMonth();
    for (int d = 1; d <= count; ++d)
        days << QString::number(d);
    // setItems may clamp the day index and emit, which fromWheels ignores while m_updating is set.
    m_day->setItems(days);
    m_day->setCurrentIndex(m_date.day() - 1);
    m_month->setCurrentIndex(m_date.month() - 1);
    m_year->setCurrentIndex(m_date.year() - m_firstYear);
    m_updating = false;
}

void WheelDatePicker::fromWheels()
{
    if (m_updating)
        return;
    const int year = m_firstYear + m_year->currentIndex();
    const int month = m_month->currentIndex() + 1;
    // Keeps the day inside the chosen month: day 31 with April picked gives April 30.
    const int day = std::min(m_day->currentIndex() + 1, QDate(year, month, 1).daysInMonth());
    const QDate date(year, month, day);
    if (date == m_date)
        return;
    m_date = date;
    toWheels();
    emit dateChanged(m_date);
}
