/*
 * Shows an image fitted inside a fixed square view with a crop frame over it, and turns
 * left-button drags into moves or corner resizes of that frame. The frame is kept in image pixels:
 * imageArea, toImage and toView convert between view and image coordinates on every paint and
 * mouse event, and CropFrame does the clamping and resizing. A press picks the kind of drag and
 * records m_last, each move applies the delta since m_last, and release ends the drag.
 */
#include "kit/crop_view.h"
#include "kit/style.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
constexpr qreal kHandle = 14;      // side of a corner handle, in view pixels
constexpr qreal kMinViewSide = 32; // the frame never shrinks below this on screen
} // namespace

CropView::CropView(QImage image, QWidget* parent) : QWidget(parent), m_image(std::move(image))
{
    setFixedSize(kSide, kSide);
    setMouseTracking(true);
    // The frame starts from CropFrame::initial for the image's size; setImage resets it the same
    // way and also ends any drag in progress.
    m_frame = CropFrame::initial(m_image.size());
}

void CropView::setImage(QImage image)
{
    m_image = std::move(image);
    m_frame = CropFrame::initial(m_image.size());
    m_drag = Drag::None;
    update();
}

void CropView::setFrame(const QRectF& frame)
{
    m_frame = frame;
    update();
}

// CropFrame::pixels turns the fractional frame into whole image pixels before copying.
QImage CropView::cropped() const { return m_image.copy(CropFrame::pixels(m_frame, m_image.size())); }

QRectF CropView::imageArea() const
{
    if (m_image.isNull())
        return {};
    // The image is fitted inside the view with its proportions kept and then centred. E.g. a 900 ×
    // 450 image in the 450 view occupies 450 × 225, starting 112.5 from the top.
    const QSizeF scaled = QSizeF(m_image.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
}

QPointF CropView::toImage(const QPointF& view) const
{
    const QRectF area = imageArea();
    if (area.isEmpty())
        return {};
    // One scale serves both axes because the fit keeps the aspect ratio; for the 900-wide image
    // above it is 2 image pixels per view pixel.
    const qreal scale = m_image.width() / area.width();
    return (view - area.topLeft()) * scale;
}

QRectF CropView::toView(const QRectF& image) const
{
    const QRectF area = imageArea();
    if (m_image.isNull())
        return {};
    const qreal scale = area.width() / m_image.width();
    return QRectF(area.topLeft() + image.topLeft() * scale, image.size() * scale);
}

std::optional<CropFrame::Corner> CropView::cornerAt(const QPointF& view) const
{
    const QRectF f = toView(m_frame);
    const std::pair<QPointF, CropFrame::Corner> corners[] = {
        {f.topLeft(), CropFrame::Corner::TopLeft},
        {f.topRight(), CropFrame::Corner::TopRight},
        {f.bottomLeft(), CropFrame::Corner::BottomLeft},
        {f.bottomRight(), CropFrame::Corner::BottomRight},
    };
    for (const auto& [point, corner] : corners) {
        // A corner counts as hit within kHandle of it on each axis. The corners are tried in
        // order, so on a tiny frame the first one listed wins.
        if (std::abs(point.x() - view.x()) <= kHandle && std::abs(point.y() - view.y()) <= kHandle)
            return corner;
    }
    return std::nullopt;
}

void CropView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), Style::backdrop);
    if (m_image.isNull())
        return;
    p.drawImage(imageArea(), m_image);
    const QRectF f = toView(m_frame);
    // Shade everything outside the frame.
    QPainterPath outside;
    outside.addRect(imageArea());
    QPainterPath inside;
    inside.addRect(f);
    // Subtracting the frame from the image area leaves only the outside, so the shade does not
    // cover the chosen region.
    p.fillPath(outside.subtracted(inside), Style::shade(140));
    p.setPen(QPen(Style::onAccent, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f);
    p.setPen(Qt::NoPen);
    p.setBrush(Style::onAccent);
    for (const QPointF& c : {f.topLeft(), f.topRight(), f.bottomLeft(), f.bottomRight()})
        p.drawRect(QRectF(c - QPointF(kHandle / 2, kHandle / 2), QSizeF(kHandle, kHandle)));
}

void CropView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPointF at = event->position();
    if (const auto corner = cornerAt(at)) {
        m_drag = Drag::Resize;
        m_corner = *corner;
    } else if (toView(m_frame).contains(at)) {
        m_drag = Drag::Move;
    } else {
        m_drag = Drag::None;
    }
    m_last = at;
}

void CropView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // With no drag in progress, moves only update the cursor; the mouse tracking set in the
    // constructor makes these events arrive without a button held.
    if (m_drag == Drag::None) {
        const auto corner = cornerAt(at);
        if (!corner)
            setCursor(toView(m_frame).contains(at) ? Qt::SizeAllCursor : Qt::ArrowCursor);
        else
            setCursor(*corner == CropFrame::Corner::TopLeft || *corner == CropFrame::Corner::BottomRight
                          ? Qt::SizeFDiagCursor
                          : Qt::SizeBDiagCursor);
        return;
    }
    const QSizeF imageSize = m_image.size();
    if (m_drag == Drag::Move) {
        // Both points go through toImage, so the move is measured in image pixels and CropFrame
        // can clamp it to the image.
        m_frame = CropFrame::moved(m_frame, toImage(at) - toImage(m_last), imageSize);
    } else {
        // The minimum side is kMinViewSide view pixels converted to image pixels, at least 1. At 2
        // image pixels per view pixel it is 64.
        const qreal scale = imageArea().isEmpty() ? 1 : m_image.width() / imageArea().width();
        m_frame = CropFrame::resized(m_frame, m_corner, toImage(at), imageSize, std::max<qreal>(1, kMinViewSide * scale));
    }
    // m_last advances on every move, so each step applies only its own delta.
    m_last = at;
    update();
}

void CropView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drag = Drag::None;
    QWidget::mouseReleaseEvent(event);
}
