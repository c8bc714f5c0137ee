// Time from starting a process to its first painted page: Runner with a fresh
// data folder (the database is created and seeded) and with an existing one,
// beside two floors started the same way: a minimal Qt window, and a window
// with one text label (fonts and text layout set up, as on any page). Prints
// the medians and the ratio of each to both floors.
//
//   build/bin/startup_bench [runs]
//
// Each program writes one "app.perf" line when a page is first painted (Runner:
// the placeholder, then the first page of the root; the floor: its window); the
// clock runs from the process start to those lines. Each Runner start is paired
// with a start of the text-label floor, the pair's order alternating from run to
// run, so that a machine that grows busier weighs on both sides alike.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// A run that paints nothing within this long is reported, never waited out.
constexpr qint64 kLimitMs = 20000;

struct Sample {
    std::optional<double> first; // the placeholder (Runner) or the window (floor)
    std::optional<double> page;  // the first page of the root (Runner only)
};

Sample runOnce(const QString& program, const QStringList& arguments, const QString& home, const QByteArray& firstMark, const QByteArray& pageMark)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    if (!env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false\napp.perf.info=true"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    Sample sample;
    QByteArray output;
    const bool wantsPage = !pageMark.isEmpty();
    while (!(sample.first && (sample.page || !wantsPage)) && clock.elapsed() < kLimitMs &&
           process.state() != QProcess::NotRunning) {
        if (!process.waitForReadyRead(100))
            continue;
        output += process.readAll();
        const double now = clock.nsecsElapsed() / 1e6;
        if (!sample.first && output.contains(firstMark))
            sample.first = now;
        if (wantsPage && !sample.page && output.contains(pageMark))
            sample.page = now;
    }
    process.kill();
    process.waitForFinished(3000);
    return sample;
}

// The programs sit beside this one.
QString program(const char* name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

Sample runRunner(const QString& home)
{
    return runOnce(program("Runner"), {}, home, "first paint: placeholder", "first paint: first page");
}

std::optional<double> runFloor(const QStringList& arguments)
{
    QTemporaryDir home;
    return runOnce(program("startup_floor"), arguments, home.path(), "first paint: window", {}).first;
}

class Series {
public:
    explicit Series(const char* name) : m_name(name) {}

    void add(const std::optional<double>& value)
    {
        if (value)
            m_values.push_back(*value);
        else
            ++m_missed;
    }

    std::optional<double> median() const
    {
        if (m_values.empty())
            return std::nullopt;
        std::vector<double> sorted = m_values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }

    void print() const
    {
        const std::optional<double> middle = median();
        if (!middle) {
            std::printf("%-30s no paint seen within %lld ms\n", m_name, static_cast<long long>(kLimitMs));
            return;
        }
        const auto [low, high] = std::minmax_element(m_values.begin(), m_values.end());
        std::printf("%-30s median %7.1f ms   min %7.1f   max %7.1f   (%zu runs", m_name, *middle, *low, *high,
                    m_values.size());
        if (m_missed > 0)
            std::printf(", %d without a paint", m_missed);
        std::printf(")\n");
    }

    const char* name() const { return m_name; }

private:
    const char* m_name;
    std::vector<double> m_values;
    int m_missed = 0;
};

void printRatio(const Series& page, const Series& floor)
{
    const std::optional<double> a = page.median();
    const std::optional<double> b = floor.median();
    if (a && b && *b > 0)
        std::printf("%-30s %5.2f x %s\n", page.name(), *a / *b, floor.name());
    else
        std::printf("%-30s no ratio to %s (a median is missing)\n", page.name(), floor.name());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    Series floor("floor: minimal Qt window");
    Series labelFloor("floor: window with a label");
    Series freshPlaceholder("fresh data: placeholder");
    Series freshPage("fresh data: first page");
    Series existingPlaceholder("existing data: placeholder");
    Series existingPage("existing data: first page");
    const QStringList withLabel{QStringLiteral("--label")};

    QTemporaryDir existing;
    runRunner(existing.path()); // creates the database once
    runFloor(withLabel);        // and warms the file cache for the floors
    for (int i = 0; i < runs; ++i) {
        const bool floorFirst = i % 2 == 0;
        auto pair = [&](auto runner) {
            if (floorFirst)
                labelFloor.add(runFloor(withLabel));
            runner();
            if (!floorFirst)
                labelFloor.add(runFloor(withLabel));
        };
        pair([&] {
            QTemporaryDir fresh;
            const Sample f = runRunner(fresh.path());
            freshPlaceholder.add(f.first);
            freshPage.add(f.page);
        });
        pair([&] {
            const Sample e = runRunner(existing.path());
            existingPlaceholder.add(e.first);
            existingPage.add(e.page);
        });
        floor.add(runFloor({}));
    }
    std::printf("Process start to first paint (target: well within 250 ms)\n");
    for (const Series* series : {&floor, &labelFloor, &freshPlaceholder, &freshPage, &existingPlaceholder, &existingPage})
        series->print();
    std::printf("Ratio of the medians to the floors\n");
    for (const Series* base : {&labelFloor, &floor}) {
        printRatio(existingPage, *base);
        printRatio(freshPage, *base);
    }
    return 0;
}
