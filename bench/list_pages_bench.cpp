// The record lists at scale: each list page from its construction to its
// first painted frame (the page shown at 1000 x 700, its records loaded and
// painted), with the number of SQL statements the load ran; the histories'
// repository loads on their own; and the analyses search, one keystroke at a
// time, from the typed character to the painted list. Medians of the runs.
//
//   build/bin/list_pages_bench [records] [runs] [only]   (defaults: 1000 records, 5 runs)
//
// `only` keeps the measures whose name contains it ("fields", "search",
// "repository"), for a profiler's run of one page.
//
// Every list holds `records` rows: fields, analyses (spread over the fields),
// limings, simplified fertilizations, gypsum calculations, sprayer
// calibrations (one collection of four readings each), lime-spreader tray
// calibrations and seeders (three gears of each kind).

#include "bench_median.h"
#include "calibration/calibracao_repository.h"
#include "calibration/ui/calibracao_historico_controller.h"
#include "calibration/ui/calibracao_historico_page.h"
#include "calibration/ui/historico_calcario_pages.h"
#include "calibration/ui/plantadeiras_page.h"
#include "db/database_manager.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"
#include "farm/analise_repository.h"
#include "farm/campo_repository.h"
#include "farm/ui/analises_page.h"
#include "farm/ui/campos_page.h"
#include "fertilization/adubacao_pastagem_acre_repository.h"
#include "fertilization/adubacao_repository.h"
#include "fertilization/ui/historico_adubacao_controller.h"
#include "fertilization/ui/historico_adubacao_page.h"
#include "common/local_zone.h"
#include "l10n/localizations.h"
#include "liming/calagem_repository.h"
#include "liming/gessagem_repository.h"
#include "liming/ui/calagem_navegacao.h"
#include "liming/ui/gessagem_historico_page.h"
#include "liming/ui/historico_calagem_controller.h"
#include "liming/ui/historico_calagem_page.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The shared parents are spread by remainder. Property p belongs to owner p % 10, field f to
// property f % 100, and analysis a to requester a % 40. For example, field 123 lands on property
// kBase + 23, whose owner is kBase + 3.
constexpr int kOwners = 10;
constexpr int kProperties = 100;
constexpr int kRequesters = 40;
// Ids above the seeded rows, so the seeds stay as they are.
constexpr qint64 kBase = 1000;

// Stamps spread over dates and times: 2000-01-01 plus i % 9000 days, at 08:00 plus i % 3600
// seconds. For example, i = 3700 gives day 3700 at 08:01:40. The text carries milliseconds in ISO
// form.
QString stamp(int i)
{
    return QDateTime(QDate(2000, 1, 1).addDays(i % 9000), QTime(8, 0).addSecs(i % 3600))
        .toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
}

