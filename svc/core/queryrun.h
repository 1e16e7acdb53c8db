#pragma once
// Running prepared store queries with their failure reported.

#include "svc/resultcode.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <list>
#include <memory>

class CStore;
class QString;
struct sqlite3;
struct sqlite3_stmt;

// Runs a prepared query; on failure logs "<what>: <driver error>" at level 4
// under the given source file name and line, and returns false.
bool RunLoggedQuery(QSqlQuery& q, const char* source, int line, const char* what);

// Makes q a forward-only query of sql on db, binds values in order and runs
// it, logged as RunLoggedQuery does (a failed prepare too).
bool RunLoggedSql(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, const char* source,
                  int line, const char* what);

// Moves a query that ran (ran true) to its first row: SVC_OK there, none
// without a row, SVC_ERR_DB_OPERATE when it did not run.
inline int FirstRow(bool ran, QSqlQuery& q, int none = SVC_ERR_NOT_FOUND)
{
    if (!ran)
        return SVC_ERR_DB_OPERATE;
    return q.next() ? int(SVC_OK) : none;
}

// The answer of a check that a query that ran (ran true) finds nothing:
// SVC_OK without a row, found with one, SVC_ERR_DB_OPERATE when it did not
// run.
inline int NoRow(bool ran, QSqlQuery& q, int found)
{
    if (!ran)
        return SVC_ERR_DB_OPERATE;
    return q.next() ? found : int(SVC_OK);
}

// A prepared statement of sql on db. On a connection of a store it comes
// from that connection's statements kept by their text, prepared at their
// first use, and goes back to them reset when this ends; while it is in use
// (or on any other connection) a statement of its own is made. Never copy
// the query out: it is given back when this ends. (With the connections, in
// store.cpp.)
class CStoreQuery
{
public:
    CStoreQuery(const QSqlDatabase& db, const QString& sql);
    ~CStoreQuery();
    CStoreQuery(const CStoreQuery&) = delete;
    CStoreQuery& operator=(const CStoreQuery&) = delete;

    bool IsPrepared() const { return m_prepared; }
    QSqlQuery& Query() { return *m_query; }
    QSqlQuery* operator->() { return m_query.get(); }
    // Binds values in order and runs, logged as RunLoggedQuery does (a
    // failed prepare too).
    bool Run(const QVariantList& values, const char* source, int line, const char* what);
    // Binds values in order and runs; on failure error holds the driver's
    // text (also of a failed prepare).
    bool Run(const QVariantList& values, QString& error);

    // The statements kept for one connection.
    struct Cache;
    // Statements kept per connection at most; a new one then replaces one.
    static constexpr int kMaxKept = 96;

private:
    std::shared_ptr<Cache> m_cache;
    QString m_sql;
    std::unique_ptr<QSqlQuery> m_query;
    bool m_prepared = false;
};

// Binds values to the placeholders in order and runs the prepared query; on
// failure error holds the driver's text and false comes back.
bool RunWithValues(QSqlQuery& q, const QVariantList& values, QString& error);

// One statement without rows (an INSERT) run for many rows of values on a
// SQLite connection, bound straight to SQLite: seeding a site writes
// thousands of rows, for which the driver's binding costs more than the
// writing. Values are bound as the Qt driver binds them (date and time
// values are refused).
class CBulkWrite
{
public:
    CBulkWrite(const QSqlDatabase& db, const QString& sql);
    ~CBulkWrite();
    CBulkWrite(const CBulkWrite&) = delete;
    CBulkWrite& operator=(const CBulkWrite&) = delete;

    // False with error holding SQLite's text when the statement was not
    // prepared.
    bool IsPrepared(QString& error) const;
    // Binds values in order and runs; on failure error holds SQLite's text.
    bool Run(const QVariantList& values, QString& error);

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_error;
};

// Makes q a query of sql on the store's connection of this thread, binds
// values in order and runs it: SVC_OK, SVC_ERR_DB_CONNECT when the store is
// not open, SVC_ERR_DB_OPERATE when the query fails.
int RunStoreQuery(CStore& store, QSqlQuery& q, const QString& sql, const QVariantList& values);

// Replaces out with one record per remaining row of an executed query,
// made by read(q).
template <typename T, typename Read>
void ReadRows(QSqlQuery& q, std::list<T>& out, Read read)
{
    std::list<T> rows;
    while (q.next())
        rows.push_back(read(q));
    out.swap(rows);
}

// What a read of one record answers: rc of the read when it failed, not
// found when it found nothing, else 0 with the first record in out.
template <typename T>
int OnlyRecord(int rc, const std::list<T>& found, T& out)
{
    if (rc != SVC_OK)
        return rc;
    if (found.empty())
        return SVC_ERR_NOT_FOUND;
    out = found.front();
    return SVC_OK;
}

// A write transaction that takes the write lock at once, so that checks made
// inside it still hold when it commits. Rolled back unless committed.
class CWriteTx
{
public:
    explicit CWriteTx(const QSqlDatabase& db);
    ~CWriteTx();
    CWriteTx(const CWriteTx&) = delete;
    CWriteTx& operator=(const CWriteTx&) = delete;

    bool IsOpen() const { return m_open; }
    bool Commit();
    QSqlDatabase& Db() { return m_db; }

private:
    QSqlDatabase m_db;
    bool m_open = false;
    bool m_done = false;
};

// Runs fn(db) in one write transaction on the store's connection of this
// thread and commits when fn answers SVC_OK: fn's code, SVC_ERR_DB_CONNECT
// when the store is not open, SVC_ERR_DB_OPERATE when the transaction does
// not begin or commit.
template <typename Store, typename Fn>
int RunInWriteTx(Store& store, Fn fn)
{
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    CWriteTx tx(db);
    if (!tx.IsOpen())
        return SVC_ERR_DB_OPERATE;
    const int rc = fn(db);
    if (rc != SVC_OK)
        return rc;
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}
