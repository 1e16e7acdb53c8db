#pragma once
// The operation log in the store: one row per operation, the query result
// kept for paging, and the retention limit (the oldest rows go first).

#include "svc/oplog/beans_oplog.h"

#include <QString>
#include <QVariantList>
#include <list>

class CStore;
class QSqlDatabase;

class COpLogStore
{
public:
    // Appends one record; purged is the number of old records removed to
    // keep the retention limit.
    static int Add(CStore& store, const CLogBean& rec, const QString& devName, qint64& purged);
    // Many records in one transaction (site generation, benchmarks).
    static int AddMany(CStore& store, const std::list<CLogBean>& recs, const QString& devName, qint64& purged);
    // One record inside the caller's write transaction on db (kept or
    // rolled back with it).
    static int AddInTx(QSqlDatabase& db, const CLogBean& rec, const QString& devName, qint64& purged);

    // Counts the records of the SQL condition (from LogCondition::Parse)
    // and keeps it for Page.
    static int Count(CStore& store, const QString& where, const QVariantList& values, unsigned& count);
    // Records of a condition from position start, newest first; count 0 =
    // all. beforeId > 0: the records older than that one instead of
    // skipping start (the next page after one that ended there). lastId:
    // the id of the last record given.
    static int Page(CStore& store, const QString& where, const QVariantList& values, int start, unsigned count,
                    std::list<CLogBean>& out, qint64 beforeId = 0, qint64* lastId = nullptr);

    // Records kept at most (default 2,000,000).
    static void SetRetentionLimit(qint64 limit);
    static qint64 RetentionLimit();
};
