// Time to draw one soil analysis report and one liming report (layout,
// fonts, PDF bytes), as the pages ask for them. Plain timing program: each
// report is drawn several times and the median is printed.
//
//   build/bin/report_bench [runs] [language] [file.pdf]
//
// With a file name the last report drawn is also written there, to look at.

#include "../tests/report/analise_amostra.h"
#include "farm/relatorio_analise.h"
#include "l10n/localizations.h"
#include "liming/pdf_calagem.h"
#include "report/report_logo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : u"pt"_s;
    const auto texts = lookupAppLocalizations(QLocale(language));
    const AnaliseApi a = analiseCompleta();
    const QImage logo = ReportLogo::appIcon();
    // The first report also loads the fonts; it is timed apart.
    QElapsedTimer first;
    first.start();
    qsizetype bytes = RelatorioAnalise::desenhar(a, logo, *texts).size();
    const double firstMs = first.nsecsElapsed() / 1e6;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        bytes = RelatorioAnalise::desenhar(a, logo, *texts).size();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    if (argc > 3) {
        QFile out(QString::fromLocal8Bit(argv[3]));
        if (out.open(QIODevice::WriteOnly))
            out.write(RelatorioAnalise::desenhar(a, logo, *texts));
    }
    std::printf("analysis report: first %.1f ms, median of %d %.1f ms (%lld bytes)\n", firstMs, runs, median(times),
                static_cast<long long>(bytes));

    PdfCalagem::Entrada calagem;
    calagem.analise = a;
    calagem.metodo = texts->tipoCalagemEquilibrioBases();
    calagem.doseCalcitico = 1200;
    calagem.doseDolomitico = 800;
    calagem.elevaCa = 60;
    calagem.elevaMg = 15;
    ProfissionalApi profissional;
    profissional.exibirAviso = true;
    std::vector<double> liming;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        bytes = PdfCalagem::desenhar(calagem, profissional, logo, *texts).size();
        liming.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("liming report: median of %d %.1f ms (%lld bytes)\n", runs, median(liming),
                static_cast<long long>(bytes));
    return 0;
}
