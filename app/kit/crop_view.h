#pragma once

#include "common/crop_frame.h"

#include <QImage>
#include <QWidget>

#include <optional>

// A 450 × 450 view of an image with a square crop frame that the user moves
// by dragging inside it and resizes by its corner handles.
class CropView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 450;

    explicit CropView(QImage image, QWidget* parent = nullptr);

    const QImage& image() const { return m_image; }
    // Shows another image, with the frame where a crop starts.
    void setImage(QImage image);
    // The frame in the image's own pixels.
    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF& frame);
    // The part of the image inside the frame, at the image's own resolution.
    QImage cropped() const;

    QSize sizeHint() const override { return QSize(kSide, kSide); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Drag { None, Move, Resize };

    // Where the image is drawn in the view, and the conversions between the two.
    QRectF imageArea() const;
    QPointF toImage(const QPointF& view) const;
    QRectF toView(const QRectF& image) const;
    std::optional<CropFrame::Corner> cornerAt(const QPointF& view) const;

    QImage m_image;
    QRectF m_frame;
    Drag m_drag = Drag::None;
    CropFrame::Corner m_corner = CropFrame::Corner::BottomRight;
    QPointF m_last;
};
