// Loads the field list (the fields' picker list, each field with its property,
// the property's owner and the field's perimeter with its points) from a
// database of 1,000 fields spread over 100 properties, and prints the number
// of SQL statements the load ran (counted by SqlService) and the median time
// of several loads. The same numbers for one property's fields show that the
// statement count does not follow the number of fields.

#include "bench_median.h"
#include "db/database_manager.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"
#include "farm/select_repository_farm.h"
#include "l10n/localizations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 15;
constexpr int kOwners = 10;
constexpr int kProperties = 100;
constexpr int kFieldsPerProperty = 10;
constexpr int kPointsPerPerimeter = 4;

// Ids above the seeded rows, so the seeds stay as they are.
void fill(Database& db)
{
    const QString stamp = QStringLiteral("2024-01-01T00:00:00.000");
    db.exec(QStringLiteral("BEGIN"));
    for (int o = 0; o < kOwners; ++o)
        db.exec(QStringLiteral("INSERT INTO tb_proprietario (id, uuid, nome, cidade, data_criacao, data_alteracao) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {qint64(1000 + o), QStringLiteral("bench-owner-%1").arg(o), QStringLiteral("Owner %1").arg(o),
                 QStringLiteral("City"), stamp, stamp});
    qint64 field = 1000;
    qint64 point = 1000;
    for (int p = 0; p < kProperties; ++p) {
        const qint64 property = 1000 + p;
        db.exec(QStringLiteral("INSERT INTO tb_propriedade (id, uuid, id_proprietario, nome, cidade, data_criacao, "
                               "data_alteracao) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {property, QStringLiteral("bench-property-%1").arg(p), qint64(1000 + p % kOwners),
                 QStringLiteral("Property %1").arg(p), QStringLiteral("City"), stamp, stamp});
        for (int f = 0; f < kFieldsPerProperty; ++f, ++field) {
            db.exec(QStringLiteral("INSERT INTO tb_perimetro (id, uuid, data_criacao, data_alteracao) "
                                   "VALUES (?, ?, ?, ?)"),
                    {field, QStringLiteral("bench-perimeter-%1").arg(field), stamp, stamp});
            for (int k = 0; k < kPointsPerPerimeter; ++k, ++point)
                db.exec(QStringLiteral("INSERT INTO tb_ponto_perimetro (id, uuid, id_perimetro, ordem, lat, lng, "
                                       "ativo, data_criacao, data_alteracao) VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?)"),
                        {point, QStringLiteral("bench-point-%1").arg(point), field, qint64(k), -22.0 - k * 0.001,
                         -47.0 - k * 0.001, stamp, stamp});
            db.exec(QStringLiteral("INSERT INTO tb_campo (id, uuid, id_propriedade, nome, area, id_perimetro, "
                                   "data_criacao, data_alteracao) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {field, QStringLiteral("bench-field-%1").arg(field), property,
                     QStringLiteral("Field %1").arg(field), 12.5, field, stamp, stamp});
        }
    }
    db.exec(QStringLiteral("COMMIT"));
}

struct Measure {
    qint64 rows = 0;
    qint64 statements = 0;
    double medianMs = 0;
};

Measure measure(const std::function<qint64()>& load)
{
    Measure m;
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const qint64 before = SqlService::statementsRun();
        QElapsedTimer timer;
        timer.start();
        m.rows = load();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        m.statements = SqlService::statementsRun() - before;
    }
    m.medianMs = median(times);
    return m;
}

void print(const char* what, const Measure& m)
{
    std::printf("%-34s %6lld rows  %4lld statements  median %8.2f ms\n", what, static_cast<long long>(m.rows),
                static_cast<long long>(m.statements), m.medianMs);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // As shipped: the statement log off.
    QLoggingCategory::setFilterRules(QStringLiteral("app.db.debug=false"));
    // The list's texts come from the catalogue, as under the application root.
    QObject root;
    LocalizationScope::instance().install(&root, lookupAppLocalizations(QLocale(QStringLiteral("pt"))));
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    DatabaseManager::instance().setDatabasesFolder(dir.path());
    fill(DatabaseManager::instance().connection());

    std::printf("field list, %d fields of %d properties, %d runs each\n", kProperties * kFieldsPerProperty,
                kProperties, kRuns);
    print("every field (picker list)", measure([] { return qint64(SelectRepository::selectCampo().items.size()); }));
    SelectCampoArgs one;
    one.idPropriedade = 1000;
    print("one property's fields (picker)", measure([&] { return qint64(SelectRepository::selectCampo(one).items.size()); }));
    DatabaseManager::instance().closeDatabase();
    return 0;
}
