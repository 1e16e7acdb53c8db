/*
 * Fills the vehicle store with repeatable demo data and answers searches on it. KeepDemoSeeded
 * marks the plate cameras and creates the libraries that the record generators draw on, so it
 * belongs before KeepDemoFilled and StoreRecords. Generated rows pass through a temporary table,
 * are copied into vehicle_records in one statement and then trimmed to the cap. Query turns the
 * criteria into a WHERE clause whose bound values must keep the order of its marks, counts the
 * matches and reads one page. Pictures are drawn anew from seeds kept in the rows.
 */
#include "vehiclestore.h"

#include "demo_plates.h"
#include "vehicle_pictures.h"
#include "vehicletaskstore.h"
#include "svc/core/camerasight.h"
#include "svc/core/condsql.h"
#include "svc/core/idkey.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/core/timespan.h"
#include "svc/face/face_rng.h"
#include "svc/resultcode.h"
#include "svc/face/beans_face.h"
#include "svc/mixed/beans_mixed.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <vector>

namespace {

const char* const kSource = "vehiclestore";
// Settings key that, once present, stops markDemoCameras from marking cameras again.
const char* const kChannelsChecked = "vehicle_channels_checked";
// The time up to which the demo's records were generated; live plates do not move it.
const char* const kDemoFilledTo = "vehicle_demo_filled_to";

// The plate cameras of the demo installation, by name.
const char* const kDemoCameras[] = {"Parking Gate In", "Parking Gate Out", "Parking Barrier", "停车场入口"};

// The position decides the id: seedLibraries numbers these 2 to 6, loadMembers relies on the first
// two being 2 and 3, and the last one gets no members.
const char* const kDemoLibs[] = {"Stolen Vehicles", "Suspects", "Staff Cars", "Visitors", "Empty"};
constexpr int kDemoMembers = 200;
constexpr qint64 kMemberBase = (qint64(1) << 32) + 100;
constexpr N_TIME_T kDemoDays = 30;
// Seconds in a slot. Each slot yields at most one passage and one alarm, so 30 days hold 8640
// slots.
constexpr N_TIME_T kSlot = 300;

bool run(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line, const char* what)
{
    return RunLoggedSql(db, q, sql, values, kSource, line, what);
}

// Whole decimal number, nothing else.
bool parseNumber(const std::string& text, qint64& out)
{
    bool ok = false;
    // Blanks around the number are accepted; an empty text, trailing letters or a value beyond 64
    // bits clear ok.
    out = QString::fromStdString(text).trimmed().toLongLong(&ok);
    return ok;
}

// "contains" pattern with the wildcard characters taken literally.
QString containsPattern(const std::string& text)
{
    // The text is cut before the pattern is built, so the cut cannot fall into an escape or take
    // off the closing wildcard.
    return CondSql::Contains(QString::fromStdString(text).left(CVehicleStore::kMaxTextLength));
}

// What a search can look up before it reads records.
struct Lookups
{
    int plates = 0;         // "contains" items on the plate
    QString plate;          // the first one's text
    int cameras = 0;        // "contains" items on the camera
    QString camera;         // the first one's pattern
};

// The criteria of cond as a WHERE clause on the records "r" with its bound values.
int buildWhere(const CAlarmQueryCond& cond, int kind, QString& where, QVariantList& values, Lookups& lookups)
{
    if (cond.lstItem.size() > CVehicleStore::kMaxItems)
        return SVC_ERR_INVALID_PARAM;
    const bool alarm = kind == VEHICLE_RECORD_ALARM;
    // Each test is added together with its value, in the same order. The marks are positional, so
    // a test added without its value would shift all later ones.
    QStringList parts{QStringLiteral("r.kind = ?")};
    values << kind;
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        const int key = item.nKey;
        const int op = item.nOperator;
        qint64 n = 0;
        if (key == VehicleKey::kAnyPicture && op == CondOp::kContains)
            continue;                       // accepted, sets nothing
        if (key == VehicleKey::kTime && op == CondOp::kClosing) {
            if (!item.strValue.empty())
                return SVC_ERR_INVALID_PARAM;
            continue;                       // closes the time range
        }
        // Both ends are inclusive, and several bounds simply all apply.
        if (key == VehicleKey::kTime && (op == CondOp::kFrom || op == CondOp::kTo)) {
            if (!TimeSpan::Read(item.strValue, n))
                return SVC_ERR_INVALID_PARAM;
            parts << (op == CondOp::kFrom ? QStringLiteral("r.snap_time >= ?") : QStringLiteral("r.snap_time <= ?"));
            values << n;
        } else if (key == VehicleKey::kAlarmKind && op == CondOp::kEqual && alarm) {
            // The branch requires alarm, so the same criterion in a search of passages reaches the
            // final else and is refused.
            if (!parseNumber(item.strValue, n) || (n != CVehicleStore::kMatchAlarm && n != CVehicleStore::kNoMatchAlarm))
                return SVC_ERR_INVALID_PARAM;
            parts << QStringLiteral("r.alarm_type = ?");
            values << n;
        } else if ((key == VehicleKey::kCamera || key == VehicleKey::kPlate) && op == CondOp::kContains) {
            // Plates are recorded in their stored form: the part too.
            const std::string text = key == VehicleKey::kPlate
                                         ? IdKey::Normal(QString::fromStdString(item.strValue)).toStdString()
                                         : item.strValue;
            const QString pattern = containsPattern(text);
            // Only the first camera text is held back for the channel lookup; a second one is
            // tested on the records directly, like a plate.
            if (key == VehicleKey::kCamera && lookups.cameras++ == 0) {
                lookups.camera = pattern;
                continue;                   // the search adds it after the lookup
            }
            // Keeps the plain text with the same cut as the pattern, so that the trigram phrase
            // and the LIKE test look for the same part.
            if (key == VehicleKey::kPlate && lookups.plates++ == 0)
                lookups.plate = QString::fromStdString(text).left(CVehicleStore::kMaxTextLength);
            parts << (key == VehicleKey::kCamera ? QStringLiteral("r.camera") : QStringLiteral("r.plate")) + QLatin1String(CondSql::kLikeTest);
            values << pattern;
        } else if ((key == VehicleKey::kVehicleType || key == VehicleKey::kPlateColor || key == VehicleKey::kVehicleColor
                    || (key == VehicleKey::kReason && alarm))
                   && op == CondOp::kEqual) {
            if (!parseNumber(item.strValue, n))
                return SVC_ERR_INVALID_PARAM;
            // The column name comes from this fixed choice and the request supplies only the bound
            // number.
            const char* column = key == VehicleKey::kVehicleType  ? "vehicle_type"
                                 : key == VehicleKey::kPlateColor ? "plate_color"
                                 : key == VehicleKey::kVehicleColor ? "vehicle_color"
                                                                    : "reason";
            parts << QStringLiteral("r.%1 = ?").arg(QLatin1String(column));
            values << n;
        } else {
            // An unknown pair of key and operator fails the whole search; skipping it would return
            // more records than were asked for.
            return SVC_ERR_INVALID_PARAM;
        }
    }
    where = parts.join(QStringLiteral(" AND "));
    return SVC_OK;
}

