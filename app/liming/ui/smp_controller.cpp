/*
 * Holds the SMP method's two readings, desired pH and SMP index, on top of the one-lime controller
 * base. Each reading arrives through an async picker or modal (setpH, setIndiceSmp) or directly
 * through escolhePh and escolheIndice, and every change calls limpar. restaurarEntradas and
 * preencherEntradas map the readings to the saved liming's phFinal and phBuffer. primeiraFalta
 * reports what still blocks a dose, and formula passes index, lime and pH to FormulaSMP.
 */
#include "liming/ui/smp_controller.h"

#include "common/value_range.h"
#include "db/ui/select_picker.h"
#include "kit/modal_input_number.h"
#include "l10n/localizations.h"
#include "liming/formula_smp.h"
#include "liming/select_repository_liming.h"

#include <QPointer>

#include <cmath>

SmpController::SmpController(QObject* parent) : CalagemUmCalcarioController(EnumMetodoCalagem::SMP, parent) {}

QCoro::Task<> SmpController::setpH(QWidget* page)
{
    // The QPointer turns null if the controller is destroyed while the picker is awaited; a null
    // self ends the task before any member is touched.
    QPointer<SmpController> self(this);
    auto list = SelectRepository::selectpHdesejado(m_ph);
    const std::optional<double> ph = co_await pickOne(page, std::move(list));
    if (!self || !ph)
        co_return;
    escolhePh(ph);
}

void SmpController::deletepH() { escolhePh(std::nullopt); }

QCoro::Task<> SmpController::setIndiceSmp(QWidget* page)
{
    QPointer<SmpController> self(this);
    const QString label = t().indiceSmp();
    const QString titulo = t().metodoSMP();
    const std::optional<Qt::InputMethodHints> keyboard;
    const QList<double> none;
    const std::optional<QString> subtitle;
    // A value outside the pH quantity's range fails the modal's check, and primeiraFalta repeats
    // the same test on the stored index.
    const InputNumberCheck check = [label](double v) { return ValueRanges::failure(t(), label, v, Quantity::ph); };
    const std::optional<double> valor = co_await modalInputNumber(page, label, titulo, keyboard, none, subtitle, check);
    if (!self || !valor)
        co_return;
    escolheIndice(valor);
}

void SmpController::deleteIndiceSmp() { escolheIndice(std::nullopt); }

void SmpController::escolhePh(std::optional<double> ph)
{
    m_ph = ph;
    limpar();
}

void SmpController::escolheIndice(std::optional<double> indice)
{
    // A NaN or infinite index is stored as none.
    m_indice = indice && std::isfinite(*indice) ? indice : std::nullopt;
    limpar();
}

QString SmpController::rotuloRelatorio(const AppLocalizations& texts) const { return texts.tipoCalagemSMP(); }

void SmpController::restaurarEntradas(const Calagem& c)
{
    m_ph = c.phFinal;
    m_indice = c.phBuffer;
}

void SmpController::preencherEntradas(Calagem& c) const
{
    c.phFinal = m_ph;
    c.phBuffer = m_indice;
}

std::optional<CalagemMetodoController::Falta> SmpController::primeiraFalta(const AppLocalizations& texts) const
{
    // Without a lime "Calcular" does nothing; with one, both readings are needed.
    if (!m_calcario)
        return Falta{};
    if (!m_indice || !m_ph)
        return Falta{texts.calagemErroInformeIndiceSmp(), Status::warning};
    if (auto failure = ValueRanges::failure(texts, texts.indiceSmp(), *m_indice, Quantity::ph))
        return Falta{*failure};
    return std::nullopt;
}

DoseCalagem SmpController::formula(const AnaliseApi&, const CalcarioApi& calcario) const
{
    return FormulaSMP::calcular(m_indice, calcario, m_ph);
}
