#pragma once

#include <QDateTime>
#include <QWidget>

// The calendar of one sanitary-void period: one tile per month the period
// touches, each a Monday-first grid of the month's days with the period's
// days painted red and its first and last day drawn with rounded ends. The
// tiles fill a line from left to right and wrap. A calendar is made for one
// period and never changes.
class CalendarioVazioSanitarioWidget : public QWidget {
    Q_OBJECT
public:
    CalendarioVazioSanitarioWidget(const QDateTime& initDate, const QDateTime& endDate, QWidget* parent = nullptr);

    const QList<QDateTime>& anchors() const { return m_anchors; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Placed {
        QDateTime anchor;
        QRect tile;
    };
    QList<Placed> layoutFor(int width) const;
    void paintTile(QPainter& p, const Placed& placed) const;

    QDateTime m_initDate;
    QDateTime m_endDate;
    QList<QDateTime> m_anchors;
};
