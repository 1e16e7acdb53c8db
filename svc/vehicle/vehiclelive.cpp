/*
 * Simulates one vehicle passage at a time on a subscribed plate channel and records what came of
 * it. planOf derives a passage from the channel and its number, Raise picks or makes up a vehicle,
 * judge weighs its plate against the enabled tasks, and the pass record, with an alarm record if a
 * task fires, is written in one transaction. Notices go out after that transaction, so listeners
 * hear of stored records. The interval bounds are shared with the generator's thread under the
 * loop's mutex; the record cap and the insert counter are atomics.
 */
#include "vehiclelive.h"

#include "demo_plates.h"

#include "vehicle_pictures.h"
#include "vehiclestore.h"
#include "vehicletaskstore.h"
#include "svc/cleanup_hooks.h"
#include "svc/commonutil.h"
#include "svc/core/camerasight.h"
#include "svc/core/idkey.h"
#include "svc/core/queryrun.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/core/svcconfig.h"
#include "svc/face/face_rng.h"
#include "svc/recognition/recognitionkinds.h"
#include "svc/resultcode.h"
#include "svc/session/rightcheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <vector>

namespace {

const char* const kSource = "vehiclelive";
constexpr int kMinIntervalMs = 2000;
constexpr int kMaxIntervalMs = 5000;
// The floor for the shortest wait, both from the site file and from SetInterval; the longest wait
// only has to reach the shortest.
constexpr int kFastestMs = 50;
// Without a plan change the registry is looked at again after this.
constexpr int kResyncMs = 250;
// Mixed into the channel id before hashing. Another value would give every channel a different
// series of passages.
constexpr quint64 kPlanSalt = 0x76656869636c6531ull;

// The record cap per kind (the store's) and how often the live inserts
// look at it.
std::atomic<qint64> g_cap{CVehicleStore::kRecordCap};
// Counts passages, not records, and only while the default cap applies: under another cap the ||
// in Raise stops before the increment.
std::atomic<quint64> g_inserted{0};
// A passage adds at most one record per kind, so between two looks a kind can run over the default
// cap by up to 255 records.
constexpr quint64 kCapCheckEvery = 256;

// The oldest records of a kind beyond the cap go.
bool keepCap(QSqlDatabase& db, qint64 cap)
{
    for (int kind : {int(VEHICLE_RECORD_PASS), int(VEHICLE_RECORD_ALARM)}) {
        QSqlQuery c(db);
        if (!RunLoggedSql(db, c, QStringLiteral("SELECT COUNT(*) FROM vehicle_records WHERE kind = ?"), {kind},
                          kSource, __LINE__, "vehicle record count")
            || !c.next())
            return false;
        // With a cap of 100 and 103 records, over is 3 and the three with the lowest snap_time go,
        // the lower id first among equal times.
        const qint64 over = c.value(0).toLongLong() - cap;
        // A kind under its cap has to be skipped here: SQLite takes a negative LIMIT as no limit,
        // so the DELETE below would empty the whole kind.
        if (over <= 0)
            continue;
        QSqlQuery del(db);
        if (!RunLoggedSql(db, del,
                          QStringLiteral("DELETE FROM vehicle_records WHERE id IN (SELECT id FROM vehicle_records"
                                         " WHERE kind = ? ORDER BY snap_time, id LIMIT ?)"),
                          {kind, over}, kSource, __LINE__, "vehicle record cap"))
            return false;
    }
    return true;
}

// Registered while the program's statics are initialised; the comma expression only gives the
// constant a value. The instance itself is not created until the hook or another caller asks for
// it.
const bool g_stopOnCleanup = (svc_hooks::AddCleanupHook([] { CVehicleLive::Instance().Stop(); }), true);

// What the n-th passage of a channel is: a pure function of both.
struct Plan
{
    int intervalMs = 0;
    bool member = false;        // a vehicle of the libraries (about 30 %)
    bool watched = false;       // of those, one a match task watches
    // Any 64-bit number; pickVehicle reduces it modulo the count of candidates, which is not known
    // yet when the plan is made.
    quint64 pick = 0;
    bool snapshot = false;      // about 90 %
    // Starts a second generator in Raise for the plate, the speed and the picture seeds, so draws
    // added there do not shift the plan.
    quint64 seed = 0;
};

// The wait between two plates of a channel.
struct Interval
{
    int minMs = kMinIntervalMs;
    int maxMs = kMaxIntervalMs;
};

// "vehiclePlates": {"minIntervalMs", "maxIntervalMs"} of the site file
// (50 ms at least, min <= max); the defaults otherwise.
Interval siteInterval()
{
    Interval out;
    QFile file(CCommonUtil::GetSiteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return out;
    // A file that is not valid JSON gives an empty object, so it ends as an absent key does: the
    // defaults, without a log line.
    const QJsonValue v = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("vehiclePlates"));
    if (v.isUndefined())
        return out;
    // A missing or non-numeric value becomes -1, which the test below refuses; one bad bound
    // therefore drops both.
    const int minMs = v.toObject().value(QStringLiteral("minIntervalMs")).toInt(-1);
    const int maxMs = v.toObject().value(QStringLiteral("maxIntervalMs")).toInt(-1);
    // 50 and 50 pass as a fixed wait; 100 and 40 fail because the bounds are reversed, 40 and 100
    // because the shorter one is under the floor.
    if (minMs < kFastestMs || maxMs < minMs) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, kSource, __LINE__,
                                QStringLiteral("site.vehiclePlates: bad intervals, the defaults are used"));
        return out;
    }
    out.minMs = minMs;
    out.maxMs = maxMs;
    return out;
}

