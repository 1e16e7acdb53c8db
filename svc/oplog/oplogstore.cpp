#include "oplogstore.h"

#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace {

const char kOpLogStoreSource[] = "oplogstore";
std::atomic<qint64> g_opLogLimit{2000000};

// A text column's value: never NULL, no control character raw.
QString opLogText(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("") : SvcNames::Visible(text);
}

QString opLogText(const std::string& text)
{
    return opLogText(QString::fromStdString(text));
}

// A stored text as the log shows it: lines stored before they were escaped
// are escaped as they are read.
std::string opLogShown(const QVariant& value)
{
    return SvcNames::Visible(value.toString()).toStdString();
}

QVariantList opLogValues(const CLogBean& r, const QString& devName)
{
    return {opLogText(r.strLogTime), opLogText(r.strUserName), r.nLogType, r.nLogModule, r.nResult, r.nLogCode,
            opLogText(r.strParam1), opLogText(r.strParam2), opLogText(devName)};
}

const QString& opLogInsertSql()
{
    static const QString sql = QStringLiteral(
        "INSERT INTO op_log (log_time, user_name, log_type, module, result, code, param1, param2, dev_name)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    return sql;
}

// Removes the oldest records beyond the limit.
bool opLogPurge(QSqlDatabase& db, qint64& purged)
{
    purged = 0;
    // Ids only grow and only the lowest are removed: the ids kept are one
    // unbroken range.
    // Each on its own: MIN and MAX together read the whole table.
    CStoreQuery q(db, QStringLiteral("SELECT (SELECT MIN(id) FROM op_log), (SELECT MAX(id) FROM op_log)"));
    if (!q.IsPrepared() || !q->exec() || !q->next())
        return false;
    if (q->value(0).isNull())
        return true;
    const qint64 lowest = q->value(0).toLongLong();
    const qint64 count = q->value(1).toLongLong() - lowest + 1;
    const qint64 limit = g_opLogLimit.load();
    if (count <= limit)
        return true;
    QSqlQuery del(db);
    del.prepare(QStringLiteral("DELETE FROM op_log WHERE id < ?"));
    del.addBindValue(lowest + (count - limit));
    if (!del.exec())
        return false;
    purged = del.numRowsAffected();
    return true;
}

// The records and the purge, inside a write transaction on db.
bool opLogInsert(QSqlDatabase& db, const std::list<CLogBean>& recs, const QString& devName, qint64& purged)
{
    {
        CStoreQuery q(db, opLogInsertSql());
        if (!q.IsPrepared())
            return false;
        for (const CLogBean& r : recs) {
            if (!q.Run(opLogValues(r, devName), kOpLogStoreSource, __LINE__, "operation log insert"))
                return false;
        }
    }
    return opLogPurge(db, purged);
}

} // namespace

int COpLogStore::Add(CStore& store, const CLogBean& rec, const QString& devName, qint64& purged)
{
    return AddMany(store, {rec}, devName, purged);
}

int COpLogStore::AddMany(CStore& store, const std::list<CLogBean>& recs, const QString& devName, qint64& purged)
{
    purged = 0;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    if (!opLogInsert(tx.Db(), recs, devName, purged))
        return SVC_ERR_DB_OPERATE;
    return tx.Commit() ? SVC_OK : SVC_ERR_DB_OPERATE;
}

int COpLogStore::AddInTx(QSqlDatabase& db, const CLogBean& rec, const QString& devName, qint64& purged)
{
    purged = 0;
    return opLogInsert(db, {rec}, devName, purged) ? SVC_OK : SVC_ERR_DB_OPERATE;
}

int COpLogStore::Count(CStore& store, const QString& where, const QVariantList& values, unsigned& count)
{
    count = 0;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    const bool ran = RunLoggedSql(db, q, QStringLiteral("SELECT COUNT(*) FROM op_log WHERE ") + where, values,
                                  kOpLogStoreSource, __LINE__, "operation log count");
    if (const int rc = FirstRow(ran, q, SVC_ERR_DB_OPERATE))
        return rc;
    count = static_cast<unsigned>(q.value(0).toLongLong());
    return SVC_OK;
}

int COpLogStore::Page(CStore& store, const QString& where, const QVariantList& values, int start, unsigned count,
                      std::list<CLogBean>& out, qint64 beforeId, qint64* lastId)
{
    out.clear();
    if (start < 0)
        return SVC_ERR_INVALID_PARAM;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QVariantList binds = values;
    // The next page walks the rows back from where the last one ended, in
    // id order: one pass over the table for the whole result, where a user
    // or time index would sort the whole result again for every page.
    QString sql = QStringLiteral("SELECT log_time, user_name, log_type, module, result, code, param1, param2, id"
                                 " FROM op_log")
                  + (beforeId > 0 ? QStringLiteral(" NOT INDEXED") : QString()) + QStringLiteral(" WHERE (") + where
                  + QLatin1Char(')');
    if (beforeId > 0) {
        sql += QStringLiteral(" AND id < ?");
        binds << beforeId;
    }
    sql += QStringLiteral(" ORDER BY id DESC LIMIT ? OFFSET ?");
    binds << (count == 0 ? qint64(-1) : qint64(count)) << (beforeId > 0 ? 0 : start);
    QSqlQuery q;
    if (!RunLoggedSql(db, q, sql, binds, kOpLogStoreSource, __LINE__, "operation log page"))
        return SVC_ERR_DB_OPERATE;
    qint64 last = 0;
    ReadRows(q, out, [&last](const QSqlQuery& row) {
        CLogBean r;
        r.strLogTime = opLogShown(row.value(0));
        r.strUserName = opLogShown(row.value(1));
        r.nLogType = row.value(2).toInt();
        r.nLogModule = row.value(3).toInt();
        r.nResult = row.value(4).toInt();
        r.nLogCode = row.value(5).toInt();
        r.strParam1 = opLogShown(row.value(6));
        r.strParam2 = opLogShown(row.value(7));
        last = row.value(8).toLongLong();
        return r;
    });
    if (lastId)
        *lastId = last;
    return SVC_OK;
}

void COpLogStore::SetRetentionLimit(qint64 limit)
{
    g_opLogLimit.store(limit > 0 ? limit : 2000000);
}

qint64 COpLogStore::RetentionLimit()
{
    return g_opLogLimit.load();
}
