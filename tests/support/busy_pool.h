#pragma once

#include "common/worker.h"

#include <QSemaphore>
#include <QThreadPool>

// Keeps a thread pool (the workers' by default) busy until released: work
// handed to it meanwhile waits, while work done on the calling thread does
// not. Nothing is timed: what is still missing while the pool is busy was
// never on the calling thread.
class BusyPool {
public:
    explicit BusyPool(QThreadPool* pool = Worker::pool()) : m_pool(pool)
    {
        m_pool->waitForDone();
        m_maxThreads = m_pool->maxThreadCount();
        m_pool->setMaxThreadCount(1);
        m_pool->start([this] {
            m_started.release();
            m_free.acquire();
        });
        m_started.acquire();
    }
    ~BusyPool()
    {
        release();
        m_pool->waitForDone();
        m_pool->setMaxThreadCount(m_maxThreads);
    }
    BusyPool(const BusyPool&) = delete;
    BusyPool& operator=(const BusyPool&) = delete;

    void release()
    {
        if (!m_released) {
            m_released = true;
            m_free.release();
        }
    }

private:
    QThreadPool* m_pool;
    QSemaphore m_started;
    QSemaphore m_free;
    int m_maxThreads = 1;
    bool m_released = false;
};
