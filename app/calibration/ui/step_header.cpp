/*
 * Shows the green header panel of a step page: a picture sized to the window's width and a bold
 * text that shrinks to 90 % while it is a prompt. setText drives the scale through a 200 ms
 * animation, and each value the animation produces goes to applyScale, which rebuilds the font
 * from the base size m_px times the scale. placePicture runs at construction and on every resize,
 * and paintEvent fills the panel with curved lower corners.
 */
#include "calibration/ui/step_header.h"

#include "kit/asset_picture.h"
#include "kit/kit_metrics.h"
#include "kit/style.h"

#include <QLabel>

#include <algorithm>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {
// The picture's widest size in pixels, however wide the window is.
constexpr int kMaxPicture = 150;
} // namespace

StepHeader::StepHeader(const QString& picture, MaterialIcon::Code standIn, double pictureFraction, QWidget* parent)
    : QWidget(parent), m_picture(picture), m_standIn(standIn), m_fraction(pictureFraction), m_image(new QLabel),
      m_text(new QLabel), m_animation(new QVariantAnimation(this))
{
    setObjectName(u"stepHeader"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(10);
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setStyleSheet(u"background: transparent;"_s);
    column->addWidget(m_image, 0, Qt::AlignHCenter);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(Style::onAccent)));
    column->addWidget(m_text);
    m_animation->setDuration(200);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { applyScale(v.toDouble()); });
    // The font is set before any text arrives, and the picture is placed once before the first
    // resize.
    applyScale(1.0);
    placePicture();
}

void StepHeader::setText(const QString& text, bool prompt)
{
    m_text->setText(text);
    // When the prompt state is unchanged, only the text changes and no animation starts.
    if (prompt == m_prompt)
        return;
    m_prompt = prompt;
    // Stopping first and starting from the current m_scale lets a change made mid-animation
    // continue from the size shown instead of jumping.
    m_animation->stop();
    m_animation->setStartValue(m_scale);
    m_animation->setEndValue(prompt ? 0.9 : 1.0);
    // While hidden, the final size is applied at once, so the header already has the right size
    // when it is first shown.
    if (isVisible())
        m_animation->start();
    else
        applyScale(prompt ? 0.9 : 1.0);
}

void StepHeader::setTextPixelSize(double px)
{
    m_px = px;
    // The current scale is kept: a header showing a prompt with px set to 24 draws at 24 × 0.9 =
    // 21.6 px.
    applyScale(m_scale);
}

QString StepHeader::text() const
{
    return m_text->text();
}

void StepHeader::applyScale(double scale)
{
    m_scale = scale;
    m_text->setFont(KitMetrics::font(m_px * scale, QFont::Bold));
}

void StepHeader::placePicture()
{
    const int window = KitMetrics::windowSize(this).width();
    // For example, a 400-pixel window with fraction 0.6 gives 240, which is clamped to 150; a
    // 60-pixel window with fraction 0.45 gives 27, which is raised to 48.
    const int width = std::clamp(int(window * m_fraction), 48, kMaxPicture);
    m_image->setPixmap(AssetPicture::pixmap(m_picture, width, m_standIn, Style::onAccent));
}

void StepHeader::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first; the picture is then sized again for the new window
    // width.
    QWidget::resizeEvent(event);
    placePicture();
}

void StepHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const QRectF r = rect();
    const double radius = 28;
    path.moveTo(r.topLeft());
    path.lineTo(r.topRight());
    path.lineTo(r.right(), r.bottom() - radius);
    // Each quadratic curve uses the corner as its control point, which rounds the corner over 28
    // pixels.
    path.quadTo(r.bottomRight(), QPointF(r.right() - radius, r.bottom()));
    path.lineTo(r.left() + radius, r.bottom());
    path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - radius));
    path.closeSubpath();
    p.fillPath(path, Style::accent);
}
