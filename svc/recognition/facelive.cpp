/*
 * Produces live face results: it decides who a camera sees, compares that face with the members
 * deployed to the camera's device, stores the record, publishes it and raises the linked alarm.
 * Raise does all of this; the timed path enters it through RaiseDue with nothing forced. What the
 * n-th face of a channel is comes from FaceResultPlan. Only seeds are stored for the pictures, so
 * ScenePicture can draw a record's scene again from them. The record must be stored before its
 * pictures are named, as the names carry its id.
 */
#include "facelive.h"

#include "face_resultplan.h"
#include "face_scene.h"
#include "facerecordstore.h"
#include "recognitionkinds.h"
#include "svc/commonutil.h"
#include "svc/core/camerasight.h"
#include "svc/core/eventroutes.h"
#include "svc/core/queryrun.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/rightcheck.h"
#include "svc/core/store.h"
#include "svc/core/svcconfig.h"
#include "svc/face/face_feature.h"
#include "svc/face/face_portrait.h"
#include "svc/face/facestore.h"
#include "svc/resultcode.h"
#include "svc/session/rightcheck.h"

#include "svc/face/face_rng.h"

#include <QDate>
#include <mutex>
#include <vector>

namespace {

const char* const kLiveSource = "facelive";
// Tries for a forced match whose rendering falls below the threshold.
constexpr int kForcedMatchTries = 24;
// The alarm types of a match and of a no-match.
constexpr int kMatchAlarm = 911;
constexpr int kNoMatchAlarm = 909;

// A member deployed to a device by a task in use, with its stored vector.
struct Deployed
{
    qint64 memberId = 0;
    int alarmType = 0;          // of the task: 0 match, 1 no-match
    bool generated = false;     // its photo is a generated portrait
    quint64 identity = 0;
    int gender = 0;
    FaceFeature::Vector feature{};
};

// Members whose deployment on the device is active, of tasks in use.
int deployedMembers(QSqlDatabase& db, DEV_ID devId, std::vector<Deployed>& out)
{
    out.clear();
    QSqlQuery q(db);
    // A member can come back twice, once per alarm type, while several tasks of one type fold into
    // one row. The order by member id puts such rows side by side, which Raise relies on when it
    // drops repeats.
    if (!RunLoggedSql(db, q,
                      QStringLiteral("SELECT DISTINCT t.alarm_type, m.id, p.identity, m.gender, p.feature"
                                     " FROM face_tasks t"
                                     " JOIN face_task_devices td ON td.task_id = t.id AND td.dev_id = ?"
                                     " JOIN face_task_states s ON s.task_id = t.id AND s.dev_id = td.dev_id"
                                     "  AND s.status = 1"
                                     " JOIN face_members m ON m.id = s.member_id"
                                     " LEFT JOIN face_pictures p ON p.id = m.pic_id"
                                     " WHERE t.status = 1 ORDER BY m.id, t.alarm_type"),
                      {devId}, kLiveSource, __LINE__, "deployed face members"))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        Deployed d;
        d.alarmType = q.value(0).toInt();
        d.memberId = q.value(1).toLongLong();
        // Only a generated portrait has an identity; a null one reads as 0 in the next line, so
        // this flag tells the two apart.
        d.generated = !q.value(2).isNull();
        d.identity = quint64(q.value(2).toLongLong());
        d.gender = q.value(3).toInt();
        // A member whose vector does not unpack cannot be compared and is left out of the list.
        if (!FaceFeature::Unpack(q.value(4).toByteArray(), d.feature))
            continue;
        out.push_back(d);
    }
    return SVC_OK;
}

