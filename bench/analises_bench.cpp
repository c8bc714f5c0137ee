// Time to load the analyses list: every stored analysis with its requester,
// property (and owner), field and two extractors, then sorted newest first,
// as the list does on every reload. 1,000 analyses spread over 40 fields.
//
//   build/bin/analises_bench [runs] [analyses]

#include "bench_median.h"
#include "db/write_transaction.h"
#include "db/database_manager.h"
#include "farm/analise_repository.h"
#include "farm/analises_filtro.h"
#include "farm/campo_repository.h"
#include "farm/propriedade_repository.h"
#include "farm/proprietario_repository.h"
#include "farm/solicitante_repository.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Inserts 40 owners, properties, fields and requesters, one of each per index, then count analyses
// that cycle through them. Everything runs inside one write transaction.
void fill(int count)
{
    WriteTransaction transaction;
    QList<CampoApi> campos;
    QList<SolicitanteApi> solicitantes;
    for (int i = 0; i < 40; ++i) {
        ProprietarioApi dono;
        // The index is zero-padded to 12 decimal digits, which keeps every uuid distinct within
        // its table.
        dono.uuid = u"b0000000-0000-4000-8000-%1"_s.arg(i, 12, 10, QLatin1Char('0'));
        dono.nome = u"Produtor %1"_s.arg(i);
        ProprietarioRepository().insert(dono);
        PropriedadeApi fazenda;
        fazenda.uuid = u"b1000000-0000-4000-8000-%1"_s.arg(i, 12, 10, QLatin1Char('0'));
        fazenda.nome = u"Fazenda %1"_s.arg(i);
        fazenda.proprietario = dono;
        PropriedadeRepository().insert(fazenda);
        CampoApi campo;
        campo.uuid = u"b2000000-0000-4000-8000-%1"_s.arg(i, 12, 10, QLatin1Char('0'));
        campo.nome = u"Talhão %1"_s.arg(i);
        campo.area = 10 + i;
        campo.propriedade = fazenda;
        CampoRepository().insert(campo);
        campos.append(campo);
        SolicitanteApi s;
        s.uuid = u"b3000000-0000-4000-8000-%1"_s.arg(i, 12, 10, QLatin1Char('0'));
        s.nome = u"Solicitante %1"_s.arg(i);
        SolicitanteRepository().insert(s);
        solicitantes.append(s);
    }
    for (int i = 0; i < count; ++i) {
        AnaliseApi a;
        a.uuid = u"b4000000-0000-4000-8000-%1"_s.arg(i, 12, 10, QLatin1Char('0'));
        // i % 40 spreads the analyses evenly: 1,000 analyses give 25 per field, and analysis 41
        // goes to field 1.
        a.campo = campos.at(i % campos.size());
        // The property is taken from the chosen field so that both links agree.
        a.propriedade = a.campo->propriedade;
        a.solicitante = solicitantes.at(i % solicitantes.size());
        // The dates are one day apart, so no two analyses share a date and the newest-first sort
        // has no ties.
        a.data = QDateTime(QDate(2020, 1, 1).addDays(i), QTime(8, 0));
        a.area = 5;
        a.hidroAlumi = Nutriente(EnNutriente::outro, 3, Nutriente::kCmolc);
        a.calcio = Nutriente(EnNutriente::calcio, 2, Nutriente::kCmolc);
        a.magnesio = Nutriente(EnNutriente::magnesio, 1, Nutriente::kCmolc);
        a.potassio = Nutriente(EnNutriente::potassio, 80, Nutriente::kMgDm3);
        a.sodio = Nutriente(EnNutriente::sodio, 0, Nutriente::kCmolc);
        a.fosforo = Nutriente(EnNutriente::fosforo, 12, Nutriente::kMgDm3);
        AnaliseRepository().insertApi(a);
    }
    transaction.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for a non-numeric argument, and max raises that, or any negative, to 1.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const int count = argc > 2 ? std::max(1, atoi(argv[2])) : 1000;
    // Debug logging is switched off so that logging does not add to the measured times.
    QLoggingCategory::setFilterRules(u"*.debug=false"_s);
    QTemporaryDir dir;
    DatabaseManager::instance().setDatabasesFolder(dir.path());
    DatabaseManager::instance().connection();
    fill(count);
    std::vector<double> times;
    qsizetype loaded = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        QList<AnaliseApi> list = AnaliseRepository().select();
        AnalisesFiltro::ordena(list);
        // The measured time covers both the select and the sort, converted from nanoseconds to
        // milliseconds.
        times.push_back(timer.nsecsElapsed() / 1e6);
        // Every run loads the same rows, so the count from the last run stands for all of them.
        loaded = list.size();
    }
    std::printf("analyses list load: %lld analyses with their links, median of %d runs %.1f ms\n",
                static_cast<long long>(loaded), runs, median(times));
    DatabaseManager::instance().closeDatabase();
    return 0;
}
