/*
 * Keeps the US buffer-pH method's inputs on top of the one-lime controller: a calibration profile,
 * a target pH among that profile's targets, and the laboratory buffer pH. The pickers and the
 * modal end in the escolhe* setters, each of which calls limpar; a new profile also drops the
 * target. Saved limings are read and written through phFinal, phBuffer and
 * usaBufferCalibrationKey. formula passes lime, profile, buffer and target to FormulaUsaBufferPh.
 */
#include "liming/ui/usa_buffer_ph_controller.h"

#include "common/value_range.h"
#include "db/ui/select_picker.h"
#include "kit/modal_input_number.h"
#include "l10n/localizations.h"
#include "liming/formula_usa_buffer_ph.h"
#include "liming/select_repository_liming.h"
#include "liming/usa_buffer_ph_const.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

UsaBufferPhController::UsaBufferPhController(QObject* parent)
    : CalagemUmCalcarioController(EnumMetodoCalagem::USA_BUFFER_PH, parent),
      m_profile(UsaBufferPhConst::getProfileByKey(QString()))
{
    // The default target is the profile's last target, the highest since targets ascend; for the
    // first profile that is 6.8.
    m_alvo = m_profile.targetPhs.isEmpty() ? std::nullopt : std::optional<double>(m_profile.targetPhs.last());
}

std::optional<double> UsaBufferPhController::normalizeTargetPh(const UsaBufferPhCalibrationProfile& profile,
                                                               std::optional<double> ph)
{
    if (!ph || !std::isfinite(*ph) || profile.targetPhs.isEmpty())
        return std::nullopt;
    std::optional<double> melhor;
    for (double alvo : profile.targetPhs) {
        // An exact match returns at once. Otherwise the nearest target is kept, and the strict <
        // keeps the earlier one on a tie. For example, targets 6.0, 6.4 and 6.8 with 6.5 give
        // distances 0.5, 0.1 and 0.3, so the result is 6.4.
        if (alvo == *ph)
            return alvo;
        if (!melhor || std::abs(alvo - *ph) < std::abs(*melhor - *ph))
            melhor = alvo;
    }
    return melhor;
}

QCoro::Task<> UsaBufferPhController::setCalibrationProfile(QWidget* page)
{
    QPointer<UsaBufferPhController> self(this);
    auto list = SelectRepository::selectUsaBufferCalibrationProfile(m_profile.key);
    const std::optional<UsaBufferPhCalibrationProfile> escolhido = co_await pickOne(page, std::move(list));
    if (!self || !escolhido)
        co_return;
    escolheProfile(*escolhido);
}

void UsaBufferPhController::escolheProfile(const UsaBufferPhCalibrationProfile& profile)
{
    // Choosing the same key leaves target and dose as they are. A different profile resets the
    // target, since the old value may not be among the new targets.
    if (profile.key == m_profile.key)
        return;
    m_profile = profile;
    m_alvo.reset();
    limpar();
}

QCoro::Task<> UsaBufferPhController::setpH(QWidget* page)
{
    QPointer<UsaBufferPhController> self(this);
    // The list holds only the current profile's targets, with m_alvo passed as the current value.
    auto list = SelectRepository::selectDoubleList(m_profile.targetPhs, m_alvo, t().selectTituloPhDesejadoUsaBuffer());
    const std::optional<double> ph = co_await pickOne(page, std::move(list));
    if (!self || !ph)
        co_return;
    escolhePh(ph);
}

void UsaBufferPhController::deletepH() { escolhePh(std::nullopt); }

void UsaBufferPhController::escolhePh(std::optional<double> ph)
{
    m_alvo = ph && std::isfinite(*ph) ? ph : std::nullopt;
    limpar();
}

QCoro::Task<> UsaBufferPhController::setPhBuffer(QWidget* page)
{
    QPointer<UsaBufferPhController> self(this);
    const QString label = t().phBufferLaudo();
    const QString titulo = t().metodoUsaBuffer();
    const std::optional<Qt::InputMethodHints> keyboard;
    const QList<double> none;
    const std::optional<QString> subtitle;
    const InputNumberCheck check = [label](double v) { return ValueRanges::failure(t(), label, v, Quantity::ph); };
    const std::optional<double> valor = co_await modalInputNumber(page, label, titulo, keyboard, none, subtitle, check);
    if (!self || !valor)
        co_return;
    escolhePhBuffer(valor);
}

void UsaBufferPhController::deletePhBuffer() { escolhePhBuffer(std::nullopt); }

void UsaBufferPhController::escolhePhBuffer(std::optional<double> ph)
{
    m_buffer = ph && std::isfinite(*ph) ? ph : std::nullopt;
    limpar();
}

QString UsaBufferPhController::rotuloRelatorio(const AppLocalizations& texts) const
{
    return texts.tipoCalagemUsaBuffer();
}

void UsaBufferPhController::restaurarEntradas(const Calagem& c)
{
    m_profile = UsaBufferPhConst::getProfileByKey(c.usaBufferCalibrationKey);
    m_alvo = normalizeTargetPh(m_profile, c.phFinal);
    // A saved pH is snapped to the nearest target of the saved profile. With none saved, the
    // highest target is used, as in the constructor.
    if (!m_alvo && !m_profile.targetPhs.isEmpty())
        m_alvo = m_profile.targetPhs.last();
    m_buffer = c.phBuffer;
}

void UsaBufferPhController::preencherEntradas(Calagem& c) const
{
    c.phFinal = m_alvo;
    c.phBuffer = m_buffer;
    c.usaBufferCalibrationKey = m_profile.key;
}

std::optional<CalagemMetodoController::Falta> UsaBufferPhController::primeiraFalta(const AppLocalizations& texts) const
{
    // Missing readings are reported before a missing lime, which is the reverse of the SMP
    // controller's order.
    if (!m_alvo || !m_buffer)
        return Falta{texts.calagemErroInformePhBuffer(), Status::warning};
    if (auto failure = ValueRanges::failure(texts, texts.phBufferLaudo(), *m_buffer, Quantity::ph))
        return Falta{*failure};
    // Both readings but no lime: "Calcular" does nothing.
    if (!m_calcario)
        return Falta{};
    return std::nullopt;
}

DoseCalagem UsaBufferPhController::formula(const AnaliseApi&, const CalcarioApi& calcario) const
{
    return FormulaUsaBufferPh::calcular(calcario, m_profile, m_buffer, m_alvo);
}
