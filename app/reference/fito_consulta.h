#pragma once

#include "common/worker.h"
#include "db/database_manager.h"
#include "db/sqlite_database.h"
#include "reference/fito_registry_file.h"
#include "reference/fitossanitario_repository.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>

// Runs one query of the phytosanitary registry on a worker thread, through a
// read-only connection of its own to the registry's file: the page's busy
// layer keeps turning while the registry's index is read (and, once after an
// upgrade, while the rows an older version kept are moved). Errors reach the
// caller.
namespace FitoConsulta {

template<typename T>
QCoro::Task<T> run(std::function<T(const FitossanitarioRepository&)> query)
{
    // Created or upgraded here, on the caller's thread, before a worker reads the file.
    DatabaseManager::instance().connection();
    const QString path = DatabaseManager::instance().path();
    std::function<T()> work = [path, query = std::move(query)]() {
        const std::unique_ptr<Database> db = FitoRegistryFile::openForReading(path);
        const FitossanitarioRepository repository(db.get());
        return query(repository);
    };
    T result = co_await Worker::run<T>(std::move(work));
    co_return result;
}

} // namespace FitoConsulta
