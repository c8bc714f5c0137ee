/*
 * Paints a turning arc inside a fixed square, driven by a looping animation. The animation runs
 * from 0 to 1 over 1.4 seconds; each value is stored as the phase and triggers a repaint.
 * showEvent starts the animation and hideEvent stops it, so isSpinning is true only while the
 * widget is shown.
 */
#include "kit/progress_spinner.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

ProgressSpinner::ProgressSpinner(QWidget* parent, int diameter, QColor color)
    : QWidget(parent), m_diameter(diameter), m_color(color), m_animation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("progressSpinner"));
    setFixedSize(diameter, diameter);
    setAttribute(Qt::WA_TranslucentBackground);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(1400);
    // A loop count of -1 repeats until stopped.
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_phase = v.toDouble();
        update();
    });
}

QSize ProgressSpinner::sizeHint() const { return {m_diameter, m_diameter}; }

bool ProgressSpinner::isSpinning() const { return m_animation->state() == QAbstractAnimation::Running; }

void ProgressSpinner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_animation->start();
}

void ProgressSpinner::hideEvent(QHideEvent* event)
{
    m_animation->stop();
    QWidget::hideEvent(event);
}

void ProgressSpinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke scales with the diameter (36 gives 4 px); the box is inset by half the stroke so
    // the round-capped pen stays inside the widget.
    const qreal stroke = m_diameter / 9.0;
    const QRectF box = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    QPen pen(m_color, stroke, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    // The arc turns and breathes between a short and a long sweep.
    const qreal rotation = m_phase * 360.0 * 2;
    // The sweep grows from 30 degrees at phase 0 to 270 at phase 0.5, and back.
    const qreal sweep = 30 + 240 * (0.5 - 0.5 * std::cos(m_phase * 2 * M_PI));
    // Qt angles are in sixteenths of a degree; starting from 90 minus rotation, with a negative
    // span, draws clockwise from the top.
    p.drawArc(box, int((90 - rotation) * 16), int(-sweep * 16));
}
