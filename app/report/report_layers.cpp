/*
 * Stacks blocks in one rectangle. heightFor takes the tallest layer, measuring aligned layers at
 * their natural width, and paint draws the layers in list order, so later layers cover earlier
 * ones.
 */
#include "report/report_layers.h"

#include <QPainter>

#include <algorithm>

ReportLayers::ReportLayers(QList<Layer> layers)
{
    for (Layer& layer : layers)
        if (layer.block)
            m_layers.append(std::move(layer));
}

double ReportLayers::heightFor(double width, QPaintDevice* device) const
{
    double h = 0;
    for (const Layer& layer : m_layers) {
        const double w = layer.alignment ? layer.block->naturalWidth(width, device) : width;
        h = std::max(h, layer.block->heightFor(w, device));
    }
    return h;
}

void ReportLayers::paint(QPainter& painter, const QRectF& rect) const
{
    for (const Layer& layer : m_layers) {
        double w = rect.width();
        double x = rect.left();
        double y = rect.top();
        if (layer.alignment)
            w = layer.block->naturalWidth(rect.width(), painter.device());
        // Horizontal centre is tested before right, and vertical centre before bottom. Without
        // these flags the layer stays at the left or top edge.
        if (layer.alignment & Qt::AlignHCenter)
            x = rect.center().x() - w / 2;
        else if (layer.alignment & Qt::AlignRight)
            x = rect.right() - w;
        const double h = layer.block->heightFor(w, painter.device());
        if (layer.alignment & Qt::AlignVCenter)
            y = rect.center().y() - h / 2;
        else if (layer.alignment & Qt::AlignBottom)
            y = rect.bottom() - h;
        layer.block->paint(painter, QRectF(x, y, w, h));
    }
}