// Appends to the end of both where and values, so it must run before anything is bound after the
// WHERE clause, such as LIMIT.
void addChannels(const std::set<qint64>& channels, QString& where, QVariantList& values)
{
    // An empty set means that no channel qualifies, so the clause has to be false for every
    // record. Leaving it out would show them all.
    if (channels.empty()) {
        where += QStringLiteral(" AND 0");
        return;
    }
    for (qint64 id : channels)
        values << id;
    where += QStringLiteral(" AND r.chn_id IN (%1)").arg(CondSql::Marks(int(channels.size())));
}

// The channels whose records may carry a camera name like pattern; sure when
// every name those channels ever had is like it, so the names need no check.
bool cameraChannels(QSqlDatabase& db, const QString& pattern, std::set<qint64>& channels, bool& sure)
{
    QSqlQuery q(db);
    // MAX of the test is 1 when some name of the channel fits, MIN is 1 when all do. A channel
    // once called Gate and later Yard, searched for Gate, is returned with MIN 0 and makes sure
    // false.
    if (!run(db, q,
             QStringLiteral("SELECT chn_id, MIN(camera%1) FROM vehicle_record_cameras"
                            " GROUP BY chn_id HAVING MAX(camera%1)")
                 .arg(QLatin1String(CondSql::kLikeTest)),
             {pattern, pattern}, __LINE__, "vehicle camera channels"))
        return false;
    // Stays true when no channel fits, which does no harm: addChannels then rules out every
    // record.
    sure = true;
    while (q.next()) {
        channels.insert(q.value(0).toLongLong());
        sure = sure && q.value(1).toBool();
    }
    return true;
}

