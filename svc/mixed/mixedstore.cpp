#include "mixedstore.h"

#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/face/face_rng.h"
#include "svc/resultcode.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace {

const char* const kSource = "mixedstore";
constexpr N_TIME_T kDemoSlot = 180;

const char* tableOf(int kind)
{
    switch (kind) {
    case MIXED_RECORD_FACE: return "mixed_face_records";
    case MIXED_RECORD_NONMOTOR: return "mixed_nonmotor_records";
    case MIXED_RECORD_VEHICLE: return "mixed_vehicle_records";
    default: return nullptr;
    }
}

bool run(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line, const char* what)
{
    return RunLoggedSql(db, q, sql, values, kSource, line, what);
}

// Whole decimal number within 32 bits, nothing else.
bool parseCode(const std::string& text, int& out)
{
    bool ok = false;
    const qint64 v = QString::fromStdString(text).trimmed().toLongLong(&ok);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = int(v);
    return true;
}

bool parseTime(const std::string& text, qint64& out)
{
    bool ok = false;
    out = QString::fromStdString(text).trimmed().toLongLong(&ok);
    return ok;
}

// "contains" pattern with the wildcard characters taken literally.
QString containsPattern(const std::string& text)
{
    QString v = QString::fromUtf8(text.c_str(), int(text.size())).left(CMixedStore::kMaxTextLength);
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    v.replace(QLatin1Char('%'), QLatin1String("\\%"));
    v.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + v + QLatin1Char('%');
}

// The code keys of a search (op 0) and their columns.
using KeyTable = std::map<int, const char*>;

const KeyTable& faceKeys()
{
    static const KeyTable t = {{16, "gender"},      {34, "age_group"},   {35, "glasses"}, {36, "sleeve"},
                               {37, "upper_color"}, {38, "trousers"},    {39, "lower_color"},
                               {41, "shoes"},       {42, "hair"},        {43, "bag"}};
    return t;
}

// Rider criteria test the first rider: the one the cards show.
const KeyTable& nonMotorKeys()
{
    static const KeyTable t = {{16, "r_gender"},      {34, "r_age_group"}, {36, "r_sleeve"},
                               {37, "r_upper_color"}, {38, "r_trousers"},  {39, "r_lower_color"},
                               {41, "r_shoes"},       {42, "r_hair"},      {43, "r_bag"},
                               {33, "direction"},     {44, "speed_level"}, {45, "nonmotor_type"}};
    return t;
}

const KeyTable& vehicleKeys()
{
    static const KeyTable t = {{19, "vehicle_type"}, {20, "plate_color"}, {21, "plate_type"},
                               {22, "vehicle_color"}, {33, "direction"},  {44, "speed_level"}};
    return t;
}

