#include "shell/ui/first_paint_probe.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QWidget>

#include <time.h>

Q_LOGGING_CATEGORY(lcPerf, "app.perf", QtWarningMsg)

namespace FirstPaintProbe {

namespace {
class Probe : public QObject {
public:
    Probe(QWidget* w, const char* name) : QObject(w), m_name(name) { w->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            qCInfo(lcPerf, "first paint: %s at %.1f ms of process time", m_name, processMillis());
            deleteLater();
        }
        return false;
    }

private:
    static double processMillis()
    {
        // CPU clocks do not measure waiting; the start is measured by the
        // benchmark from outside. This is only a hint for a developer.
        timespec ts{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
    }
    const char* m_name;
};
} // namespace

void watch(QWidget* widget, const char* name)
{
    if (lcPerf().isInfoEnabled())
        new Probe(widget, name);
}

} // namespace FirstPaintProbe