// A plate text as one trigram phrase; empty when too short for trigrams.
QString platePhrase(const QString& text)
{
    // Counts whole characters, not UTF-16 units, since a trigram takes three characters. A shorter
    // part gets no phrase and is found by LIKE alone.
    if (text.toUcs4().size() < 3)
        return QString();
    QString v = text;
    // A quote inside a quoted full-text phrase is written twice; a single one would end the phrase
    // early.
    v.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

// recordFrom reads these by position, so both have to change together.
const char kRecordColumns[] =
    "id, kind, alarm_type, snap_time, chn_id, camera, plate, plate_color, plate_type, vehicle_type, vehicle_color,"
    " speed, speed_unit, member_id, reason, plate_seed, scene_seed";

CVehicleRecordLogInfo recordFrom(const QSqlQuery& q)
{
    CVehicleRecordLogInfo r;
    r.lRecordId = q.value(0).toLongLong();
    const int kind = q.value(1).toInt();
    // Whatever is not kNoMatchAlarm reads as kMatch, and that includes the 0 stored on pass
    // records.
    r.nRecordType = q.value(2).toInt() == CVehicleStore::kNoMatchAlarm ? CVehicleRecordLogInfo::kNoMatch
                                                                          : CVehicleRecordLogInfo::kMatch;
    r.bSnapshot = kind == VEHICLE_RECORD_PASS;
    r.nSnapTime = q.value(3).toLongLong();
    r.lChannelId = q.value(4).toLongLong();
    r.strChnName = q.value(5).toString().toStdString();
    const QString plate = q.value(6).toString();
    r.strPlateNo = plate.toStdString();
    r.nPlateColor = q.value(7).toInt();
    r.nPlateType = q.value(8).toInt();
    r.nVehicleType = q.value(9).toInt();
    r.nVehicleColor = q.value(10).toInt();
    r.fSpeed = float(q.value(11).toDouble());
    r.nSpeedUnit = q.value(12).toInt();
    r.lMemberId = q.value(13).toLongLong();
    r.nMonitorReason = q.value(14).toInt();
    r.strSmallPicName = QStringLiteral("%1_plate.jpg").arg(r.lRecordId);
    // No image is stored: plate, colour and seed are enough to draw the same picture at each
    // search.
    r.baSmallPicData = VehiclePictures::Plate(plate, r.nPlateColor, quint64(q.value(15).toLongLong()));
    return r;
}

int randomPlateColor(CFaceRng& rng)
{
    // The limits are cumulative, so the shares are 70, 12, 8, 4, 3 and 3 percent. A roll of 85
    // passes 70 and 82, stops at 90 and gives 8.
    const int r = rng.Pick(100);
    return r < 70 ? 4 : r < 82 ? 5 : r < 90 ? 8 : r < 94 ? 1 : r < 97 ? 0 : 17;
}

struct Camera
{
    qint64 id;
    QString name;
};

// The lists of listed members point into a vector of these rows, so that vector must not grow or
// move while they are in use.
struct MemberRow
{
    qint64 id;
    QString plate;
    int plateColor;
    bool listed;        // in "Stolen Vehicles" or "Suspects"
};

// The plate cameras; with onlineOnly those of online devices alone.
bool loadCameras(QSqlDatabase& db, std::vector<Camera>& out, bool onlineOnly = false)
{
    QSqlQuery q(db);
    // The first test switches the second off: with 0 bound it is true for every camera. Rows are
    // appended, so out should start empty.
    if (!run(db, q,
             QStringLiteral("SELECT c.id, c.name FROM channel_vehicle v JOIN channels c ON c.id = v.chn_id"
                            " JOIN devices d ON d.id = c.device_id WHERE v.ability <> 0 AND (? = 0 OR %1)"
                            " ORDER BY c.id")
                 .arg(QLatin1String(CameraSight::kOnlineSql)),
             {onlineOnly ? 1 : 0}, __LINE__, "vehicle cameras"))
        return false;
    while (q.next())
        out.push_back({q.value(0).toLongLong(), q.value(1).toString()});
    return true;
}

bool loadMembers(QSqlDatabase& db, std::vector<MemberRow>& out)
{
    QSqlQuery q(db);
    // The order by id matters because members are drawn by index; another order would give the
    // same seeds other vehicles. Libraries 2 and 3 are the ones MemberRow means by listed.
    if (!run(db, q,
             QStringLiteral("SELECT m.id, m.plate, m.plate_color, EXISTS (SELECT 1 FROM vehicle_lib_members l"
                            " WHERE l.member_id = m.id AND l.lib_id IN (2, 3)) FROM vehicle_members m ORDER BY m.id"),
             {}, __LINE__, "vehicle members"))
        return false;
    while (q.next())
        out.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toBool()});
    return true;
}

// One generated record of the given kind at time t into the prepared insert.
bool insertRecord(QSqlQuery& ins, qint64 id, int kind, N_TIME_T t, CFaceRng& rng, const std::vector<Camera>& cameras,
                  const std::vector<MemberRow>& members, const std::vector<const MemberRow*>& listed, QString& error)
{
    // cameras must not be empty, which the callers check. The draws from here on have a fixed
    // order, and a change to one alters all that follow from the same generator.
    const Camera& cam = cameras[size_t(rng.Pick(int(cameras.size())))];
    int alarmType = 0, reason = 0;
    qint64 memberId = 0;
    QString plate;
    int plateColor = randomPlateColor(rng);
    // The chance is drawn before listed is looked at, so an empty list does not shift the
    // sequence; the record then becomes a not-match alarm.
    if (kind == VEHICLE_RECORD_ALARM && rng.Chance(0.6) && !listed.empty()) {
        alarmType = CVehicleStore::kMatchAlarm;
        const MemberRow* m = listed[size_t(rng.Pick(int(listed.size())))];
        plate = m->plate;
        plateColor = m->plateColor;
        reason = 2 + rng.Pick(2);
        // Some name a member the lookup does not find.
        memberId = rng.Chance(0.1) ? m->id + (qint64(1) << 40) : m->id;
    } else {
        if (kind == VEHICLE_RECORD_ALARM)
            alarmType = CVehicleStore::kNoMatchAlarm;
        // Three in ten of these records take a library vehicle when there is one, so passes and
        // not-match alarms can show known plates too. memberId still stays 0.
        if (!members.empty() && rng.Chance(0.3)) {
            const MemberRow& m = members[size_t(rng.Pick(int(members.size())))];
            plate = m.plate;
            plateColor = m.plateColor;
        } else {
            plate = DemoPlates::Plate(rng);
            plateColor = DemoPlates::VehicleOf(plate).plateColor;
        }
    }
    const int unit = 0;
    const double speed = CVehicleStore::DemoSpeed(rng);
    // The plate's own vehicle; the three draws of the attributes stay, so
    // the rest of the demo does.
    const DemoPlates::Vehicle vehicle = DemoPlates::VehicleOf(plate);
    for (int k = 0; k < 3; ++k)
        rng.Next();
    // Shifted to 63 bits so that the seeds stay non-negative in a signed column.
    const qint64 plateSeed = qint64(rng.Next() >> 1), sceneSeed = qint64(rng.Next() >> 1);
    // The values follow the order of kInsertColumns; the statement has unnamed marks, so a swapped
    // pair would go unnoticed.
    return RunWithValues(ins,
                         {id, kind, alarmType, qint64(t), cam.id, cam.name, plate, plateColor, vehicle.plateType,
                          vehicle.vehicleType, vehicle.vehicleColor, speed, unit, memberId, reason, plateSeed,
                          sceneSeed},
                         error);
}

