#include "shell/ui/first_paint_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QWidget>

#include <time.h>

Q_LOGGING_CATEGORY(lcPerf, "app.perf", QtWarningMsg)

namespace FirstPaintProbe {

namespace {
// Watches the whole application rather than the widget alone: a page whose
// children cover it entirely is never painted itself, only what it holds is.
class Probe : public QObject {
public:
    Probe(QWidget* w, const char* name) : QObject(w), m_widget(w), m_name(name)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && m_widget &&
            (watched == m_widget || m_widget->isAncestorOf(static_cast<QWidget*>(watched)))) {
            QCoreApplication::instance()->removeEventFilter(this);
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
    QPointer<QWidget> m_widget;
    const char* m_name;
};
} // namespace

void watch(QWidget* widget, const char* name)
{
    if (lcPerf().isInfoEnabled())
        new Probe(widget, name);
}

} // namespace FirstPaintProbe
