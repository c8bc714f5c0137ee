/*
 * Paints the stylised tray, spreader or tractor for the lime-spreader pages with `QPainter`,
 * placing each shape as a fraction of a target rectangle. The widget reports a height for its
 * width from the drawing's aspect ratio. For the tray it reserves side margins for the labels.
 * `paintEvent` fits the drawing into the space it has while keeping those proportions. On top of
 * it, the widget draws the tray's rotated edge labels or the tractor's captions, whichever its
 * `Kind` calls for. It ignores the mouse.
 */
#include "calibration/ui/lime_spreader_drawing.h"

#include "kit/kit_metrics.h"
#include "kit/style.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The tray seen from above and a little to the side: a shallow box whose
// near edge is longer than its far one, holding a layer of lime.
void paintTray(QPainter& p, const QRectF& r)
{
    // All points are fractions of the rectangle, so the tray scales with it. The far edge spans
    // from 22% to 86% of the width and the near edge from 12% to 78%.
    const double w = r.width();
    const double h = r.height();
    const QPointF a(r.left() + w * 0.22, r.top() + h * 0.18); // far left
    const QPointF b(r.left() + w * 0.86, r.top() + h * 0.26); // far right
    const QPointF c(r.left() + w * 0.78, r.top() + h * 0.74); // near right
    const QPointF d(r.left() + w * 0.12, r.top() + h * 0.62); // near left
    // The sides hang 10% of the height below the rim.
    const QPointF depth(0, h * 0.10);
    // The outline thickens with size: at 320 px wide it is 2 px, and never below 1 px.
    QPen pen(Style::Drawing::outline, std::max(1.0, w / 160));
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    // Sides.
    QPolygonF front({d, c, c + depth, d + depth});
    QPolygonF right({c, b, b + depth, c + depth});
    p.setBrush(Style::Drawing::metalDark);
    p.drawPolygon(front);
    p.drawPolygon(right);
    // Rim and floor with the lime caught.
    p.setBrush(Style::Drawing::metal);
    p.drawPolygon(QPolygonF({a, b, c, d}));
    const QPointF centre = (a + b + c + d) / 4;
    // The lime layer is the rim shrunk to 78% toward the centre of its four corners, which leaves
    // a metal border showing around it.
    auto inset = [&](const QPointF& q) { return centre + (q - centre) * 0.78; };
    p.setBrush(Style::Drawing::lime);
    p.drawPolygon(QPolygonF({inset(a), inset(b), inset(c), inset(d)}));
}

void paintWheel(QPainter& p, const QPointF& centre, double radius)
{
    // The pen is left as the caller set it, so wheels share the outline of the drawing around
    // them.
    p.setBrush(Style::Drawing::tyre);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Style::Drawing::hub);
    p.drawEllipse(centre, radius * 0.45, radius * 0.45);
}

// The spreader from the side: a hopper on a frame, two wheels and the
// spinning disc under its mouth throwing lime.
void paintSpreader(QPainter& p, const QRectF& r, double scale = 1.0)
{
    // `scale` grows the shapes but not the origin, so the drawing stays anchored at the top-left.
    const double w = r.width() * scale;
    const double h = r.height() * scale;
    const QPointF o = r.topLeft();
    p.setPen(QPen(Style::Drawing::outline, std::max(1.0, w / 180)));
    p.setBrush(Style::Drawing::body);
    // A trapezoid from 10%–90% of the width at the top, narrowing to 26%–74% at 58% of the height.
    QPolygonF hopper({o + QPointF(w * 0.10, h * 0.12), o + QPointF(w * 0.90, h * 0.12), o + QPointF(w * 0.74, h * 0.58),
                      o + QPointF(w * 0.26, h * 0.58)});
    p.drawPolygon(hopper);
    p.setBrush(Style::Drawing::lime);
    p.drawRect(QRectF(o + QPointF(w * 0.14, h * 0.08), QSizeF(w * 0.72, h * 0.06)));
    p.setBrush(Style::Drawing::metalDark);
    p.drawRect(QRectF(o + QPointF(w * 0.05, h * 0.58), QSizeF(w * 0.90, h * 0.06)));
    p.setBrush(Style::Drawing::metal);
    p.drawEllipse(QRectF(o + QPointF(w * 0.36, h * 0.66), QSizeF(w * 0.28, h * 0.06)));
    paintWheel(p, o + QPointF(w * 0.22, h * 0.80), h * 0.16);
    paintWheel(p, o + QPointF(w * 0.78, h * 0.80), h * 0.16);
    // Lime thrown from the disc.
    p.setPen(Qt::NoPen);
    p.setBrush(Style::Drawing::lime);
    // Seven dots spread from 30% to 72% of the width. Their heights cycle through 76%, 78% and 80%
    // with `i % 3`; for example, i = 6 gives x = 0.72w and y = 0.76h.
    for (int i = 0; i < 7; ++i) {
        const double x = w * (0.30 + 0.07 * i);
        p.drawEllipse(o + QPointF(x, h * (0.76 + 0.02 * (i % 3))), w * 0.012, w * 0.012);
    }
}