// Used for the temporary table, for the insert into it and for the copy out of it, which keeps the
// three in one order.
constexpr const char* kInsertColumns = "id, kind, alarm_type, snap_time, chn_id, camera, plate, plate_color,"
                                       " plate_type, vehicle_type, vehicle_color, speed, speed_unit, member_id,"
                                       " reason, plate_seed, scene_seed";

// Generated records go to a temporary table of the connection first and
// into vehicle_records by one statement (StageFlush): a row by row insert
// makes the plate index write its pending trigrams out at every statement.
bool prepareInsert(QSqlDatabase& db, QSqlQuery& ins)
{
    QSqlQuery stage(db);
    // WHERE 0 copies the column names without any rows. The table outlives the transaction's work
    // on this connection, so the DELETE below clears what an earlier run may have left.
    if (!run(db, stage,
             QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS vehicle_records_stage AS SELECT %1 FROM vehicle_records"
                            " WHERE 0")
                 .arg(QLatin1String(kInsertColumns)),
             {}, __LINE__, "vehicle stage")
        || !run(db, stage, QStringLiteral("DELETE FROM temp.vehicle_records_stage"), {}, __LINE__, "vehicle stage"))
        return false;
    return ins.prepare(QStringLiteral("INSERT INTO temp.vehicle_records_stage (%1)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(QLatin1String(kInsertColumns)));
}

bool stageFlush(QSqlDatabase& db)
{
    QSqlQuery q(db);
    // The copy goes in id order, and the temporary rows are removed only if it succeeded.
    return run(db, q,
               QStringLiteral("INSERT INTO vehicle_records (%1) SELECT %1 FROM temp.vehicle_records_stage ORDER BY id")
                   .arg(QLatin1String(kInsertColumns)),
               {}, __LINE__, "vehicle stage flush")
           && run(db, q, QStringLiteral("DELETE FROM temp.vehicle_records_stage"), {}, __LINE__, "vehicle stage");
}

// Sees only vehicle_records, not rows still in the temporary table. Callers therefore ask once and
// count up themselves.
bool nextId(QSqlDatabase& db, qint64& id)
{
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM vehicle_records"), {}, __LINE__, "vehicle id")
        || !q.next())
        return false;
    id = std::max(q.value(0).toLongLong() + 1, CVehicleStore::kFirstId);
    return true;
}

bool trimToCap(QSqlDatabase& db)
{
    for (int kind : {int(VEHICLE_RECORD_PASS), int(VEHICLE_RECORD_ALARM)}) {
        QSqlQuery c(db);
        if (!run(db, c, QStringLiteral("SELECT COUNT(*) FROM vehicle_records WHERE kind = ?"), {kind}, __LINE__,
                 "vehicle count")
            || !c.next())
            return false;
        const qint64 over = c.value(0).toLongLong() - CVehicleStore::kRecordCap;
        // Needed beyond saving work: a negative LIMIT means no limit in SQLite and would delete
        // the whole kind.
        if (over <= 0)
            continue;
        QSqlQuery del(db);
        // The oldest go first, with the id deciding between equal times so that the choice is
        // definite.
        if (!run(db, del,
                 QStringLiteral("DELETE FROM vehicle_records WHERE id IN (SELECT id FROM vehicle_records WHERE kind = ?"
                                " ORDER BY snap_time, id LIMIT ?)"),
                 {kind, over}, __LINE__, "vehicle cap"))
            return false;
    }
    return true;
}

