/*
 * Keeps the numbers of channel streams in chn_res_numbers and those of walls in the res_id column
 * of walls, and answers result codes. Each change opens a CWriteTx, makes its checks inside it and
 * commits last, so an early return stores nothing and what a check found still holds at the write.
 * FirstRow and NoRow turn "a row must exist" and "no row may exist" into a code, where 0 means go
 * on. One QSqlQuery is reused from statement to statement, so values must be taken from it before
 * the next one runs.
 */
#include "resnumstore.h"

#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The upper bound of the CHECK on res_id. It needs a 64-bit type, as it lies beyond a signed
// 32-bit int.
const qint64 kResNumMax = 4294967295LL;
const int kWallNumMax = 65535;

bool resNumExec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "resnumstore", line, "resource number query");
}

// Mirrors the table's CHECK on stream, so a bad value answers a parameter error and not a failed
// statement.
bool resNumStream(int stream)
{
    return stream >= 0 && stream <= 2;
}

} // namespace

int CResNumStore::Channels(CStore& store, std::list<CChnlOrderInfo>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    if (!resNumExec(db, q, QStringLiteral("SELECT id, res_id, chn_id, stream FROM chn_res_numbers ORDER BY res_id"), {},
                    __LINE__))
        return SVC_ERR_DB_OPERATE;
    ReadRows(q, out, [](const QSqlQuery& row) {
        CChnlOrderInfo e;
        e.nIndex = row.value(0).toInt();
        // Numbers may exceed 2147483647, so the column is read as 64 bits and then narrowed; the
        // CHECK keeps it within quint32.
        e.nResId = static_cast<quint32>(row.value(1).toLongLong());
        e.nChnId = row.value(2).toLongLong();
        e.nStream = row.value(3).toInt();
        return e;
    });
    return SVC_OK;
}

int CResNumStore::AddChannels(CStore& store, std::list<CChnlOrderInfo>& entries, bool& added)
{
    added = false;
    // The whole list is checked before the transaction opens; one bad stream refuses all entries.
    for (const CChnlOrderInfo& e : entries) {
        if (!resNumStream(e.nStream))
            return SVC_ERR_INVALID_PARAM;
    }
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    // Every channel id is looked up before the first insert. An id that is missing or of another
    // channel type ends the call with SVC_ERR_NO_CAMERA.
    for (const CChnlOrderInfo& e : entries) {
        const bool ran = resNumExec(tx.Db(), q, QStringLiteral("SELECT 1 FROM channels WHERE id = ? AND chn_type IN (?, ?, ?)"),
                                    {e.nChnId, int(CHANNEL_TYPE_VIDEO), int(CHANNEL_TYPE_LOCAL_INPUT),
                                     int(CHANNEL_TYPE_LOCAL_INPUT_2)},
                                    __LINE__);
        if (const int rc = FirstRow(ran, q, SVC_ERR_NO_CAMERA))
            return rc;
    }
    // The work is done on a copy: keys and numbers given out before a failure belong to rows that
    // are not kept, so the caller's list must not show them.
    std::list<CChnlOrderInfo> result = entries;
    bool stored = false;
    for (CChnlOrderInfo& e : result) {
        if (!resNumExec(tx.Db(), q, QStringLiteral("SELECT id, res_id FROM chn_res_numbers WHERE chn_id = ? AND stream = ?"),
                        {e.nChnId, e.nStream}, __LINE__))
            return SVC_ERR_DB_OPERATE;
        // This also covers a stream listed twice in one call: the second entry finds the row the
        // first one inserted and takes over its key and number, where a second insert would break
        // UNIQUE (chn_id, stream).
        if (q.next()) {
            e.nIndex = q.value(0).toInt();
            e.nResId = static_cast<quint32>(q.value(1).toLongLong());
            continue;
        }
        // The smallest free number: 1, or one above a number whose successor is free.
        const bool ran = resNumExec(
            tx.Db(), q,
            QStringLiteral("SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM chn_res_numbers WHERE res_id = 1) THEN 1 ELSE"
                           " (SELECT MIN(a.res_id) + 1 FROM chn_res_numbers a WHERE a.res_id < ? AND NOT EXISTS"
                           " (SELECT 1 FROM chn_res_numbers b WHERE b.res_id = a.res_id + 1)) END"),
            {kResNumMax}, __LINE__);
        // With 1, 2 and 4 taken, 2 and 4 have a free successor; the smaller gives 2 + 1 = 3. With
        // only 2 and 3 taken, the first branch gives 1. The CASE yields one row in any case, so no
        // row means a store error.
        if (const int rc = FirstRow(ran, q, SVC_ERR_DB_OPERATE))
            return rc;
        // The highest number is left out as a starting point by a.res_id < ?, so a full table
        // leaves MIN without rows and the result NULL.
        if (q.value(0).isNull())
            return SVC_ERR_RANGE;   // every number is taken
        const qint64 number = q.value(0).toLongLong();
        if (!resNumExec(tx.Db(), q, QStringLiteral("INSERT INTO chn_res_numbers (res_id, chn_id, stream) VALUES (?, ?, ?)"),
                        {number, e.nChnId, e.nStream}, __LINE__))
            return SVC_ERR_DB_OPERATE;
        e.nIndex = q.lastInsertId().toInt();
        e.nResId = static_cast<quint32>(number);
        stored = true;
    }
    if (!tx.Commit())
        return SVC_ERR_DB_OPERATE;
    entries.swap(result);
    // Set after the commit only, so a failed call reports nothing as added.
    added = stored;
    return SVC_OK;
}

