// The criteria of a search turned into its WHERE clause, and the page
// queries of each kind.

#include "mixedstore.h"
#include "mixedstore_p.h"

#include "svc/core/condsql.h"
#include "svc/core/idkey.h"
#include "svc/core/store.h"
#include "svc/core/timespan.h"
#include "svc/face/beans_face.h"
#include "svc/resultcode.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

using namespace mixedstore_p;

namespace {

// Whole decimal number within 32 bits, nothing else.
bool parseCode(const std::string& text, int& out)
{
    // Read in 64 bits first, so that 2147483648 is refused instead of wrapping to a negative code.
    // Blanks around the number are accepted, an empty text is not.
    bool ok = false;
    const qint64 v = QString::fromStdString(text).trimmed().toLongLong(&ok);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = int(v);
    return true;
}

// "contains" pattern with the wildcard characters taken literally.
QString containsPattern(const std::string& text)
{
    // The text is cut to 64 characters before the pattern is built, so the cut cannot fall inside
    // an escaped wildcard.
    return CondSql::Contains(QString::fromUtf8(text.c_str(), int(text.size())).left(CMixedStore::kMaxTextLength));
}

// A map is sorted by key number, not by the order written here, and a key's place in it is the
// place of its byte in a digest entry. Adding, removing or renumbering a key shifts those bytes,
// so entries already stored must then be built again. This holds for all three tables.
const KeyTable& faceKeys()
{
    static const KeyTable t = {{MixedKey::kGender, "gender"},          {MixedKey::kAgeGroup, "age_group"},
                               {MixedKey::kGlasses, "glasses"},        {MixedKey::kSleeve, "sleeve"},
                               {MixedKey::kUpperColor, "upper_color"}, {MixedKey::kTrousers, "trousers"},
                               {MixedKey::kLowerColor, "lower_color"}, {MixedKey::kShoes, "shoes"},
                               {MixedKey::kHair, "hair"},              {MixedKey::kBag, "bag"}};
    return t;
}

// Rider criteria test the first rider: the one the cards show.
const KeyTable& nonMotorKeys()
{
    // The r_ columns are in the record's own row, so a search on the rider needs no join with
    // mixed_riders.
    static const KeyTable t = {{MixedKey::kGender, "r_gender"},          {MixedKey::kAgeGroup, "r_age_group"},
                               {MixedKey::kSleeve, "r_sleeve"},          {MixedKey::kUpperColor, "r_upper_color"},
                               {MixedKey::kTrousers, "r_trousers"},      {MixedKey::kLowerColor, "r_lower_color"},
                               {MixedKey::kShoes, "r_shoes"},            {MixedKey::kHair, "r_hair"},
                               {MixedKey::kBag, "r_bag"},                {MixedKey::kDirection, "direction"},
                               {MixedKey::kSpeedLevel, "speed_level"},   {MixedKey::kNonMotorType, "nonmotor_type"}};
    return t;
}

// Keys of two families share this map, so their numbers must differ: a map drops the second entry
// with an equal key.
const KeyTable& vehicleKeys()
{
    static const KeyTable t = {{VehicleKey::kVehicleType, "vehicle_type"},   {VehicleKey::kPlateColor, "plate_color"},
                               {VehicleKey::kPlateType, "plate_type"},       {VehicleKey::kVehicleColor, "vehicle_color"},
                               {MixedKey::kDirection, "direction"},          {MixedKey::kSpeedLevel, "speed_level"}};
    return t;
}

} // namespace

namespace mixedstore_p {

// Any kind other than face and non-motor gets the vehicle table, whereas tableOf gives null for an
// unknown one.
const KeyTable& keysOf(int kind)
{
    return kind == MIXED_RECORD_FACE ? faceKeys() : kind == MIXED_RECORD_NONMOTOR ? nonMotorKeys() : vehicleKeys();
}

bool countIn(QSqlDatabase& db, const QString& table, const Search& s, qint64 lo, qint64 hi, qint64& n)
{
    // Works on a copy and replaces the first two values, which buildWhere guarantees to be the
    // time bounds; the other criteria stay as they are.
    QVariantList values = s.values;
    values[0] = lo;
    values[1] = hi;
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, s.where), values, __LINE__,
             "mixed record count")
        || !q.next())
        return false;
    n = q.value(0).toLongLong();
    return true;
}

} // namespace mixedstore_p