// A tractor pulling the spreader over the field.
void paintTractor(QPainter& p, const QRectF& r)
{
    const double w = r.width();
    const double h = r.height();
    const QPointF o = r.topLeft();
    p.setPen(Qt::NoPen);
    p.setBrush(Style::Drawing::ground);
    // The ground strip takes the bottom 14% of the rectangle.
    p.drawRect(QRectF(o + QPointF(0, h * 0.86), QSizeF(w, h * 0.14)));
    p.setPen(QPen(Style::Drawing::outline, std::max(1.0, w / 220)));
    // Tractor on the right half, facing right.
    p.setBrush(Style::Drawing::body);
    p.drawRect(QRectF(o + QPointF(w * 0.56, h * 0.50), QSizeF(w * 0.34, h * 0.18))); // bonnet and body
    p.setBrush(Style::Drawing::glass);
    p.drawRect(QRectF(o + QPointF(w * 0.58, h * 0.26), QSizeF(w * 0.14, h * 0.24))); // cab
    p.setBrush(Style::Drawing::metalDark);
    p.drawRect(QRectF(o + QPointF(w * 0.56, h * 0.22), QSizeF(w * 0.18, h * 0.04))); // roof
    p.drawRect(QRectF(o + QPointF(w * 0.84, h * 0.38), QSizeF(w * 0.015, h * 0.12))); // exhaust
    paintWheel(p, o + QPointF(w * 0.64, h * 0.72), h * 0.15);
    paintWheel(p, o + QPointF(w * 0.86, h * 0.77), h * 0.10);
    // Drawbar and the spreader behind.
    p.setBrush(Style::Drawing::metalDark);
    // The drawbar runs from 42% to 56% of the width. That spans the gap between the spreader's
    // right side and the tractor body.
    p.drawRect(QRectF(o + QPointF(w * 0.42, h * 0.64), QSizeF(w * 0.14, h * 0.02)));
    // The spreader is drawn last, inside the left part of the scene, so it covers the drawbar's
    // left end.
    paintSpreader(p, QRectF(o + QPointF(w * 0.10, h * 0.36), QSizeF(w * 0.34, h * 0.52)));
}

void paintCaption(QPainter& p, const QRectF& box, Qt::Alignment align, const LimeSpreaderDrawing::Caption& caption,
                  int px)
{
    // A caption without a value draws neither its title nor its value.
    if (caption.value.isEmpty())
        return;
    QFont small = KitMetrics::font(px - 2);
    QFont bold = KitMetrics::font(px, QFont::Bold);
    // Each line's height comes from its own font metrics, so the value sits directly under the
    // title.
    const double line = QFontMetricsF(small).height();
    p.setFont(small);
    p.setPen(Style::textSecondary);
    p.drawText(QRectF(box.left(), box.top(), box.width(), line), align | Qt::AlignTop, caption.title);
    p.setFont(bold);
    p.setPen(Style::textStrong);
    p.drawText(QRectF(box.left(), box.top() + line, box.width(), QFontMetricsF(bold).height()), align | Qt::AlignTop,
               caption.value);
}

} // namespace