bool markDemoCameras(QSqlDatabase& db)
{
    QSqlQuery seen(db);
    // Adds the mark and the number of configured channels; if either exists, nothing is touched. A
    // choice of plate cameras made earlier, or emptied later, is thus not overwritten.
    if (!run(db, seen,
             QStringLiteral("SELECT (SELECT COUNT(*) FROM settings WHERE key = ?) + (SELECT COUNT(*) FROM channel_vehicle)"),
             {QLatin1String(kChannelsChecked)}, __LINE__, "vehicle cameras checked")
        || !seen.next())
        return false;
    if (seen.value(0).toLongLong() != 0)
        return true;
    for (const char* name : kDemoCameras) {
        QSqlQuery add(db);
        // Goes by name and type, so a name that no video channel carries adds nothing and is no
        // error.
        if (!run(db, add,
                 QStringLiteral("INSERT OR IGNORE INTO channel_vehicle (chn_id, ability)"
                                " SELECT id, 1 FROM channels WHERE name = ? AND chn_type = ?"),
                 {QString::fromUtf8(name), int(CHANNEL_TYPE_VIDEO)}, __LINE__, "vehicle camera"))
            return false;
    }
    QSqlQuery mark(db);
    // Written even if none of the names was found, so cameras created later under these names are
    // not picked up.
    return run(db, mark, QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, '1')"),
               {QLatin1String(kChannelsChecked)}, __LINE__, "vehicle cameras mark");
}

bool seedLibraries(QSqlDatabase& db)
{
    QSqlQuery any(db);
    if (!run(db, any, QStringLiteral("SELECT COUNT(*) FROM vehicle_libs"), {}, __LINE__, "vehicle libs") || !any.next())
        return false;
    // One existing library of any kind is enough to leave everything as it is, so libraries that
    // were deleted do not come back one by one.
    if (any.value(0).toLongLong() != 0)
        return true;
    QString error;
    QSqlQuery lib(db), member(db), link(db);
    if (!lib.prepare(QStringLiteral("INSERT INTO vehicle_libs (id, name) VALUES (?, ?)"))
        || !member.prepare(QStringLiteral("INSERT INTO vehicle_members (id, plate, plate_color, plate_type,"
                                          " vehicle_type, vehicle_color, photo_seed) VALUES (?, ?, ?, ?, ?, ?, ?)"))
        || !link.prepare(QStringLiteral("INSERT OR IGNORE INTO vehicle_lib_members (lib_id, member_id) VALUES (?, ?)")))
        return false;
    // The root comes first and has id 1, the id every member is linked to below.
    if (!RunWithValues(lib, {1, QStringLiteral("Vehicle Library")}, error))
        return false;
    for (int i = 0; i < 5; ++i)
        if (!RunWithValues(lib, {i + 2, QString::fromUtf8(kDemoLibs[i])}, error))
            return false;
    // A fixed seed gives every new store the same members, plates and photos.
    CFaceRng rng(0x7e41c1e5);
    for (int i = 0; i < kDemoMembers; ++i) {
        const qint64 id = kMemberBase + i;
        // 0 stands for no photo, which one member in five gets. The | 1 keeps a drawn seed from
        // being 0 by chance, and the shift keeps it positive.
        const qint64 photo = rng.Chance(0.2) ? 0 : qint64((rng.Next() >> 2) | 1);
        const QString plate = DemoPlates::Plate(rng);
        const DemoPlates::Vehicle vehicle = DemoPlates::VehicleOf(plate);
        // The four draws of the attributes stay, so the rest of the demo does.
        for (int k = 0; k < 4; ++k)
            rng.Next();
        // Each member is linked twice, to the root and to one of libraries 2 to 5 in turn: i = 0
        // goes to 2, i = 3 to 5, i = 4 to 2 again, 50 members each.
        if (!RunWithValues(member,
                           {id, plate, vehicle.plateColor, vehicle.plateType, vehicle.vehicleType,
                            vehicle.vehicleColor, photo},
                           error)
            || !RunWithValues(link, {1, id}, error)
            || !RunWithValues(link, {2 + i % 4, id}, error))   // never the empty library
            return false;
    }
    return true;
}

