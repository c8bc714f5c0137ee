/*
 * Two factories for the small dialogs' building blocks, each returning a widget owned by the given
 * parent. One is a rounded card on the surface colour with a drop shadow. The other is a flat text
 * button whose background is transparent until hover, press or focus shades it.
 */
#include "kit/dialog_card.h"

#include "kit/kit_metrics.h"
#include "kit/style.h"

#include <QGraphicsDropShadowEffect>
#include <QPushButton>
#include <QWidget>

QWidget* makeDialogCard(QWidget* parent, int radius, const QString& objectName)
{
    auto* card = new QWidget(parent);
    card->setObjectName(objectName);
    // WA_StyledBackground lets a plain QWidget paint its style sheet background. The ID selector
    // keeps the rule from reaching the card's children.
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("QWidget#%1 { background: %3; border-radius: %2px; }").arg(objectName).arg(radius).arg(Style::css(Style::surface)));
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 4);
    // The shadow sits 4 pixels below the card with a 24-pixel blur.
    shadow->setColor(Style::shade(90));
    card->setGraphicsEffect(shadow);
    return card;
}

QPushButton* makeDialogTextButton(const QString& text, const QColor& color, double fontPx, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(KitMetrics::fontAt(fontPx, QFont::Bold));
    b->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: none; border-radius: 4px;"
                                    " padding: 0 12px; min-height: 36px; }"
                                    "QPushButton:hover { background: %2; }"
                                    "QPushButton:pressed { background: %3; }"
                                    "QPushButton:focus { background: %4; }")
                         .arg(Style::css(color), Style::cssShade(0.05), Style::cssShade(0.10), Style::cssShade(0.07)));
    return b;
}
