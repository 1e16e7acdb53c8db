#pragma once
// Running prepared store queries with their failure reported.

#include "svc/resultcode.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <list>

class CStore;
class QString;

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

// Binds values to the placeholders in order and runs the prepared query; on
// failure error holds the driver's text and false comes back.
bool RunWithValues(QSqlQuery& q, const QVariantList& values, QString& error);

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
