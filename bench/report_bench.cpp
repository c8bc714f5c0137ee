// Time to draw each of the seven reports (layout, fonts, PDF bytes), as the
// pages ask for them, and the size a large logo of the user's gives a report.
// Plain timing program: each report is drawn several times and the median is
// printed.
//
//   build/bin/report_bench [runs] [language] [folder]
//
// With a folder, the last report of each kind is also written there, to look at.

#include "bench_median.h"
#include "bench_pictures.h"
#include "../tests/report/analise_amostra.h"
#include "calibration/calibracao.h"
#include "calibration/coleta.h"
#include "calibration/relatorio_calibracao.h"
#include "calibration/sprayer_result.h"
#include "calibration/valor_coleta.h"
#include "calibration/velocidade.h"
#include "farm/profissional_api.h"
#include "farm/relatorio_analise.h"
#include "fertilization/adubacao_pastagem_acre_calculo.h"
#include "fertilization/pdf_adubacao_correcao.h"
#include "fertilization/pdf_adubacao_manutencao.h"
#include "fertilization/pdf_adubacao_pastagem_acre.h"
#include "l10n/localizations.h"
#include "liming/pdf_calagem.h"
#include "liming/relatorio_evolucao.h"
#include "report/report_document.h"
#include "report/report_image.h"
#include "report/report_logo.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Builds a simple fertilizer source from its name and its N, P and K contents.
AduboSimplesApi fonte(const QString& nome, double n, double p, double k)
{
    AduboSimplesApi a;
    a.nome = nome;
    a.teorN = n;
    a.teorP = p;
    a.teorK = k;
    return a;
}

// Builds a lime from its type, its CaO and MgO contents and its PRNT.
CalcarioApi calcario(const QString& tipo, double cao, double mgo, double prnt)
{
    CalcarioApi c;
    c.tipo = tipo;
    c.cao = cao;
    c.mgo = mgo;
    c.prnt = prnt;
    return c;
}

// Builds the fertilization record the correction and maintenance reports draw. `baseCode` sets its
// type, and the crop, yield and three sources are fixed. It is built afresh on each call, so the
// kinds that use it time its construction too.
AdubacaoApi adubacao(const QString& baseCode)
{
    AdubacaoApi a;
    a.id = 7;
    a.dataCriacao = QDateTime(QDate(2024, 5, 2), QTime(9, 30));
    TipoAdubacaoApi tipo;
    tipo.baseCode = baseCode;
    a.tipoAdubacao = tipo;
    a.analise = analiseCompleta();
    CulturaExportacaoApi exp;
    CulturaApi soja;
    soja.nome = u"Soja"_s;
    exp.cultura = soja;
    exp.vN = 16;
    exp.uN = u"kg/t"_s;
    exp.vP = 4;
    exp.uP = u"kg/t"_s;
    exp.vK = 18;
    exp.uK = u"kg/t"_s;
    a.culturaExportacao = exp;
    a.producaoEstimada = 3000;
    a.aduboFonteN = fonte(u"Ureia"_s, 45, 0, 0);
    a.qtdAduboFonteN = 100;
    a.aduboFonteP = fonte(u"Superfosfato simples"_s, 0, 18, 0);
    a.qtdAduboFonteP = 250;
    a.aduboFonteK = fonte(u"Cloreto de potássio"_s, 0, 0, 60);
    a.qtdAduboFonteK = 120.5;
    return a;
}

Calibracao calibracao()
{
    Calibracao c;
    // An automatic calibration with one collection of twelve nozzles, each given k, 500 + 4k and
    // 60.0. For example, nozzle 12 gets 548.
    c.tipoCalibracao = EnumTipoCalibracao::automatico;
    c.velocidade = std::make_shared<Velocidade>();
    c.velocidade->velocidade = 6;
    c.faixaAplicacao = 18;
    c.espacamento = 50;
    c.vazaoDesejada = 120;
    c.pressaoAtual = 40;
    c.constante = 100;
    auto coleta = std::make_shared<Coleta>();
    for (int k = 1; k <= 12; ++k)
        coleta->valores.append(std::make_shared<ValorColeta>(k, 500.0 + 4 * k, 60.0));
    c.coletas.append(coleta);
    return c;
}

// The logo drawn as it is stored, at full resolution, in the report's 120 pt
// box: what every report carried before logos were scaled to their box.
qsizetype fullResolutionLogoBytes(const QImage& logo)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(40, 40, 120, 90), logo);
    }
    return buffer.data().size();
}

// One report kind: its printed name, and a call that draws the report with a given logo into PDF
// bytes.
struct Kind {
    const char* name;
    std::function<QByteArray(const QImage&)> draw;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Runs default to 15, and atoi's 0 for text that is not a number is lifted to 1.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : u"pt"_s;
    const QString folder = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    // The texts follow the language from the command line, Portuguese by default.
    const auto texts = lookupAppLocalizations(QLocale(language));
    const AnaliseApi a = analiseCompleta();
    ProfissionalApi profissional;
    profissional.exibirAviso = true;

    PdfCalagem::Entrada calagem;
    calagem.analise = a;
    calagem.metodo = texts->tipoCalagemEquilibrioBases();
    calagem.calcitico = calcario(u"Calcítico"_s, 50, 2, 90);
    calagem.dolomitico = calcario(u"Dolomítico"_s, 30, 18, 80);
    calagem.doseCalcitico = 1200;
    calagem.doseDolomitico = 800;
    calagem.elevaCa = 60;
    calagem.elevaMg = 15;

