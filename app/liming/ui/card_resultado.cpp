/*
 * A widget that shows one dose: a title label in bold accent colour above a row with a forward
 * arrow and the dose text. The dose is formatted once, in the constructor, and the result is kept
 * in m_dose, which textoDose returns.
 */
#include "liming/ui/card_resultado.h"

#include "common/double_format.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CardResultado::CardResultado(double dose, const QString& titulo, QWidget* parent)
    : QWidget(parent), m_dose(DoubleFormat::toFormatWithZeroDecimal(dose) + u" Kg/ha"_s)
{
    setObjectName(u"cardResultado"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(2);
    auto* title = new QLabel(titulo, this);
    title->setWordWrap(true);
    title->setFont(KitMetrics::font(15, QFont::Bold));
    title->setStyleSheet(Style::textColorCss(Style::accent));
    column->addWidget(title);
    auto* row = new QHBoxLayout;
    auto* seta = new QLabel(this);
    seta->setPixmap(MaterialIcon::pixmap(MaterialIcon::arrowForward, 26, Style::accent));
    row->addWidget(seta);
    // The dose label can be found by its object name, and its text can be selected with the mouse.
    auto* valor = new QLabel(m_dose, this);
    valor->setObjectName(u"doseCalagem"_s);
    valor->setFont(KitMetrics::font(24, QFont::Bold));
    valor->setStyleSheet(Style::textColorCss(Style::accent));
    valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(valor, 1);
    column->addLayout(row);
}
