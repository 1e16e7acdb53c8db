/*
 * Runs search jobs on worker threads and keeps each under a handle until it is stopped. Start
 * enters a Search in the map and passes Execute to the runner; Execute stores the job's code,
 * which Progress and Finished read through Find. m_mutex guards the map, the counters and the
 * changing fields of a Search, except cancelled, which is atomic because the job reads it without
 * the lock. A Search erased from the map lives on in its worker, so m_running and not the map
 * tells StopAll when work has ended.
 */
#include "asyncsearch.h"

#include "svc/resultcode.h"

#include <QMutexLocker>
#include <QThreadPool>

struct CAsyncSearches::Search
{
    quint64 owner = 0;
    std::shared_ptr<Job> job;
    std::atomic<bool> cancelled{false};
    bool done = false;     // under m_mutex
    int result = 0;        // the job's code, once done
    unsigned shown = 0;    // progress answered so far
};

namespace {

QThreadPool& workers()
{
    // Created on first use and never deleted, so no pool destructor runs at process exit. At most
    // four jobs run at once; further ones queue.
    static QThreadPool* s_pool = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(4);
        pool->setExpiryTimeout(30000);
        return pool;
    }();
    return *s_pool;
}

} // namespace

CAsyncSearches::CAsyncSearches()
    : m_runner([](std::function<void()> fn) { workers().start(std::move(fn)); })
{
}

CAsyncSearches::~CAsyncSearches()
{
    // Queued and running jobs hold this, so they must have ended before the members go.
    StopAll();
}

void CAsyncSearches::SetRunner(Runner runner)
{
    QMutexLocker lock(&m_mutex);
    // An empty runner brings back the pool. Jobs already handed over stay with the former runner.
    m_runner = runner ? std::move(runner) : Runner([](std::function<void()> fn) { workers().start(std::move(fn)); });
}

int CAsyncSearches::Start(quint64 owner, std::shared_ptr<Job> job, unsigned& handle)
{
    handle = 0;
    if (!job)
        return SVC_ERR_INVALID_PARAM;
    auto search = std::make_shared<Search>();
    search->owner = owner;
    search->job = std::move(job);
    Runner runner;
    {
        QMutexLocker lock(&m_mutex);
        if (m_stopped)
            return SVC_ERR_FAILED;
        // Finished searches count too, until they are stopped.
        int open = 0;
        for (const auto& it : m_searches)
            open += it.second->owner == owner ? 1 : 0;
        if (open >= kMaxOpen)
            return SVC_ERR_RANGE;
        // Handles count up and skip 0 and the client's "none" (all bits).
        if (m_nextHandle == 0 || m_nextHandle == ~0u)
            m_nextHandle = 1;
        handle = m_nextHandle++;
        m_searches[handle] = search;
        // Counted before the job is handed over, so StopAll also waits for jobs still in the
        // queue.
        ++m_running;
        runner = m_runner;
    }
    // Called with the lock released: a synchronous runner enters Execute right here, and that
    // locks the non-recursive m_mutex again.
    runner([this, search] { Execute(search); });
    return SVC_OK;
}

void CAsyncSearches::Execute(const std::shared_ptr<Search>& search)
{
    // A search stopped while queued skips its job but still passes the countdown below, without
    // which StopAll would wait forever.
    const int rc = search->cancelled.load() ? int(SVC_ERR_FAILED) : search->job->Run(search->cancelled);
    QMutexLocker lock(&m_mutex);
    search->result = rc;
    search->done = true;
    if (--m_running == 0)
        m_idle.wakeAll();
}

// The caller must hold m_mutex. Another login's handle answers just like an unknown one.
std::shared_ptr<CAsyncSearches::Search> CAsyncSearches::Find(quint64 owner, unsigned handle, int& rc)
{
    auto it = m_searches.find(handle);
    if (it == m_searches.end() || it->second->owner != owner) {
        rc = SVC_ERR_NOT_FOUND;
        return nullptr;
    }
    rc = SVC_OK;
    return it->second;
}

int CAsyncSearches::Progress(quint64 owner, unsigned handle, unsigned& progress)
{
    progress = 0;
    QMutexLocker lock(&m_mutex);
    int rc = SVC_OK;
    std::shared_ptr<Search> search = Find(owner, handle, rc);
    if (!search)
        return rc;
    if (search->done && search->result != SVC_OK)
        return search->result;
    // Each poll climbs a step; 100 only once the job has ended.
    const unsigned next = search->shown + kProgressStep;
    // With a step of 50, polls of a running job show 50, 99, 99, and 100 once it has ended. A job
    // that ended before the first poll shows 50, then 100.
    search->shown = search->done ? qMin(100u, next) : qMin(99u, next);
    progress = search->shown;
    return SVC_OK;
}

int CAsyncSearches::Finished(quint64 owner, unsigned handle, std::shared_ptr<Job>& job)
{
    job.reset();
    QMutexLocker lock(&m_mutex);
    int rc = SVC_OK;
    std::shared_ptr<Search> search = Find(owner, handle, rc);
    if (!search)
        return rc;
    if (!search->done)
        return SVC_ERR_INVALID_PARAM;
    if (search->result != SVC_OK)
        return search->result;
    // The caller shares ownership, so the results stay readable after Stop drops the search.
    job = search->job;
    return SVC_OK;
}

int CAsyncSearches::Stop(quint64 owner, unsigned handle)
{
    QMutexLocker lock(&m_mutex);
    int rc = SVC_OK;
    std::shared_ptr<Search> search = Find(owner, handle, rc);
    if (!search)
        return rc;
    // Only raises the flag and does not wait; the job may run on for a while, kept alive by its
    // worker's pointer.
    search->cancelled.store(true);
    m_searches.erase(handle);
    return SVC_OK;
}

void CAsyncSearches::KeepOnly(quint64 owner)
{
    QMutexLocker lock(&m_mutex);
    for (auto it = m_searches.begin(); it != m_searches.end();) {
        if (it->second->owner != owner) {
            it->second->cancelled.store(true);
            it = m_searches.erase(it);
        } else {
            ++it;
        }
    }
}

int CAsyncSearches::OpenCount(quint64 owner)
{
    QMutexLocker lock(&m_mutex);
    int open = 0;
    for (const auto& it : m_searches)
        open += it.second->owner == owner ? 1 : 0;
    return open;
}

void CAsyncSearches::StopAll()
{
    QMutexLocker lock(&m_mutex);
    // Set before waiting, since the wait releases m_mutex and a Start could otherwise slip in.
    m_stopped = true;
    for (auto& it : m_searches)
        it.second->cancelled.store(true);
    m_searches.clear();
    // The wait must release m_mutex so that Execute can count down; the loop tests again after
    // each wake-up.
    while (m_running > 0)
        m_idle.wait(&m_mutex);
}

void CAsyncSearches::Restart()
{
    QMutexLocker lock(&m_mutex);
    m_stopped = false;
}
