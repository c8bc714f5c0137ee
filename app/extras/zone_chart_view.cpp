/*
 * Builds a frameless chart with hidden axes and no legend from a ZoneChart spec. Its x axis runs
 * from 0 to 1 and its y axis from 0 to maximo, and each zone becomes an area between flat lines at
 * its from and to values. The spec's optional callbacks then take over the plot area on every
 * resize and paint over the finished chart.
 */
#include "extras/zone_chart_view.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

namespace {

QBrush gradient(const QList<QColor>& stops)
{
    QLinearGradient g(0, 0, 0, 1);
    // Bounding-box coordinates make 0 the top and 1 the bottom of each band, whatever the band's
    // height.
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    for (qsizetype i = 0; i < stops.size(); ++i)
        g.setColorAt(stops.size() == 1 ? 0 : double(i) / double(stops.size() - 1), stops.at(i));
    return QBrush(g);
}

} // namespace

ZoneChartView::ZoneChartView(AppExtras::ZoneChart spec, QWidget* parent)
    : QChartView(new QChart, parent), m_spec(std::move(spec))
{
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QChart* c = chart();
    c->legend()->hide();
    c->setBackgroundVisible(false);
    c->setMargins(QMargins(0, 0, 0, 0));
    c->setBackgroundRoundness(0);
    auto* x = new QValueAxis(c);
    auto* y = new QValueAxis(c);
    x->setRange(0, 1);
    y->setRange(0, m_spec.maximo);
    for (QValueAxis* axis : {x, y}) {
        axis->setVisible(false);
        axis->setGridLineVisible(false);
    }
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    // Each zone is the area between two horizontal lines, filled top to bottom.
    for (const AppExtras::ZoneChart::Zone& zone : m_spec.zones) {
        auto* upper = new QLineSeries(c);
        auto* lower = new QLineSeries(c);
        upper->append(0, zone.to);
        upper->append(1, zone.to);
        lower->append(0, zone.from);
        lower->append(1, zone.from);
        auto* area = new QAreaSeries(upper, lower);
        area->setBrush(gradient(zone.stops));
        area->setPen(Qt::NoPen);
        c->addSeries(area);
        area->attachAxis(x);
        area->attachAxis(y);
    }
}

void ZoneChartView::resizeEvent(QResizeEvent* event)
{
    // The base resize runs first, so the owner's plot area replaces the layout it has just
    // computed.
    QChartView::resizeEvent(event);
    if (m_spec.plotArea)
        chart()->setPlotArea(m_spec.plotArea());
}

void ZoneChartView::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    if (m_spec.foreground) {
        // Saved and restored so the callback's pen, brush or transform cannot leak into later
        // painting.
        painter->save();
        m_spec.foreground(painter);
        painter->restore();
    }
}
