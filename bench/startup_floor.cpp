// The floors of the start-up benchmark: the least a Qt program does before its
// first frame (an application object and one plain window), started the same
// way as Runner. With "--label" the window holds one text label, so fonts and
// text layout are set up as on any real page. It writes the same "app.perf"
// line when the window (or its label) is first painted.

#include <QApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPaintEvent>
#include <QWidget>

namespace {

Q_LOGGING_CATEGORY(lcPerf, "app.perf", QtWarningMsg)

// Marks the first paint of a widget of type Base.
template <typename Base>
class Marked : public Base {
public:
    using Base::Base;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Base::paintEvent(event);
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
    const bool withLabel = app.arguments().contains(QStringLiteral("--label"));
    QWidget plain;
    Marked<QWidget> marked;
    QWidget& window = withLabel ? plain : marked;
    if (withLabel)
        (new Marked<QLabel>(QStringLiteral("Glebora: análise de solo"), &window))->move(20, 20);
    window.resize(1000, 700);
    window.show();
    return app.exec();
}