LimeSpreaderDrawing::LimeSpreaderDrawing(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Taps pass through the drawing to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The new labels are painted at the next repaint, which `update()` requests.
void LimeSpreaderDrawing::setEdgeLabels(const QString& left, const QString& right)
{
    m_left = left;
    m_right = right;
    update();
}

void LimeSpreaderDrawing::setCaptions(const Caption& topLeft, const Caption& topRight, const Caption& bottomLeft)
{
    m_topLeft = topLeft;
    m_topRight = topRight;
    m_bottomLeft = bottomLeft;
    update();
}

double LimeSpreaderDrawing::aspect() const
{
    switch (m_kind) {
    case Kind::bandeja:
        return 0.62;
    case Kind::distribuidor:
        return 0.75;
    case Kind::trator:
        // The tractor falls through to the 0.5 ratio below.
        break;
    }
    return 0.5;
}

int LimeSpreaderDrawing::heightForWidth(int width) const
{
    // The tray keeps min(70, 20% of the width) free on each side. For example, width 200 leaves a
    // side of 40 and a room of 120, and 120 × 0.62 = 74.4 rounds to 74.
    const double side = m_kind == Kind::bandeja ? std::min(70.0, width * 0.2) : 0.0;
    return int(std::lround((width - 2 * side) * aspect()));
}

QSize LimeSpreaderDrawing::sizeHint() const
{
    // The hinted width for the tractor is 480, giving a height of 240 at its 0.5 ratio.
    const int width = m_kind == Kind::trator ? 480 : 200;
    return {width, heightForWidth(width)};
}

void LimeSpreaderDrawing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing keeps its proportions, centred in whatever room it has.
    // The tray leaves room at its sides for its turned edge labels.
    const double side = m_kind == Kind::bandeja ? std::min(70.0, width() * 0.2) : 0.0;
    const double room = width() - 2 * side;
    QSizeF size(room, room * aspect());
    // When the width-based height does not fit, the height becomes the limit and the width follows
    // from it. The drawing is then centred horizontally.
    if (size.height() > height())
        size = QSizeF(height() / aspect(), height());
    const QRectF r(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    switch (m_kind) {
    case Kind::bandeja: {
        paintTray(p, r);
        p.setFont(KitMetrics::font(13, QFont::Bold));
        p.setPen(Style::textStrong);
        const QFontMetricsF metrics(p.font());
        if (!m_left.isEmpty()) {
            p.save();
            p.translate(r.left() + r.width() * 0.12, r.top() + r.height() * 0.44);
            // The angles are given in radians and converted to degrees: -0.25 rad tilts the text
            // by about -14°.
            p.rotate(-0.25 * 180 / M_PI);
            // The text is shifted left by its own advance plus 4 px, so it ends just before the
            // tray's near-left corner.
            p.drawText(QPointF(-metrics.horizontalAdvance(m_left) - 4, 0), m_left);
            p.restore();
        }
        if (!m_right.isEmpty()) {
            p.save();
            p.translate(r.left() + r.width() * 0.84, r.top() + r.height() * 0.56);
            // A tilt of 0.35 rad is about 20°. The text starts 6 px after the near-right corner.
            p.rotate(0.35 * 180 / M_PI);
            p.drawText(QPointF(6, 0), m_right);
            p.restore();
        }
        break;
    }
    case Kind::distribuidor:
        paintSpreader(p, r);
        break;
    case Kind::trator: {
        paintTractor(p, r);
        // The captions keep a margin of 12 px at the sides and 8 px at the top and bottom from the
        // drawing's edges.
        const QRectF inner = r.adjusted(12, 8, -12, -8);
        const double half = inner.width() / 2;
        paintCaption(p, QRectF(inner.left(), inner.top(), half, inner.height()), Qt::AlignLeft, m_topLeft, 14);
        paintCaption(p, QRectF(inner.left() + half, inner.top(), half, inner.height()), Qt::AlignRight, m_topRight, 14);
        // The bottom caption box starts two bold line heights plus 4 px above the inner bottom,
        // which is enough for the title and the value.
        const double bottom = inner.bottom() - 2 * QFontMetricsF(KitMetrics::font(14, QFont::Bold)).height() - 4;
        paintCaption(p, QRectF(inner.left(), bottom, half, inner.bottom() - bottom), Qt::AlignLeft, m_bottomLeft, 14);
        break;
    }
    }
}
