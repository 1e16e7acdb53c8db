/*
 * Keeps the face records in their table, at most as many as the cap allows. Insert does its work
 * in one write transaction: it picks the next id, adds the row, works out the number of records
 * and deletes the oldest ones beyond the cap. That number is cached between inserts to spare a
 * count over the whole table, and -1 marks it as unknown. ReadSeeds and Count only read, and
 * neither uses the cached number.
 */
#include "facerecordstore.h"

#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>

namespace {

const char* const kRecordSource = "facerecordstore";

std::atomic<qint64> g_recordCap{CFaceRecordStore::kDefaultCap};
// Stored records, -1 until counted on the store.
std::atomic<qint64> g_recordCount{-1};

bool recordRun(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line,
               const char* what)
{
    return RunLoggedSql(db, q, sql, values, kRecordSource, line, what);
}

// JSON keys must be strings, so the ids are written in decimal; customValues of the record search
// turns them back into numbers.
QString customText(const std::map<qint64, std::string>& values)
{
    if (values.empty())
        return QStringLiteral("");
    QJsonObject o;
    for (const auto& v : values)
        o.insert(QString::number(v.first), QString::fromStdString(v.second));
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

} // namespace

// Deletes nothing itself; the next Insert trims. With 5000 records and a cap lowered to 1000, that
// insert reaches 5001 and deletes 4001.
void CFaceRecordStore::SetCap(qint64 cap)
{
    g_recordCap = cap > 0 ? cap : kDefaultCap;
}

qint64 CFaceRecordStore::Cap()
{
    return g_recordCap;
}

void CFaceRecordStore::Reset()
{
    g_recordCount = -1;
}

int CFaceRecordStore::Insert(CStore& store, CFaceRecordLogInfo& rec, const Seeds& seeds)
{
    qint64 newId = 0;
    qint64 count = 0;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery top(db);
        if (!recordRun(db, top, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM face_records"), {}, __LINE__,
                       "face record id")
            || !top.next())
            return int(SVC_ERR_DB_OPERATE);
        // An empty table starts at 4294967297, so no id fits into 32 bits. The cap is at least 1
        // and takes the smallest ids first, so the newest row stays and MAX keeps growing.
        newId = std::max(top.value(0).toLongLong() + 1, kFirstId);
        QSqlQuery q(db);
        if (!recordRun(db, q,
                       QStringLiteral("INSERT INTO face_records (id, chn_id, rec_time, record_type, snapshot,"
                                      " similarity, member_id, identity, rendering, gender, scene_seed, face_left,"
                                      " face_top, face_right, face_bottom, face_empty, alarm_source, name,"
                                      " member_gender, birthday, country, province, city, id_no, custom_values)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {newId, rec.lChannelId, qint64(rec.nTime), rec.nRecordType, rec.bSnapshot ? 1 : 0,
                        qint64(rec.nSimilarity), rec.lMemberId, qint64(seeds.identity), qint64(seeds.rendering),
                        seeds.gender, qint64(seeds.scene), qint64(rec.nFaceLeft), qint64(rec.nFaceTop),
                        qint64(rec.nFaceRight), qint64(rec.nFaceBottom), seeds.faceEmpty ? 1 : 0,
                        QString::fromStdString(rec.strAlarmSource), QString::fromStdString(rec.strName),
                        rec.nGender, QString::fromStdString(rec.strBirthday), QString::fromStdString(rec.strCountry),
                        QString::fromStdString(rec.strProvince), QString::fromStdString(rec.strCity),
                        QString::fromStdString(rec.strIdNo), customText(rec.mapCustomProperty)},
                       __LINE__, "face record insert"))
            return int(SVC_ERR_DB_OPERATE);
        // A fresh count runs after the insert and already includes the new row; a cached one does
        // not, so it is raised by one.
        count = g_recordCount.load();
        if (count < 0) {
            QSqlQuery c(db);
            if (!recordRun(db, c, QStringLiteral("SELECT COUNT(*) FROM face_records"), {}, __LINE__,
                           "face record count")
                || !c.next())
                return int(SVC_ERR_DB_OPERATE);
            count = c.value(0).toLongLong();
        } else {
            ++count;
        }
        const qint64 excess = count - g_recordCap.load();
        if (excess > 0) {
            // Ids grow with time: the smallest are the oldest.
            QSqlQuery del(db);
            if (!recordRun(db, del,
                           QStringLiteral("DELETE FROM face_records WHERE id IN"
                                          " (SELECT id FROM face_records ORDER BY id LIMIT ?)"),
                           {excess}, __LINE__, "face record cap"))
                return int(SVC_ERR_DB_OPERATE);
            // numRowsAffected is -1 when the driver cannot tell, which must not raise the count.
            count -= del.numRowsAffected() > 0 ? del.numRowsAffected() : 0;
        }
        return int(SVC_OK);
    });
    // After a failure the cached count may no longer fit the table, so the next insert counts
    // again.
    if (rc != SVC_OK) {
        g_recordCount = -1;
        return rc;
    }
    // The count and the new id are handed out only after the transaction succeeded; a failed
    // insert leaves rec.lId as it was.
    g_recordCount = count;
    rec.lId = newId;
    return SVC_OK;
}

// An unknown id leaves out at its defaults, as it is reset before the query.
int CFaceRecordStore::ReadSeeds(CStore& store, qint64 id, Seeds& out)
{
    out = Seeds();
    QSqlQuery q;
    const int rc = RunStoreQuery(store, q,
                                 QStringLiteral("SELECT identity, rendering, gender, scene_seed, face_empty, record_type,"
                                                " chn_id FROM face_records WHERE id = ?"),
                                 {id});
    if (rc != SVC_OK)
        return rc;
    if (!q.next())
        return SVC_ERR_FACE_RECORD_NOT_FOUND;
    out.identity = quint64(q.value(0).toLongLong());
    out.rendering = quint64(q.value(1).toLongLong());
    out.gender = q.value(2).toInt();
    out.scene = quint64(q.value(3).toLongLong());
    out.faceEmpty = q.value(4).toInt() != 0;
    out.recordType = q.value(5).toInt();
    out.chnId = q.value(6).toLongLong();
    return SVC_OK;
}

// Here oldest and newest are ids, not times, and both are 0 for an empty table. An aggregate query
// returns one row even then, so a missing row counts as a database error.
int CFaceRecordStore::Count(CStore& store, qint64& count, qint64& oldest, qint64& newest)
{
    count = oldest = newest = 0;
    QSqlQuery q;
    const int rc = RunStoreQuery(store, q,
                                 QStringLiteral("SELECT COUNT(*), COALESCE(MIN(id), 0), COALESCE(MAX(id), 0)"
                                                " FROM face_records"),
                                 {});
    if (rc != SVC_OK)
        return rc;
    if (!q.next())
        return SVC_ERR_DB_OPERATE;
    count = q.value(0).toLongLong();
    oldest = q.value(1).toLongLong();
    newest = q.value(2).toLongLong();
    return SVC_OK;
}
