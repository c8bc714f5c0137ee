// The floor of the start-up benchmark: the least a Qt program does before its
// first frame (an application object and one plain window), started the same
// way as Runner. It writes the same "app.perf" line when that window is painted.

#include <QApplication>
#include <QLoggingCategory>
#include <QPaintEvent>
#include <QWidget>

namespace {

Q_LOGGING_CATEGORY(lcPerf, "app.perf", QtWarningMsg)

class FloorWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_painted)
            return;
        m_painted = true;
        qCInfo(lcPerf, "first paint: window");
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FloorWindow window;
    window.resize(1000, 700);
    window.show();
    return app.exec();
}