// A member with a generated portrait: the one given (0: the pick-th).
int seenMember(QSqlDatabase& db, qint64 memberId, quint64 pick, Deployed& out)
{
    QSqlQuery q(db);
    if (memberId > 0) {
        if (!RunLoggedSql(db, q,
                          QStringLiteral("SELECT m.id, p.identity, m.gender FROM face_members m"
                                         " JOIN face_pictures p ON p.id = m.pic_id"
                                         " WHERE m.id = ? AND p.identity IS NOT NULL"),
                          {memberId}, kLiveSource, __LINE__, "face member"))
            return SVC_ERR_DB_OPERATE;
    } else {
        QSqlQuery c(db);
        if (!RunLoggedSql(db, c,
                          QStringLiteral("SELECT COUNT(*) FROM face_members m JOIN face_pictures p ON p.id = m.pic_id"
                                         " WHERE p.identity IS NOT NULL"),
                          {}, kLiveSource, __LINE__, "face members") || !c.next())
            return SVC_ERR_DB_OPERATE;
        const qint64 n = c.value(0).toLongLong();
        // Also keeps the remainder below from dividing by 0.
        if (n <= 0)
            return SVC_ERR_NOT_FOUND;
        // The order by id makes the offset repeatable: with 7 members and pick 23 the offset is 2,
        // the third member by id.
        if (!RunLoggedSql(db, q,
                          QStringLiteral("SELECT m.id, p.identity, m.gender FROM face_members m"
                                         " JOIN face_pictures p ON p.id = m.pic_id WHERE p.identity IS NOT NULL"
                                         " ORDER BY m.id LIMIT 1 OFFSET ?"),
                          {qint64(pick % quint64(n))}, kLiveSource, __LINE__, "face member"))
            return SVC_ERR_DB_OPERATE;
    }
    // For a given member this also covers one that exists but has no generated portrait.
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    // out.feature is not filled here; a forced match gets the vector it needs on its own.
    out.memberId = q.value(0).toLongLong();
    out.generated = true;
    out.identity = quint64(q.value(1).toLongLong());
    out.gender = q.value(2).toInt();
    return SVC_OK;
}

// The best of the deployed members of one task kind: similarity and member.
int bestOf(const std::vector<Deployed>& deployed, int alarmType, const FaceFeature::Vector& v, qint64& member,
           bool& any)
{
    // Starting below 0 lets a similarity of 0 still name a member. On equal scores the first one
    // stays, which is the lowest id in the order of deployedMembers. With no member of this kind
    // the result is -1 and any is false.
    int best = -1;
    member = 0;
    any = false;
    for (const Deployed& d : deployed) {
        if (d.alarmType != alarmType)
            continue;
        any = true;
        const int s = FaceFeature::Similarity(v, d.feature);
        if (s > best) {
            best = s;
            member = d.memberId;
        }
    }
    return best;
}

// Gives "yyyyMMdd"; text that is not a date comes back unchanged.
std::string birthdayText(const std::string& stored)
{
    const QDate date = CCommonUtil::GetDateByStr(stored);
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")).toStdString() : stored;
}

// Copies the member's data into a match record. If the member cannot be read, rec stays as it was,
// with member id 0, and the caller goes on with it.
void fillMember(CStore& store, qint64 memberId, CFaceRecordLogInfo& rec)
{
    CFaceInfo face;
    if (CFaceStore::Member(store, memberId, face) != SVC_OK)
        return;
    rec.lMemberId = memberId;
    rec.strName = face.m_strName;
    rec.nGender = face.m_nGender;
    rec.strBirthday = birthdayText(face.m_strBirthday);
    rec.strCountry = face.m_strNationality;
    rec.strProvince = face.m_strProvince;
    rec.strCity = face.m_strCity;
    rec.strIdNo = face.m_strIdNo;
    rec.mapCustomProperty = face.m_mapCustomValue;
    if (!face.m_byPicData.isNull()) {
        rec.oLibPic.strFileName = QStringLiteral("lib_%1.jpg").arg(memberId);
        rec.oLibPic.baData = face.m_byPicData;
    }
}

} // namespace

CFaceLive& CFaceLive::Instance()
{
    static CFaceLive s_live;
    return s_live;
}

// Per channel with face subscriptions: when its next face is due and which
// face it is.
CFaceLive::CFaceLive() : CLiveGenerator(SMART_SUBSCRIBE_FACE, 0) {}

// The loop is stopped here, before the base part of the object is torn down.
CFaceLive::~CFaceLive()
{
    Stop();
}

// Works out the plan again instead of keeping it. Raise derives the same plan from the same
// channel and n, so the wait and the face belong together.
int CFaceLive::IntervalOf(qint64 chn, quint64 n) const
{
    return FaceResultPlan::Of(chn, n).intervalMs;
}

