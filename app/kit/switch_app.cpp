/*
 * Paints a checkable on/off switch: a rounded track and a round thumb that sits at the right when
 * checked, with a focus halo and a soft shadow.
 */
#include "kit/switch_app.h"

#include "kit/style.h"

#include <QPainter>

SwitchApp::SwitchApp(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("switchApp"));
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SwitchApp::sizeHint() const { return {46, 28}; }

void SwitchApp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // With the 46×28 hint, the track is 40×16 at (3, 6), rounded into a pill by the half-height
    // radius.
    const QRectF area = QRectF(rect()).adjusted(3, 6, -3, -6);
    const bool on = isChecked();
    // Disabled wins over the checked state; a checked, enabled track is the accent at alpha 120.
    const QColor track = !isEnabled() ? Style::surfaceSunken : on ? Style::withAlpha(Style::accent, 120) : Style::border;
    p.setPen(Qt::NoPen);
    p.setBrush(track);
    p.drawRoundedRect(area, area.height() / 2, area.height() / 2);
    // At a height of 28 the thumb is 22 px across; when checked it sits at x = 46 - 22 - 3 = 21,
    // otherwise at 3.
    const double d = height() - 6;
    const QRectF thumb(on ? width() - d - 3 : 3, 3, d, d);
    if (hasFocus()) {
        p.setBrush(Style::withAlpha(Style::accent, 40));
        p.drawEllipse(thumb.adjusted(-3, -3, 3, 3));
    }
    // The shadow is drawn one pixel lower, before the thumb, so only its lower edge shows.
    p.setBrush(Style::shade(40));
    p.drawEllipse(thumb.translated(0, 1));
    p.setBrush(on && isEnabled() ? Style::accent : Style::surface);
    p.drawEllipse(thumb);
}
