/*
 * Builds screen elements that draw chemical-formula markup, falling back to a plain QLabel when
 * the text has none, and gives a widget's window size as a ContextExtension.
 */
#include "common/ui/app_widget.h"

#include "common/app_string.h"
#include "common/ui/formula_quimica_label.h"

#include <QLabel>

QWidget* AppWidget::toFormulaQuimica(QLabel* label)
{
    if (!label || !AppString::hasFormulaMarkup(label->text()))
        return label;
    // The copy gets the label's parent but is placed in no layout; the label stays where it is
    // until the caller swaps the two.
    auto* formula = new FormulaQuimicaLabel(label->text(), label->parentWidget());
    formula->setFont(label->font());
    formula->setPalette(label->palette());
    formula->setForegroundRole(label->foregroundRole());
    formula->setAlignment(label->alignment());
    formula->setSizePolicy(label->sizePolicy());
    formula->setContentsMargins(label->contentsMargins());
    return formula;
}

QWidget* AppWidget::toFormulaQuimica(const QString& text, QWidget* parent)
{
    if (AppString::hasFormulaMarkup(text))
        return new FormulaQuimicaLabel(text, parent);
    return new QLabel(text, parent);
}

ContextExtension AppWidget::context(const QWidget* widget)
{
    if (!widget)
        return ContextExtension(QSizeF());
    return ContextExtension(QSizeF(widget->window()->size()));
}