// The order of the draws is part of the result. A draw inserted or removed here changes every
// later field for every channel and passage.
Plan planOf(qint64 chnId, quint64 n, const Interval& interval)
{
    // The multiplier is odd, so within 64 bits different n give different products, and no two
    // passages of a channel share a seed.
    CFaceRng rng(CFaceRng::Mix(quint64(chnId) ^ kPlanSalt) ^ (n * 0x9e3779b97f4a7c15ull));
    Plan p;
    // The + 1 makes the upper bound reachable: 2000 and 5000 ask for one of 3001 values, and equal
    // bounds for one of 1 instead of 0.
    p.intervalMs = interval.minMs + rng.Pick(interval.maxMs - interval.minMs + 1);
    p.member = rng.Chance(0.3);
    // Drawn even when member is false, so that pick, snapshot and seed keep their places in the
    // sequence.
    p.watched = rng.Chance(0.5);
    p.pick = rng.Next();
    p.snapshot = rng.Chance(0.9);
    p.seed = rng.Next();
    return p;
}

// The line comes from the caller, since __LINE__ written in here would name this one place for
// every statement.
bool run(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line, const char* what)
{
    return RunLoggedSql(db, q, sql, values, kSource, line, what);
}

// Also holds a made-up plate: id then stays 0 and Raise fills the attributes from the plate.
struct Vehicle
{
    qint64 id = 0;
    QString plate;
    int plateColor = 0;
    int plateType = 0;
    int vehicleType = 0;
    int vehicleColor = 0;
};

// A vehicle's columns, as readVehicle reads them.
const char kVehicleColumns[] = "m.id, m.plate, m.plate_color, m.plate_type, m.vehicle_type, m.vehicle_color";

// Reads by position from the current row, so a change to the order of kVehicleColumns has to be
// made here too.
void readVehicle(const QSqlQuery& q, Vehicle& out)
{
    out.id = q.value(0).toLongLong();
    out.plate = q.value(1).toString();
    out.plateColor = q.value(2).toInt();
    out.plateType = q.value(3).toInt();
    out.vehicleType = q.value(4).toInt();
    out.vehicleColor = q.value(5).toInt();
}