// Records of every slot after the last fill up to now, 30 days back at most.
// A store without the mark of the last fill gets the slots it lacks: a slot
// whose passage time already holds a passage is taken as filled.
bool fillRecords(QSqlDatabase& db, N_TIME_T now, N_TIME_T startedAt, qint64& added)
{
    // Returns false on a database failure only. added counts the generated rows before the cap is
    // applied, and KeepDemoFilled uses it just to see whether there were some.
    added = 0;
    // What the cameras saw: CameraSight.
    std::vector<Camera> cameras, online;
    std::vector<MemberRow> members;
    if (!loadCameras(db, cameras) || !loadCameras(db, online, true) || !loadMembers(db, members))
        return false;
    // Returns before the fill mark is written, so the slots are still open when plate cameras
    // appear later.
    if (cameras.empty())
        return true;
    // Holds pointers into members, which stays unchanged from here on.
    std::vector<const MemberRow*> listed;
    for (const MemberRow& m : members)
        if (m.listed)
            listed.push_back(&m);
    QSqlQuery mark(db);
    if (!run(db, mark, QStringLiteral("SELECT value FROM settings WHERE key = ?"), {QLatin1String(kDemoFilledTo)},
             __LINE__, "vehicle demo filled"))
        return false;
    const bool marked = mark.next();
    const N_TIME_T filledTo = marked ? mark.value(0).toLongLong() : 0;
    // Without a mark filledTo is 0 and the start is 30 days back; after a longer pause the same
    // limit applies and the older gap stays empty.
    const N_TIME_T from = std::max<N_TIME_T>(filledTo + 1, now - kDemoDays * 86400);
    QSqlQuery held(db);
    // Only a store without the mark has to look for existing passages, so the query is prepared
    // for that case alone.
    if (!marked && !held.prepare(QStringLiteral("SELECT 1 FROM vehicle_records WHERE kind = ? AND snap_time = ? LIMIT 1")))
        return false;
    // The last day holds most alarms, so that a search of today has some
    // hundreds whatever the hour.
    const N_TIME_T today = now - 86400;
    qint64 id = 0;
    QSqlQuery ins(db);
    if (!nextId(db, id) || !prepareInsert(db, ins))
        return false;
    // Kept to tell how many ids were used up by the loop.
    const qint64 first = id;
    QString error;
    // Rounds up to a slot boundary: from 1000 gives 1299 / 300 * 300 = 1200. The slot that
    // contains the last fill is left out, as that fill has already dealt with it.
    for (N_TIME_T slot = (from + kSlot - 1) / kSlot * kSlot; slot <= now; slot += kSlot) {
        // Seeded by the slot alone, so its time and draws do not depend on which run fills it or
        // on how many slots came before.
        CFaceRng rng(CFaceRng::Mix(quint64(slot)));
        // Keeps the current slot out of the future: slot 1200 with a draw of 250 would be 1450,
        // but at 1300 it becomes 1300.
        const N_TIME_T t = std::min<N_TIME_T>(now, slot + rng.Pick(int(kSlot)));
        if (t < from)
            continue;
        if (!marked) {
            // Works because the slot always draws the same time; a passage at exactly that second
            // is taken as this slot's own.
            if (!RunWithValues(held, {int(VEHICLE_RECORD_PASS), qint64(t)}, error))
                return false;
            if (held.next())
                continue;
        }
        // Which cameras count depends on the time: SeeingAt decides between all of them and the
        // online ones from t and startedAt.
        const std::vector<Camera>& seeing = CameraSight::SeeingAt(t, startedAt, cameras, online);
        if (seeing.empty())
            continue;
        if (!insertRecord(ins, id++, VEHICLE_RECORD_PASS, t, rng, seeing, members, listed, error))
            return false;
        // With 288 slots a day, 0.8 gives about 230 alarms for the last day and 0.015 about 4 for
        // an earlier one. The alarm shares the time of the passage but draws its own camera and
        // plate.
        if (rng.Chance(t >= today ? 0.8 : 0.015)
            && !insertRecord(ins, id++, VEHICLE_RECORD_ALARM, t, rng, seeing, members, listed, error))
            return false;
        added = id - first;
    }
    QSqlQuery done(db);
    // The order counts: the rows must be in vehicle_records before the cap is measured, and the
    // mark is written last, so a failed step does not leave slots marked as filled. If the clock
    // went back, filledTo is past now and the mark is not lowered.
    return stageFlush(db) && trimToCap(db)
           && (filledTo >= now
               || run(db, done, QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"),
                      {QLatin1String(kDemoFilledTo), QString::number(now)}, __LINE__, "vehicle demo filled mark"));
}

} // namespace

double CVehicleStore::DemoSpeed(CFaceRng& rng)
{
    // Cuts to one decimal instead of rounding: 12.37 becomes 12.3. It takes one draw, which the
    // sequences of its callers count on.
    return std::floor(rng.Range(3, 18) * 10) / 10;
}

const std::list<std::string>& CVehicleStore::Provinces()
{
    static const std::list<std::string> provinces = [] {
        std::list<std::string> out;
        // Each character fits in one QChar, so the loop splits the text correctly; a character
        // needing two units would be torn apart here. The list keeps this order.
        for (const QChar c : QStringLiteral("京津冀晋蒙辽吉黑沪苏浙皖闽赣鲁豫鄂湘粤桂琼渝川贵云藏陕甘青宁新"))
            out.push_back(QString(c).toStdString());
        return out;
    }();
    return provinces;
}

