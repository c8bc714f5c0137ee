/*
 * A nutrient row: an InputNumber and a SelectDropdown side by side, with an InputItem below only
 * when onTapExtrator is given. The dropdown reports the chosen abbreviation, which chooseUnit
 * turns back into its index for the caller. Extractor taps go through tapExtrator, which calls the
 * caller's callback.
 */
#include "kit/input_nutriente.h"

#include "kit/input_item.h"
#include "kit/input_number.h"
#include "kit/kit_metrics.h"
#include "kit/select_dropdown.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

InputNutriente::InputNutriente(Args args, QWidget* parent) : QWidget(parent), m_args(std::move(args))
{
    setObjectName(QStringLiteral("inputNutriente"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Neither keyboardType nor autofocus is passed, so the value is always a decimal field that
    // does not take focus on its own.
    m_number = new InputNumber({.controller = m_args.controller, .label = m_args.label, .onChanged = m_args.onChanged},
                               this);
    m_unit = new SelectDropdown({.items = m_args.unidades,
                                 .onChanged = [this](const QString& text) { chooseUnit(text); },
                                 .value = m_args.unidade},
                                this);
    m_gap = new QWidget(this);
    // Stretch factors 5 and 3 give the number five eighths of the spare width and the unit three
    // eighths.
    row->addWidget(m_number, 5, Qt::AlignBottom);
    row->addWidget(m_gap, 0);
    row->addWidget(m_unit, 3, Qt::AlignBottom);
    column->addLayout(row);

    // Without onTapExtrator, m_extrator stays null and setExtrator only stores the name.
    if (m_args.onTapExtrator) {
        m_extrator = new InputItem({.label = t().extratorNutriente(m_args.label),
                                    .value = m_args.extrator,
                                    .onTap = [this] { tapExtrator(); }},
                                   this);
        column->addWidget(m_extrator);
    }
}

void InputNutriente::setExtrator(std::optional<QString> extrator)
{
    // The name is kept even when no extractor line exists.
    m_args.extrator = extrator;
    if (m_extrator)
        m_extrator->setValue(std::move(extrator));
}

void InputNutriente::chooseUnit(const QString& abreviacao)
{
    // Only the first match counts. With unidades {"kg", "g"}, "g" reports 1, and a text not in the
    // list (index -1) reports nothing.
    const qsizetype at = m_args.unidades.indexOf(abreviacao);
    if (at >= 0 && m_args.onChangedUnidade)
        m_args.onChangedUnidade(at);
}

void InputNutriente::tapExtrator()
{
    if (m_args.onTapExtrator)
        m_args.onTapExtrator();
}

void InputNutriente::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The gap's width depends on the window's size, which is known once the widget is shown.
    m_gap->setFixedWidth(qRound(KitMetrics::fontSize(this, 15)));
}