// The pick-th vehicle: of the match tasks in use when watched, else of all.
bool pickVehicle(QSqlDatabase& db, bool watched, quint64 pick, Vehicle& out)
{
    const QString all = QStringLiteral("SELECT id FROM vehicle_members");
    // UNION drops duplicates, so a vehicle named by several tasks counts once. The count below and
    // the rows that OFFSET steps over have to be the same set. The time span of a task is left to
    // judge.
    const QString byTasks = QStringLiteral(
        "SELECT v.member_id FROM vehicle_task_vehicles v JOIN vehicle_tasks t ON t.id = v.task_id"
        " WHERE t.enable = 1 AND t.alarm_type = 0"
        " UNION SELECT l.member_id FROM vehicle_lib_members l JOIN vehicle_tasks t ON t.lib_id = l.lib_id"
        " WHERE t.enable = 1 AND t.alarm_type = 0");
    // When the enabled match tasks watch no vehicle, the second round falls back to all library
    // vehicles.
    for (const QString& from : watched ? QStringList{byTasks, all} : QStringList{all}) {
        QSqlQuery c(db);
        if (!run(db, c, QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(from), {}, __LINE__, "vehicle pick count")
            || !c.next())
            return false;
        const qint64 n = c.value(0).toLongLong();
        // Also keeps the modulo below from dividing by zero.
        if (n <= 0)
            continue;
        QSqlQuery q(db);
        // The order by id ties a pick to one vehicle: pick 17 among 5 candidates gives offset 2,
        // the third lowest id.
        if (!run(db, q,
                 QStringLiteral("SELECT %1 FROM vehicle_members m WHERE m.id IN (%2) ORDER BY m.id LIMIT 1 OFFSET ?")
                     .arg(QLatin1String(kVehicleColumns), from),
                 {qint64(pick % quint64(n))}, __LINE__, "vehicle pick")
            || !q.next())
            return false;
        readVehicle(q, out);
        return true;
    }
    // Reached when the libraries are empty. Raise treats this like a failed query and makes up a
    // plate instead.
    return false;
}

// False stands for a failed query as well as an unknown id; Raise answers both with
// SVC_ERR_NOT_FOUND.
bool vehicleById(QSqlDatabase& db, qint64 id, Vehicle& out)
{
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT %1 FROM vehicle_members m WHERE m.id = ?").arg(QLatin1String(kVehicleColumns)),
             {id}, __LINE__, "vehicle")
        || !q.next())
        return false;
    readVehicle(q, out);
    return true;
}

// What the tasks in use make of a plate at time t: the first match task
// watching a vehicle of that plate, else the first not-match task watching
// none; kind 2 when no task fires.
struct Verdict
{
    int type = 2;
    int reason = 0;
    qint64 memberId = 0;
};

// A match task outranks a not-match task whatever their ids. If task 1 is a not-match task without
// the plate and task 2 a match task watching it, the verdict is the match of task 2. False means
// only that the query failed.
bool judge(QSqlDatabase& db, const QString& plate, N_TIME_T t, Verdict& out)
{
    out = Verdict();
    QSqlQuery q(db);
    // SQLite keeps the table order of a CROSS JOIN, which makes each subquery start from the few
    // vehicles of the plate's key. The key is bound twice, once for each branch of the CASE, and
    // the time twice for the two ends of the span.
    if (!run(db, q,
             // The vehicles of the plate's key first, then whether the task
             // watches one.
             QStringLiteral("SELECT t.alarm_type, t.reason, CASE WHEN t.lib_id > 0 THEN"
                            " (SELECT MIN(l.member_id) FROM vehicle_member_keys k CROSS JOIN vehicle_lib_members l"
                            "  ON l.lib_id = t.lib_id AND l.member_id = k.member_id WHERE k.plate_key = ?)"
                            " ELSE (SELECT MIN(v.member_id) FROM vehicle_member_keys k CROSS JOIN vehicle_task_vehicles v"
                            "  ON v.task_id = t.id AND v.member_id = k.member_id WHERE k.plate_key = ?) END"
                            " FROM vehicle_tasks t WHERE t.enable = 1 AND t.start_time <= ? AND t.end_time >= ?"
                            " ORDER BY t.id"),
             {IdKey::Key(plate), IdKey::Key(plate), qint64(t), qint64(t)}, __LINE__, "vehicle tasks in use"))
        return false;
    bool noMatch = false;
    while (q.next()) {
        // MIN over no rows is NULL, so a null third column says that the task watches no vehicle
        // of this plate.
        const bool watched = !q.value(2).isNull();
        if (q.value(0).toInt() == 0 && watched) {
            out.type = CVehicleRecordLogInfo::kMatch;
            out.reason = q.value(1).toInt();
            out.memberId = q.value(2).toLongLong();
            return true;
        }
        // Only noted, not returned, because a match task may still follow in a later row.
        if (q.value(0).toInt() == 1 && !watched)
            noMatch = true;
    }
    if (noMatch) {
        // The reason is a fixed one, not the task's own, and memberId stays 0 as no vehicle is
        // involved.
        out.type = CVehicleRecordLogInfo::kNoMatch;
        out.reason = CVehicleTaskStore::kNoReason;
    }
    return true;
}

} // namespace

