/*
 * Searches the stored face records: a list of key, operator and value items becomes a WHERE text
 * with positional parameters, which serves both the total and one page. Run goes through Parse,
 * narrows the filter to the channels the scope sees, counts, then reads the page. Clause texts and
 * bound values are appended side by side, so their order has to agree throughout. Rows hold seeds
 * instead of pictures, so the pictures are drawn again while the page is built, through a
 * mutex-guarded cache that all searches share.
 */
#include "facerecordsearch.h"

#include "face_scene.h"

#include "svc/core/condsql.h"
#include "svc/core/idkey.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/core/timespan.h"
#include "svc/face/face_portrait.h"
#include "svc/face/facestore.h"
#include "svc/resultcode.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QCache>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QStringList>
#include <limits>
#include <map>

namespace {

constexpr int kMaxTextBytes = 256;

// A time within the service's times; record times are 32-bit, so later
// values are clamped.
bool readTime(const QString& text, qint64& out)
{
    N_TIME_T t = 0;
    if (!TimeSpan::Read(text.toStdString(), t))
        return false;
    // An upper bound of 2147483648 becomes 2147483647, which still takes in every 32-bit record
    // time.
    out = qMin<qint64>(t, std::numeric_limits<qint32>::max());
    return true;
}

// Reads back the JSON object that customText of the record store writes: {"7":"A"} gives the value
// A under 7. Text that is no JSON object gives an empty map, and a key that is no number lands
// under 0.
std::map<qint64, std::string> customValues(const QString& text)
{
    std::map<qint64, std::string> out;
    if (text.isEmpty())
        return out;
    const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    for (auto it = o.begin(); it != o.end(); ++it)
        out[it.key().toLongLong()] = it.value().toString().toStdString();
    return out;
}

// Face pictures drawn from their seeds, kept a while: pages are read again
// when the operator pages back and forth or exports what was searched.
QByteArray facePicture(quint64 identity, quint64 rendering, int gender)
{
    static QMutex mutex;
    // Each entry has cost 1, so the limit is 1000 pictures, whatever their size in bytes.
    static QCache<QString, QByteArray> cache(1000);
    const QString key = QStringLiteral("%1/%2/%3").arg(identity).arg(rendering).arg(gender);
    {
        // The cache owns the array and may delete it on a later insert, so the caller's copy has
        // to be made while the lock is held. QByteArray shares its data, which keeps that copy
        // cheap.
        QMutexLocker lock(&mutex);
        if (const QByteArray* hit = cache.object(key))
            return *hit;
    }
    // Drawn without the lock, so that a drawing holds up no other search. Two threads missing the
    // same key both draw it, and the later insert replaces the earlier entry.
    const QByteArray data = FacePortrait::Render(identity, rendering, gender);
    QMutexLocker lock(&mutex);
    cache.insert(key, new QByteArray(data));
    return data;
}

} // namespace

