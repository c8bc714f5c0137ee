#pragma once

#include <QString>

#include <functional>

// A stopwatch on a monotonic clock in milliseconds. Tests hand it a clock of
// their own; by default it reads the system's steady clock.
class Stopwatch {
public:
    using Clock = std::function<qint64()>;

    explicit Stopwatch(Clock clock = {});

    // From zero every time: there is no pause and resume.
    void start();
    void stop();
    void reset();
    bool isRunning() const { return m_running; }
    qint64 elapsedMs() const;

    // MM:SS.cc: minutes wrap after 59, hundredths truncated; a negative time reads 0.
    static QString format(qint64 milliseconds);

private:
    Clock m_clock;
    qint64 m_start = 0;
    qint64 m_stopped = 0;
    bool m_running = false;
};
