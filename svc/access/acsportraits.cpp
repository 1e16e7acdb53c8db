#include "acsportraits.h"

#include "accessstore.h"

#include "svc/access/access_testseam.h"
#include "svc/core/exitstops.h"
#include "svc/core/failureinjector.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <vector>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#define PORTRAITS_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "acsportraits", \
                            __LINE__, text)

const char* const CAcsPortraits::kPendingKey = "acs_portraits_pending";

namespace {

std::atomic<bool> g_held{false};

// The calling thread runs at a lower priority (nice 10 on Linux), so that
// the start and the login go first.
void lowerPriority()
{
#ifdef __linux__
    setpriority(PRIO_PROCESS, id_t(gettid()), 10);
#endif
}

struct Entry
{
    QString number;
    int pos = -1;
    QString name;
    qint64 key = 0;
};

// The note's entries; found false when there is no note. An entry that is
// not four values draws nothing.
bool readNote(QSqlDatabase& db, bool& found, std::vector<Entry>& out, QString& error)
{
    found = false;
    out.clear();
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"))
        || !RunWithValues(q, {QLatin1String(CAcsPortraits::kPendingKey)}, error))
        return false;
    if (!q.next())
        return true;
    found = true;
    const QJsonArray all = QJsonDocument::fromJson(q.value(0).toString().toUtf8()).array();
    for (const QJsonValue& v : all) {
        const QJsonArray e = v.toArray();
        if (e.size() == 4)
            out.push_back({e.at(0).toString(), e.at(1).toInt(), e.at(2).toString(), qint64(e.at(3).toDouble())});
    }
    return true;
}

// Writes the drawn portraits and drops the note, inside a write transaction;
// nothing when another fill dropped the note first.
int writePortraits(QSqlDatabase& db, const std::vector<Entry>& entries, const std::vector<QByteArray>& drawn,
                   QString& error)
{
    QSqlQuery drop(db), photo(db), extra(db);
    if (!drop.prepare(QStringLiteral("DELETE FROM settings WHERE key = ?"))
        || !photo.prepare(QStringLiteral("UPDATE acs_persons SET photo = ? WHERE number = ?"))
        || !extra.prepare(QStringLiteral("INSERT INTO acs_person_photos (person_id, pos, file_name, data)"
                                         " SELECT id, ?, '', ? FROM acs_persons WHERE number = ?"))) {
        error = db.lastError().text();
        return SVC_ERR_DB_OPERATE;
    }
    if (!RunWithValues(drop, {QLatin1String(CAcsPortraits::kPendingKey)}, error))
        return SVC_ERR_DB_OPERATE;
    if (drop.numRowsAffected() == 0)
        return SVC_OK;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const bool ok = e.pos < 0 ? RunWithValues(photo, {drawn[i], e.number}, error)
                                  : RunWithValues(extra, {e.pos, drawn[i], e.number}, error);
        if (!ok)
            return SVC_ERR_DB_OPERATE;
    }
    return CFailureInjector::Take("AcsFillPortraits");
}

} // namespace

void CAcsPortraits::Note::Add(const QString& personNo, int pos, const QString& name, qint64 key)
{
    m_entries.append(QJsonArray{personNo, pos, name, double(key)});
}

bool CAcsPortraits::Note::Write(QSqlDatabase& db, QString& error) const
{
    if (m_entries.isEmpty())
        return true;
    QSqlQuery q(db);
    return q.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"))
           && RunWithValues(q,
                            {QLatin1String(kPendingKey),
                             QString::fromUtf8(QJsonDocument(m_entries).toJson(QJsonDocument::Compact))},
                            error);
}

int CAcsPortraits::Fill(CStore& store, const std::atomic<bool>& stop, bool backwards)
{
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    bool found = false;
    std::vector<Entry> entries;
    QString error;
    if (!readNote(db, found, entries, error)) {
        PORTRAITS_LOG(4, QStringLiteral("The pending portraits of the access-control persons were not read: %1").arg(error));
        return SVC_ERR_DB_OPERATE;
    }
    if (!found)
        return SVC_OK;
    // Drawn before the transaction: it holds the write lock only to write.
    std::vector<QByteArray> drawn(entries.size());
    for (size_t n = 0; n < entries.size(); ++n) {
        if (stop.load())
            return SVC_ERR_FAILED;
        const size_t i = backwards ? entries.size() - 1 - n : n;
        drawn[i] = AcsPhotos::Portrait(entries[i].name, entries[i].key);
    }
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& tx) { return writePortraits(tx, entries, drawn, error); });
    if (rc != SVC_OK)
        PORTRAITS_LOG(4, QStringLiteral("The portraits of the access-control persons were not written (%1): %2")
                             .arg(rc)
                             .arg(error));
    return rc;
}

CAcsPortraits::~CAcsPortraits()
{
    Stop();
}

void CAcsPortraits::Start(CStore& store)
{
    Stop();
    m_stop.store(false);
    m_pending.store(true);
    // an application that ends while the service still runs stops the
    // worker before its statics go, which the drawing uses
    exit_stops::Add(this, [this] { Stop(); });
    CStore* pStore = &store;
    m_worker = std::thread([this, pStore] {
        lowerPriority();
        while (g_held.load() && !m_stop.load())
            QThread::msleep(2);
        if (Fill(*pStore, m_stop, false) == SVC_OK)
            m_pending.store(false);
    });
}

void CAcsPortraits::Stop()
{
    m_stop.store(true);
    if (m_worker.joinable())
        m_worker.join();
    exit_stops::Remove(this);
}

int CAcsPortraits::Ready(CStore& store)
{
    if (!m_pending.load())
        return SVC_OK;
    // The worker yields to the rest of the program: a call that needs the
    // portraits does not wait for it but draws them itself, from the other
    // end, where the worker has drawn them already a cache answers. One call
    // at a time; the others wait for it.
    QMutexLocker lock(&m_mutex);
    if (!m_pending.load())
        return SVC_OK;
    if (m_stop.load())
        return SVC_ERR_FAILED;
    const int rc = Fill(store, m_stop, true);
    if (rc == SVC_OK)
        m_pending.store(false);
    return rc;
}

int CAcsPortraits::Settle(CStore& store)
{
    const int rc = Ready(store);
    if (m_worker.joinable())
        m_worker.join();
    return rc;
}

void svc_test::HoldAcsPortraits(bool hold)
{
    g_held.store(hold);
}

int svc_test::SettleAcsPortraits()
{
    return WithRunning([](CServiceManagerPrivate& d) { return d.acsPortraits.Settle(*d.store); });
}
