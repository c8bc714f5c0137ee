#include "kit/input_nutriente.h"

#include "common/async.h"
#include "db/select_repository.h"
#include "db/ui/select_picker.h"
#include "kit/input_item.h"
#include "kit/input_number.h"
#include "kit/kit_metrics.h"
#include "kit/select_dropdown.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QPointer>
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
    m_number = new InputNumber({.controller = m_args.controller, .label = m_args.label, .onChanged = m_args.onChanged},
                               this);
    QStringList abreviacoes;
    for (const UnidadeMedida& u : m_args.unidades)
        abreviacoes << u.abreviacao;
    m_unit = new SelectDropdown({.items = abreviacoes,
                                 .onChanged = [this](const QString& text) { chooseUnit(text); },
                                 .value = m_args.unidade.abreviacao},
                                this);
    m_gap = new QWidget(this);
    row->addWidget(m_number, 5, Qt::AlignBottom);
    row->addWidget(m_gap, 0);
    row->addWidget(m_unit, 3, Qt::AlignBottom);
    column->addLayout(row);

    if (m_args.onChangedExtrator) {
        m_extrator = new InputItem({.label = t().extratorNutriente(m_args.label),
                                    .value = m_args.extrator,
                                    .onTap = [this] { pickExtrator(); }},
                                   this);
        column->addWidget(m_extrator);
    }
}

void InputNutriente::setExtrator(std::optional<QString> extrator)
{
    m_args.extrator = extrator;
    if (m_extrator)
        m_extrator->setValue(std::move(extrator));
}

void InputNutriente::chooseUnit(const QString& abreviacao)
{
    for (const UnidadeMedida& u : m_args.unidades) {
        if (u.abreviacao == abreviacao) {
            if (m_args.onChangedUnidade)
                m_args.onChangedUnidade(u);
            return;
        }
    }
}

void InputNutriente::pickExtrator()
{
    QPointer<InputNutriente> self(this);
    Async::start([](QPointer<InputNutriente> self) -> QCoro::Task<> {
        const std::optional<ExtratorApi> chosen = co_await pickOne(self.data(), SelectRepository::selectExtrator());
        if (self && chosen && self->m_args.onChangedExtrator)
            self->m_args.onChangedExtrator(*chosen);
    }(self));
}

void InputNutriente::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_gap->setFixedWidth(qRound(KitMetrics::fontSize(this, 15)));
}
