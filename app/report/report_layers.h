#pragma once

#include "report/report_block.h"

#include <QList>

// Blocks drawn over each other in one box, each placed by its alignment (a
// logo in the top-right corner under a column of text). As tall as the
// tallest layer; a layer with an alignment takes its own width.
class ReportLayers : public ReportBlock {
public:
    struct Layer {
        ReportBlockPtr block;
        Qt::Alignment alignment = {}; // none: fills the box
    };

    explicit ReportLayers(QList<Layer> layers);
    static std::shared_ptr<ReportLayers> make(QList<Layer> layers)
    {
        return std::make_shared<ReportLayers>(std::move(layers));
    }

    double heightFor(double width, QPaintDevice* device) const override;
    void paint(QPainter& painter, const QRectF& rect) const override;

private:
    QList<Layer> m_layers;
};
