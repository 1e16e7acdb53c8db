// The prepared inserts of a write: the records of a batch stored, their
// digest entries kept.

#include "mixedstore.h"
#include "mixedstore_p.h"

#include "svc/face/beans_face.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace mixedstore_p;

namespace {

// Keeps the low 62 bits, so the result is never negative and fits a signed 64-bit column: a seed
// of 2^63 + 5 is stored as 5, and one below 2^62 is stored unchanged.
qint64 seedValue(quint64 seed)
{
    return qint64(seed & ((quint64(1) << 62) - 1));
}

// Fills ids with the next free id of each record table, one slot per kind at kind - 1. The ids are
// read once here and then counted up in memory by insertBatch, so they hold only while nobody else
// inserts into these tables.
bool nextIds(QSqlDatabase& db, qint64 ids[3])
{
    for (int kind = MIXED_RECORD_FACE; kind <= MIXED_RECORD_VEHICLE; ++kind) {
        QSqlQuery q(db);
        if (!run(db, q, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM %1").arg(QLatin1String(tableOf(kind))), {},
                 __LINE__, "mixed id")
            || !q.next())
            return false;
        // COALESCE turns an empty table into 0, so numbering then starts at kFirstId or 1,
        // whichever is larger. A table whose highest id is 41 goes on at 42, unless kFirstId lies
        // above that.
        ids[kind - 1] = std::max(q.value(0).toLongLong() + 1, CMixedStore::kFirstId);
    }
    return true;
}

// The column order is a contract: insertBatch passes its values by position, so a column added or
// moved here must be added or moved in its value list too. The first four columns are the same for
// each kind, because Store reads time, channel and camera from positions 1 to 3. A kind that is
// neither face nor non-motor gets the vehicle list.
const std::vector<const char*>& insertColumns(int kind)
{
    static const std::vector<const char*> face = {
        "id", "snap_time", "chn_id", "camera", "age_group", "gender", "nation", "glasses", "sleeve", "upper_color",
        "trousers", "lower_color", "shoes", "hair", "bag", "face_seed", "person_seed", "scene_seed"};
    static const std::vector<const char*> nonMotor = {
        "id", "snap_time", "chn_id", "camera", "speed_level", "direction", "nonmotor_type", "riders", "r_gender",
        "r_age_group", "r_sleeve", "r_upper_color", "r_trousers", "r_lower_color", "r_shoes", "r_hair", "r_bag",
        "pic_seed", "scene_seed"};
    static const std::vector<const char*> vehicle = {
        "id", "snap_time", "chn_id", "camera", "plate", "plate_color", "plate_type", "vehicle_type", "vehicle_color",
        "speed", "speed_unit", "speed_level", "direction", "logo_code", "pic_seed", "plate_seed", "scene_seed"};
    return kind == MIXED_RECORD_FACE ? face : kind == MIXED_RECORD_NONMOTOR ? nonMotor : vehicle;
}

// Names and marks grow in the same loop, so there is one placeholder per column. Only names from
// the code's own lists enter the SQL text; the values are bound later.
QString insertSql(int kind)
{
    QStringList names, marks;
    for (const char* c : insertColumns(kind)) {
        names << QLatin1String(c);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(QLatin1String(tableOf(kind)), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// Where each digest column of a kind sits among its insert's values.
const std::vector<int>& digestPositions(int kind)
{
    // A digest column must also be named in insertColumns. Otherwise the search ends at
    // columns.end() and yields a position one past the last value, which Store would then read.
    // Among the face columns, for example, gender is position 5.
    static const auto make = [](int k) {
        std::vector<int> out;
        const auto& columns = insertColumns(k);
        for (const char* c : digestColumns(k))
            out.push_back(int(std::find_if(columns.begin(), columns.end(),
                                           [c](const char* x) { return std::strcmp(x, c) == 0; })
                              - columns.begin()));
        return out;
    };
    // Built on the first call and shared afterwards, in kind order, so the lookup is valid only
    // for the three record kinds and not for the rider's 0.
    static const std::vector<int> t[3] = {make(MIXED_RECORD_FACE), make(MIXED_RECORD_NONMOTOR),
                                          make(MIXED_RECORD_VEHICLE)};
    return t[kind - 1];
}

} // namespace

namespace mixedstore_p {

bool Inserts::Prepare()
{
    // The chain stops at the first failure. It has to succeed before Store or insertBatch is used,
    // since they rely on the ids and the prepared statements it sets up.
    return beginDigestWrite(db, digest) && nextIds(db, ids) && face.prepare(insertSql(MIXED_RECORD_FACE))
           && nonMotor.prepare(insertSql(MIXED_RECORD_NONMOTOR))
           && rider.prepare(QStringLiteral(
               "INSERT INTO mixed_riders (record_id, idx, gender, age_group, sleeve, upper_color, trousers,"
               " lower_color, hat, shoes, hair, bag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
           && vehicle.prepare(insertSql(MIXED_RECORD_VEHICLE));
}

// Runs the insert of one row and, for a record, adds its digest entry from the same values, so
// that both hold the same data. Kind 0 stands for a rider row.
bool Inserts::Store(int kind, const QVariantList& v)
{
    QString error;
    QSqlQuery& q = kind == MIXED_RECORD_FACE ? face : kind == MIXED_RECORD_NONMOTOR ? nonMotor
                                              : kind == MIXED_RECORD_VEHICLE       ? vehicle
                                                                                   : rider;
    if (!RunWithValues(q, v, error))
        return false;
    // Rider rows have no digest entry, and their positions 1 to 3 are not time, channel and
    // camera.
    if (kind == 0)
        return true;
    const std::vector<int>& at = digestPositions(kind);
    // Declared outside the lambda so that it lives until Add has finished with the cells.
    QByteArray keep;
    digest.Add(kind, v.at(1).toLongLong(), v.at(2).toLongLong(), v.at(3).toString(),
               [&](int i) { return cellOf(v.at(at[size_t(i)]), keep); });
    // Entries gather in memory and are written when the digest is full; Finish writes the rest.
    return !digest.Full() || digest.Flush(db);
}

bool Inserts::Finish(bool trim)
{
    // The order matters: the last gathered entries are flushed before trimming, and the digest
    // write is ended only when both have succeeded.
    return digest.Flush(db) && (!trim || trimToCap(db, digest)) && endDigestWrite(db, digest);
}

// Stores the kinds chosen by only, 0 meaning all of them, and writes the new ids back into the
// batch. On the first failure it returns false with earlier rows already inserted and ids already
// set; nothing here undoes them.
bool insertBatch(Inserts& ins, CHN_ID chnId, const QString& camera, N_TIME_T t, MixedGen::Batch& b, int only)
{
    CStructDataInfo& d = b.data;
    const qint64 scene = seedValue(b.seed);
    // A seed list may be shorter than its objects; a missing seed is stored as 0.
    auto seedAt = [](const std::vector<quint64>& seeds, int i) {
        return i < int(seeds.size()) ? seedValue(seeds[size_t(i)]) : qint64(0);
    };
    if (only == 0 || only == MIXED_RECORD_FACE) {
        std::vector<bool> faceFiled(size_t(d.faces.size()), false);
        // A person and its face share one record and one id. With two persons, three faces and
        // faceOfPerson {1}, person 0 is stored with face 1, person 1 without a face, and faces 0
        // and 2 follow in the next loop: four records.
        for (int i = 0; i < d.persons.size(); ++i) {
            CStructPersonInfo& p = d.persons[i];
            const int f = i < int(b.faceOfPerson.size()) ? b.faceOfPerson[size_t(i)] : -1;
            // An index outside the face list counts as no face, so nation, glasses and the face
            // seed become 0.
            const CStructFaceInfo* face = f >= 0 && f < d.faces.size() ? &d.faces.at(f) : nullptr;
            const qint64 id = ins.ids[0]++;
            if (!ins.Store(MIXED_RECORD_FACE,
                           {id, t, chnId, text(camera), p.ageGroup, p.gender, face ? face->nation : 0,
                            face ? face->glasses : 0, p.sleeve, p.upperColor, p.trousers, p.lowerColor, p.shoes,
                            p.hair, p.bag, face ? seedAt(b.faceSeeds, f) : qint64(0), seedAt(b.personSeeds, i),
                            scene}))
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
            if (!ins.Store(MIXED_RECORD_FACE,
                           {id, t, chnId, text(camera), f.ageGroup, f.gender, f.nation, f.glasses, 0, 0, 0, 0, 0, 0, 0,
                            seedAt(b.faceSeeds, i), 0, scene}))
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
            // Without a rider these columns are bound as NULL, which keeps "no rider" apart from a
            // rider whose attribute is 0.
            auto riderValue = [rider](int value) { return rider ? QVariant(value) : QVariant(QVariant::Int); };
            if (!ins.Store(MIXED_RECORD_NONMOTOR,
                           {id, t, chnId, text(camera), v.speedLevel, v.direction, v.nonMotorType, v.riders.size(),
                            riderValue(r.gender), riderValue(r.ageGroup), riderValue(r.sleeve),
                            riderValue(r.upperColor), riderValue(r.trousers), riderValue(r.lowerColor),
                            riderValue(r.shoes), riderValue(r.hair), riderValue(r.bag), seedAt(b.nonMotorSeeds, i),
                            scene}))
                return false;
            // The record itself carries only the first rider's attributes. Here each rider, the
            // first included, gets a row under the record's id, and only these rows hold the hat.
            for (int k = 0; k < v.riders.size(); ++k) {
                const PersonAttr& a = v.riders.at(k);
                if (!ins.Store(0,
                               {id, k, a.gender, a.ageGroup, a.sleeve, a.upperColor, a.trousers, a.lowerColor, a.hat,
                                a.shoes, a.hair, a.bag}))
                    return false;
            }
            v.id = id;
        }
    }
    if (only == 0 || only == MIXED_RECORD_VEHICLE) {
        for (int i = 0; i < d.vehicles.size(); ++i) {
            CStructVehicleInfo& v = d.vehicles[i];
            const qint64 id = ins.ids[2]++;
            // The speed and its unit are drawn from a seed of the id, not taken from the payload.
            // The speed runs from 0.0 to 89.9: s = 1240 gives 340 / 10 = 34.0, and as 1240 is
            // divisible by 20 the unit is 1 instead of 0.
            const quint64 s = MixedGen::SeedOf(id, 7);
            const double speed = double(s % 900) / 10.0;
            if (!ins.Store(MIXED_RECORD_VEHICLE,
                           {id, t, chnId, text(camera), text(v.plateNo), v.plateColor, v.plateType, v.vehicleType,
                            v.vehicleColor, speed, int(s % 20 == 0), v.speedLevel, v.direction, text(v.logoCode),
                            seedAt(b.vehicleSeeds, i), seedAt(b.plateSeeds, i), scene}))
                return false;
            v.id = id;
        }
    }
    return true;
}

} // namespace mixedstore_p