int CVehicleStore::Query(CStore& store, const CAlarmQueryCond& cond, int kind, const std::set<qint64>* visible,
                         unsigned int& total, std::list<CVehicleRecordLogInfo>& records)
{
    // Cleared before the first check, so that after an error the caller holds no results of an
    // earlier search.
    total = 0;
    records.clear();
    if (kind != VEHICLE_RECORD_PASS && kind != VEHICLE_RECORD_ALARM)
        return SVC_ERR_INVALID_PARAM;
    QString where;
    QVariantList values;
    Lookups lookups;
    if (const int rc = buildWhere(cond, kind, where, values, lookups))
        return rc;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    // The camera text turns into the channels that ever had a name like it.
    if (lookups.cameras > 0) {
        std::set<qint64> channels;
        bool sure = false;
        if (!cameraChannels(db, lookups.camera, channels, sure))
            return SVC_ERR_DB_OPERATE;
        // A null visible means no restriction, while an empty set means that nothing may be seen.
        // The intersection needs both sides sorted, which std::set provides.
        if (visible) {
            std::set<qint64> seen;
            std::set_intersection(channels.begin(), channels.end(), visible->begin(), visible->end(),
                                  std::inserter(seen, seen.end()));
            channels.swap(seen);
        }
        addChannels(channels, where, values);
        // Some channel also had a name that does not fit, so the name stored in each record has to
        // be tested. Otherwise the channel list alone is exact and that test is spared.
        if (!sure) {
            where += QStringLiteral(" AND r.camera") + QLatin1String(CondSql::kLikeTest);
            values << lookups.camera;
        }
    } else if (visible) {
        addChannels(*visible, where, values);
    }
    // A plate part of three characters or more reads its records through the
    // trigrams; the plate's LIKE above still decides.
    QString from = QStringLiteral("vehicle_records r");
    // One phrase is enough to narrow the records; further plate texts are in the WHERE clause as
    // well.
    const QString phrase = lookups.plates > 0 ? platePhrase(lookups.plate) : QString();
    if (!phrase.isEmpty()) {
        // The CROSS JOIN makes SQLite start from the full-text hits and fetch the records by id,
        // not the other way round.
        from = QStringLiteral("vehicle_plate_fts f CROSS JOIN vehicle_records r ON r.id = f.rowid");
        where = QStringLiteral("f.vehicle_plate_fts MATCH ? AND ") + where;
        // The MATCH test is put in front of the clause, so its value has to come first in the list
        // too.
        values.prepend(phrase);
    }
    QSqlQuery count(db);
    if (!run(db, count, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(from, where), values, __LINE__,
             "vehicle record count")
        || !count.next())
        return SVC_ERR_DB_OPERATE;
    // The count is 64-bit and total is not; a larger count is capped instead of wrapping to a
    // small number.
    total = unsigned(std::min<qint64>(count.value(0).toLongLong(), std::numeric_limits<unsigned>::max()));
    // A request for 5000 rows gets at most 1000, and one for 0 rows gets the count alone.
    const quint32 pageSize = std::min(cond.nCount, kMaxPageSize);
    if (pageSize == 0 || cond.nStart >= total)
        return SVC_OK;
    // The page's ids first, from the indexes alone, then their rows.
    QVariantList pageValues = values;
    pageValues << qint64(pageSize) << qint64(cond.nStart);
    QSqlQuery ids(db);
    // The id as second key settles records of the same second; without it a record could turn up
    // on two pages or on none.
    if (!run(db, ids,
             QStringLiteral("SELECT r.id FROM %1 WHERE %2 ORDER BY r.snap_time DESC, r.id DESC LIMIT ? OFFSET ?")
                 .arg(from, where),
             pageValues, __LINE__, "vehicle record page"))
        return SVC_ERR_DB_OPERATE;
    std::vector<qint64> order;
    QVariantList idValues;
    QStringList marks;
    while (ids.next()) {
        order.push_back(ids.value(0).toLongLong());
        idValues << order.back();
        marks << QStringLiteral("?");
    }
    if (order.empty())
        return SVC_OK;
    QSqlQuery q(db);
    // IN returns the rows in no promised order, which is why they are put back into the order of
    // the ids afterwards.
    if (!run(db, q,
             QStringLiteral("SELECT %1 FROM vehicle_records WHERE id IN (%2)")
                 .arg(QLatin1String(kRecordColumns), marks.join(QLatin1Char(','))),
             idValues, __LINE__, "vehicle record rows"))
        return SVC_ERR_DB_OPERATE;
    std::list<CVehicleRecordLogInfo> rows;
    ReadRows(q, rows, recordFrom);
    std::map<qint64, CVehicleRecordLogInfo*> byId;
    // The addresses stay valid because a std::list does not move its elements.
    for (CVehicleRecordLogInfo& r : rows)
        byId[r.lRecordId] = &r;
    for (qint64 id : order) {
        const auto it = byId.find(id);
        // A record deleted between the two statements has no row here and is left out, so a page
        // can be shorter than asked for.
        if (it != byId.end())
            records.push_back(std::move(*it->second));
    }
    return SVC_OK;
}

