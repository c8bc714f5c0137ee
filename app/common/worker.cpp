#include "common/worker.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace Worker {

QThreadPool* pool()
{
    // Owned by the application, which waits for its work when it ends, as it
    // does for the global pool.
    static QThreadPool* const workers = new QThreadPool(QCoreApplication::instance());
    return workers;
}

} // namespace Worker
