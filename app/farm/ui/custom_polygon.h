#pragma once

#include "farm/geo_pos.h"

#include <QList>
#include <QWidget>

// A square thumbnail of a perimeter's outline, `size` pixels a side, drawn by
// PolygonPainter.
class CustomPolygon : public QWidget {
    Q_OBJECT
public:
    CustomPolygon(int size, QList<GeoPos> points, QWidget* parent = nullptr);

    const QList<GeoPos>& points() const { return m_points; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_size;
    QList<GeoPos> m_points;
};
