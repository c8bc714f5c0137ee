/*
 * Measures elapsed milliseconds from an injectable clock. start records the clock's reading, stop
 * freezes the elapsed time, and elapsedMs reads live while running. format renders a count as
 * minutes, seconds and hundredths.
 */
#include "calibration/stopwatch.h"

#include <chrono>

using namespace Qt::StringLiterals;

Stopwatch::Stopwatch(Clock clock) : m_clock(std::move(clock))
{
    // An empty clock falls back to the steady clock's milliseconds since its epoch.
    if (!m_clock)
        m_clock = [] {
            return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count());
        };
}

void Stopwatch::start()
{
    m_start = m_clock();
    m_stopped = 0;
    m_running = true;
}

void Stopwatch::stop()
{
    if (!m_running)
        return;
    m_stopped = m_clock() - m_start;
    m_running = false;
}

// The running state is kept: a running watch counts again from zero, and a stopped one reads 0.
void Stopwatch::reset()
{
    m_start = m_clock();
    m_stopped = 0;
}

qint64 Stopwatch::elapsedMs() const
{
    return m_running ? m_clock() - m_start : m_stopped;
}

QString Stopwatch::format(qint64 ms)
{
    if (ms < 0)
        ms = 0;
    const qint64 s = ms / 1000;
    const qint64 mm = (s / 60) % 60;
    const qint64 ss = s % 60;
    // Example: 125432 ms gives 02:05.43; 3725000 ms wraps to 02:05.00.
    const qint64 cc = (ms % 1000) / 10;
    return u"%1:%2.%3"_s.arg(mm, 2, 10, QChar(u'0')).arg(ss, 2, 10, QChar(u'0')).arg(cc, 2, 10, QChar(u'0'));
}