// Items are joined with AND, so a repeated key narrows the search: 911 and 909 together find
// nothing. For the alarm type, a from time and gender "1" give " WHERE rec_time >= ? AND
// member_gender = ? AND record_type IN (0, 1)", bound to the time and 2. After an error filter may
// hold values without a WHERE text, so the caller must not use it.
int FaceRecordSearch::Parse(const CAlarmQueryCond& cond, tagFaceRecordType type, Filter& filter)
{
    filter = Filter();
    if (type != FACE_RECORD_ALARM && type != FACE_RECORD_PASS)
        return SVC_ERR_INVALID_PARAM;
    QStringList clauses;
    bool kindGiven = false;
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        const QString value = QString::fromStdString(item.strValue);
        if (item.strValue.size() > size_t(kMaxTextBytes))
            return SVC_ERR_INVALID_PARAM;
        switch (item.nKey) {
        case FaceKey::kTime: {
            if (item.nOperator == CondOp::kClosing) {
                // The closing item of every record search.
                if (!value.isEmpty())
                    return SVC_ERR_FAILED;
                break;
            }
            if (item.nOperator != CondOp::kFrom && item.nOperator != CondOp::kTo)
                return SVC_ERR_FAILED;
            qint64 t = 0;
            if (!readTime(value, t))
                return SVC_ERR_INVALID_PARAM;
            clauses << (item.nOperator == CondOp::kFrom ? QStringLiteral("rec_time >= ?") : QStringLiteral("rec_time <= ?"));
            filter.lstValues << t;
            break;
        }
        case FaceKey::kRecordKind: {
            if (item.nOperator != CondOp::kEqual)
                return SVC_ERR_FAILED;
            const QString v = value.trimmed();
            int kind = -1;
            if (v == QLatin1String("911"))
                kind = CFaceRecordLogInfo::kMatch;
            else if (v == QLatin1String("909"))
                kind = CFaceRecordLogInfo::kNoMatch;
            else
                return SVC_ERR_INVALID_PARAM;
            clauses << QStringLiteral("record_type = ?");
            filter.lstValues << kind;
            kindGiven = true;
            break;
        }
        case FaceKey::kName:
        case FaceKey::kIdNumber:
        case FaceKey::kCamera: {
            if (item.nOperator != CondOp::kEqual && item.nOperator != CondOp::kContains)
                return SVC_ERR_FAILED;
            // A field left blank does not restrict the search; the equality test would otherwise
            // look for an empty name.
            if (value.isEmpty())
                break;
            // Test and bound value go together: the LIKE test needs the pattern from
            // CondSql::Contains, the equality test the bare text.
            const QString test = item.nOperator == CondOp::kEqual ? QStringLiteral(" = ?") : QLatin1String(CondSql::kLikeTest);
            // Names and id numbers are matched against the member tables as they stand now, not
            // against the name and id_no copied into the record.
            if (item.nKey == FaceKey::kCamera)
                clauses << QStringLiteral("chn_id IN (SELECT id FROM channels WHERE name") + test + QLatin1Char(')');
            else if (item.nKey == FaceKey::kName)
                clauses << QStringLiteral("member_id IN (SELECT id FROM face_members WHERE name_key") + test
                               + QLatin1Char(')');
            else
                clauses << QStringLiteral("member_id IN (SELECT member_id FROM face_member_keys WHERE id_key") + test
                               + QLatin1Char(')');
            // The typed text must take the form of the column it is compared with: case folded for
            // name_key, through IdKey for id_key. Camera names are compared as typed.
            const QString text = item.nKey == FaceKey::kName  ? value.toCaseFolded()
                                 : item.nKey == FaceKey::kIdNumber ? IdKey::Key(value)
                                                                 : value;
            filter.lstValues << (item.nOperator == CondOp::kEqual ? text : CondSql::Contains(text));
            break;
        }
        case FaceKey::kGender: {
            if (item.nOperator != CondOp::kEqual)
                return SVC_ERR_FAILED;
            // Condition codes 0 male, 1 female, 2 unidentified; records
            // keep 1 male, 2 female, 0 unidentified.
            const QString v = value.trimmed();
            int gender = -1;
            if (v == QLatin1String("0"))
                gender = 1;
            else if (v == QLatin1String("1"))
                gender = 2;
            else if (v == QLatin1String("2"))
                gender = 0;
            else
                return SVC_ERR_INVALID_PARAM;
            clauses << QStringLiteral("member_gender = ?");
            filter.lstValues << gender;
            break;
        }
        default:
            return SVC_ERR_FAILED;
        }
    }
    // Alarm records are the matches and no-matches; every record passed.
    if (type == FACE_RECORD_ALARM && !kindGiven)
        clauses << QStringLiteral("record_type IN (0, 1)");
    if (!clauses.isEmpty())
        filter.strWhere = QStringLiteral(" WHERE ") + clauses.join(QStringLiteral(" AND "));
    return SVC_OK;
}

