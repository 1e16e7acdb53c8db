/*
 * Fills the record table with face records whose random parts follow from a seed and the record's
 * index. Insert first loads the face cameras, up to 10000 members and their custom values, then
 * finds the next free id, and then writes one row per index. Different bits of one hash per index
 * choose the camera, kind, member, similarity and time, so a run split into several calls draws as
 * one call would while cameras and members stay the same. Only picture seeds and the face box are
 * stored, and CFaceRecordStore is reset once all rows are written.
 */
#include "face_recordseed.h"

#include "face_scene.h"
#include "facerecordstore.h"
#include "svc/recognition/beans_recognition.h"
#include "svc/commonutil.h"
#include "svc/core/queryrun.h"
#include "svc/face/face_portrait.h"
#include "svc/face/face_rng.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace {

struct Camera
{
    qint64 id = 0;
    QString name;
};

struct Person
{
    qint64 id = 0;
    QString name;
    int gender = 0;
    QString birthday;
    QString country;
    QString province;
    QString city;
    QString idNo;
    // 0 when the member has no picture row or the row has no identity; its match records then keep
    // a randomly drawn face.
    quint64 identity = 0;
    int portraitGender = 0;
    QString custom;         // the attribute values as the records keep them
};

// Always returns false, so that a caller can fill error and leave in one return statement.
bool failed(const QSqlQuery& q, QString& error)
{
    error = q.lastError().text();
    return false;
}

// Text for a NOT NULL column.
QString txt(const QString& t)
{
    return t.isNull() ? QStringLiteral("") : t;
}

// Stored text that does not parse as a date is passed on unchanged instead of being lost.
QString birthdayText(const QString& stored)
{
    const QDate date = CCommonUtil::GetDateByStr(stored);
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : stored;
}

} // namespace