namespace {

// The criteria of cond as a search.
int buildWhere(const CAlarmQueryCond& cond, int kind, const std::set<qint64>* visible, Search& s)
{
    if (cond.lstItem.size() > CMixedStore::kMaxItems)
        return SVC_ERR_INVALID_PARAM;
    const KeyTable& keys = keysOf(kind);
    const bool vehicle = kind == MIXED_RECORD_VEHICLE;
    // parts collects the tests on records, rowParts those that also hold for a whole digest row.
    // The values must be added in the order of their placeholders.
    QStringList parts, rowParts;
    QVariantList partValues;
    N_TIME_T from = TimeSpan::kEarliest, to = TimeSpan::kLatest;
    bool haveFrom = false, haveTo = false;
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        const int key = item.nKey;
        const int op = item.nOperator;
        if (key == MixedKey::kTime && op == CondOp::kClosing) {
            if (!item.strValue.empty())
                return SVC_ERR_INVALID_PARAM;
            continue;                       // newest first is the order anyway
        }
        if (key == MixedKey::kTime && (op == CondOp::kFrom || op == CondOp::kTo)) {
            N_TIME_T t = 0;
            if (!TimeSpan::Read(item.strValue, t))
                return SVC_ERR_INVALID_PARAM;
            if (op == CondOp::kFrom) {
                // Repeated bounds narrow the range: begins of 100 and 200 give 200, and the
                // earliest end wins likewise.
                from = haveFrom ? std::max(from, t) : t;
                haveFrom = true;
            } else {
                to = haveTo ? std::min(to, t) : t;
                haveTo = true;
            }
            continue;
        }
        // The camera name is a column of the digest row too, so the same test goes into both
        // clauses and no entry has to be opened for it.
        if (key == MixedKey::kCamera && op == CondOp::kContains) {
            const QString term = QStringLiteral("camera") + QLatin1String(CondSql::kLikeTest);
            parts << term;
            rowParts << term;
            partValues << containsPattern(item.strValue);
            s.rowValues << partValues.last();
            continue;
        }
        if (vehicle && key == VehicleKey::kPlate && op == CondOp::kContains) {
            // Plates are stored in their stored form (capitals, half width):
            // the part too, every character then taken literally.
            const QString part = IdKey::Normal(QString::fromUtf8(item.strValue.c_str(), int(item.strValue.size())))
                                     .left(CMixedStore::kMaxTextLength);
            // Compared byte by byte, which leaves no wildcards and no case folding. The digest
            // looks for the same UTF-8 bytes, so both ways count alike.
            parts << QStringLiteral("instr(CAST(plate AS BLOB), CAST(? AS BLOB)) > 0");
            partValues << part;
            s.filter.plateParts.push_back(part.toUtf8());
            continue;
        }
        if (vehicle && key == VehicleKey::kAnyPicture && op == CondOp::kContains)
            continue;                       // accepted, sets nothing
        if (vehicle && key == VehicleKey::kMake && op == CondOp::kInList) {
            QStringList marks;
            std::vector<quint16> makes;
            // Empty places are skipped: "3,,5" asks for two makes. More than 64 ids, or one longer
            // than 64 characters, refuse the whole search.
            for (const QString& part : QString::fromStdString(item.strValue).split(QLatin1Char(','))) {
                const QString id = part.trimmed();
                if (id.isEmpty())
                    continue;
                if (id.size() > CMixedStore::kMaxTextLength || marks.size() >= int(CMixedStore::kMaxItems))
                    return SVC_ERR_INVALID_PARAM;
                marks << QStringLiteral("?");
                partValues << id;
                quint16 make = 0;
                // An id such as "012" is a different text from "12", but the digest keeps only
                // plain numbers below 65535. One such id sends the whole search to the records.
                if (makeCodeOf(id.toUtf8(), make))
                    makes.push_back(make);
                else
                    s.filter.usable = false;    // only the records can tell
            }
            // A list of nothing but commas and blanks is an error rather than a criterion that
            // matches everything.
            if (marks.isEmpty())
                return SVC_ERR_INVALID_PARAM;
            parts << QStringLiteral("logo_code IN (%1)").arg(marks.join(QLatin1Char(',')));
            s.filter.makes.push_back(makes);
            continue;
        }
        // Everything not handled above must be an equality test on a code of this kind; plates or
        // makes asked of faces end here and are refused.
        const auto column = keys.find(key);
        if (op != CondOp::kEqual || column == keys.end())
            return SVC_ERR_INVALID_PARAM;
        int code = 0;
        if (!parseCode(item.strValue, code))
            return SVC_ERR_INVALID_PARAM;
        parts << QStringLiteral("%1 = ?").arg(QLatin1String(column->second));
        partValues << code;
        quint8 byte = 0;
        // The digest can hold codes from -8 to 245, as bytes 0 to 253. Beyond that several values
        // share one byte, so the records must answer. The distance in the sorted map is the byte's
        // position in the entry.
        if (codeByteOf(code, byte))
            s.filter.codes.emplace_back(int(std::distance(keys.begin(), column)), byte);
        else
            s.filter.usable = false;
    }
    // A search reads at most one week: both bounds, no further apart (an end
    // before the begin finds nothing).
    if (!haveFrom || !haveTo || TimeSpan::Check(from, to, TimeSpan::Order::Any, CMixedStore::kMaxSpan) != SVC_OK)
        return SVC_ERR_INVALID_PARAM;
    // The time bounds have to stay the first two terms and values, because countIn and queryPage
    // overwrite values 0 and 1 with the bounds of a segment.
    QStringList all{QStringLiteral("snap_time >= ?"), QStringLiteral("snap_time <= ?")};
    s.values << from << to;
    s.from = from;
    s.to = to;
    all << parts;
    s.values << partValues;
    if (visible) {
        QString term;
        QVariantList ids;
        // A session that sees no channel gets a term that is false for every row; a null set adds
        // no term at all.
        if (visible->empty()) {
            term = QStringLiteral("0");
        } else {
            for (qint64 id : *visible)
                ids << id;
            term = QStringLiteral("chn_id IN (%1)").arg(CondSql::Marks(ids.size()));
        }
        all << term;
        s.values << ids;
        // chn_id is a digest column as well, so hidden channels are left out of the digest counts
        // too.
        rowParts << term;
        s.rowValues << ids;
    }
    s.where = all.join(QStringLiteral(" AND "));
    s.rowWhere = rowParts.join(QStringLiteral(" AND "));
    return SVC_OK;
}