int FaceRecordSearch::Run(CStore& store, const CAlarmQueryCond& cond, tagFaceRecordType type,
                          const SvcRights::Scope& scope, unsigned int& total, std::list<CFaceRecordLogInfo>& records)
{
    total = 0;
    records.clear();
    Filter filter;
    if (int rc = Parse(cond, type, filter))
        return rc;
    // ChannelTerm gets the value list to add its own values behind those of Parse, so its text
    // must come last too. It continues an existing condition, hence the neutral WHERE 1 when there
    // is none.
    const QString term = scope.ChannelTerm(QStringLiteral("chn_id"), filter.lstValues);
    if (!term.isEmpty())
        filter.strWhere = (filter.strWhere.isEmpty() ? QStringLiteral(" WHERE 1") : filter.strWhere) + term;
    QSqlQuery count;
    if (int rc = RunStoreQuery(store, count, QStringLiteral("SELECT COUNT(*) FROM face_records") + filter.strWhere,
                               filter.lstValues))
        return rc;
    if (!count.next())
        return SVC_ERR_DB_OPERATE;
    const qint64 all = count.value(0).toLongLong();
    // A page past the end still reports the total: with 45 matches and a count of 20, a start of
    // 40 gives 5 records and a start of 45 none, with total 45 both times.
    if (cond.nCount == 0 || qint64(cond.nStart) >= all) {
        total = unsigned(all);
        return SVC_OK;
    }
    QVariantList values = filter.lstValues;
    values << qint64(cond.nCount) << qint64(cond.nStart);
    QSqlQuery q;
    // The id settles the order of records with equal times, so that none repeats or goes missing
    // from page to page. The value indexes below follow this column list; a column added in the
    // middle shifts them.
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT id, chn_id, rec_time, record_type, snapshot, similarity,"
                                              " member_id, identity, rendering, gender, face_left, face_top,"
                                              " face_right, face_bottom, face_empty, alarm_source, name,"
                                              " member_gender, birthday, country, province, city, id_no,"
                                              " custom_values, scene_seed FROM face_records")
                                   + filter.strWhere
                                   + QStringLiteral(" ORDER BY rec_time DESC, id DESC LIMIT ? OFFSET ?"),
                               values))
        return rc;
    std::map<qint64, QByteArray> libPics;
    while (q.next()) {
        CFaceRecordLogInfo rec;
        rec.lId = q.value(0).toLongLong();
        rec.lChannelId = q.value(1).toLongLong();
        rec.nTime = N_TIME_T(q.value(2).toLongLong());
        rec.nRecordType = q.value(3).toInt();
        rec.bSnapshot = q.value(4).toInt() != 0;
        rec.nSimilarity = quint32(q.value(5).toLongLong());
        rec.lMemberId = q.value(6).toLongLong();
        // Seeds use all 64 bits but are stored signed, so the largest one is kept as -1. The cast
        // back restores the same bits and so the same picture.
        const quint64 identity = quint64(q.value(7).toLongLong());
        const quint64 rendering = quint64(q.value(8).toLongLong());
        const int portraitGender = q.value(9).toInt();
        rec.nFaceLeft = quint32(q.value(10).toLongLong());
        rec.nFaceTop = quint32(q.value(11).toLongLong());
        rec.nFaceRight = quint32(q.value(12).toLongLong());
        rec.nFaceBottom = quint32(q.value(13).toLongLong());
        const bool faceEmpty = q.value(14).toInt() != 0;
        rec.strAlarmSource = q.value(15).toString().toStdString();
        rec.strName = q.value(16).toString().toStdString();
        rec.nGender = q.value(17).toInt();
        rec.strBirthday = q.value(18).toString().toStdString();
        rec.strCountry = q.value(19).toString().toStdString();
        rec.strProvince = q.value(20).toString().toStdString();
        rec.strCity = q.value(21).toString().toStdString();
        rec.strIdNo = q.value(22).toString().toStdString();
        rec.mapCustomProperty = customValues(q.value(23).toString());
        if (!faceEmpty) {
            rec.oFacePic.strFileName = QStringLiteral("face_%1.jpg").arg(rec.lId);
            rec.oFacePic.baData = facePicture(identity, rendering, portraitGender);
        } else {
            // Without its cut-out the scene comes along, as with a live record.
            rec.oScenePic.strFileName = QStringLiteral("scene_%1.jpg").arg(rec.lId);
            rec.oScenePic.baData = FaceScene::Render(quint64(q.value(24).toLongLong()),
                                                     facePicture(identity, rendering, portraitGender));
        }
        if (rec.nRecordType == CFaceRecordLogInfo::kMatch && rec.lMemberId > 0) {
            auto it = libPics.find(rec.lMemberId);
            if (it == libPics.end()) {
                CFaceInfo face;
                QByteArray pic;
                // A failed lookup leaves pic null, and that is kept in libPics as well, so each
                // member is looked up only once per page.
                if (CFaceStore::Member(store, rec.lMemberId, face) == SVC_OK)
                    pic = face.m_byPicData;
                it = libPics.emplace(rec.lMemberId, pic).first;
            }
            if (!it->second.isNull()) {
                rec.oLibPic.strFileName = QStringLiteral("lib_%1.jpg").arg(rec.lMemberId);
                rec.oLibPic.baData = it->second;
            }
        }
        records.push_back(rec);
    }
    total = unsigned(all);
    return SVC_OK;
}
