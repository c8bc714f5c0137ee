/*
 * Holds a styled push button inside a taller widget and centres it there. The button is laid out
 * by hand in fit, which runs on construction, resize and show, and sets its font and geometry. The
 * wrapper keeps a fixed height 8 px above the button's, and the button's width is capped both by
 * three quarters of the window's width and by the wrapper's width.
 */
#include "kit/action_button.h"

#include "kit/style.h"
#include "kit/kit_metrics.h"

#include <QGraphicsDropShadowEffect>
#include <QPushButton>

#include <algorithm>

namespace {
// Height of the inner button. The wrapper is 8 px taller, which leaves 4 px above and below.
constexpr int kHeight = 48;
}

ActionButton::ActionButton(const QString& text, std::function<void()> onPressed, QWidget* parent)
    : QWidget(parent), m_onPressed(std::move(onPressed))
{
    setObjectName(QStringLiteral("actionButton"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_button = new QPushButton(text, this);
    m_button->setObjectName(QStringLiteral("actionButtonButton"));
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %6; border: none; border-radius: 4px; padding: 0 40px; }"
                       "QPushButton:pressed { background: %2; }"
                       "QPushButton:disabled { background: %3; color: %4; }"
                       "QPushButton:focus { border: 2px solid %5; }")
            .arg(Style::css(Style::accent), Style::css(Style::accentDark), Style::css(Style::border),
                 Style::css(Style::surfaceDim), Style::cssAlpha(Style::onAccent, 0.6)).arg(Style::css(Style::onAccent)));
    auto* shadow = new QGraphicsDropShadowEffect(m_button);
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 2);
    shadow->setColor(Style::shade(70));
    m_button->setGraphicsEffect(shadow);
    // A null callback is allowed, and a click then does nothing.
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_onPressed)
            m_onPressed();
    });
    setFixedHeight(kHeight + 8);
    fit();
}

void ActionButton::setText(const QString& text) { m_button->setText(text); }

QString ActionButton::text() const { return m_button->text(); }

QSize ActionButton::sizeHint() const { return {m_button->sizeHint().width(), kHeight + 8}; }

void ActionButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit();
}

void ActionButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fit();
}

void ActionButton::fit()
{
    m_button->setFont(KitMetrics::fontAt(KitMetrics::fontSize(this, 16), QFont::Medium));
    // Example: a window 400 px wide gives wanted = 300. In a wrapper 280 px wide, w = 280 at x =
    // 0; in one 360 px wide, w = 300 at x = 30. y is (56 − 48) / 2 = 4.
    const int wanted = qRound(KitMetrics::windowSize(this).width() * 0.75);
    const int w = std::max(0, std::min(wanted, width()));
    m_button->setGeometry((width() - w) / 2, (height() - kHeight) / 2, w, kHeight);
}