CVehicleLive& CVehicleLive::Instance()
{
    static CVehicleLive s_live;
    return s_live;
}

// The thread looks at the registry again on every round.
CVehicleLive::CVehicleLive()
    : CLiveGenerator(SMART_SUBSCRIBE_VEHICLE, kResyncMs), m_minMs(kMinIntervalMs), m_maxMs(kMaxIntervalMs)
{
}

// The thread has to end while this class's overrides still exist; once this body is left, virtual
// calls would reach the base class.
CVehicleLive::~CVehicleLive()
{
    Stop();
}

// Builds the whole plan for its first draw, so the wait belongs to the same passage that Raise
// plans for this channel and number.
int CVehicleLive::IntervalOf(qint64 chn, quint64 n) const
{
    return planOf(chn, n, Interval{m_minMs, m_maxMs}).intervalMs;
}

int CVehicleLive::RaiseDue(CServiceManagerPrivate& d, qint64 chn, quint64 n)
{
    return Raise(d, chn, n, false, 0, std::string(), nullptr);
}

// Reads the site file once per run of the generator. Bounds set through SetInterval take
// precedence and are left as they are.
void CVehicleLive::FollowingLocked()
{
    if (!m_intervalRead && !m_intervalSet) {
        const Interval interval = siteInterval();
        m_minMs = interval.minMs;
        m_maxMs = interval.maxMs;
    }
    m_intervalRead = true;
    Loop().StartThreadLocked();
}

void CVehicleLive::Stop()
{
    // Clearing the flag makes the next start read the site file again; bounds set through
    // SetInterval survive the stop, since m_intervalSet is untouched.
    Loop().Stop(true, [this] { m_intervalRead = false; });
}

void CVehicleLive::SetInterval(int minMs, int maxMs)
{
    {
        std::lock_guard<std::mutex> lock(Loop().Mutex());
        // Bounds out of range, such as 0 and 0, are no error: they clear the flag, and the next
        // line goes back to the site file at once.
        m_intervalSet = minMs >= kFastestMs && maxMs >= minMs;
        const Interval interval = m_intervalSet ? Interval{minMs, maxMs} : siteInterval();
        m_minMs = interval.minMs;
        m_maxMs = interval.maxMs;
        // The next plates come at the new rate.
        Loop().ClearLocked(false);
        FollowLocked();
    }
    // Called after the lock is released, so a woken thread does not run straight into a held
    // mutex.
    Loop().Notify();
}

