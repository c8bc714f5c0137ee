// Time from starting Runner to the first painted page, with a fresh data folder
// (the database is created and seeded) and with an existing one.
//
//   build/bin/startup_bench [runs]
//
// Runner writes one "app.perf" line when the placeholder and the root are first
// painted; the clock runs from the process start to those lines.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Sample {
    double placeholder = -1;
    double root = -1;
};

Sample runOnce(const QString& home)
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
    process.start(QStringLiteral(GLEBORA_BIN_DIR "/Runner"), {});
    Sample sample;
    QByteArray output;
    while (sample.root < 0 && clock.elapsed() < 20000) {
        if (!process.waitForReadyRead(100))
            continue;
        output += process.readAll();
        if (sample.placeholder < 0 && output.contains("first paint: placeholder"))
            sample.placeholder = clock.nsecsElapsed() / 1e6;
        if (output.contains("first paint: root"))
            sample.root = clock.nsecsElapsed() / 1e6;
    }
    process.kill();
    process.waitForFinished(3000);
    return sample;
}

void report(const char* name, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.empty() || values.front() < 0) {
        std::printf("%-34s no paint seen\n", name);
        return;
    }
    std::printf("%-34s median %7.1f ms   min %7.1f   max %7.1f   (%zu runs)\n", name, values[values.size() / 2],
                values.front(), values.back(), values.size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    std::vector<double> freshPlaceholder, freshRoot, existingPlaceholder, existingRoot;
    QTemporaryDir existing;
    runOnce(existing.path()); // creates the database once
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir fresh;
        const Sample f = runOnce(fresh.path());
        freshPlaceholder.push_back(f.placeholder);
        freshRoot.push_back(f.root);
        const Sample e = runOnce(existing.path());
        existingPlaceholder.push_back(e.placeholder);
        existingRoot.push_back(e.root);
    }
    std::printf("Process start to first painted page (target: well within 250 ms)\n");
    report("fresh data: placeholder", freshPlaceholder);
    report("fresh data: first page", freshRoot);
    report("existing data: placeholder", existingPlaceholder);
    report("existing data: first page", existingRoot);
    return 0;
}