// The criteria of cond as a WHERE clause with its bound values.
int buildWhere(const CAlarmQueryCond& cond, int kind, const std::set<qint64>* visible, QString& where,
               QVariantList& values)
{
    if (cond.lstItem.size() > CMixedStore::kMaxItems)
        return SVC_ERR_INVALID_PARAM;
    const KeyTable& keys = kind == MIXED_RECORD_FACE ? faceKeys() : kind == MIXED_RECORD_NONMOTOR ? nonMotorKeys()
                                                                                                  : vehicleKeys();
    const bool vehicle = kind == MIXED_RECORD_VEHICLE;
    QStringList parts;
    QVariantList partValues;
    qint64 from = std::numeric_limits<qint64>::min(), to = std::numeric_limits<qint64>::max();
    bool haveFrom = false, haveTo = false;
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        const int key = item.nKey;
        const int op = item.nOperator;
        if (key == 5 && op == 7) {
            if (!item.strValue.empty())
                return SVC_ERR_INVALID_PARAM;
            continue;                       // newest first is the order anyway
        }
        if (key == 5 && (op == 3 || op == 4)) {
            qint64 t = 0;
            if (!parseTime(item.strValue, t))
                return SVC_ERR_INVALID_PARAM;
            if (op == 3) {
                from = haveFrom ? std::max(from, t) : t;
                haveFrom = true;
            } else {
                to = haveTo ? std::min(to, t) : t;
                haveTo = true;
            }
            continue;
        }
        if (key == 4 && op == 5) {
            parts << QStringLiteral("camera LIKE ? ESCAPE '\\'");
            partValues << containsPattern(item.strValue);
            continue;
        }
        if (vehicle && key == 18 && op == 5) {
            // Plates are stored in capitals; the part is found as typed,
            // every character taken literally.
            const QString part = QString::fromUtf8(item.strValue.c_str(), int(item.strValue.size()))
                                     .left(CMixedStore::kMaxTextLength)
                                     .toUpper();
            parts << QStringLiteral("instr(plate, ?) > 0");
            partValues << part;
            continue;
        }
        if (vehicle && key == 47 && op == 5)
            continue;                       // accepted, sets nothing
        if (vehicle && key == 46 && op == 9) {
            QStringList marks;
            for (const QString& part : QString::fromStdString(item.strValue).split(QLatin1Char(','))) {
                const QString id = part.trimmed();
                if (id.isEmpty())
                    continue;
                if (id.size() > CMixedStore::kMaxTextLength || marks.size() >= int(CMixedStore::kMaxItems))
                    return SVC_ERR_INVALID_PARAM;
                marks << QStringLiteral("?");
                partValues << id;
            }
            if (marks.isEmpty())
                return SVC_ERR_INVALID_PARAM;
            parts << QStringLiteral("logo_code IN (%1)").arg(marks.join(QLatin1Char(',')));
            continue;
        }
        const auto column = keys.find(key);
        if (op != 0 || column == keys.end())
            return SVC_ERR_INVALID_PARAM;
        int code = 0;
        if (!parseCode(item.strValue, code))
            return SVC_ERR_INVALID_PARAM;
        parts << QStringLiteral("%1 = ?").arg(QLatin1String(column->second));
        partValues << code;
    }
    // A search reads at most one week: both bounds, no further apart.
    if (!haveFrom || !haveTo || (to > from && to - from > CMixedStore::kMaxSpan))
        return SVC_ERR_INVALID_PARAM;
    QStringList all{QStringLiteral("snap_time >= ?"), QStringLiteral("snap_time <= ?")};
    values << from << to;
    all << parts;
    values << partValues;
    if (visible) {
        if (visible->empty()) {
            all << QStringLiteral("0");
        } else {
            QStringList marks;
            for (qint64 id : *visible) {
                marks << QStringLiteral("?");
                values << id;
            }
            all << QStringLiteral("chn_id IN (%1)").arg(marks.join(QLatin1Char(',')));
        }
    }
    where = all.join(QStringLiteral(" AND "));
    return SVC_OK;
}

// Runs the count and the page query of a kind; read gets each row.
template <typename Read>
int queryPage(CStore& store, int kind, const CAlarmQueryCond& cond, const std::set<qint64>* visible,
              const char* columns, int& total, Read read)
{
    total = 0;
    QString where;
    QVariantList values;
    if (const int rc = buildWhere(cond, kind, visible, where, values))
        return rc;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    const QString table = QLatin1String(tableOf(kind));
    QSqlQuery count(db);
    if (!run(db, count, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), values, __LINE__,
             "mixed record count")
        || !count.next())
        return SVC_ERR_DB_OPERATE;
    const qint64 all = count.value(0).toLongLong();
    const quint32 pageSize = std::min(cond.nCount, CMixedStore::kMaxPageSize);
    if (pageSize > 0 && qint64(cond.nStart) < all) {
        QVariantList pageValues = values;
        pageValues << qint64(pageSize) << qint64(cond.nStart);
        QSqlQuery q(db);
        if (!run(db, q,
                 QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY snap_time DESC, id DESC LIMIT ? OFFSET ?")
                     .arg(QLatin1String(columns), table, where),
                 pageValues, __LINE__, "mixed record page"))
            return SVC_ERR_DB_OPERATE;
        while (q.next())
            read(q);
    }
    total = int(std::min<qint64>(all, std::numeric_limits<int>::max()));
    return SVC_OK;
}