// Runs the count and the page query of a kind; read gets each row.
template <typename Read>
int queryPage(CStore& store, int kind, const CAlarmQueryCond& cond, const std::set<qint64>* visible,
              const char* columns, int& total, Read read)
{
    // Set to 0 at once and to the real number at the very end, so each failure in between leaves
    // 0.
    total = 0;
    Search s;
    if (const int rc = buildWhere(cond, kind, visible, s))
        return rc;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    const QString table = QLatin1String(tableOf(kind));
    std::vector<Segment> segments;
    // A failure ends the search, while 0 merely means that the records have to be counted.
    const int digest = digestSegments(db, kind, table, s, segments);
    if (digest < 0)
        return SVC_ERR_DB_OPERATE;
    qint64 all = 0;
    if (digest > 0) {
        for (const Segment& g : segments)
            all += g.n;
    } else {
        if (!countIn(db, table, s, s.from, s.to, all))
            return SVC_ERR_DB_OPERATE;
        // The whole range becomes a single segment, so the paging below works the same without the
        // digest.
        segments.push_back({s.from, s.to, all});
    }
    // A page size of 0 asks for the total alone; a start at or past the total gives no rows but
    // still the total.
    const quint32 pageSize = std::min(cond.nCount, CMixedStore::kMaxPageSize);
    if (pageSize > 0 && qint64(cond.nStart) < all) {
        // Only the stretch that holds the page: from the segment of its
        // first record to the one that completes it.
        size_t first = 0;
        // Whole segments before the page are passed over. With counts 30, 0, 50, 40, start 35 and
        // size 60, the first two are skipped, skip becomes 5, and the page begins in the third.
        qint64 skip = qint64(cond.nStart);
        while (first < segments.size() && skip >= segments[first].n)
            skip -= segments[first++].n;
        size_t last = std::min(first, segments.size() - 1);
        // Segments are added until they hold the skipped rows and the page. In that example 50 is
        // less than 5 + 60, so the fourth is taken too.
        for (qint64 have = segments[last].n; have < skip + qint64(pageSize) && last + 1 < segments.size();)
            have += segments[++last].n;
        QVariantList pageValues = s.values;
        // Segments run from new to old, so the last one gives the lower time bound and the first
        // one the upper.
        pageValues[0] = segments[last].lo;
        pageValues[1] = segments[std::min(first, segments.size() - 1)].hi;
        // LIMIT and OFFSET come last in the statement, so their values do too. The offset counts
        // from the first segment read, not from the start of the search.
        pageValues << qint64(pageSize) << skip;
        QSqlQuery q(db);
        // The id settles the order of records with the same time; without it a record could show
        // up on two pages or on none.
        if (!run(db, q,
                 QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY snap_time DESC, id DESC LIMIT ? OFFSET ?")
                     .arg(QLatin1String(columns), table, s.where),
                 pageValues, __LINE__, "mixed record page"))
            return SVC_ERR_DB_OPERATE;
        while (q.next())
            read(q);
    }
    // A count beyond the range of int is reported as the largest int.
    total = int(std::min<qint64>(all, std::numeric_limits<int>::max()));
    return SVC_OK;
}

