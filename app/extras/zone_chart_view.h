#pragma once

#include "kit/app_extras.h"

#include <QChartView>

// A Qt chart of gradient bands with its owner's painting on top. The plot
// area is the owner's, so its painted markers line up with the bands.
class ZoneChartView : public QChartView {
public:
    ZoneChartView(AppExtras::ZoneChart spec, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    AppExtras::ZoneChart m_spec;
};
