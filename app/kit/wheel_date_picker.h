#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>

// One turning column of a wheel picker: the chosen entry sits in the middle
// band, its neighbours fade above and below. The mouse wheel, a drag, a click
// on an entry or the arrow keys turn it.
class WheelColumn : public QWidget {
    Q_OBJECT
public:
    explicit WheelColumn(QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    const QStringList& items() const { return m_items; }
    int currentIndex() const { return m_current; }
    // Clamped to the entries; reports a change.
    void setCurrentIndex(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int rowHeight() const;

    QStringList m_items;
    int m_current = 0;
    // While dragging: how far the entries moved, in pixels.
    double m_drag = 0;
    double m_pressY = 0;
    bool m_pressed = false;
    bool m_moved = false;
    int m_wheelRest = 0;
};

// A date on three wheels: day, month (its name in the interface language) and
// year. Turning a wheel reports the new date; a day past the month's end
// becomes the month's last day.
class WheelDatePicker : public QWidget {
    Q_OBJECT
public:
    WheelDatePicker(const QDate& date, int firstYear, int lastYear, QWidget* parent = nullptr);

    QDate date() const { return m_date; }
    void setDate(const QDate& date);

    WheelColumn* dayColumn() const { return m_day; }
    WheelColumn* monthColumn() const { return m_month; }
    WheelColumn* yearColumn() const { return m_year; }

signals:
    void dateChanged(const QDate& date);

private:
    void fromWheels();
    void toWheels();

    QDate m_date;
    int m_firstYear;
    WheelColumn* m_day;
    WheelColumn* m_month;
    WheelColumn* m_year;
    bool m_updating = false;
};