// -1 leaves the kind to the plan and the deployed tasks, and 0 names no particular member.
int CFaceLive::RaiseDue(CServiceManagerPrivate& d, qint64 chn, quint64 n)
{
    return Raise(d, chn, n, -1, 0, nullptr);
}

void CFaceLive::Start()
{
    CFaceRecordStore::Reset();
    // Held across the clearing and the thread start, so that old subscriptions and due times are
    // gone before the new thread can work with them.
    std::lock_guard<std::mutex> lock(Loop().Mutex());
    Subscriptions().Clear();
    Loop().ClearLocked(true);
    Loop().StartThreadLocked();
}

void CFaceLive::Stop()
{
    Loop().Stop(false, [] { Subscriptions().Clear(); });
}

// The count is kept in RecognitionKinds, not in this class.
int CFaceLive::HeldRecords()
{
    return RecognitionKinds::HeldResults().load();
}

// Makes one result for the n-th face of a channel. forcedKind -1 lets plan and tasks decide, while
// 0 to 2 force that record kind; memberId above 0 names the person seen, but has no effect when a
// stranger is seen. out is cleared first and filled only after the record is stored, so after an
// error it holds an empty record with id -1.
int CFaceLive::Raise(CServiceManagerPrivate& d, qint64 chnId, quint64 n, int forcedKind, qint64 memberId,
                     CFaceRecordLogInfo* out)
{
    if (out)
        *out = CFaceRecordLogInfo();
    if (forcedKind < -1 || forcedKind > CFaceRecordLogInfo::kSnapOnly)
        return SVC_ERR_INVALID_PARAM;
    CStore& store = *d.store;
    CChannelBean chn;
    // This pattern relies on SVC_OK being 0: any other code ends the call.
    if (int rc = store.Channel(chnId, chn))
        return rc;
    // Only video channels with face ability give results; others answer as if they did not exist.
    if (chn.lFaceAbility == 0 || chn.nChnType != CHANNEL_TYPE_VIDEO)
        return SVC_ERR_NOT_FOUND;
    // A camera that cannot be reached sees nobody.
    if (!CameraSight::Online(chn))
        return SVC_ERR_CAMERA_OFFLINE;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    std::vector<Deployed> deployed;
    if (int rc = deployedMembers(db, DevIdOfChn(chnId), deployed))
        return rc;

    // Needed for forced kinds as well, since the scene, rendering, snapshot and faceless choices
    // come from it.
    FaceResultPlan::Plan plan = FaceResultPlan::Of(chnId, n);
    int who = plan.who;
    // A forced plain snapshot changes nothing here: the plan still decides whether a member,
    // look-alike or stranger is seen.
    if (forcedKind == CFaceRecordLogInfo::kMatch)
        who = FaceResultPlan::kMember;
    else if (forcedKind == CFaceRecordLogInfo::kNoMatch)
        who = FaceResultPlan::kStranger;

    // Who is seen.
    Deployed seen;
    bool haveSeen = false;
    if (who != FaceResultPlan::kStranger) {
        if (memberId > 0) {
            // Every failure, a database error included, is reported as not found.
            if (seenMember(db, memberId, 0, seen) != SVC_OK)
                return SVC_ERR_NOT_FOUND;
            haveSeen = true;
        } else {
            std::vector<const Deployed*> pool;
            for (const Deployed& dm : deployed) {
                // Rows of one member are neighbours, so comparing with the last entry is enough:
                // ids 4, 4, 9 give a pool of 4 and 9. Without this a member deployed for both
                // alarm types would be seen twice as often.
                if (dm.generated && (pool.empty() || pool.back()->memberId != dm.memberId))
                    pool.push_back(&dm);
            }
            if (!pool.empty()) {
                seen = *pool[plan.pick % pool.size()];
                haveSeen = true;
            } else {
                // Nobody suitable is deployed to this device, so any member in the store with a
                // generated portrait may appear.
                haveSeen = seenMember(db, 0, plan.pick, seen) == SVC_OK;
            }
        }
        if (!haveSeen) {
            // A forced match is meaningless without a member; in the other cases a stranger takes
            // the place.
            if (forcedKind == CFaceRecordLogInfo::kMatch)
                return SVC_ERR_NOT_FOUND;
            who = FaceResultPlan::kStranger;
        }
    }

    CFaceRecordStore::Seeds seeds;
    seeds.scene = plan.scene;
    seeds.rendering = plan.rendering;
    FaceFeature::Vector v{};
    // Reads who, seen and seeds at the time of the call, so it has to run again after each change
    // of seeds.rendering, or v no longer belongs to the picture.
    auto computeVector = [&] {
        if (who == FaceResultPlan::kLookAlike)
            v = FaceResultPlan::LookAlikeVector(seen.identity, seeds.identity, seeds.rendering);
        else
            v = FaceFeature::OfGenerated(seeds.identity, seeds.rendering);
    };
    if (who == FaceResultPlan::kMember) {
        seeds.identity = seen.identity;
        seeds.gender = seen.gender;
    } else if (who == FaceResultPlan::kLookAlike) {
        // A look-alike has a face of its own and shares only the gender of the member it
        // resembles.
        seeds.identity = plan.identity;
        seeds.gender = seen.gender;
    } else {
        seeds.identity = plan.identity;
        seeds.gender = 0;
    }
    computeVector();

    qint64 matchMember = 0, noMatchMember = 0;
    bool anyMatchTask = false, anyNoMatchTask = false;
    // Match and no-match tasks are scored apart, as each kind has its own set of members.
    int bestMatch = bestOf(deployed, 0, v, matchMember, anyMatchTask);
    int bestNoMatch = bestOf(deployed, 1, v, noMatchMember, anyNoMatchTask);
    int kind = CFaceRecordLogInfo::kSnapOnly;
    qint64 recordMember = 0;
    int similarity = 0;
    if (forcedKind == CFaceRecordLogInfo::kMatch) {
        // The seen member's own similarity, on a rendering that reaches it.
        Deployed target = seen;
        bool stored = false;
        for (const Deployed& dm : deployed) {
            if (dm.memberId == seen.memberId) {
                target.feature = dm.feature;
                stored = true;
                break;
            }
        }
        // The seen member is not deployed here, so the vector is worked out from its library
        // photo.
        if (!stored) {
            CFaceInfo face;
            quint64 id = 0, r = 0;
            bool generated = false;
            if (CFaceStore::Member(store, seen.memberId, face) != SVC_OK
                || FaceFeature::Examine(face.m_byPicData, target.feature, &generated, &id, &r) != SVC_OK)
                return SVC_ERR_NOT_FOUND;
        }
        similarity = FaceFeature::Similarity(v, target.feature);
        // Each try derives a new rendering from the last one and sets the live bits again, since
        // mixing may clear them. The seeds keep the final rendering, so the stored record and the
        // drawn face both show the try that was scored.
        for (int i = 0; i < kForcedMatchTries && similarity < FaceResultPlan::kMatchSimilarity; ++i) {
            seeds.rendering = CFaceRng::Mix(seeds.rendering) | FacePortrait::kLiveRendering;
            computeVector();
            similarity = FaceFeature::Similarity(v, target.feature);
        }
        kind = CFaceRecordLogInfo::kMatch;
        recordMember = seen.memberId;
        // If all 24 tries stay below the threshold, the record still reports the least value a
        // match can have: 71 becomes 75.
        similarity = std::max(similarity, int(FaceResultPlan::kMatchSimilarity));
    } else if (forcedKind == CFaceRecordLogInfo::kNoMatch) {
        kind = CFaceRecordLogInfo::kNoMatch;
    } else if (forcedKind == CFaceRecordLogInfo::kSnapOnly) {
        kind = CFaceRecordLogInfo::kSnapOnly;
    } else if (anyMatchTask && bestMatch >= FaceResultPlan::kMatchSimilarity) {
        // A match is tested first, so it wins when the device has tasks of both kinds.
        kind = CFaceRecordLogInfo::kMatch;
        recordMember = matchMember;
        similarity = bestMatch;
    } else if (anyNoMatchTask && bestNoMatch < FaceResultPlan::kMatchSimilarity) {
        // Needs a no-match task with at least one comparable member, all of them below the
        // threshold: a best score of 74 raises it, 75 does not. A face that fits neither case
        // stays a plain snapshot.
        kind = CFaceRecordLogInfo::kNoMatch;
    }

    // Drawn only now because a forced match may have changed the rendering above.
    const QByteArray faceJpeg = FacePortrait::Render(seeds.identity, seeds.rendering, seeds.gender);
    const FaceScene::Layout layout = FaceScene::LayoutOf(seeds.scene);
    const FaceScene::Box box = FaceScene::BoxOf(QSize(FaceScene::kWidth, FaceScene::kHeight), layout.face);

    auto rec = std::make_unique<CFaceRecordLogInfo>();
    rec->nTime = CSvcConfig::Instance().Now();
    rec->nRecordType = kind;
    // A plain snapshot is shown only in the strip: it is always one.
    rec->bSnapshot = kind == CFaceRecordLogInfo::kSnapOnly || plan.snapshot;
    rec->strAlarmSource = chn.strName;
    rec->lChannelId = chnId;
    // Only a match carries a similarity; a no-match reports 0 even though its scores were
    // computed.
    rec->nSimilarity = quint32(kind == CFaceRecordLogInfo::kMatch ? similarity : 0);
    rec->nFaceLeft = box.left;
    rec->nFaceTop = box.top;
    rec->nFaceRight = box.right;
    rec->nFaceBottom = box.bottom;
    if (kind == CFaceRecordLogInfo::kMatch)
        fillMember(store, recordMember, *rec);
    seeds.faceEmpty = plan.faceless;
    seeds.recordType = kind;
    // A record that cannot be stored is neither published nor followed by an alarm.
    if (int rc = CFaceRecordStore::Insert(store, *rec, seeds))
        return rc;
    // The record carries either the cut-out or the scene, never both.
    if (plan.faceless) {
        // Without its cut-out the scene comes along.
        rec->oScenePic.strFileName = QStringLiteral("scene_%1.jpg").arg(rec->lId);
        rec->oScenePic.baData = FaceScene::Render(seeds.scene, faceJpeg);
    } else {
        rec->oFacePic.strFileName = QStringLiteral("face_%1.jpg").arg(rec->lId);
        rec->oFacePic.baData = faceJpeg;
    }
    if (out)
        *out = *rec;
    // The record is already stored at this point; the session's rights decide only whether it is
    // published.
    if (SvcRights::SessionScope(d).SeesChannel(chnId))
        RecognitionKinds::Publish(d, *RecognitionKinds::Of(SMART_SUBSCRIBE_FACE), *rec);
    // A plain snapshot raises no alarm.
    if (kind == CFaceRecordLogInfo::kMatch || kind == CFaceRecordLogInfo::kNoMatch)
        RecognitionKinds::RaiseLinkedAlarm(d, kind == CFaceRecordLogInfo::kMatch ? kMatchAlarm : kNoMatchAlarm, chnId);
    return SVC_OK;
}

