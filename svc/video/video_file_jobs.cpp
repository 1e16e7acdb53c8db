/*
 * Hands out file names and writes videos one after another on a pool of one thread. Reserve comes
 * first, Start then queues the write under that name, and the job releases the name after its
 * callback. The mutex guards the names, while the atomic flag carries a stop into the running
 * write.
 */
#include "video_file_jobs.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>
#include <QSet>
#include <QThreadPool>

#include <atomic>

struct CVideoFileJobs::Data
{
    QMutex mutex;
    QSet<QString> reserved;
    std::atomic<bool> stopping{false};
    QThreadPool pool;

    Data() { pool.setMaxThreadCount(1); }
    // Waits before the members go, as a running write still uses the mutex and the names.
    ~Data() { pool.waitForDone(); }
};

CVideoFileJobs& CVideoFileJobs::Instance()
{
    static CVideoFileJobs instance;
    return instance;
}

CVideoFileJobs::CVideoFileJobs()
    : d(new Data)
{
}

CVideoFileJobs::~CVideoFileJobs()
{
    delete d;
}

QString CVideoFileJobs::Reserve(const QString& folder, const QString& base, const QString& ext)
{
    QMutexLocker lock(&d->mutex);
    QString path = QStringLiteral("%1%2.%3").arg(folder, base, ext);
    // Runs under the same lock as the insert, so two callers cannot get one name; with a.mp4 taken
    // the next is a_1.mp4.
    for (int n = 1; d->reserved.contains(path) || QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1%2_%3.%4").arg(folder, base).arg(n).arg(ext);
    d->reserved.insert(path);
    return path;
}

void CVideoFileJobs::Release(const QString& path)
{
    QMutexLocker lock(&d->mutex);
    d->reserved.remove(path);
}

void CVideoFileJobs::Start(const QString& path, const CVideoFileSpec& spec, std::function<void(int, qint64)> done)
{
    d->pool.start(QRunnable::create([this, path, spec, done]() {
        qint64 size = 0;
        const int rc = CVideoFile::Write(path, spec, [this](int) { return !d->stopping.load(); }, &size);
        if (done)
            done(rc, size);
        Release(path);
    }));
}

void CVideoFileJobs::StopAll(int ms)
{
    if (!d->pool.waitForDone(ms)) {
        d->stopping.store(true);
        d->pool.waitForDone();
        // Cleared once the pool is empty, so that later writes run.
        d->stopping.store(false);
    }
}

bool CVideoFileJobs::WaitIdle(int ms)
{
    return d->pool.waitForDone(ms);
}