    RelatorioEvolucao::Entrada evolucao;
    evolucao.atual = a;
    evolucao.estimada = a;
    evolucao.estimada.calcio = Nutriente(EnNutriente::calcio, 4.8, Nutriente::kCmolc);
    evolucao.estimada.magnesio = Nutriente(EnNutriente::magnesio, 1.5, Nutriente::kCmolc);
    evolucao.calcarioCalcitico = calagem.calcitico;
    evolucao.doseCalcitico = 1200;
    evolucao.calcarioDolomitico = calagem.dolomitico;
    evolucao.doseDolomitico = 800;

    AdubacaoPastagemAcreEntrada pasto;
    pasto.analise = a;
    pasto.analise->fosforo = Nutriente(EnNutriente::fosforo, 4, Nutriente::kMgDm3);
    pasto.analise->potassio = Nutriente(EnNutriente::potassio, 30, Nutriente::kMgDm3);
    pasto.teorArgila = 40;
    pasto.doseN = 50;
    pasto.fonteN = fonte(u"Ureia"_s, 45, 0, 0);
    pasto.fonteP = fonte(u"Superfosfato simples"_s, 0, 18, 0);
    pasto.fonteK = fonte(u"Cloreto de potássio"_s, 0, 0, 60);
    // The calculation answers a variant. When it does not hold a result, the pasture report is
    // drawn from a default-built one.
    const auto calculado = AdubacaoPastagemAcreCalculo::calcular(pasto);
    const AdubacaoPastagemAcreResultado pastoResultado =
        std::holds_alternative<AdubacaoPastagemAcreResultado>(calculado)
            ? std::get<AdubacaoPastagemAcreResultado>(calculado)
            : AdubacaoPastagemAcreResultado{};

    const Calibracao pulverizador = calibracao();
    // A fixed moment, so the reports that print a date draw the same text on every run.
    const QDateTime agora(QDate(2024, 5, 2), QTime(9, 30));

    // The lambdas capture the inputs above by reference. Those inputs must outlive `kinds`, which
    // they do, since all live to the end of main.
    const QList<Kind> kinds{
        {"analysis", [&](const QImage& logo) { return RelatorioAnalise::desenhar(a, logo, *texts); }},
        {"liming", [&](const QImage& logo) { return PdfCalagem::desenhar(calagem, profissional, logo, *texts); }},
        {"liming estimate", [&](const QImage& logo) { return RelatorioEvolucao::desenhar(evolucao, logo, *texts); }},
        {"correction",
         [&](const QImage& logo) {
             return PdfAdubacaoCorrecao::desenhar(adubacao(u"CORRECAO"_s), std::nullopt, std::nullopt, profissional, logo,
                                                  *texts);
         }},
        {"maintenance",
         [&](const QImage& logo) {
             return PdfAdubacaoManutencao::desenhar(adubacao(u"MANUTENCAO"_s), profissional, logo, *texts);
         }},
        {"pasture",
         [&](const QImage& logo) {
             return PdfAdubacaoPastagemAcre::desenhar(*pasto.analise, pastoResultado, profissional, logo, *texts, agora);
         }},
        {"sprayer calibration",
         [&](const QImage& logo) {
             return RelatorioCalibracao::desenhar(pulverizador, SprayerResult::of(pulverizador), logo, *texts, agora);
         }},
    };

    const QImage icon = ReportLogo::appIcon();
    // The first report also loads the fonts; it is timed apart.
    QElapsedTimer first;
    first.start();
    (void)kinds.first().draw(icon);
    std::printf("first report (fonts loaded): %.1f ms\n", first.nsecsElapsed() / 1e6);
    for (const Kind& kind : kinds) {
        std::vector<double> times;
        QByteArray pdf;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            // Only the last run's bytes are kept, for the size printed and the file written.
            pdf = kind.draw(icon);
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("%-20s median of %d %7.1f ms  (%lld bytes)\n", kind.name, runs, median(times),
                    static_cast<long long>(pdf.size()));
        if (!folder.isEmpty()) {
            // Spaces in the name become underscores, so "liming estimate" is written as
            // liming_estimate.pdf. A file that cannot be opened is skipped without a message.
            QFile out(QDir(folder).filePath(QString::fromLatin1(kind.name).replace(u' ', u'_') + u".pdf"_s));
            if (out.open(QIODevice::WriteOnly))
                out.write(pdf);
        }
    }

    // A 4000 × 3000 photograph as the user's logo.
    // A photograph-like logo of the user's: 4000 × 3000 pixels that do not compress.
    const QImage photo = noisyPicture(QSize(4000, 3000), false);
    std::vector<double> times;
    QByteArray pdf;
    // Fewer runs for the large logo, at least 3. For example, 15 runs give 5 here and 4 runs give
    // 3.
    for (int i = 0; i < std::max(3, runs / 3); ++i) {
        QElapsedTimer timer;
        timer.start();
        pdf = kinds.first().draw(photo);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    // The report with the photograph as its logo is set against one page carrying that photograph
    // alone at full resolution.
    std::printf("analysis, 4000x3000 logo: median %.1f ms, %lld bytes (scaled to its box at %.0f ppi); "
                "the same logo at full resolution alone: %lld bytes\n",
                median(times), static_cast<long long>(pdf.size()), ReportImage::kPixelsPerInch,
                static_cast<long long>(fullResolutionLogoBytes(photo)));
    return 0;
}
