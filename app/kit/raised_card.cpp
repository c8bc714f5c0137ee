/*
 * A white card with rounded corners and a soft drop shadow. Widgets added to it stack in a padded
 * vertical column with 8-pixel spacing.
 */
#include "kit/raised_card.h"

#include "common/app_colors.h"
#include "kit/kit_metrics.h"
#include "kit/style.h"

#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

RaisedCard::RaisedCard(QWidget* parent, int padding) : QFrame(parent)
{
    setObjectName(u"raisedCard"_s);
    // Selecting by class name keeps the white background off child widgets.
    setStyleSheet(u"RaisedCard { background: %1; border-radius: 8px; }"_s.arg(KitMetrics::css(AppColors::white)));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 1);
    shadow->setColor(Style::shade(60));
    setGraphicsEffect(shadow);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(padding, padding, padding, padding);
    m_column->setSpacing(8);
}

// Stretch 0, so each widget keeps its natural height.
void RaisedCard::add(QWidget* widget, Qt::Alignment alignment) { m_column->addWidget(widget, 0, alignment); }
