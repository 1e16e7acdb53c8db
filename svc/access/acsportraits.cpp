/*
 * Turns stored seeds into finished portraits in two stages, so that the slow drawing happens when
 * a person is first read and not during seeding. Note collects rows and writes them within the
 * seeding's transaction. Make later reads the seeds of the persons asked for, has draw render them
 * in parallel on a shared pool, and passes the results to writePortraits in a single write
 * transaction. Deleting the seed row decides which of several concurrent calls may store a
 * portrait.
 */
#include "acsportraits.h"

#include "accessstore.h"

#include "svc/core/failureinjector.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <vector>

// A macro and not a function, so that __LINE__ gives the line of the message.
#define PORTRAITS_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "acsportraits", \
                            __LINE__, text)

namespace {

// One row of acs_portrait_seeds. pos decides where the portrait goes: below 0 into the person's
// own row, otherwise into acs_person_photos at that position.
struct Seed
{
    qint64 person = 0;
    int pos = -1;
    QString name;
    qint64 key = 0;
};

// The workers that draw for the callers; never destroyed, as a call may
// still wait on them while the statics go.
QThreadPool& workers()
{
    // A local static is initialised once even when several threads arrive together; holding a
    // pointer means no destructor runs at exit.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        // At least two threads, also where idealThreadCount reports 1 or cannot tell; with 8 it
        // gives 8.
        p->setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
        return p;
    }();
    return *pool;
}

// Draws every seed on the workers and waits for them.
std::vector<QByteArray> draw(const std::vector<Seed>& seeds)
{
    // Sized up front: each task fills its own slot by index, so the order of finishing does not
    // matter and results stay paired with seeds.
    std::vector<QByteArray> drawn(seeds.size());
    QMutex mutex;
    QWaitCondition done;
    size_t left = seeds.size();
    for (size_t i = 0; i < seeds.size(); ++i) {
        // The task refers to locals of this function, which holds because draw does not return
        // until left is 0. For the same reason draw must not be called from a pool thread: waiting
        // callers could occupy the threads their tasks need.
        workers().start(QRunnable::create([&, i] {
            // Drawn outside the lock, or the workers would take turns.
            QByteArray bytes = AcsPhotos::Portrait(seeds[i].name, seeds[i].key);
            QMutexLocker lock(&mutex);
            drawn[i] = std::move(bytes);
            // Counted and woken under the lock, so the waiter cannot return and destroy the mutex
            // while this task still uses them.
            if (--left == 0)
                done.wakeAll();
        }));
    }
    QMutexLocker lock(&mutex);
    // The loop covers tasks that finished before the wait began as well as spurious wake-ups.
    while (left > 0)
        done.wait(&mutex);
    return drawn;
}

// Writes the drawn portraits in place of their seeds; a seed another call
// wrote or dropped first is left.
int writePortraits(QSqlDatabase& db, const std::vector<Seed>& seeds, const std::vector<QByteArray>& drawn,
                   QString& error)
{
    QSqlQuery drop(db), photo(db), extra(db);
    if (!drop.prepare(QStringLiteral("DELETE FROM acs_portrait_seeds WHERE person_id = ? AND pos = ?"))
        || !photo.prepare(QStringLiteral("UPDATE acs_persons SET photo = ? WHERE id = ?"))
        || !extra.prepare(QStringLiteral("INSERT INTO acs_person_photos (person_id, pos, file_name, data)"
                                         " VALUES (?, ?, '', ?)"))) {
        error = db.lastError().text();
        return SVC_ERR_DB_OPERATE;
    }
    for (size_t i = 0; i < seeds.size(); ++i) {
        const Seed& s = seeds[i];
        if (!RunWithValues(drop, {s.person, s.pos}, error))
            return SVC_ERR_DB_OPERATE;
        // No row deleted means the seed is gone, through another Make or because new photos were
        // saved. Writing anyway would overwrite those or add a second row. A person listed twice
        // in one call is handled the same way.
        if (drop.numRowsAffected() == 0)
            continue;
        const bool ok = s.pos < 0 ? RunWithValues(photo, {drawn[i], s.person}, error)
                                  : RunWithValues(extra, {s.person, s.pos, drawn[i]}, error);
        if (!ok)
            return SVC_ERR_DB_OPERATE;
    }
    return CFailureInjector::Take("AcsFillPortraits");
}

} // namespace

void CAcsPortraits::Note::Add(const QString& personNo, int pos, const QString& name, qint64 key)
{
    // The order follows the placeholders in Write: three selected values, then the number that
    // finds the person.
    m_rows.append(QVariantList{pos, name, key, personNo});
}

bool CAcsPortraits::Note::Write(QSqlDatabase& db, QString& error) const
{
    if (m_rows.isEmpty())
        return true;
    // The SELECT turns the person's number into the id, so the persons must be inserted before
    // this runs. A number without a person adds no row and raises no error.
    CBulkWrite ins(db, QStringLiteral("INSERT OR REPLACE INTO acs_portrait_seeds (person_id, pos, name, seed)"
                                      " SELECT id, ?, ?, ? FROM acs_persons WHERE number = ?"));
    if (!ins.IsPrepared(error))
        return false;
    for (const QVariantList& row : m_rows) {
        if (!ins.Run(row, error))
            return false;
    }
    return true;
}

int CAcsPortraits::Make(CStore& store, const QList<qint64>& personIds)
{
    std::vector<Seed> seeds;
    for (qint64 id : personIds) {
        QSqlQuery q;
        if (const int rc = RunStoreQuery(store, q,
                                         QStringLiteral("SELECT pos, name, seed FROM acs_portrait_seeds"
                                                        " WHERE person_id = ? ORDER BY pos"),
                                         {id})) {
            PORTRAITS_LOG(4, QStringLiteral("The portrait seeds of access-control person %1 were not read").arg(id));
            return rc;
        }
        while (q.next())
            seeds.push_back({id, q.value(0).toInt(), q.value(1).toString(), q.value(2).toLongLong()});
    }
    // The usual end for persons whose portraits are made already: no drawing and no write
    // transaction.
    if (seeds.empty())
        return SVC_OK;
    // Drawn before the transaction: it holds the write lock only to write.
    const std::vector<QByteArray> drawn = draw(seeds);
    QString error;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& tx) { return writePortraits(tx, seeds, drawn, error); });
    if (rc != SVC_OK)
        PORTRAITS_LOG(4, QStringLiteral("The portraits of the access-control persons were not written (%1): %2")
                             .arg(rc)
                             .arg(error));
    return rc;
}