bool FaceRecordSeed::Insert(QSqlDatabase& db, qint64 first, qint64 count, qint64 total, quint64 seed, qint64 now,
                            int days, QString& error)
{
    // total is a divisor further down, so a run of no records has to end here.
    if (count <= 0 || total <= 0)
        return true;
    std::vector<Camera> cameras;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT c.id, c.name FROM channels c JOIN channel_face f ON f.chn_id = c.id"
                                   " WHERE f.ability <> 0 ORDER BY c.id")))
            return failed(q, error);
        while (q.next())
            cameras.push_back({q.value(0).toLongLong(), q.value(1).toString()});
    }
    // The camera is chosen by a remainder of cameras.size(), which must not be 0.
    if (cameras.empty())
        return true;
    std::vector<Person> people;
    {
        QSqlQuery q(db);
        // The left join keeps members without a picture and gives them identity 0. The order by id
        // matters beyond the limit: people.back() must hold the highest id loaded, as the next
        // query uses it as its bound.
        if (!q.exec(QStringLiteral("SELECT m.id, m.name, m.gender, m.birthday, m.nationality, m.province, m.city,"
                                   " m.id_no, COALESCE(p.identity, 0), COALESCE(p.gender, 0)"
                                   " FROM face_members m LEFT JOIN face_pictures p ON p.id = m.pic_id"
                                   " ORDER BY m.id LIMIT 10000")))
            return failed(q, error);
        while (q.next()) {
            Person p;
            p.id = q.value(0).toLongLong();
            p.name = q.value(1).toString();
            p.gender = q.value(2).toInt();
            p.birthday = birthdayText(q.value(3).toString());
            p.country = q.value(4).toString();
            p.province = q.value(5).toString();
            p.city = q.value(6).toString();
            p.idNo = q.value(7).toString();
            p.identity = quint64(q.value(8).toLongLong());
            p.portraitGender = q.value(9).toInt();
            people.push_back(p);
        }
    }
    if (!people.empty()) {
        std::map<qint64, QJsonObject> values;
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("SELECT member_id, property_id, value FROM face_member_values"
                                      " WHERE member_id <= ?"))
            || !RunWithValues(q, {people.back().id}, error))
            return false;
        // Gathers one JSON object per member, keyed by the property id as text: property 2 with
        // value "A" becomes {"2":"A"}.
        while (q.next())
            values[q.value(0).toLongLong()].insert(q.value(1).toString(), q.value(2).toString());
        for (Person& p : people) {
            auto it = values.find(p.id);
            // A member without values keeps a null string, which txt turns into empty text for the
            // column.
            if (it != values.end())
                p.custom = QString::fromUtf8(QJsonDocument(it->second).toJson(QJsonDocument::Compact));
        }
    }
    qint64 nextId = CFaceRecordStore::kFirstId;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM face_records")) || !q.next())
            return failed(q, error);
        // An empty table reads as 0, and numbering then still begins no lower than kFirstId.
        nextId = std::max(q.value(0).toLongLong() + 1, CFaceRecordStore::kFirstId);
    }
    // Thousands of rows: written in bulk.
    CBulkWrite ins(db, QStringLiteral("INSERT INTO face_records (id, chn_id, rec_time, record_type, snapshot,"
                                      " similarity, member_id, identity, rendering, gender, scene_seed, face_left,"
                                      " face_top, face_right, face_bottom, face_empty, alarm_source, name,"
                                      " member_gender, birthday, country, province, city, id_no, custom_values)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    if (!ins.IsPrepared(error))
        return false;
    // Seconds covered by the run; a days value below 1 counts as one day.
    const qint64 span = qint64(qMax(days, 1)) * 86400;
    const qint64 start = now - span;
    const QString empty = QStringLiteral("");
    for (qint64 i = first; i < first + count; ++i) {
        // i counts within the whole run, not within this call, so where a batch starts has no
        // effect on what a record looks like.
        const quint64 h = CFaceRng::Mix(seed * 0x9e3779b97f4a7c15ULL + quint64(i));
        // Evenly spread, oldest first, so that ids follow the times; each at
        // a point of its own share of the span, so that the seconds differ.
        const qint64 step = qMax<qint64>(1, span / total);
        // With 1 day and 100 records the share is 864 seconds, so record 3 falls 2592 to 3455
        // seconds after start and record 4 no earlier than 3456. With more records than seconds
        // the step is 1 and the offset 0. The bounds keep the time within a non-negative 32-bit
        // value.
        const qint64 t = qBound<qint64>(0, start + span * i / total + qint64((h >> 40) % quint64(step)),
                                        std::numeric_limits<qint32>::max());
        const Camera& cam = cameras[h % cameras.size()];
        // Of ten values, 0 to 3 make a match, 4 and 5 a no-match and the rest plain snapshots.
        // Without members 0 to 3 fall through to the second test and become no-matches too.
        const int pick = int((h >> 12) % 10);
        int kind = CFaceRecordLogInfo::kSnapOnly;
        if (pick < 4 && !people.empty())
            kind = CFaceRecordLogInfo::kMatch;
        else if (pick < 6)
            kind = CFaceRecordLogInfo::kNoMatch;
        const quint64 scene = CFaceRng::Mix(h ^ 0x5ce7e5eedULL);
        const quint64 rendering = CFaceRng::Mix(h + 1) | FacePortrait::kLiveRendering;
        // The fixed bit keeps a drawn identity from ever being 0.
        quint64 identity = CFaceRng::Mix(h + 2) | (quint64(1) << 41);
        int portraitGender = 0;
        const Person* who = nullptr;
        if (kind == CFaceRecordLogInfo::kMatch) {
            // who stays null for the other kinds, and the member columns below are empty or 0
            // exactly then.
            who = &people[(h >> 20) % people.size()];
            if (who->identity) {
                // The picture must show the matched member, so its own identity and gender replace
                // the drawn ones.
                identity = who->identity;
                portraitGender = who->portraitGender;
            }
        }
        const FaceScene::Layout layout = FaceScene::LayoutOf(scene);
        const FaceScene::Box box = FaceScene::BoxOf(QSize(FaceScene::kWidth, FaceScene::kHeight), layout.face);
        // A plain record is always a snapshot; of the other two kinds one hash bit decides.
        const bool snapshot = kind == CFaceRecordLogInfo::kSnapOnly || ((h >> 28) & 1);
        // Matches get 80 to 99 percent, the other kinds 0.
        const int similarity = who ? 80 + int((h >> 32) % 20) : 0;
        // The order must follow the column list of the insert. There are 24 values for 25 columns,
        // since face_empty is the literal 0 between face_bottom and alarm_source. The unsigned
        // seeds are stored as signed numbers with the same bits.
        const QVariantList values = {nextId++,
                                     cam.id,
                                     t,
                                     kind,
                                     snapshot ? 1 : 0,
                                     similarity,
                                     who ? who->id : 0,
                                     qint64(identity),
                                     qint64(rendering),
                                     portraitGender,
                                     qint64(scene),
                                     qint64(box.left),
                                     qint64(box.top),
                                     qint64(box.right),
                                     qint64(box.bottom),
                                     txt(cam.name),
                                     who ? txt(who->name) : empty,
                                     who ? who->gender : 0,
                                     who ? txt(who->birthday) : empty,
                                     who ? txt(who->country) : empty,
                                     who ? txt(who->province) : empty,
                                     who ? txt(who->city) : empty,
                                     who ? txt(who->idNo) : empty,
                                     who ? txt(who->custom) : empty};
        if (!ins.Run(values, error))
            return false;
    }
    // The rows were written without going through CFaceRecordStore::Insert, so the store is reset
    // after them.
    CFaceRecordStore::Reset();
    return true;
}
