/*
 * Holds one nozzle's reading (time and volume) and the stopwatch that can fill in the time.
 * toggleTimer starts and stops the stopwatch together with a 100 ms QTimer. Each tick calls
 * updateTime, which writes the elapsed seconds into both the time field and the reading. Typed
 * values arrive through setTempo and setQuantidade, and every change emits changed so the page can
 * redraw. initController must run first, because resetTimer, updateTime, setTempo and
 * setQuantidade dereference valor without a check.
 */
#include "calibration/ui/quantidade_tempo_controller.h"

#include "common/double_format.h"
#include "common/value_range.h"
#include "l10n/localizations.h"

#include <QTimer>

#include <cmath>

QuantidadeTempoController::QuantidadeTempoController(Stopwatch::Clock clock, QObject* parent)
    : QObject(parent), stopwatch(std::move(clock))
{
}

QuantidadeTempoController::~QuantidadeTempoController()
{
    if (m_timer)
        m_timer->stop();
}

void QuantidadeTempoController::initController(ValorColetaPtr reading)
{
    // A null reading is replaced by an empty one, so every later edit has a target.
    valor = reading ? std::move(reading) : std::make_shared<ValorColeta>();
    tempo.setText(valor->tempo ? DoubleFormat::toFormatWithFixedTwoDecimals(*valor->tempo) : QString());
    quantidade.setText(valor->quantidade ? DoubleFormat::toFormatWithTwoDecimals(*valor->quantidade) : QString());
    emit changed();
}

void QuantidadeTempoController::toggleTimer()
{
    if (m_running) {
        stopwatch.stop();
        if (m_timer)
            m_timer->stop();
    } else {
        stopwatch.start();
        // From the first start on, clockText shows the stopwatch instead of the stored time, even
        // after a reset, because nothing clears m_used.
        m_used = true;
        // The timer is created on the first start only and reused after that.
        if (!m_timer) {
            m_timer = new QTimer(this);
            m_timer->setInterval(kTickMs);
            connect(m_timer, &QTimer::timeout, this, &QuantidadeTempoController::updateTime);
        }
        m_timer->start();
    }
    m_running = !m_running;
    emit changed();
}

void QuantidadeTempoController::resetTimer()
{
    // Ignored while the stopwatch runs; it has to be stopped first.
    if (m_running)
        return;
    stopwatch.reset();
    tempo.clear();
    valor->tempo.reset();
    emit changed();
}

void QuantidadeTempoController::updateTime()
{
    if (stopwatch.isRunning()) {
        // For example, 12345 ms elapsed is stored as 12.345 s.
        const double seconds = stopwatch.elapsedMs() / 1000.0;
        tempo.setText(DoubleFormat::toFormatWithFixedTwoDecimals(seconds));
        valor->tempo = seconds;
    }
    emit changed();
}

void QuantidadeTempoController::setTempo(double value)
{
    // A non-finite value (NaN or infinity) is stored as 0, which canSave and failure treat as not
    // given.
    valor->tempo = std::isfinite(value) ? value : 0;
    emit changed();
}

void QuantidadeTempoController::setQuantidade(double value)
{
    valor->quantidade = std::isfinite(value) ? value : 0;
    emit changed();
}

QString QuantidadeTempoController::clockText() const
{
    if (m_used)
        return Stopwatch::format(stopwatch.elapsedMs());
    const double seconds = valor && valor->tempo && std::isfinite(*valor->tempo) ? *valor->tempo : 0;
    // Whole milliseconds, truncated; the small margin keeps a typed 3725.43 s
    // at 3725430 ms (the product is 3725429.99...). A time too large for the
    // clock reads 0.
    const double ms = std::trunc(seconds * 1000 + 1e-6);
    return Stopwatch::format(ms > 0 && ms < 9e15 ? qint64(ms) : 0);
}

bool QuantidadeTempoController::canSave() const
{
    // Requires the stopwatch to be stopped and both values to be above 0; a missing value counts
    // as 0.
    return !m_running && valor && valor->tempo.value_or(0) > 0 && valor->quantidade.value_or(0) > 0;
}

std::optional<QString> QuantidadeTempoController::failure(const AppLocalizations& texts) const
{
    if (!valor)
        return std::nullopt;
    // Time is checked before volume, so only one message comes back, the time's if both are out of
    // range.
    if (auto message = ValueRanges::failureIfGiven(texts, texts.calibracaoMedicaoTempoRegistrado(), valor->tempo,
                                                   Quantity::timeS))
        return message;
    return ValueRanges::failureIfGiven(texts, texts.calibracaoMedicaoVolumeColetado(), valor->quantidade,
                                       Quantity::volumeMl);
}
