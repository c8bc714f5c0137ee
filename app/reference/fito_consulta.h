#pragma once

#include "common/worker.h"
#include "db/database_manager.h"
#include "db/sqlite_database.h"
#include "reference/fitossanitario_repository.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>

// Runs one query of the phytosanitary registry on a worker thread, through a
// read-only connection of its own: every query scans the whole table, and the
// page's busy layer must keep turning meanwhile. Errors reach the caller.
namespace FitoConsulta {

template<typename T>
QCoro::Task<T> run(std::function<T(const FitossanitarioRepository&)> query)
{
    // Created or upgraded here, on the caller's thread, before a worker reads the file.
    DatabaseManager::instance().connection();
    const QString path = DatabaseManager::instance().path();
    std::function<T()> work = [path, query = std::move(query)]() {
        Database db(path, Database::Access::ReadOnly);
        const FitossanitarioRepository repository(&db);
        return query(repository);
    };
    T result = co_await Worker::run<T>(std::move(work));
    co_return result;
}

} // namespace FitoConsulta