int CResNumStore::ModifyChannel(CStore& store, const CChnlOrderInfo& entry)
{
    if (entry.nResId == 0 || !resNumStream(entry.nStream))
        return SVC_ERR_INVALID_PARAM;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    bool ran = resNumExec(tx.Db(), q, QStringLiteral("SELECT chn_id FROM chn_res_numbers WHERE id = ?"), {entry.nIndex},
                          __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    // The channel comes from the stored row and entry.nChnId is not read, so an entry cannot move
    // to another channel.
    const qint64 chnId = q.value(0).toLongLong();
    // The entry's own row is left out, so keeping its number or stream is no clash. If key 1 has
    // number 5 and stream 0, and key 2 of the same channel has number 6 and stream 1, then key 2
    // may take number 7 but neither number 5 nor stream 0.
    ran = resNumExec(tx.Db(), q,
                     QStringLiteral("SELECT 1 FROM chn_res_numbers WHERE id != ? AND (res_id = ? OR (chn_id = ? AND stream = ?))"),
                     {entry.nIndex, qint64(entry.nResId), chnId, entry.nStream}, __LINE__);
    if (const int rc = NoRow(ran, q, SVC_ERR_EXISTS))
        return rc;
    if (!resNumExec(tx.Db(), q, QStringLiteral("UPDATE chn_res_numbers SET res_id = ?, stream = ? WHERE id = ?"),
                    {qint64(entry.nResId), entry.nStream, entry.nIndex}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

int CResNumStore::DeleteChannels(CStore& store, const std::list<CChnlOrderInfo>& entries)
{
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    QSet<int> done;
    for (const CChnlOrderInfo& e : entries) {
        // A key listed twice is deleted once; a second DELETE would touch no row and fail the
        // whole call as not found.
        if (done.contains(e.nIndex))
            continue;
        if (!resNumExec(tx.Db(), q, QStringLiteral("DELETE FROM chn_res_numbers WHERE id = ?"), {e.nIndex}, __LINE__))
            return SVC_ERR_DB_OPERATE;
        if (q.numRowsAffected() <= 0)
            return SVC_ERR_NOT_FOUND;
        done.insert(e.nIndex);
    }
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

int CResNumStore::SetWallNumber(CStore& store, WALL_ID wallId, int resId)
{
    if (resId < 0 || resId > kWallNumMax)
        return SVC_ERR_INVALID_PARAM;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    const bool ran = resNumExec(tx.Db(), q, QStringLiteral("SELECT 1 FROM walls WHERE id = ?"), {wallId}, __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    // 0 means no number and may stand at many walls, so only other values are tested for being
    // unique.
    if (resId != 0) {
        // Despite its name, taken only tells that the query ran; NoRow decides whether another
        // wall has the number.
        const bool taken = resNumExec(tx.Db(), q, QStringLiteral("SELECT 1 FROM walls WHERE res_id = ? AND id != ?"),
                                      {resId, wallId}, __LINE__);
        if (const int rc = NoRow(taken, q, SVC_ERR_EXISTS))
            return rc;
    }
    if (!resNumExec(tx.Db(), q, QStringLiteral("UPDATE walls SET res_id = ? WHERE id = ?"), {resId, wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}