// Refusals come before anything is written: no subscription or no plate reading gives
// SVC_ERR_NOT_FOUND, a camera that is off SVC_ERR_CAMERA_OFFLINE. forced changes the choice of the
// vehicle only; these checks apply to it as well.
int CVehicleLive::Raise(CServiceManagerPrivate& d, qint64 chnId, quint64 n, bool forced, qint64 memberId,
                        const std::string& plateText, CVehicleRecordLogInfo* out)
{
    if (out)
        *out = CVehicleRecordLogInfo();
    if (!Subscriptions().IsSubscribed(SMART_SUBSCRIBE_VEHICLE, chnId))
        return SVC_ERR_NOT_FOUND;
    CStore& store = *d.store;
    CChannelBean chn;
    if (int rc = store.Channel(chnId, chn))
        return rc;
    if (chn.nVehicleAbility == 0 || chn.nChnType != CHANNEL_TYPE_VIDEO)
        return SVC_ERR_NOT_FOUND;
    if (!CameraSight::Online(chn))
        return SVC_ERR_CAMERA_OFFLINE;
    Interval interval;
    {
        // Held just for the copy, so the database work below does not block SetInterval or the
        // generator.
        std::lock_guard<std::mutex> lock(Loop().Mutex());
        interval = Interval{m_minMs, m_maxMs};
    }
    const Plan plan = planOf(chnId, n, interval);
    CFaceRng rng(plan.seed);
    // Filled inside the transaction and used after it, for out and for the notices.
    auto rec = std::make_unique<CVehicleRecordLogInfo>();
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        Vehicle v;
        bool known = false;
        if (forced && memberId > 0) {
            if (!vehicleById(db, memberId, v))
                return int(SVC_ERR_NOT_FOUND);
            known = true;
        } else if (forced) {
            // known stays false, so the attributes come from the plate itself even if a library
            // holds it. An empty text falls through to a made-up plate.
            v.plate = QString::fromStdString(plateText);
        } else if (plan.member) {
            known = pickVehicle(db, plan.watched, plan.pick, v);
        }
        // A plate of no vehicle: the province rule, a letter, five more.
        if (!known && v.plate.isEmpty())
            v.plate = DemoPlates::Plate(rng);
        if (!known) {
            // The plate's own vehicle; the four draws stay, so the rest does.
            const DemoPlates::Vehicle look = DemoPlates::VehicleOf(v.plate);
            for (int k = 0; k < 4; ++k)
                rng.Next();
            v.plateColor = look.plateColor;
            v.plateType = look.plateType;
            v.vehicleType = look.vehicleType;
            v.vehicleColor = look.vehicleColor;
        }
        const N_TIME_T now = CSvcConfig::Instance().Now();
        Verdict verdict;
        // The verdict goes by the plate, not by how the vehicle was chosen: a forced or made-up
        // plate fires a task too if its key belongs to a watched vehicle.
        if (!judge(db, v.plate, now, verdict))
            return int(SVC_ERR_DB_OPERATE);
        QSqlQuery top(db);
        if (!run(db, top, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM vehicle_records"), {}, __LINE__,
                 "vehicle record id")
            || !top.next())
            return int(SVC_ERR_DB_OPERATE);
        // COALESCE turns an empty table into 0, and max then lifts the first id to kFirstId. The
        // read shares the write transaction with the inserts that use the id.
        qint64 id = std::max(top.value(0).toLongLong() + 1, CVehicleStore::kFirstId);
        const int unit = 0;
        const double speed = CVehicleStore::DemoSpeed(rng);
        // The shift leaves 63 bits, so both seeds are non-negative in a signed column and convert
        // back unchanged.
        const qint64 plateSeed = qint64(rng.Next() >> 1), sceneSeed = qint64(rng.Next() >> 1);
        const bool alarm = verdict.type != 2;
        QSqlQuery ins(db);
        if (!ins.prepare(QStringLiteral("INSERT INTO vehicle_records (id, kind, alarm_type, snap_time, chn_id, camera,"
                                        " plate, plate_color, plate_type, vehicle_type, vehicle_color, speed,"
                                        " speed_unit, member_id, reason, plate_seed, scene_seed)"
                                        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
            return int(SVC_ERR_DB_OPERATE);
        QString error;
        const QString camera = QString::fromStdString(chn.strName);
        // The pass record goes first. With 500 as the next id a firing task gives pass 500 and
        // alarm 501, and 501 is the id delivered.
        for (int kind : alarm ? std::vector<int>{VEHICLE_RECORD_PASS, VEHICLE_RECORD_ALARM}
                              : std::vector<int>{VEHICLE_RECORD_PASS}) {
            const bool isAlarm = kind == VEHICLE_RECORD_ALARM;
            const int alarmType = !isAlarm ? 0
                                  : verdict.type == CVehicleRecordLogInfo::kMatch ? CVehicleStore::kMatchAlarm
                                                                                  : CVehicleStore::kNoMatchAlarm;
            // The vehicle and the reason go on the alarm row alone; the pass row of the same
            // passage carries 0 in both.
            if (!RunWithValues(ins,
                               {id, kind, alarmType, qint64(now), chnId, camera, v.plate, v.plateColor, v.plateType,
                                v.vehicleType, v.vehicleColor, speed, unit,
                                isAlarm ? verdict.memberId : 0, isAlarm ? verdict.reason : 0,
                                plateSeed, sceneSeed},
                               error)) {
                CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, kSource, __LINE__,
                                        QStringLiteral("A plate record was not stored: %1").arg(error));
                return int(SVC_ERR_DB_OPERATE);
            }
            // The alarm record is the one delivered when a task fired.
            rec->lRecordId = id++;
        }
        const qint64 cap = g_cap.load();
        // A cap other than the default is enforced at every passage, the default one at every
        // 256th. The check follows the inserts, so the new records are counted.
        if ((cap != CVehicleStore::kRecordCap || ++g_inserted % kCapCheckEvery == 0) && !keepCap(db, cap))
            return int(SVC_ERR_DB_OPERATE);
        rec->nSnapTime = now;
        rec->lChannelId = chnId;
        rec->strChnName = chn.strName;
        rec->strPlateNo = v.plate.toStdString();
        rec->nPlateColor = v.plateColor;
        rec->nPlateType = v.plateType;
        rec->nVehicleType = v.vehicleType;
        rec->nVehicleColor = v.vehicleColor;
        rec->fSpeed = float(speed);
        rec->nSpeedUnit = unit;
        rec->nRecordType = verdict.type;
        rec->nMonitorReason = verdict.reason;
        rec->lMemberId = verdict.type == CVehicleRecordLogInfo::kMatch ? verdict.memberId : 0;
        rec->bSnapshot = plan.snapshot;
        rec->strSmallPicName = QStringLiteral("%1_plate.jpg").arg(rec->lRecordId);
        // Drawn from the stored seed, with the same name and inputs a later search uses, so the
        // live picture and the searched one agree.
        rec->baSmallPicData = VehiclePictures::Plate(v.plate, v.plateColor, quint64(plateSeed));
        return int(SVC_OK);
    });
    if (rc != SVC_OK)
        return rc;
    if (out)
        *out = *rec;
    RecognitionKinds::Publish(d, *RecognitionKinds::Of(SMART_SUBSCRIBE_VEHICLE), *rec);
    // A passage without a firing task has type 2 and ends with the plain notice.
    if (rec->nRecordType == CVehicleRecordLogInfo::kMatch || rec->nRecordType == CVehicleRecordLogInfo::kNoMatch)
        RecognitionKinds::RaiseLinkedAlarm(d,
                                           rec->nRecordType == CVehicleRecordLogInfo::kMatch ? CVehicleStore::kMatchAlarm
                                                                                             : CVehicleStore::kNoMatchAlarm,
                                           chnId);
    return SVC_OK;
}

void CVehicleLive::SetRecordCap(qint64 cap)
{
    // Deletes nothing by itself; a lower cap takes effect with the next passage that Raise stores.
    g_cap.store(cap > 0 ? cap : CVehicleStore::kRecordCap);
}

bool VehicleLiveAllowed(CServiceManagerPrivate& d, qint64 chnId)
{
    if (SvcRights::SessionScope(d).SeesChannel(chnId))
        return true;
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, kSource, __LINE__,
                            QStringLiteral("SmartSubscribe: no live right on channel %1").arg(chnId));
    return false;
}