// A seed of 0 or below means there is no scene, and the address stays empty.
CAlarmSnapshotPic sceneOf(qint64 seed)
{
    CAlarmSnapshotPic pic;
    if (seed > 0)
        pic.strUrl = MixedGen::SceneKey(quint64(seed)).toStdString();
    return pic;
}

// first is the column of the gender; the nine others must follow in exactly this order, as the
// rider query in QueryNonMotor selects them.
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

int CMixedStore::QueryFaces(CStore& store, const CAlarmQueryCond& cond, const std::set<qint64>* visible, int& total,
                            QList<CStructFaceRecordLogInfo>& out)
{
    out.clear();
    // Rows gather in a list of their own and are swapped in on success, so a failure leaves out
    // empty.
    QList<CStructFaceRecordLogInfo> page;
    const int rc = queryPage(
        store, MIXED_RECORD_FACE, cond, visible,
        "id, snap_time, chn_id, camera, age_group, gender, nation, glasses, sleeve, upper_color, trousers,"
        " lower_color, shoes, hair, bag, face_seed, person_seed, scene_seed",
        total, [&](const QSqlQuery& q) {
            // The numbers are positions in the column list above; a column added in the middle
            // shifts all those after it.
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
            // Seeds are kept as signed 64-bit numbers; the cast brings back the same bits, also
            // for those stored as negative.
            const quint64 faceSeed = quint64(q.value(15).toLongLong());
            const quint64 personSeed = quint64(q.value(16).toLongLong());
            r.facePicture = MixedGen::FacePicture(r.gender, r.ageGroup, r.glasses, r.hair, faceSeed);
            // Filled in the order of the fields of PersonAttr. The 0 is the hat, which is not
            // among the columns read.
            const PersonAttr a{r.gender, r.ageGroup, r.sleeve, r.upperColor, r.trousers, r.lowerColor, 0,
                               r.shoes, r.hair, r.bag};
            // With a seed of 0 the record has no picture of the person, and the field stays as
            // constructed.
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
    // Kept in step with page, one seed per row: the picture shows the riders, who are read only
    // after the page query.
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
    // An empty page skips the rider query, whose id list would have nothing in it.
    if (!page.isEmpty()) {
        QSqlDatabase db = store.Connection();
        QStringList marks;
        QVariantList ids;
        std::map<qint64, int> index;
        for (int i = 0; i < page.size(); ++i) {
            marks << QStringLiteral("?");
            ids << page.at(i).id;
            // Leads from a record id back to its row, since the riders arrive in order of id and
            // the page is in order of time.
            index[page.at(i).id] = i;
        }
        QSqlQuery q(db);
        if (!run(db, q,
                 QStringLiteral("SELECT record_id, gender, age_group, sleeve, upper_color, trousers, lower_color, hat,"
                                " shoes, hair, bag FROM mixed_riders WHERE record_id IN (%1) ORDER BY record_id, idx")
                     .arg(marks.join(QLatin1Char(','))),
                 ids, __LINE__, "mixed riders")) {
            // queryPage has already set the total; it is taken back so that a failure reports no
            // matches.
            total = 0;
            return SVC_ERR_DB_OPERATE;
        }
        // Within one record the rows come by idx, so the riders keep their stored order. A record
        // without riders keeps an empty list.
        while (q.next())
            page[index[q.value(0).toLongLong()]].riders.append(riderFrom(q, 1));
        // Drawn only now that every rider of the page is in place.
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
            // Kept as a QString next to the record's std::string, because both pictures below are
            // drawn from it.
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
            // Type, colours and plate go in with the seed, so the picture is drawn from the same
            // values the record shows.
            r.vehiclePicture = MixedGen::VehiclePicture(r.vehicleType, r.vehicleColor, plate, r.plateColor,
                                                        quint64(q.value(14).toLongLong()));
            r.platePicture = MixedGen::PlatePicture(plate, r.plateColor, quint64(q.value(15).toLongLong()));
            r.scenePicture = sceneOf(q.value(16).toLongLong());
            page.append(r);
        });
    // On failure the rows read so far are dropped and out stays empty, as in QueryFaces.
    if (rc == SVC_OK)
        out.swap(page);
    return rc;
}
