/*
 * Lays out one nutrient row: an InputNumber2 with no strip text and no fixed width, next to a
 * SelectDropdown of units. Both get equal stretch and are aligned to the bottom, so the boxes line
 * up even though the number carries a caption above it.
 */
#include "fertilization/ui/linha_nutriente.h"

#include "fertilization/ui/input_number2.h"
#include "kit/select_dropdown.h"

#include <QHBoxLayout>

LinhaNutriente::LinhaNutriente(Args args, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    m_input = new InputNumber2({args.controller, args.label, std::move(args.onChanged), {}, 0}, this);
    SelectDropdown::Args unidade;
    unidade.items = args.unidades;
    unidade.value = args.unidade;
    unidade.onChanged = std::move(args.onUnidade);
    unidade.unknownShowsNothing = true;
    m_dropdown = new SelectDropdown(std::move(unidade), this);
    m_dropdown->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(m_input, 1, Qt::AlignBottom);
    row->addWidget(m_dropdown, 1, Qt::AlignBottom);
}
