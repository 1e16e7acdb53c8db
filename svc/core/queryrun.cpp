/*
 * Runs SQL for the store along two paths: through QSqlQuery, with a failure logged, returned as
 * text or turned into a result code, and straight on SQLite's own handle for bulk inserts. Values
 * are bound by position on both. CWriteTx brackets a group of statements, and its destructor rolls
 * back whatever was not committed, so an early return by the caller needs no cleanup. A hook for
 * tests can run just before such a transaction begins.
 */
#include "queryrun.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "store.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <atomic>
#include <functional>

#include <sqlite3.h>

namespace {

void bindInOrder(QSqlQuery& q, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
}

} // namespace

bool RunLoggedQuery(QSqlQuery& q, const char* source, int line, const char* what)
{
    if (q.exec())
        return true;
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, source, line,
                            QStringLiteral("%1: %2").arg(QLatin1String(what), q.lastError().text()));
    return false;
}

bool RunLoggedSql(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, const char* source,
                  int line, const char* what)
{
    q = QSqlQuery(db);
    // Forward-only spares the driver from caching rows; the caller can then only step onwards
    // through the result with next().
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return RunLoggedQuery(q, source, line, what);
    bindInOrder(q, values);
    return RunLoggedQuery(q, source, line, what);
}

bool RunWithValues(QSqlQuery& q, const QVariantList& values, QString& error)
{
    bindInOrder(q, values);
    if (q.exec())
        return true;
    error = q.lastError().text();
    return false;
}