// Draws the scene of a stored record again instead of loading a picture. pic is emptied first, so
// it holds nothing after an error.
int CFaceLive::ScenePicture(CServiceManagerPrivate& d, qint64 recordId, int imageType, CPicFile& pic)
{
    pic = CPicFile();
    if (imageType != FACE_IMAGE_PASS && imageType != FACE_IMAGE_ALARM)
        return SVC_ERR_INVALID_PARAM;
    CFaceRecordStore::Seeds seeds;
    if (int rc = CFaceRecordStore::ReadSeeds(*d.store, recordId, seeds))
        return rc;
    // A record of a channel the session's role does not see is unknown.
    if (!SvcRights::SessionScope(d).SeesChannel(seeds.chnId))
        return SVC_ERR_FACE_RECORD_NOT_FOUND;
    // Alarm pictures belong to alarm records; every record is a pass.
    if (imageType == FACE_IMAGE_ALARM && seeds.recordType != CFaceRecordLogInfo::kMatch
        && seeds.recordType != CFaceRecordLogInfo::kNoMatch)
        return SVC_ERR_FACE_RECORD_NOT_FOUND;
    // The stored seeds include the final rendering of a forced match, so this is the same face the
    // live result showed.
    const QByteArray face = FacePortrait::Render(seeds.identity, seeds.rendering, seeds.gender);
    pic.strFileName = QStringLiteral("scene_%1.jpg").arg(recordId);
    pic.baData = FaceScene::Render(seeds.scene, face);
    return SVC_OK;
}