// Fills every list in one pass. Each row is inserted after the rows whose ids it references, so a
// perimeter comes before its points and its field, and an analysis comes after its requester,
// property and field. Every list gets `n` rows with ids from kBase to kBase + n - 1.
void fill(Database& db, int n)
{
    // One transaction around all the inserts. Under SQLite's autocommit, each of the thousands of
    // statements would otherwise be committed on its own.
    db.exec(u"BEGIN"_s);
    // The owners, properties, requesters, perimeters, points, fields, collections, readings and
    // seeders all share one stamp. The records the histories list get stamp(i) instead.
    const QString s = stamp(0);
    for (int o = 0; o < kOwners; ++o)
        db.exec(u"INSERT INTO tb_proprietario (id, uuid, nome, cidade, data_criacao, data_alteracao) VALUES (?, ?, ?, ?, ?, ?)"_s,
                {kBase + o, u"bench-owner-%1"_s.arg(o), u"Produtor %1"_s.arg(o), u"Cidade"_s, s, s});
    for (int p = 0; p < kProperties; ++p)
        db.exec(u"INSERT INTO tb_propriedade (id, uuid, id_proprietario, nome, cidade, data_criacao, data_alteracao) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {kBase + p, u"bench-property-%1"_s.arg(p), kBase + p % kOwners, u"Fazenda %1"_s.arg(p), u"Cidade"_s, s, s});
    for (int r = 0; r < kRequesters; ++r)
        db.exec(u"INSERT INTO tb_solicitante (id, uuid, nome, funcao, registro, data_criacao, data_alteracao) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {kBase + r, u"bench-requester-%1"_s.arg(r), u"Solicitante %1"_s.arg(r), u"Agrônomo"_s, u"123"_s, s, s});
    // The point id runs on across fields, so field f's four points take ids kBase + 4f to kBase +
    // 4f + 3 and never collide.
    qint64 point = kBase;
    for (int f = 0; f < n; ++f) {
        const qint64 id = kBase + f;
        db.exec(u"INSERT INTO tb_perimetro (id, uuid, ativo, data_criacao, data_alteracao) VALUES (?, ?, 1, ?, ?)"_s,
                {id, u"bench-perimeter-%1"_s.arg(f), s, s});
        // The four points are corners of a square 0.01 degrees wide. Latitude drops on odd k and
        // longitude on k ≥ 2, so k = 3 sits at (-22.01, -47.01). `ordem` keeps them in order 0 to
        // 3.
        for (int k = 0; k < 4; ++k, ++point)
            db.exec(u"INSERT INTO tb_ponto_perimetro (id, uuid, ativo, id_perimetro, ordem, lat, lng, data_criacao, "
                    "data_alteracao) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?)"_s,
                    {point, u"bench-point-%1"_s.arg(point), id, qint64(k), -22.0 - (k % 2) * 0.01,
                     -47.0 - (k / 2) * 0.01, s, s});
        // A field shares its id with its perimeter. Its area runs from 10 to 59 (10 + f % 50).
        db.exec(u"INSERT INTO tb_campo (id, uuid, id_propriedade, nome, area, id_perimetro, data_criacao, data_alteracao) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {id, u"bench-field-%1"_s.arg(f), kBase + f % kProperties, u"Talhão %1"_s.arg(f), 10.0 + f % 50, id, s, s});
    }
    for (int a = 0; a < n; ++a) {
        // Since a < n, this is field kBase + a: one analysis per field. The property is taken from
        // that same field, so the analysis and its field name the same property.
        const qint64 field = kBase + a % n;
        db.exec(u"INSERT INTO tb_analise (id, uuid, id_solicitante, id_propriedade, id_campo, data, area, vAl, uAl, vH, uH, "
                "vHAl, uHAl, vCa, uCa, vMg, uMg, vK, uK, vNa, uNa, vP, uP, pH, mo, data_criacao, data_alteracao, eK, eP, "
                "teorArgila) VALUES (?, ?, ?, ?, ?, ?, 5, 0.2, 1, 2.8, 1, 3, 1, 2, 1, 1, 1, 80, 2, 0, 1, 12, 2, 5.2, 2.5, ?, "
                "?, 1, 1, 35)"_s,
                {kBase + a, u"bench-analysis-%1"_s.arg(a), kBase + a % kRequesters, kBase + (field - kBase) % kProperties,
                 field, stamp(a), s, s});
    }
    // Liming c points at analysis kBase + c, so each analysis carries exactly one liming with the
    // same doses.
    for (int c = 0; c < n; ++c)
        db.exec(u"INSERT INTO calagem (id, uuid, ativo, tipo, idAnalise, idCalcitico, qtdCalcitico, idDolomitico, "
                "qtdDolomitico, phFinal, dataCriacao, dataAlteracao) VALUES (?, ?, 1, 'SMP', ?, 1, 4200.5, 2, 3100, 6.0, ?, ?)"_s,
                {kBase + c, u"bench-liming-%1"_s.arg(c), kBase + c, stamp(c), stamp(c)});
    // The fertilization type alternates between 1 and 2 (1 + f % 2). Each row points at analysis
    // kBase + f.
    for (int f = 0; f < n; ++f)
        db.exec(u"INSERT INTO tb_adubacao (id, uuid, id_tipo_adubacao, id_interpretacao, id_tabela_interpretacao, "
                "id_cultura_exportacao, id_analise, desejado_p, desejado_k, id_tipo_adubo, id_adubo_fonte_n, "
                "qtd_adubo_fonte_n, id_adubo_fonte_p, qtd_adubo_fonte_p, id_adubo_fonte_k, qtd_adubo_fonte_k, n, p, k, "
                "producao_estimada, data_criacao, data_alteracao) VALUES (?, ?, ?, 1, 1, 1, ?, 20, 80, 1, 2, 100, 6, 200, "
                "10, 150, 50, 60, 70, 5, ?, ?)"_s,
                {kBase + f, u"bench-fertilization-%1"_s.arg(f), qint64(1 + f % 2), kBase + f, stamp(f), stamp(f)});
    // The gypsum method cycles from 1 to 4 (1 + g % 4), one row per analysis.
    for (int g = 0; g < n; ++g)
        db.exec(u"INSERT INTO tb_gessagem (id, uuid, idMetodoGessagem, idAnalise, teorArgila, v1, v2, ctc, ctcE, ca, "
                "data_criacao, data_alteracao) VALUES (?, ?, ?, ?, 35, 40, 50, 8, 5, 2, ?, ?)"_s,
                {kBase + g, u"bench-gypsum-%1"_s.arg(g), qint64(1 + g % 4), kBase + g, stamp(g), stamp(g)});
    // The reading id runs on across calibrations, so calibration c's readings take kBase + 4c to
    // kBase + 4c + 3.
    qint64 valor = kBase;
    for (int c = 0; c < n; ++c) {
        const qint64 id = kBase + c;
        db.exec(u"INSERT INTO calibracao (id, uuid, tipoCalibracao, velocidade_distancia, velocidade_tempo, "
                "velocidade_velocidade, faixaAplicacao, espacamento, vazaoDesejada, pressaoAtual, tipoConstante, "
                "dataCriacao, dataAlteracao) VALUES (?, ?, 'manual', 50, 30, 6, 12, 50, 150, 40, 'inversa', ?, ?)"_s,
                {id, u"bench-sprayer-%1"_s.arg(c), stamp(c), stamp(c)});
        // The single collection shares its calibration's id, at position 0.
        db.exec(u"INSERT INTO coleta (id, uuid, idCalibracao, ordem, dataCriacao, dataAlteracao) VALUES (?, ?, ?, 0, ?, ?)"_s,
                {id, u"bench-collection-%1"_s.arg(c), id, s, s});
        // Four nozzles, numbered 1 to 4, each read over 60 with quantities 700, 710, 720 and 730.
        for (int k = 0; k < 4; ++k, ++valor)
            db.exec(u"INSERT INTO valor_coleta (id, uuid, idColeta, numeroBico, tempo, quantidade, dataCriacao, "
                    "dataAlteracao) VALUES (?, ?, ?, ?, 60, ?, ?, ?)"_s,
                    {valor, u"bench-reading-%1"_s.arg(valor), id, qint64(k + 1), 700.0 + k * 10, s, s});
    }
    // Each tray calibration carries the same five weights as a JSON array in `pesos`, and only the
    // equipment name varies.
    for (int t = 0; t < n; ++t)
        db.exec(u"INSERT INTO tb_calibracao_calcario_bandeja (id, uuid, equipamento, largura, comprimento, velocidade, "
                "dosagem, dosagem_atual, diferenca, porcentagem, pesos, data_criacao, data_alteracao) "
                "VALUES (?, ?, ?, 50, 50, 8, 2000, 1900, -100, -5, '[10.5,11,9.8,10.2,10.9]', ?, ?)"_s,
                {kBase + t, u"bench-tray-%1"_s.arg(t), u"Distribuidor %1"_s.arg(t), stamp(t), stamp(t)});
    for (int p = 0; p < n; ++p) {
        const qint64 id = kBase + p;
        db.exec(u"INSERT INTO tb_plantadeira (id, uuid, fabricante, nome, data_criacao, data_alteracao) VALUES (?, ?, ?, ?, ?, ?)"_s,
                {id, u"bench-seeder-%1"_s.arg(p), u"Fabricante"_s, u"Plantadeira %1"_s.arg(p), s, s});
        // Three driving gears (12, 16, 20) and three driven gears (20, 25, 30) per seeder. These
        // rows are inserted with no id or uuid of their own.
        for (int k = 0; k < 3; ++k) {
            db.exec(u"INSERT INTO tb_plantadeira_motora (id_plantadeira, motora, data_criacao, data_alteracao) VALUES (?, ?, ?, ?)"_s,
                    {id, qint64(12 + k * 4), s, s});
            db.exec(u"INSERT INTO tb_plantadeira_movida (id_plantadeira, movida, data_criacao, data_alteracao) VALUES (?, ?, ?, ?)"_s,
                    {id, qint64(20 + k * 5), s, s});
        }
    }
    // Ends the transaction begun above, so all rows become visible at once.
    db.exec(u"COMMIT"_s);
}

// Pasture fertilizations are filled apart, in their own transaction. main calls this only after
// the other loads, so those measures run without these rows. Row p points at analysis kBase + p.
void fillPasture(Database& db, int n)
{
    db.exec(u"BEGIN"_s);
    for (int p = 0; p < n; ++p)
        db.exec(u"INSERT INTO tb_adubacao_pastagem_acre (id, id_analise, renovacao, pasto_consorciado, usar_prem, dose_n, "
                "id_adubo_fonte_n, id_adubo_fonte_p, id_adubo_fonte_k, p_solo, k_solo, dose_p2o5, dose_k2o, dose_fonte_n, "
                "dose_fonte_p, dose_fonte_k, data_criacao, data_alteracao) VALUES (?, ?, 1, 0, 0, 50, 2, 6, 10, 8, 60, 40, "
                "30, 110, 90, 50, ?, ?)"_s,
                {kBase + p, kBase + p, stamp(p), stamp(p)});
    db.exec(u"COMMIT"_s);
}

// `statements` holds the count of the last run only, since every run overwrites it. `medianMs` is
// the median over all runs.
struct Measure {
    qint64 statements = 0;
    double medianMs = 0;
};

void print(const char* what, int rows, const Measure& m)
{
    // Fixed widths keep the measures in columns. The rows figure is what the caller passes: the
    // seeded count for pages and the returned count for loads.
    std::printf("%-54s %6d rows  %7lld statements  median %9.1f ms\n", what, rows,
                static_cast<long long>(m.statements), m.medianMs);
    // Flushed at once, so that when stdout is piped each figure shows as soon as it is measured
    // and is not held in the buffer.
    std::fflush(stdout);
}

// Runs events until `ready` holds (at most ten minutes).
void waitFor(const std::function<bool()>& ready)
{
    QElapsedTimer limit;
    limit.start();
    // Each pass waits at most 5 ms for events. If `ready` never holds, the loop gives up after
    // 600000 ms and the caller goes on as if the page were loaded.
    while (!ready() && limit.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Construction of the page to its first painted frame: shown in the window,
// its records loaded, then painted whole.
Measure pageToFirstPaint(QWidget* window, int runs, const std::function<QWidget*()>& make,
                         const std::function<bool(QWidget*)>& loaded)
{
    Measure m;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // The statement counter is read before construction and after the grab. The difference
        // covers everything the page ran while loading and painting.
        const qint64 before = SqlService::statementsRun();
        QElapsedTimer timer;
        timer.start();
        QWidget* page = make();
        // Put into the window's zero-margin layout, the page takes the window's whole 1000 x 700.
        window->layout()->addWidget(page);
        page->show();
        waitFor([&] { return loaded(page); });
        // One more round of events lets the layouts and updates queued by the load settle before
        // the grab.
        QCoreApplication::processEvents();
        (void)page->grab();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        m.statements = SqlService::statementsRun() - before;
        // Deleting the page takes it out of the layout. The next run then starts with the window
        // empty, and the events that follow are drained outside the timer.
        delete page;
        QCoreApplication::processEvents();
    }
    m.medianMs = median(times);
    return m;
}

// A template, so each load may answer any container with size(). `rows` keeps the size from the
// last run.
template<typename Load>
Measure repositoryLoad(int runs, Load load, int& rows)
{
    Measure m;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const qint64 before = SqlService::statementsRun();
        QElapsedTimer timer;
        timer.start();
        rows = int(load().size());
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        m.statements = SqlService::statementsRun() - before;
    }
    m.medianMs = median(times);
    return m;
}

// Used by the pages with no loading flag to watch: waitFor returns at its first check and the time
// runs straight to the grab.
bool always(QWidget*) { return true; }

// The offscreen platform's notes on window sizes would bury the figures.
void quiet(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(u"propagateSizeHints"_s) || message.contains(u"XDG_RUNTIME_DIR"_s))
        return;
    // Every other message keeps Qt's message pattern and goes to stderr, so stdout carries only
    // the figures.
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is chosen only when there is no display and no platform has been
    // named.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the QApplication exists, so the notes from its own construction are
    // filtered too.
    qInstallMessageHandler(quiet);
    // As the application's entry point does.
    LocalZone::settle();
    QApplication app(argc, argv);
    // atoi answers 0 for text that is not a number, and std::max lifts that to 1. For example,
    // "abc" runs one record.
    const int records = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    // As shipped: the statement log off.
    QLoggingCategory::setFilterRules(u"*.debug=false"_s);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    // The folder must be set before the first connection(), which fills the databases in that
    // folder. The folder is removed when `dir` is destroyed at the end of main.
    DatabaseManager::instance().setDatabasesFolder(dir.path());
    fill(DatabaseManager::instance().connection(), records);

    QWidget window;
    window.resize(1000, 700);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The Portuguese texts are installed on the window, so every page added to it draws with them.
    LocalizationScope::instance().install(&window, lookupAppLocalizations(QLocale(u"pt"_s)));
    window.show();
    // Set to 0 before any page is built.
    CalagemNavegacao::setEsperaMs(0);

    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    // An empty filter keeps everything; otherwise the match is a case-sensitive substring. For
    // example, "history" keeps the five history pages, and "fields" keeps the fields page and the
    // fields load.
    const auto wanted = [&only](const char* what) { return only.isEmpty() || QString::fromLatin1(what).contains(only); };
    const auto page = [&](const char* what, const std::function<QWidget*()>& make,
                          const std::function<bool(QWidget*)>& loaded) {
        if (wanted(what))
            print(what, records, pageToFirstPaint(&window, runs, make, loaded));
    };

    std::printf("list pages, %d records each, %d runs (construction to first paint)\n", records, runs);
    page("fields", [] { return new CamposPage; }, always);
    page("analyses", [] { return new AnalisesPage; }, always);
    // The liming history loads through its controller, so the wait lasts until the controller no
    // longer reports loading.
    page("liming history", [] { return new HistoricoCalagemPage; }, [](QWidget* page) {
        return !static_cast<HistoricoCalagemPage*>(page)->controller()->loading();
    });
    page("fertilization history", [] { return new HistoricoAdubacaoPage; }, [](QWidget* page) {
        return !static_cast<HistoricoAdubacaoPage*>(page)->controller()->carregando;
    });
    page("gypsum history", [] { return new GessagemHistoricoPage; }, always);
    page("sprayer history", [] { return new CalibracaoHistoricoPage; }, [](QWidget* page) {
        return !static_cast<CalibracaoHistoricoPage*>(page)->controller()->loading;
    });
    page("lime-spreader tray history", [] { return new HistoricoCalcarioBandejaPage; }, always);
    page("seeders", [] { return new PlantadeirasPage; }, always);

    // The analyses search: each keystroke of "talhão 1" typed, then erased,
    // on a page opened afresh for each run. Its first keystroke comes right
    // after the first paint, while the search's texts are still being
    // prepared, and is the slowest: its median is printed apart.
    if (wanted("analyses search")) {
        std::vector<double> times;
        std::vector<double> firsts;
        // Eight characters. Typing them gives "t" up to "talhão 1", and erasing them gives "talhão
        // " down to "", so there are 16 steps per run.
        const QString typed = u"talhão 1"_s;
        for (int r = 0; r < runs; ++r) {
            auto* page = new AnalisesPage;
            layout->addWidget(page);
            page->show();
            // Only one round of events runs before typing, without waiting for the load, so the
            // first keystroke lands right after the first paint.
            QCoreApplication::processEvents();
            // Turned on before the field is fetched and typed into.
            page->setPesquisando(true);
            QLineEdit* field = page->pesquisaField();
            QStringList steps;
            for (qsizetype k = 1; k <= typed.size(); ++k)
                steps << typed.left(k);
            for (qsizetype k = typed.size() - 1; k >= 0; --k)
                steps << typed.left(k);
            for (const QString& text : steps) {
                QElapsedTimer timer;
                timer.start();
                field->setText(text);
                QCoreApplication::processEvents();
                (void)page->grab();
                times.push_back(double(timer.nsecsElapsed()) / 1e6);
                // The text "t" comes up twice per run, once typing and once erasing. The size
                // check keeps only the first, so `firsts` gets exactly one entry per run.
                if (text.size() == 1 && firsts.size() < size_t(r + 1))
                    firsts.push_back(times.back());
            }
            delete page;
            QCoreApplication::processEvents();
        }
        std::printf("%-54s %6d rows  %zu keystrokes       median %9.1f ms, slowest %.1f ms\n", "analyses search, per keystroke",
                    records, times.size(), median(times), *std::max_element(times.begin(), times.end()));
        std::printf("%-54s %6d rows  %zu keystrokes        median %9.1f ms\n", "analyses search, first keystroke after the paint",
                    records, firsts.size(), median(firsts));
        std::fflush(stdout);
    }

    std::printf("repository loads\n");
    const auto repository = [&](const char* what, auto load) {
        // A load is kept when the filter matches "repository" or its own name. So "repository"
        // keeps every load, and "fields" keeps only the fields load.
        if (!wanted("repository") && !wanted(what))
            return;
        int rows = 0;
        const Measure m = repositoryLoad(runs, load, rows);
        print(what, rows, m);
    };
    // A new repository is built for each run, so its construction is timed along with the select.
    repository("limings", [] { return CalagemRepository().select(); });
    repository("limings, as the history lists them", [] { return CalagemRepository().selectHistorico(); });
    repository("simplified fertilizations", [] { return AdubacaoRepository().select(); });
    repository("simplified fertilizations, as the history lists them",
               [] { return AdubacaoRepository().selectHistorico(); });
    repository("gypsum calculations", [] { return GessagemRepository().select(); });
    repository("gypsum, as the history lists them", [] { return GessagemRepository().selectHistorico(); });
    repository("analyses", [] { return AnaliseRepository().select(); });
    repository("fields", [] { return CampoRepository().select(); });
    repository("sprayer calibrations", [] { return CalibracaoRepository().getCalibracoes(); });
    // The pasture rows are added here, after the other loads and whatever the filter keeps, just
    // before their own load.
    fillPasture(DatabaseManager::instance().connection(), records);
    repository("pasture fertilizations", [] { return AdubacaoPastagemAcreRepository().select(); });

    // The database is closed before the temporary folder holding it is removed.
    DatabaseManager::instance().closeDatabase();
    return 0;
}