CBulkWrite::CBulkWrite(const QSqlDatabase& db, const QString& sql)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        m_error = QStringLiteral("not a SQLite connection");
        return;
    }
    // The variant holds a sqlite3*, so its data is the address of that pointer and is dereferenced
    // once. The handle is borrowed from the Qt driver: this object must end before the connection
    // is closed.
    m_db = *static_cast<sqlite3* const*>(handle.data());
    if (!m_db) {
        m_error = QStringLiteral("the connection is closed");
        return;
    }
    // The length is given in bytes, two for each QChar: a text of 10 characters passes 20.
    if (sqlite3_prepare16_v2(m_db, sql.utf16(), int(sql.size() * sizeof(QChar)), &m_stmt, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

CBulkWrite::~CBulkWrite()
{
    sqlite3_finalize(m_stmt);
}

bool CBulkWrite::IsPrepared(QString& error) const
{
    if (m_stmt)
        return true;
    error = m_error;
    return false;
}

bool CBulkWrite::Run(const QVariantList& values, QString& error)
{
    if (!IsPrepared(error))
        return false;
    sqlite3_reset(m_stmt);
    // SQLite treats an unbound parameter as NULL, so without this count a list that is too short
    // would write NULLs instead of failing.
    if (sqlite3_bind_parameter_count(m_stmt) != values.size()) {
        error = QStringLiteral("Parameter count mismatch");
        return false;
    }
    // As the Qt driver binds (strings as UTF-16, other types by their text).
    int rc = SQLITE_OK;
    // SQLite numbers parameters from 1 and the list from 0, hence i + 1 below. The first bind that
    // fails ends the loop and the statement is not run.
    for (int i = 0; i < values.size() && rc == SQLITE_OK; ++i) {
        const QVariant& value = values.at(i);
        if (value.isNull()) {
            rc = sqlite3_bind_null(m_stmt, i + 1);
            continue;
        }
        switch (value.userType()) {
        case QMetaType::QByteArray: {
            const QByteArray* bytes = static_cast<const QByteArray*>(value.constData());
            // SQLITE_STATIC makes SQLite keep the pointer without a copy. That holds because
            // values outlives the step, and the bindings are cleared after it.
            rc = sqlite3_bind_blob(m_stmt, i + 1, bytes->constData(), bytes->size(), SQLITE_STATIC);
            break;
        }
        case QMetaType::Int:
        case QMetaType::Bool:
            rc = sqlite3_bind_int(m_stmt, i + 1, value.toInt());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(m_stmt, i + 1, value.toDouble());
            break;
        case QMetaType::UInt:
        case QMetaType::LongLong:
            rc = sqlite3_bind_int64(m_stmt, i + 1, value.toLongLong());
            break;
        case QMetaType::QDateTime:
        case QMetaType::QTime:
            error = QStringLiteral("date and time values are not bound here");
            return false;
        case QMetaType::QString: {
            const QString* text = static_cast<const QString*>(value.constData());
            rc = sqlite3_bind_text16(m_stmt, i + 1, text->utf16(), int(text->size() * sizeof(QChar)), SQLITE_STATIC);
            break;
        }
        default: {
            // This text is gone before the step runs, so SQLite has to take its own copy
            // (SQLITE_TRANSIENT).
            const QString text = value.toString();
            rc = sqlite3_bind_text16(m_stmt, i + 1, text.utf16(), int(text.size() * sizeof(QChar)),
                                     SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(m_stmt);
        // Only DONE counts as success; a statement that yields a row is turned into an error,
        // since nothing here would read it.
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
        else if (rc == SQLITE_ROW)
            rc = SQLITE_MISUSE;
    }
    if (rc != SQLITE_OK)
        error = QString::fromUtf8(sqlite3_errmsg(m_db));
    // Reset at once: the bound strings are the caller's.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    return rc == SQLITE_OK;
}

int RunStoreQuery(CStore& store, QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    q = QSqlQuery(db);
    if (!q.prepare(sql))
        return SVC_ERR_DB_OPERATE;
    bindInOrder(q, values);
    return q.exec() ? SVC_OK : SVC_ERR_DB_OPERATE;
}

bool CStoreQuery::Run(const QVariantList& values, const char* source, int line, const char* what)
{
    bindInOrder(*m_query, values);
    return RunLoggedQuery(*m_query, source, line, what);
}

bool CStoreQuery::Run(const QVariantList& values, QString& error)
{
    // The prepare's error is taken before any exec, which would replace the query's last error.
    if (!m_prepared) {
        error = m_query->lastError().text();
        return false;
    }
    return RunWithValues(*m_query, values, error);
}

namespace {

// Runs one of the statements of a write transaction.
bool runTxStatement(const QSqlDatabase& db, const QString& sql)
{
    CStoreQuery q(db, sql);
    return q.IsPrepared() && q->exec();
}

} // namespace

namespace {

// Tests only: runs once before the next write transaction begins.
QMutex g_beforeWriteMutex;
std::function<void()> g_beforeWrite;
std::atomic<bool> g_hasBeforeWrite{false};

// The atomic flag lets ordinary writes pass without the mutex. The function is swapped out under
// the lock but called after it is released, so it runs once and may itself begin a write
// transaction or set the next hook without a deadlock.
void runBeforeWrite()
{
    if (!g_hasBeforeWrite.load())
        return;
    std::function<void()> fn;
    {
        QMutexLocker lock(&g_beforeWriteMutex);
        fn.swap(g_beforeWrite);
        g_hasBeforeWrite = false;
    }
    if (fn)
        fn();
}

} // namespace

namespace svc_test {

void BeforeNextWriteTx(std::function<void()> fn)
{
    QMutexLocker lock(&g_beforeWriteMutex);
    g_beforeWrite = std::move(fn);
    g_hasBeforeWrite = bool(g_beforeWrite);
}

} // namespace svc_test

CWriteTx::CWriteTx(const QSqlDatabase& db) : m_db(db)
{
    runBeforeWrite();
    // QSqlDatabase::transaction() would issue a plain BEGIN, which takes the write lock only at
    // the first write. When this statement fails, m_open stays false and the destructor has
    // nothing to roll back.
    if (m_db.isOpen())
        m_open = runTxStatement(m_db, QStringLiteral("BEGIN IMMEDIATE"));
}

CWriteTx::~CWriteTx()
{
    if (m_open && !m_done)
        runTxStatement(m_db, QStringLiteral("ROLLBACK"));
}

bool CWriteTx::Commit()
{
    // A failed COMMIT leaves m_done false, so the destructor still issues the ROLLBACK.
    m_done = runTxStatement(m_db, QStringLiteral("COMMIT"));
    return m_done;
}
