/*
 * Draws one tappable step of the calibration: a leading icon, the title, an optional value line
 * with a note of what is missing, and a trailing check or empty circle. The constructor fixes all
 * of this once and the card has no setters, so a changed step is shown by building a new card.
 * paintEvent draws the rounded background, filled with the accent colour when done and outlined
 * otherwise. The getters read the texts back from the labels.
 */
#include "calibration/ui/step_card.h"

#include "kit/material_icon.h"
#include "calibration/ui/sprayer_widgets.h"
#include "kit/style.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

StepCard::StepCard(MaterialIcon::Code icon, const QString& title, const std::optional<QString>& value, bool enabled,
                   bool done, const QString& falta, QWidget* parent)
    : TapTarget(parent), m_done(done)
{
    setObjectName(u"stepCard"_s);
    setEnabled(enabled);
    // The hand cursor appears only where a tap has an effect.
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setMinimumHeight(64);
    const QColor ink = done ? Style::onAccent : Style::textStrong;
    const QColor iconInk = done ? Style::onAccent : Style::accent;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 10, 18, 10);
    row->setSpacing(16);
    row->addWidget(SprayerWidgets::icon(icon, 28, iconInk), 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    m_title = SprayerWidgets::label(title, 16, QFont::DemiBold, ink);
    column->addWidget(m_title);
    auto* valueRow = new QHBoxLayout;
    valueRow->setSpacing(10);
    if (value) {
        m_value = SprayerWidgets::label(*value, 13, QFont::Normal, done ? Style::onAccent : Style::textMuted);
        // No wrapping keeps the value on one line, so the `falta` label, with stretch 1, takes the
        // rest of the row.
        m_value->setWordWrap(false);
        valueRow->addWidget(m_value);
    }
    // Beside a dash, what it lacks.
    if (!falta.isEmpty()) {
        m_falta = SprayerWidgets::label(falta, 13, QFont::DemiBold, done ? Style::onAccent : Style::errorText);
        m_falta->setObjectName(u"faltaEntrada"_s);
        valueRow->addWidget(m_falta, 1);
    } else {
        // Without a note, the stretch keeps the value pressed to the left.
        valueRow->addStretch(1);
    }
    // The row is added only when it holds something. Otherwise it is deleted, because a layout
    // that was never added anywhere has no owner and would stay allocated.
    if (value || m_falta)
        column->addLayout(valueRow);
    else
        delete valueRow;
    row->addLayout(column, 1);
    row->addWidget(SprayerWidgets::icon(done ? MaterialIcon::checkCircle : MaterialIcon::radioUnchecked, 26,
                                        done ? Style::onAccent : Style::textHint),
                   0, Qt::AlignVCenter);
    // All labels let clicks pass, so a tap anywhere on the card reaches the card itself.
    for (QLabel* l : findChildren<QLabel*>())
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The opacity effect fades the card and every child together to 30 %.
    if (!enabled) {
        auto* fade = new QGraphicsOpacityEffect(this);
        fade->setOpacity(0.3);
        setGraphicsEffect(fade);
    }
}

QString StepCard::title() const
{
    return m_title->text();
}

std::optional<QString> StepCard::valueLine() const
{
    // Nullopt, not an empty string, tells a caller that the card was built without a value line.
    if (!m_value)
        return std::nullopt;
    return m_value->text();
}

QString StepCard::falta() const
{
    return m_falta ? m_falta->text() : QString();
}

void StepCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset keeps the 1-pixel border inside the widget, so its outer half is not
    // clipped at the edges.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p.fillPath(path, m_done ? Style::accent : Style::surface);
    if (!m_done) {
        p.setPen(QPen(Style::divider, 1));
        p.drawPath(path);
    }
}