int CVehicleStore::ScenePicture(CStore& store, CVehicleRecordLogInfo& rec, const SvcRights::Scope& scope)
{
    rec.baBigPicData.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q(db);
    if (!run(db, q,
             QStringLiteral("SELECT camera, plate, plate_color, vehicle_color, vehicle_type, snap_time, scene_seed,"
                            " chn_id FROM vehicle_records WHERE id = ?"),
             {rec.lRecordId}, __LINE__, "vehicle scene"))
        return SVC_ERR_DB_OPERATE;
    // A record on a channel outside the caller's scope gets the same answer as an unknown id, so
    // the reply does not reveal that it exists.
    if (!q.next() || !scope.SeesChannel(q.value(7).toLongLong()))
        return SVC_ERR_VEHICLE_RECORD_NOT_FOUND;
    if (VehiclePictures::SceneMissing(rec.lRecordId))
        return SVC_ERR_INVALID_PARAM;
    // Reported as success: the caller gets data that it cannot decode, unlike the missing picture
    // above, which is an error code.
    if (VehiclePictures::SceneBroken(rec.lRecordId)) {
        // Bytes that look like a JPEG but end after the header.
        rec.baBigPicData = QByteArray::fromHex("ffd8ffe000104a4649460001") + QByteArray(64, '\x5a');
        return SVC_OK;
    }
    // The arguments are not in the column order of the SELECT, so check the indexes when either
    // changes. The stored seed makes the scene the same at every call.
    rec.baBigPicData = VehiclePictures::Scene(q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt(),
                                              q.value(4).toInt(), q.value(0).toString(), q.value(5).toLongLong(),
                                              quint64(q.value(6).toLongLong()));
    return SVC_OK;
}

int CVehicleStore::Member(CStore& store, qint64 id, CVehicleInfo& member)
{
    member = CVehicleInfo();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q(db);
    if (!run(db, q,
             QStringLiteral("SELECT plate, plate_color, plate_type, vehicle_type, vehicle_color, photo_seed"
                            " FROM vehicle_members WHERE id = ?"),
             {id}, __LINE__, "vehicle member"))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    member.lMemberId = id;
    const QString plate = q.value(0).toString();
    member.strPlateNo = plate.toStdString();
    member.nPlateColor = q.value(1).toInt();
    member.nPlateType = q.value(2).toInt();
    member.nVehicleType = q.value(3).toInt();
    member.nVehicleColor = q.value(4).toInt();
    const qint64 photo = q.value(5).toLongLong();
    // A seed of 0 leaves the picture name and data empty, as seedLibraries stores it for members
    // without a photo.
    if (photo != 0) {
        member.strPicName = QStringLiteral("%1.jpg").arg(id);
        member.baPicData = VehiclePictures::MemberPhoto(plate, member.nPlateColor, member.nVehicleColor,
                                                        member.nVehicleType, quint64(photo));
    }
    return SVC_OK;
}

int CVehicleStore::KeepDemoSeeded(CStore& store)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        // The libraries come before the tasks, and a failing step skips the rest. All three share
        // one transaction.
        return markDemoCameras(db) && seedLibraries(db) && CVehicleTaskStore::SeedDemo(db) ? int(SVC_OK)
                                                                                          : int(SVC_ERR_DB_OPERATE);
    });
}

int CVehicleStore::KeepDemoFilled(CStore& store, N_TIME_T now, N_TIME_T startedAt)
{
    qint64 added = 0;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        return fillRecords(db, now, startedAt, added) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
    // Plans of the searches follow the filled store.
    if (rc == SVC_OK && added > 0) {
        QSqlDatabase db = store.Connection();
        QSqlQuery analyze(db);
        analyze.exec(QStringLiteral("ANALYZE vehicle_records"));
    }
    return rc;
}

// Adds count records at random times in the span without touching the fill mark, so KeepDemoFilled
// goes on from where it was. A count of 0 is accepted; a store without plate cameras gives
// SVC_ERR_NOT_FOUND. The same seed with the same cameras and members gives the same records apart
// from their ids.
int CVehicleStore::StoreRecords(CStore& store, qint64 count, N_TIME_T from, N_TIME_T to, quint64 seed)
{
    if (count < 0 || to < from)
        return SVC_ERR_INVALID_PARAM;
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        std::vector<Camera> cameras;
        std::vector<MemberRow> members;
        if (!loadCameras(db, cameras) || !loadMembers(db, members))
            return int(SVC_ERR_DB_OPERATE);
        if (cameras.empty())
            return int(SVC_ERR_NOT_FOUND);
        std::vector<const MemberRow*> listed;
        for (const MemberRow& m : members)
            if (m.listed)
                listed.push_back(&m);
        qint64 id = 0;
        QSqlQuery ins(db);
        if (!nextId(db, id) || !prepareInsert(db, ins))
            return int(SVC_ERR_DB_OPERATE);
        QString error;
        CFaceRng rng(seed);
        const double span = double(to - from);
        for (qint64 i = 0; i < count; ++i) {
            // Times are not sorted, so ids and times run independently here. If from equals to,
            // every record gets that one time.
            const N_TIME_T t = from + N_TIME_T(span * rng.Unit());
            // One record in eleven is an alarm on average: a count of 1100 gives about 100 alarms
            // and 1000 passages.
            const int kind = rng.Chance(1.0 / 11.0) ? VEHICLE_RECORD_ALARM : VEHICLE_RECORD_PASS;
            if (!insertRecord(ins, id++, kind, t, rng, cameras, members, listed, error))
                return int(SVC_ERR_DB_OPERATE);
        }
        // The cap is applied once at the end, so a count above it is generated in full before the
        // oldest records of each kind are removed.
        return stageFlush(db) && trimToCap(db) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}