// A text column's value: never NULL.
QVariant text(const QString& s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

qint64 seedValue(quint64 seed)
{
    return qint64(seed & ((quint64(1) << 62) - 1));
}

CAlarmSnapshotPic sceneOf(qint64 seed)
{
    CAlarmSnapshotPic pic;
    if (seed > 0)
        pic.strUrl = MixedGen::SceneKey(quint64(seed)).toStdString();
    return pic;
}

bool nextIds(QSqlDatabase& db, qint64 ids[3])
{
    for (int kind = MIXED_RECORD_FACE; kind <= MIXED_RECORD_VEHICLE; ++kind) {
        QSqlQuery q(db);
        if (!run(db, q, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM %1").arg(QLatin1String(tableOf(kind))), {},
                 __LINE__, "mixed id")
            || !q.next())
            return false;
        ids[kind - 1] = std::max(q.value(0).toLongLong() + 1, CMixedStore::kFirstId);
    }
    return true;
}

// The prepared inserts of one write.
struct Inserts
{
    QSqlQuery face, nonMotor, rider, vehicle;
    qint64 ids[3] = {0, 0, 0};
    explicit Inserts(QSqlDatabase& db) : face(db), nonMotor(db), rider(db), vehicle(db) {}
    bool Prepare(QSqlDatabase& db)
    {
        return nextIds(db, ids)
               && face.prepare(QStringLiteral(
                   "INSERT INTO mixed_face_records (id, snap_time, chn_id, camera, age_group, gender, nation, glasses,"
                   " sleeve, upper_color, trousers, lower_color, shoes, hair, bag, face_seed, person_seed, scene_seed)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
               && nonMotor.prepare(QStringLiteral(
                   "INSERT INTO mixed_nonmotor_records (id, snap_time, chn_id, camera, speed_level, direction,"
                   " nonmotor_type, riders, r_gender, r_age_group, r_sleeve, r_upper_color, r_trousers, r_lower_color,"
                   " r_shoes, r_hair, r_bag, pic_seed, scene_seed)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
               && rider.prepare(QStringLiteral(
                   "INSERT INTO mixed_riders (record_id, idx, gender, age_group, sleeve, upper_color, trousers,"
                   " lower_color, hat, shoes, hair, bag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
               && vehicle.prepare(QStringLiteral(
                   "INSERT INTO mixed_vehicle_records (id, snap_time, chn_id, camera, plate, plate_color, plate_type,"
                   " vehicle_type, vehicle_color, speed, speed_unit, speed_level, direction, logo_code, pic_seed,"
                   " plate_seed, scene_seed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    }
};

// Writes the batch's records of the kinds wanted (0: all) and gives the
// live records their ids.
bool insertBatch(Inserts& ins, CHN_ID chnId, const QString& camera, N_TIME_T t, MixedGen::Batch& b, int only)
{
    QString error;
    CStructDataInfo& d = b.data;
    const qint64 scene = seedValue(b.seed);
    auto seedAt = [](const std::vector<quint64>& seeds, int i) {
        return i < int(seeds.size()) ? seedValue(seeds[size_t(i)]) : qint64(0);
    };
    if (only == 0 || only == MIXED_RECORD_FACE) {
        std::vector<bool> faceFiled(size_t(d.faces.size()), false);
        for (int i = 0; i < d.persons.size(); ++i) {
            CStructPersonInfo& p = d.persons[i];
            const int f = i < int(b.faceOfPerson.size()) ? b.faceOfPerson[size_t(i)] : -1;
            const CStructFaceInfo* face = f >= 0 && f < d.faces.size() ? &d.faces.at(f) : nullptr;
            const qint64 id = ins.ids[0]++;
            if (!RunWithValues(ins.face,
                               {id, t, chnId, text(camera), p.ageGroup, p.gender, face ? face->nation : 0,
                                face ? face->glasses : 0, p.sleeve, p.upperColor, p.trousers, p.lowerColor, p.shoes,
                                p.hair, p.bag, face ? seedAt(b.faceSeeds, f) : qint64(0), seedAt(b.personSeeds, i),
                                scene},
                               error))
                return false;
            p.id = id;
            if (face) {
                d.faces[f].id = id;
                faceFiled[size_t(f)] = true;
            }
        }
        // Faces whose persons are not made out are records of their own.
        for (int i = 0; i < d.faces.size(); ++i) {
            if (faceFiled[size_t(i)])
                continue;
            CStructFaceInfo& f = d.faces[i];
            const qint64 id = ins.ids[0]++;
            if (!RunWithValues(ins.face,
                               {id, t, chnId, text(camera), f.ageGroup, f.gender, f.nation, f.glasses, 0, 0, 0, 0, 0, 0, 0,
                                seedAt(b.faceSeeds, i), 0, scene},
                               error))
                return false;
            f.id = id;
        }
    }
    if (only == 0 || only == MIXED_RECORD_NONMOTOR) {
        for (int i = 0; i < d.nonMotorVehicles.size(); ++i) {
            CStructNonMotorVehicleInfo& v = d.nonMotorVehicles[i];
            const qint64 id = ins.ids[1]++;
            const bool rider = !v.riders.isEmpty();
            const PersonAttr r = rider ? v.riders.first() : PersonAttr();
            auto riderValue = [rider](int value) { return rider ? QVariant(value) : QVariant(QVariant::Int); };
            if (!RunWithValues(ins.nonMotor,
                               {id, t, chnId, text(camera), v.speedLevel, v.direction, v.nonMotorType, v.riders.size(),
                                riderValue(r.gender), riderValue(r.ageGroup), riderValue(r.sleeve),
                                riderValue(r.upperColor), riderValue(r.trousers), riderValue(r.lowerColor),
                                riderValue(r.shoes), riderValue(r.hair), riderValue(r.bag), seedAt(b.nonMotorSeeds, i),
                                scene},
                               error))
                return false;
            for (int k = 0; k < v.riders.size(); ++k) {
                const PersonAttr& a = v.riders.at(k);
                if (!RunWithValues(ins.rider,
                                   {id, k, a.gender, a.ageGroup, a.sleeve, a.upperColor, a.trousers, a.lowerColor, a.hat,
                                    a.shoes, a.hair, a.bag},
                                   error))
                    return false;
            }
            v.id = id;
        }
    }
    if (only == 0 || only == MIXED_RECORD_VEHICLE) {
        for (int i = 0; i < d.vehicles.size(); ++i) {
            CStructVehicleInfo& v = d.vehicles[i];
            const qint64 id = ins.ids[2]++;
            const quint64 s = MixedGen::SeedOf(id, 7);
            const double speed = double(s % 900) / 10.0;
            if (!RunWithValues(ins.vehicle,
                               {id, t, chnId, text(camera), text(v.plateNo), v.plateColor, v.plateType, v.vehicleType,
                                v.vehicleColor, speed, int(s % 20 == 0), v.speedLevel, v.direction, text(v.logoCode),
                                seedAt(b.vehicleSeeds, i), seedAt(b.plateSeeds, i), scene},
                               error))
                return false;
            v.id = id;
        }
    }
    return true;
}

bool trimToCap(QSqlDatabase& db)
{
    for (int kind = MIXED_RECORD_FACE; kind <= MIXED_RECORD_VEHICLE; ++kind) {
        const QString table = QLatin1String(tableOf(kind));
        QSqlQuery c(db);
        if (!run(db, c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table), {}, __LINE__, "mixed count") || !c.next())
            return false;
        const qint64 over = c.value(0).toLongLong() - CMixedStore::kRecordCap;
        if (over <= 0)
            continue;
        QSqlQuery del(db);
        if (kind == MIXED_RECORD_NONMOTOR
            && !run(db, del,
                    QStringLiteral("DELETE FROM mixed_riders WHERE record_id IN (SELECT id FROM mixed_nonmotor_records"
                                   " ORDER BY snap_time, id LIMIT ?)"),
                    {over}, __LINE__, "mixed rider cap"))
            return false;
        if (!run(db, del,
                 QStringLiteral("DELETE FROM %1 WHERE id IN (SELECT id FROM %1 ORDER BY snap_time, id LIMIT ?)").arg(table),
                 {over}, __LINE__, "mixed cap"))
            return false;
    }
    return true;
}

PersonAttr riderFrom(const QSqlQuery& q, int first)
{
    PersonAttr a;
    a.gender = q.value(first).toInt();
    a.ageGroup = q.value(first + 1).toInt();
    a.sleeve = q.value(first + 2).toInt();
    a.upperColor = q.value(first + 3).toInt();
    a.trousers = q.value(first + 4).toInt();
    a.lowerColor = q.value(first + 5).toInt();
    a.hat = q.value(first + 6).toInt();
    a.shoes = q.value(first + 7).toInt();
    a.hair = q.value(first + 8).toInt();
    a.bag = q.value(first + 9).toInt();
    return a;
}

} // namespace

int CMixedStore::StoreBatch(CStore& store, CHN_ID chnId, const QString& camera, N_TIME_T t, MixedGen::Batch& batch)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        Inserts ins(db);
        if (!ins.Prepare(db) || !insertBatch(ins, chnId, camera, t, batch, 0))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
}

int CMixedStore::QueryFaces(CStore& store, const CAlarmQueryCond& cond, const std::set<qint64>* visible, int& total,
                            QList<CStructFaceRecordLogInfo>& out)
{
    out.clear();
    QList<CStructFaceRecordLogInfo> page;
    const int rc = queryPage(
        store, MIXED_RECORD_FACE, cond, visible,
        "id, snap_time, chn_id, camera, age_group, gender, nation, glasses, sleeve, upper_color, trousers,"
        " lower_color, shoes, hair, bag, face_seed, person_seed, scene_seed",
        total, [&](const QSqlQuery& q) {
            CStructFaceRecordLogInfo r;
            r.id = q.value(0).toLongLong();
            r.snapTime = q.value(1).toLongLong();
            r.channelId = q.value(2).toLongLong();
            r.cameraName = q.value(3).toString();
            r.ageGroup = q.value(4).toInt();
            r.gender = q.value(5).toInt();
            r.nation = q.value(6).toInt();
            r.glasses = q.value(7).toInt();
            r.sleeve = q.value(8).toInt();
            r.upperColor = q.value(9).toInt();
            r.trousers = q.value(10).toInt();
            r.lowerColor = q.value(11).toInt();
            r.shoes = q.value(12).toInt();
            r.hair = q.value(13).toInt();
            r.bag = q.value(14).toInt();
            const quint64 faceSeed = quint64(q.value(15).toLongLong());
            const quint64 personSeed = quint64(q.value(16).toLongLong());
            r.facePicture = MixedGen::FacePicture(r.gender, r.ageGroup, r.glasses, r.hair, faceSeed);
            const PersonAttr a{r.gender, r.ageGroup, r.sleeve, r.upperColor, r.trousers, r.lowerColor, 0,
                               r.shoes, r.hair, r.bag};
            if (personSeed != 0)
                r.personPicture = MixedGen::PersonPicture(a, personSeed);
            r.scenePicture = sceneOf(q.value(17).toLongLong());
            page.append(r);
        });
    if (rc == SVC_OK)
        out.swap(page);
    return rc;
}

int CMixedStore::QueryNonMotor(CStore& store, const CAlarmQueryCond& cond, const std::set<qint64>* visible, int& total,
                               QList<CStructNoMotorVheicleRecordLogInfo>& out)
{
    out.clear();
    QList<CStructNoMotorVheicleRecordLogInfo> page;
    std::vector<qint64> picSeeds;
    const int rc = queryPage(store, MIXED_RECORD_NONMOTOR, cond, visible,
                             "id, snap_time, chn_id, camera, speed_level, direction, nonmotor_type, pic_seed, scene_seed",
                             total, [&](const QSqlQuery& q) {
                                 CStructNoMotorVheicleRecordLogInfo r;
                                 r.id = q.value(0).toLongLong();
                                 r.snapTime = q.value(1).toLongLong();
                                 r.channelId = q.value(2).toLongLong();
                                 r.cameraName = q.value(3).toString();
                                 r.speedLevel = q.value(4).toInt();
                                 r.direction = q.value(5).toInt();
                                 r.nonMotorType = q.value(6).toInt();
                                 picSeeds.push_back(q.value(7).toLongLong());
                                 r.scenePicture = sceneOf(q.value(8).toLongLong());
                                 page.append(r);
                             });
    if (rc != SVC_OK)
        return rc;
    if (!page.isEmpty()) {
        QSqlDatabase db = store.Connection();
        QStringList marks;
        QVariantList ids;
        std::map<qint64, int> index;
        for (int i = 0; i < page.size(); ++i) {
            marks << QStringLiteral("?");
            ids << page.at(i).id;
            index[page.at(i).id] = i;
        }
        QSqlQuery q(db);
        if (!run(db, q,
                 QStringLiteral("SELECT record_id, gender, age_group, sleeve, upper_color, trousers, lower_color, hat,"
                                " shoes, hair, bag FROM mixed_riders WHERE record_id IN (%1) ORDER BY record_id, idx")
                     .arg(marks.join(QLatin1Char(','))),
                 ids, __LINE__, "mixed riders")) {
            total = 0;
            return SVC_ERR_DB_OPERATE;
        }
        while (q.next())
            page[index[q.value(0).toLongLong()]].riders.append(riderFrom(q, 1));
        for (int i = 0; i < page.size(); ++i) {
            CStructNoMotorVheicleRecordLogInfo& r = page[i];
            r.nonMotorPicture = MixedGen::NonMotorPicture(r.nonMotorType, r.riders, quint64(picSeeds[size_t(i)]));
        }
    }
    out.swap(page);
    return SVC_OK;
}

int CMixedStore::QueryVehicles(CStore& store, const CAlarmQueryCond& cond, const std::set<qint64>* visible, int& total,
                               QList<CStructVehicleRecordLogInfo>& out)
{
    out.clear();
    QList<CStructVehicleRecordLogInfo> page;
    const int rc = queryPage(
        store, MIXED_RECORD_VEHICLE, cond, visible,
        "id, snap_time, chn_id, camera, plate, plate_color, plate_type, vehicle_type, vehicle_color, speed,"
        " speed_unit, speed_level, direction, logo_code, pic_seed, plate_seed, scene_seed",
        total, [&](const QSqlQuery& q) {
            CStructVehicleRecordLogInfo r;
            r.id = q.value(0).toLongLong();
            r.snapTime = q.value(1).toLongLong();
            r.channelId = q.value(2).toLongLong();
            r.cameraName = q.value(3).toString();
            const QString plate = q.value(4).toString();
            r.plateNo = plate.toStdString();
            r.plateColor = q.value(5).toInt();
            r.plateType = q.value(6).toInt();
            r.vehicleType = q.value(7).toInt();
            r.vehicleColor = q.value(8).toInt();
            r.speed = q.value(9).toFloat();
            r.speedUnit = q.value(10).toInt();
            r.speedLevel = q.value(11).toInt();
            r.direction = q.value(12).toInt();
            r.logoCode = q.value(13).toString();
            r.vehiclePicture = MixedGen::VehiclePicture(r.vehicleType, r.vehicleColor, plate, r.plateColor,
                                                        quint64(q.value(14).toLongLong()));
            r.platePicture = MixedGen::PlatePicture(plate, r.plateColor, quint64(q.value(15).toLongLong()));
            r.scenePicture = sceneOf(q.value(16).toLongLong());
            page.append(r);
        });
    if (rc == SVC_OK)
        out.swap(page);
    return rc;
}

int CMixedStore::KeepDemoFilled(CStore& store, N_TIME_T now)
{
    std::vector<std::pair<CHN_ID, QString>> cameras;
    if (const int rc = ReportingCameras(store, cameras))
        return rc;
    if (cameras.empty())
        return SVC_OK;
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery top(db);
        if (!run(db, top,
                 QStringLiteral("SELECT MAX(COALESCE((SELECT MAX(snap_time) FROM mixed_face_records), 0),"
                                " COALESCE((SELECT MAX(snap_time) FROM mixed_nonmotor_records), 0),"
                                " COALESCE((SELECT MAX(snap_time) FROM mixed_vehicle_records), 0))"),
                 {}, __LINE__, "mixed newest")
            || !top.next())
            return int(SVC_ERR_DB_OPERATE);
        const N_TIME_T from = std::max<N_TIME_T>(top.value(0).toLongLong() + 1, now - kDemoDays * 86400);
        Inserts ins(db);
        if (!ins.Prepare(db))
            return int(SVC_ERR_DB_OPERATE);
        for (N_TIME_T slot = (from + kDemoSlot - 1) / kDemoSlot * kDemoSlot; slot <= now; slot += kDemoSlot) {
            CFaceRng rng(CFaceRng::Mix(quint64(slot) ^ 0x6d1c));
            const N_TIME_T t = std::min<N_TIME_T>(now, slot + rng.Pick(int(kDemoSlot)));
            if (t < from)
                continue;
            const auto& cam = cameras[size_t(rng.Pick(int(cameras.size())))];
            MixedGen::Batch b = MixedGen::Make(MixedGen::SeedOf(cam.first, quint64(slot) | (quint64(1) << 40)), false);
            if (!insertBatch(ins, cam.first, cam.second, t, b, 0))
                return int(SVC_ERR_DB_OPERATE);
        }
        return trimToCap(db) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}

namespace {

bool reportingCameras(QSqlDatabase& db, std::vector<std::pair<CHN_ID, QString>>& out)
{
    out.clear();
    QSqlQuery q(db);
    if (!run(db, q,
             QStringLiteral("SELECT c.id, c.name FROM channels c JOIN channel_mixed m ON m.chn_id = c.id"
                            " WHERE m.flag = 1 AND c.chn_type = ? ORDER BY c.id"),
             {int(CHANNEL_TYPE_VIDEO)}, __LINE__, "mixed cameras"))
        return false;
    while (q.next())
        out.emplace_back(q.value(0).toLongLong(), q.value(1).toString());
    return true;
}

} // namespace

bool CMixedStore::InsertRecords(QSqlDatabase& db, int kind, qint64 count, N_TIME_T from, N_TIME_T to, quint64 seed,
                                QString& error)
{
    std::vector<std::pair<CHN_ID, QString>> cameras;
    if (!tableOf(kind) || count < 0 || to < from || !reportingCameras(db, cameras)) {
        error = QStringLiteral("bad mixed-traffic record range or kind");
        return false;
    }
    if (count == 0)
        return true;
    if (cameras.empty()) {
        error = QStringLiteral("no camera reports mixed traffic");
        return false;
    }
    // Times in order, so that ids follow the time as they do live.
    CFaceRng rng(seed);
    std::vector<N_TIME_T> times(static_cast<size_t>(count));
    const double span = double(to - from);
    for (N_TIME_T& t : times)
        t = from + N_TIME_T(span * rng.Unit());
    std::sort(times.begin(), times.end());
    Inserts ins(db);
    if (!ins.Prepare(db))
        return false;
    qint64 written = 0;
    size_t next = 0;
    while (written < count) {
        MixedGen::Batch b = MixedGen::Make((rng.Next() & ((quint64(1) << 62) - 1)) | 1, false);
        // Only the records wanted, at most the rest.
        const qint64 left = count - written;
        if (kind == MIXED_RECORD_FACE) {
            while (b.data.persons.size() > left) {
                b.data.persons.removeLast();
                b.faceOfPerson.pop_back();
            }
            std::vector<bool> linked(size_t(b.data.faces.size()), false);
            for (int f : b.faceOfPerson)
                if (f >= 0)
                    linked[size_t(f)] = true;
            // Linked faces come first in their persons' order, so dropping
            // unlinked ones keeps the links.
            int room = int(left - b.data.persons.size());
            QList<CStructFaceInfo> faces;
            std::vector<quint64> seeds;
            for (int i = 0; i < b.data.faces.size(); ++i) {
                if (!linked[size_t(i)] && room-- <= 0)
                    continue;
                faces.append(b.data.faces.at(i));
                seeds.push_back(b.faceSeeds[size_t(i)]);
            }
            b.data.faces = faces;
            b.faceSeeds = seeds;
        } else if (kind == MIXED_RECORD_NONMOTOR) {
            while (b.data.nonMotorVehicles.size() > left)
                b.data.nonMotorVehicles.removeLast();
        } else {
            while (b.data.vehicles.size() > left)
                b.data.vehicles.removeLast();
        }
        const qint64 before = ins.ids[kind - 1];
        const auto& cam = cameras[size_t(rng.Pick(int(cameras.size())))];
        if (!insertBatch(ins, cam.first, cam.second, times[std::min(next, times.size() - 1)], b, kind)) {
            error = QStringLiteral("a mixed-traffic record was not written");
            return false;
        }
        const qint64 added = ins.ids[kind - 1] - before;
        written += added;
        next += size_t(added);
    }
    return trimToCap(db);
}

int CMixedStore::StoreRecords(CStore& store, int kind, qint64 count, N_TIME_T from, N_TIME_T to, quint64 seed)
{
    if (!tableOf(kind) || count < 0 || count > kRecordCap || to < from)
        return SVC_ERR_INVALID_PARAM;
    std::vector<std::pair<CHN_ID, QString>> cameras;
    if (const int rc = ReportingCameras(store, cameras))
        return rc;
    if (cameras.empty())
        return SVC_ERR_NOT_FOUND;
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QString error;
        return InsertRecords(db, kind, count, from, to, seed, error) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}

int CMixedStore::ReportingCameras(CStore& store, std::vector<std::pair<CHN_ID, QString>>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    return reportingCameras(db, out) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

qint64 CMixedStore::Count(CStore& store, int kind)
{
    const char* table = tableOf(kind);
    if (!table)
        return 0;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return 0;
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)), {}, __LINE__, "mixed count")
        || !q.next())
        return 0;
    return q.value(0).toLongLong();
}
