#include "mixedstore.h"

#include "svc/core/condsql.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/face/face_rng.h"
#include "svc/resultcode.h"
#include "svc/face/beans_face.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

const char* const kSource = "mixedstore";
constexpr N_TIME_T kDemoSlot = 180;
std::atomic<qint64> g_recordCap{CMixedStore::kRecordCap};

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
    return CondSql::Contains(QString::fromUtf8(text.c_str(), int(text.size())).left(CMixedStore::kMaxTextLength));
}

// The code keys of a search (op 0) and their columns.
using KeyTable = std::map<int, const char*>;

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
    static const KeyTable t = {{MixedKey::kGender, "r_gender"},          {MixedKey::kAgeGroup, "r_age_group"},
                               {MixedKey::kSleeve, "r_sleeve"},          {MixedKey::kUpperColor, "r_upper_color"},
                               {MixedKey::kTrousers, "r_trousers"},      {MixedKey::kLowerColor, "r_lower_color"},
                               {MixedKey::kShoes, "r_shoes"},            {MixedKey::kHair, "r_hair"},
                               {MixedKey::kBag, "r_bag"},                {MixedKey::kDirection, "direction"},
                               {MixedKey::kSpeedLevel, "speed_level"},   {MixedKey::kNonMotorType, "nonmotor_type"}};
    return t;
}

const KeyTable& vehicleKeys()
{
    static const KeyTable t = {{VehicleKey::kVehicleType, "vehicle_type"},   {VehicleKey::kPlateColor, "plate_color"},
                               {VehicleKey::kPlateType, "plate_type"},       {VehicleKey::kVehicleColor, "vehicle_color"},
                               {MixedKey::kDirection, "direction"},          {MixedKey::kSpeedLevel, "speed_level"}};
    return t;
}

const KeyTable& keysOf(int kind)
{
    return kind == MIXED_RECORD_FACE ? faceKeys() : kind == MIXED_RECORD_NONMOTOR ? nonMotorKeys() : vehicleKeys();
}

// The digest: per kind, half hour, channel and camera name, the count of
// the records and their codes packed one record after another (a byte per
// code of the key table in its order; vehicles add the make and the plate
// with its length). Kept by this store's writes in their own
// transactions; rebuilt from the records where records are deleted, and
// wholly when a kind is marked stale (a write of anyone else).
constexpr N_TIME_T kBucket = 1800;
constexpr int kCodeBias = 8;
constexpr quint8 kOtherCode = 254;  // a value the byte cannot hold
constexpr quint8 kNullCode = 255;
constexpr int kDigestFlushBytes = 8 << 20;

qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool codeByteOf(qint64 code, quint8& out)
{
    if (code < -kCodeBias || code >= qint64(kOtherCode) - kCodeBias)
        return false;
    out = quint8(code + kCodeBias);
    return true;
}

// A stored value as the digest reads it; data: a text's or a blob's bytes.
struct Cell
{
    enum Type { Null, Integer, Text, Other } type = Null;
    qint64 integer = 0;
    const char* data = "";
    int size = 0;
};

// A value about to be bound; keep holds its bytes.
Cell cellOf(const QVariant& v, QByteArray& keep)
{
    Cell c;
    if (v.isNull())
        return c;
    switch (v.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        c.type = Cell::Integer;
        c.integer = v.toLongLong();
        return c;
    case QMetaType::QString: c.type = Cell::Text; break;
    default: c.type = Cell::Other; break;
    }
    keep = v.toByteArray();
    c.data = keep.constData();
    c.size = keep.size();
    return c;
}

// Column col of a row read straight from the store.
Cell cellOf(sqlite3_stmt* st, int col)
{
    Cell c;
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_NULL: return c;
    case SQLITE_INTEGER:
        c.type = Cell::Integer;
        c.integer = sqlite3_column_int64(st, col);
        return c;
    case SQLITE_TEXT: c.type = Cell::Text; break;
    default: c.type = Cell::Other; break;
    }
    const void* data = sqlite3_column_blob(st, col);
    c.size = sqlite3_column_bytes(st, col);
    c.data = data ? static_cast<const char*>(data) : "";
    return c;
}

quint8 storedCodeByte(const Cell& c)
{
    if (c.type == Cell::Null)
        return kNullCode;
    quint8 b = kOtherCode;
    if (c.type != Cell::Integer || !codeByteOf(c.integer, b))
        b = kOtherCode;         // a real or a text never equals a code
    return b;
}

void appendText(QByteArray& out, const QByteArray& t)
{
    if (t.size() < 255) {
        out.append(char(t.size()));
    } else {
        const quint32 n = quint32(t.size());
        out.append(char(255));
        out.append(reinterpret_cast<const char*>(&n), sizeof n);
    }
    out.append(t);
}

bool readText(const char*& p, const char* end, std::string_view& t)
{
    if (p >= end)
        return false;
    quint32 n = quint8(*p++);
    if (n == 255) {
        if (end - p < qint64(sizeof n))
            return false;
        std::memcpy(&n, p, sizeof n);
        p += sizeof n;
    }
    if (qint64(end - p) < qint64(n))
        return false;
    t = std::string_view(p, n);
    p += n;
    return true;
}

// The columns of a kind's digest: its codes, then (vehicles) plate, make.
std::vector<const char*> digestColumns(int kind)
{
    std::vector<const char*> out;
    for (const auto& k : keysOf(kind))
        out.push_back(k.second);
    if (kind == MIXED_RECORD_VEHICLE) {
        out.push_back("plate");
        out.push_back("logo_code");
    }
    return out;
}

// A make as the digest holds it: a plain decimal number below kOtherMake
// ("0", "12"; not "012" or " 12").
constexpr quint16 kOtherMake = 65535;

bool makeCodeOf(const QByteArray& id, quint16& out)
{
    if (id.isEmpty() || id.size() > 5 || (id.size() > 1 && id.at(0) == '0'))
        return false;
    quint32 v = 0;
    for (char c : id) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + quint32(c - '0');
    }
    if (v >= kOtherMake)
        return false;
    out = quint16(v);
    return true;
}

// Appends one record's digest entry to e; value(i) is its digest column i.
// Vehicles: the codes, the make in two bytes, the plate.
template <typename Value>
void appendEntry(QByteArray& e, int kind, Value value)
{
    const int codes = int(keysOf(kind).size());
    for (int i = 0; i < codes; ++i)
        e.append(char(storedCodeByte(value(i))));
    if (kind == MIXED_RECORD_VEHICLE) {
        // Each cell is used before the next is read.
        const Cell logo = value(codes + 1);
        quint16 make = kOtherMake;
        if (logo.type != Cell::Text || !makeCodeOf(QByteArray::fromRawData(logo.data, logo.size), make))
            make = kOtherMake;
        e.append(char(make & 0xff));
        e.append(char(make >> 8));
        const Cell plate = value(codes);
        appendText(e, plate.type == Cell::Null || plate.type == Cell::Integer ? QByteArray()
                                                                             : QByteArray::fromRawData(plate.data, plate.size));
    }
}

// What a search tests in each record, as the digest holds it.
struct DigestFilter
{
    bool usable = true;
    std::vector<std::pair<int, quint8>> codes;  // digest position, byte
    std::vector<QByteArray> plateParts;
    std::vector<std::vector<quint16>> makes;
    bool NeedsEntries() const { return !codes.empty() || !plateParts.empty() || !makes.empty(); }
};

// The records of entries that pass f; -1 when the entries are malformed.
qint64 countMatches(int kind, const QByteArray& entries, const DigestFilter& f)
{
    const int codes = int(keysOf(kind).size());
    const bool texts = kind == MIXED_RECORD_VEHICLE;
    std::vector<std::string_view> parts;
    for (const QByteArray& part : f.plateParts)
        parts.emplace_back(part.constData(), size_t(part.size()));
    const char* p = entries.constData();
    const char* const end = p + entries.size();
    qint64 n = 0;
    while (p < end) {
        if (end - p < codes)
            return -1;
        bool pass = true;
        for (const auto& c : f.codes)
            if (quint8(p[c.first]) != c.second) {
                pass = false;
                break;
            }
        p += codes;
        if (texts) {
            if (end - p < 2)
                return -1;
            const quint16 make = quint16(quint8(p[0]) | (quint8(p[1]) << 8));
            p += 2;
            std::string_view plate;
            if (!readText(p, end, plate))
                return -1;
            for (size_t i = 0; pass && i < f.makes.size(); ++i)
                pass = std::find(f.makes[i].begin(), f.makes[i].end(), make) != f.makes[i].end();
            for (size_t i = 0; pass && i < parts.size(); ++i)
                pass = plate.find(parts[i]) != std::string_view::npos;
        }
        if (pass)
            ++n;
    }
    return n;
}

// A search: its WHERE clause on the records (the first two values are the
// time bounds), the part of it that also holds on digest rows (camera and
// channels), and what the digest tests in each record.
struct Search
{
    QString where;
    QVariantList values;
    QString rowWhere;
    QVariantList rowValues;
    DigestFilter filter;
    qint64 from = 0, to = 0;
};

// The criteria of cond as a search.
int buildWhere(const CAlarmQueryCond& cond, int kind, const std::set<qint64>* visible, Search& s)
{
    if (cond.lstItem.size() > CMixedStore::kMaxItems)
        return SVC_ERR_INVALID_PARAM;
    const KeyTable& keys = keysOf(kind);
    const bool vehicle = kind == MIXED_RECORD_VEHICLE;
    QStringList parts, rowParts;
    QVariantList partValues;
    qint64 from = std::numeric_limits<qint64>::min(), to = std::numeric_limits<qint64>::max();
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
            qint64 t = 0;
            if (!parseTime(item.strValue, t))
                return SVC_ERR_INVALID_PARAM;
            if (op == CondOp::kFrom) {
                from = haveFrom ? std::max(from, t) : t;
                haveFrom = true;
            } else {
                to = haveTo ? std::min(to, t) : t;
                haveTo = true;
            }
            continue;
        }
        if (key == MixedKey::kCamera && op == CondOp::kContains) {
            const QString term = QStringLiteral("camera") + QLatin1String(CondSql::kLikeTest);
            parts << term;
            rowParts << term;
            partValues << containsPattern(item.strValue);
            s.rowValues << partValues.last();
            continue;
        }
        if (vehicle && key == VehicleKey::kPlate && op == CondOp::kContains) {
            // Plates are stored in capitals; the part is found as typed,
            // every character taken literally.
            const QString part = QString::fromUtf8(item.strValue.c_str(), int(item.strValue.size()))
                                     .left(CMixedStore::kMaxTextLength)
                                     .toUpper();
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
            for (const QString& part : QString::fromStdString(item.strValue).split(QLatin1Char(','))) {
                const QString id = part.trimmed();
                if (id.isEmpty())
                    continue;
                if (id.size() > CMixedStore::kMaxTextLength || marks.size() >= int(CMixedStore::kMaxItems))
                    return SVC_ERR_INVALID_PARAM;
                marks << QStringLiteral("?");
                partValues << id;
                quint16 make = 0;
                if (makeCodeOf(id.toUtf8(), make))
                    makes.push_back(make);
                else
                    s.filter.usable = false;    // only the records can tell
            }
            if (marks.isEmpty())
                return SVC_ERR_INVALID_PARAM;
            parts << QStringLiteral("logo_code IN (%1)").arg(marks.join(QLatin1Char(',')));
            s.filter.makes.push_back(makes);
            continue;
        }
        const auto column = keys.find(key);
        if (op != CondOp::kEqual || column == keys.end())
            return SVC_ERR_INVALID_PARAM;
        int code = 0;
        if (!parseCode(item.strValue, code))
            return SVC_ERR_INVALID_PARAM;
        parts << QStringLiteral("%1 = ?").arg(QLatin1String(column->second));
        partValues << code;
        quint8 byte = 0;
        if (codeByteOf(code, byte))
            s.filter.codes.emplace_back(int(std::distance(keys.begin(), column)), byte);
        else
            s.filter.usable = false;
    }
    // A search reads at most one week: both bounds, no further apart.
    if (!haveFrom || !haveTo || (to > from && to - from > CMixedStore::kMaxSpan))
        return SVC_ERR_INVALID_PARAM;
    QStringList all{QStringLiteral("snap_time >= ?"), QStringLiteral("snap_time <= ?")};
    s.values << from << to;
    s.from = from;
    s.to = to;
    all << parts;
    s.values << partValues;
    if (visible) {
        QString term;
        QVariantList ids;
        if (visible->empty()) {
            term = QStringLiteral("0");
        } else {
            for (qint64 id : *visible)
                ids << id;
            term = QStringLiteral("chn_id IN (%1)").arg(CondSql::Marks(ids.size()));
        }
        all << term;
        s.values << ids;
        rowParts << term;
        s.rowValues << ids;
    }
    s.where = all.join(QStringLiteral(" AND "));
    s.rowWhere = rowParts.join(QStringLiteral(" AND "));
    return SVC_OK;
}

// A stretch of the search's time range and the records in it that match.
struct Segment
{
    qint64 lo, hi, n;
};

bool countIn(QSqlDatabase& db, const QString& table, const Search& s, qint64 lo, qint64 hi, qint64& n)
{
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

bool digestStale(QSqlDatabase& db, int kind, bool& stale)
{
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT COUNT(*) FROM mixed_digest_stale WHERE kind = ?"), {kind}, __LINE__,
             "mixed digest state")
        || !q.next())
        return false;
    stale = q.value(0).toLongLong() > 0;
    return true;
}

// The search's range newest first in segments with their counts: the
// whole half hours from the digest, the stretches at both ends from the
// records. 1: done; 0: the digest cannot answer (the caller counts the
// records); -1: a failure.
int digestSegments(QSqlDatabase& db, int kind, const QString& table, const Search& s, std::vector<Segment>& out)
{
    out.clear();
    const qint64 kFar = qint64(1) << 50;
    if (!s.filter.usable || s.from > s.to || s.from < -kFar || s.to > kFar)
        return 0;
    const qint64 b0 = floorDiv(s.from + kBucket - 1, kBucket);
    const qint64 b1 = floorDiv(s.to + 1, kBucket) - 1;
    if (b0 > b1)
        return 0;
    bool stale = true;
    if (!digestStale(db, kind, stale))
        return -1;
    if (stale)
        return 0;
    const bool entries = s.filter.NeedsEntries();
    QSqlQuery q(db);
    QVariantList values{kind, b0, b1};
    values << s.rowValues;
    if (!run(db, q,
             QStringLiteral("SELECT bucket, n%1 FROM mixed_record_digest WHERE kind = ? AND bucket >= ? AND bucket <= ?%2")
                 .arg(entries ? QStringLiteral(", entries") : QString(),
                      s.rowWhere.isEmpty() ? QString() : QStringLiteral(" AND ") + s.rowWhere),
             values, __LINE__, "mixed digest"))
        return -1;
    std::vector<qint64> counts(size_t(b1 - b0 + 1), 0);
    while (q.next()) {
        const qint64 b = q.value(0).toLongLong();
        if (b < b0 || b > b1)
            continue;
        const qint64 n = entries ? countMatches(kind, q.value(2).toByteArray(), s.filter) : q.value(1).toLongLong();
        if (n < 0) {
            // Built again at the next write; the records answer until then.
            q.finish();
            QSqlQuery mark(db);
            run(db, mark, QStringLiteral("INSERT OR IGNORE INTO mixed_digest_stale (kind) VALUES (?)"), {kind},
                __LINE__, "mixed digest state");
            return 0;
        }
        counts[size_t(b - b0)] += n;
    }
    const qint64 top = (b1 + 1) * kBucket;
    if (top <= s.to) {
        qint64 n = 0;
        if (!countIn(db, table, s, top, s.to, n))
            return -1;
        out.push_back({top, s.to, n});
    }
    for (qint64 b = b1; b >= b0; --b)
        out.push_back({b * kBucket, b * kBucket + kBucket - 1, counts[size_t(b - b0)]});
    if (s.from < b0 * kBucket) {
        qint64 n = 0;
        if (!countIn(db, table, s, s.from, b0 * kBucket - 1, n))
            return -1;
        out.push_back({s.from, b0 * kBucket - 1, n});
    }
    return 1;
}

// Runs the count and the page query of a kind; read gets each row.
template <typename Read>
int queryPage(CStore& store, int kind, const CAlarmQueryCond& cond, const std::set<qint64>* visible,
              const char* columns, int& total, Read read)
{
    total = 0;
    Search s;
    if (const int rc = buildWhere(cond, kind, visible, s))
        return rc;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    const QString table = QLatin1String(tableOf(kind));
    std::vector<Segment> segments;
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
        segments.push_back({s.from, s.to, all});
    }
    const quint32 pageSize = std::min(cond.nCount, CMixedStore::kMaxPageSize);
    if (pageSize > 0 && qint64(cond.nStart) < all) {
        // Only the stretch that holds the page: from the segment of its
        // first record to the one that completes it.
        size_t first = 0;
        qint64 skip = qint64(cond.nStart);
        while (first < segments.size() && skip >= segments[first].n)
            skip -= segments[first++].n;
        size_t last = std::min(first, segments.size() - 1);
        for (qint64 have = segments[last].n; have < skip + qint64(pageSize) && last + 1 < segments.size();)
            have += segments[++last].n;
        QVariantList pageValues = s.values;
        pageValues[0] = segments[last].lo;
        pageValues[1] = segments[std::min(first, segments.size() - 1)].hi;
        pageValues << qint64(pageSize) << skip;
        QSqlQuery q(db);
        if (!run(db, q,
                 QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY snap_time DESC, id DESC LIMIT ? OFFSET ?")
                     .arg(QLatin1String(columns), table, s.where),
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
    static const auto make = [](int k) {
        std::vector<int> out;
        const auto& columns = insertColumns(k);
        for (const char* c : digestColumns(k))
            out.push_back(int(std::find_if(columns.begin(), columns.end(),
                                           [c](const char* x) { return std::strcmp(x, c) == 0; })
                              - columns.begin()));
        return out;
    };
    static const std::vector<int> t[3] = {make(MIXED_RECORD_FACE), make(MIXED_RECORD_NONMOTOR),
                                          make(MIXED_RECORD_VEHICLE)};
    return t[kind - 1];
}

// Digest entries of a write, added to the stored rows at the end.
class DigestWriter
{
public:
    // Adds a record's entry (value: its digest columns).
    template <typename Value>
    void Add(int kind, qint64 t, qint64 chn, const QString& camera, Value value)
    {
        const qint64 bucket = floorDiv(t, kBucket);
        // Records come in runs of one camera and half hour.
        if (!m_last || m_lastKey->kind != kind || m_lastKey->bucket != bucket || m_lastKey->chn != chn
            || m_lastKey->camera != camera) {
            const auto it = m_pending.emplace(Key{kind, bucket, chn, camera}, Slot()).first;
            m_lastKey = &it->first;
            m_last = &it->second;
        }
        ++m_last->first;
        const int before = m_last->second.size();
        appendEntry(m_last->second, kind, value);
        m_bytes += m_last->second.size() - before;
    }
    bool Full() const { return m_bytes >= kDigestFlushBytes; }
    bool Flush(QSqlDatabase& db)
    {
        if (m_pending.empty())
            return true;
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral(
                "INSERT INTO mixed_record_digest (kind, bucket, chn_id, camera, n, entries) VALUES (?, ?, ?, ?, ?, ?)"
                " ON CONFLICT (kind, bucket, chn_id, camera)"
                " DO UPDATE SET n = n + excluded.n, entries = CAST(entries || excluded.entries AS BLOB)")))
            return false;
        QString error;
        for (const auto& p : m_pending)
            if (!RunWithValues(q,
                               {p.first.kind, p.first.bucket, p.first.chn, text(p.first.camera), p.second.first,
                                p.second.second},
                               error))
                return false;
        m_pending.clear();
        m_last = nullptr;
        m_lastKey = nullptr;
        m_bytes = 0;
        return true;
    }

private:
    struct Key
    {
        int kind;
        qint64 bucket, chn;
        QString camera;
        bool operator<(const Key& o) const
        {
            return std::tie(kind, bucket, chn, camera) < std::tie(o.kind, o.bucket, o.chn, o.camera);
        }
    };
    using Slot = std::pair<qint64, QByteArray>;
    std::map<Key, Slot> m_pending;
    const Key* m_lastKey = nullptr;
    Slot* m_last = nullptr;
    qint64 m_bytes = 0;
};

// Builds the digest of a kind again from its records: buckets b0..b1, or
// all of them.
bool rebuildDigest(QSqlDatabase& db, DigestWriter& digest, int kind, bool whole, qint64 b0 = 0, qint64 b1 = 0)
{
    if (!digest.Flush(db))
        return false;
    const QString table = QLatin1String(tableOf(kind));
    QVariantList range{kind};
    if (!whole)
        range << b0 << b1;
    QSqlQuery del(db);
    if (!run(db, del,
             QStringLiteral("DELETE FROM mixed_record_digest WHERE kind = ?%1")
                 .arg(whole ? QString() : QStringLiteral(" AND bucket >= ? AND bucket <= ?")),
             range, __LINE__, "mixed digest clear"))
        return false;
    QStringList columns;
    for (const char* c : digestColumns(kind))
        columns << QLatin1String(c);
    QVariantList times;
    if (!whole)
        times << b0 * kBucket << b1 * kBucket + kBucket - 1;
    // Read straight from the store: every record of the kind may pass here.
    const QVariant handle = db.driver()->handle();
    sqlite3* h = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
                     ? *static_cast<sqlite3* const*>(handle.data())
                     : nullptr;
    const QByteArray sql = QStringLiteral("SELECT snap_time, chn_id, camera, %1 FROM %2%3")
                               .arg(columns.join(QStringLiteral(", ")), table,
                                    whole ? QString() : QStringLiteral(" WHERE snap_time >= ? AND snap_time <= ?"))
                               .toUtf8();
    sqlite3_stmt* st = nullptr;
    if (!h || sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;
    }
    if (!whole) {
        sqlite3_bind_int64(st, 1, times.at(0).toLongLong());
        sqlite3_bind_int64(st, 2, times.at(1).toLongLong());
    }
    QByteArray cameraBytes;
    QString camera;
    bool ok = true;
    int rc = SQLITE_ROW;
    while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const Cell c = cellOf(st, 2);
        if (cameraBytes.size() != c.size || std::memcmp(cameraBytes.constData(), c.data, size_t(c.size)) != 0
            || camera.isNull()) {
            cameraBytes = QByteArray(c.data, c.size);
            camera = QString::fromUtf8(cameraBytes);
        }
        digest.Add(kind, sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1), camera,
                   [st](int i) { return cellOf(st, 3 + i); });
        ok = !digest.Full() || digest.Flush(db);
    }
    sqlite3_finalize(st);
    return ok && rc == SQLITE_DONE && digest.Flush(db);
}

// Starts a write that keeps the digest: marks it as this store's own and
// builds stale digests again first.
bool beginDigestWrite(QSqlDatabase& db, DigestWriter& digest)
{
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("INSERT OR IGNORE INTO mixed_digest_writer (token) VALUES (1)"), {}, __LINE__,
             "mixed digest write")
        || !run(db, q, QStringLiteral("SELECT kind FROM mixed_digest_stale ORDER BY kind"), {}, __LINE__,
                "mixed digest state"))
        return false;
    std::vector<int> stale;
    while (q.next())
        stale.push_back(q.value(0).toInt());
    for (int kind : stale) {
        QSqlQuery done(db);
        if (tableOf(kind)
            && (!rebuildDigest(db, digest, kind, true)
                || !run(db, done, QStringLiteral("DELETE FROM mixed_digest_stale WHERE kind = ?"), {kind}, __LINE__,
                        "mixed digest state")))
            return false;
    }
    return true;
}

bool endDigestWrite(QSqlDatabase& db, DigestWriter& digest)
{
    QSqlQuery q(db);
    return digest.Flush(db)
           && run(db, q, QStringLiteral("DELETE FROM mixed_digest_writer"), {}, __LINE__, "mixed digest write");
}

bool trimToCap(QSqlDatabase& db, DigestWriter& digest)
{
    for (int kind = MIXED_RECORD_FACE; kind <= MIXED_RECORD_VEHICLE; ++kind) {
        // The digest is whole here (built again if stale, this write's
        // part stored): its count is the records'.
        const QString table = QLatin1String(tableOf(kind));
        QSqlQuery c(db);
        if (!run(db, c, QStringLiteral("SELECT COALESCE(SUM(n), 0) FROM mixed_record_digest WHERE kind = ?"), {kind},
                 __LINE__, "mixed count")
            || !c.next())
            return false;
        const qint64 over = c.value(0).toLongLong() - g_recordCap.load();
        if (over <= 0)
            continue;
        QSqlQuery span(db);
        if (!run(db, span,
                 QStringLiteral("SELECT MIN(snap_time), MAX(snap_time) FROM (SELECT snap_time FROM %1"
                                " ORDER BY snap_time, id LIMIT ?)")
                     .arg(table),
                 {over}, __LINE__, "mixed cap span")
            || !span.next())
            return false;
        const qint64 oldest = span.value(0).toLongLong(), newest = span.value(1).toLongLong();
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
        if (!rebuildDigest(db, digest, kind, false, floorDiv(oldest, kBucket), floorDiv(newest, kBucket)))
            return false;
    }
    return true;
}

// Marks stale each kind whose digest counts other than its records hold
// (rows another program inserted). Once a start, at the first use.
bool checkDigestCounts(QSqlDatabase& db)
{
    for (int kind = MIXED_RECORD_FACE; kind <= MIXED_RECORD_VEHICLE; ++kind) {
        QSqlQuery q(db);
        if (!run(db, q,
                 QStringLiteral("SELECT (SELECT COUNT(*) FROM %1)"
                                " = (SELECT COALESCE(SUM(n), 0) FROM mixed_record_digest WHERE kind = ?)")
                     .arg(QLatin1String(tableOf(kind))),
                 {kind}, __LINE__, "mixed digest check")
            || !q.next())
            return false;
        QSqlQuery mark(db);
        if (!q.value(0).toBool()
            && !run(db, mark, QStringLiteral("INSERT OR IGNORE INTO mixed_digest_stale (kind) VALUES (?)"), {kind},
                    __LINE__, "mixed digest state"))
            return false;
    }
    return true;
}

// The prepared inserts of one write; the records they store go into the
// digest.
struct Inserts
{
    QSqlQuery face, nonMotor, rider, vehicle;
    qint64 ids[3] = {0, 0, 0};
    DigestWriter digest;
    QSqlDatabase& db;
    explicit Inserts(QSqlDatabase& d) : face(d), nonMotor(d), rider(d), vehicle(d), db(d) {}
    bool Prepare()
    {
        return beginDigestWrite(db, digest) && nextIds(db, ids) && face.prepare(insertSql(MIXED_RECORD_FACE))
               && nonMotor.prepare(insertSql(MIXED_RECORD_NONMOTOR))
               && rider.prepare(QStringLiteral(
                   "INSERT INTO mixed_riders (record_id, idx, gender, age_group, sleeve, upper_color, trousers,"
                   " lower_color, hat, shoes, hair, bag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
               && vehicle.prepare(insertSql(MIXED_RECORD_VEHICLE));
    }
    // One row of a kind (0: a rider), in the order of its insert columns.
    bool Store(int kind, const QVariantList& v)
    {
        QString error;
        QSqlQuery& q = kind == MIXED_RECORD_FACE ? face : kind == MIXED_RECORD_NONMOTOR ? nonMotor
                                                  : kind == MIXED_RECORD_VEHICLE       ? vehicle
                                                                                       : rider;
        if (!RunWithValues(q, v, error))
            return false;
        if (kind == 0)
            return true;
        const std::vector<int>& at = digestPositions(kind);
        QByteArray keep;
        digest.Add(kind, v.at(1).toLongLong(), v.at(2).toLongLong(), v.at(3).toString(),
                   [&](int i) { return cellOf(v.at(at[size_t(i)]), keep); });
        return !digest.Full() || digest.Flush(db);
    }
    // Ends the write: the digest stored, the cap kept (trim).
    bool Finish(bool trim)
    {
        return digest.Flush(db) && (!trim || trimToCap(db, digest)) && endDigestWrite(db, digest);
    }
};

// Writes the batch's records of the kinds wanted (0: all) and gives the
// live records their ids.
bool insertBatch(Inserts& ins, CHN_ID chnId, const QString& camera, N_TIME_T t, MixedGen::Batch& b, int only)
{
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
            auto riderValue = [rider](int value) { return rider ? QVariant(value) : QVariant(QVariant::Int); };
            if (!ins.Store(MIXED_RECORD_NONMOTOR,
                           {id, t, chnId, text(camera), v.speedLevel, v.direction, v.nonMotorType, v.riders.size(),
                            riderValue(r.gender), riderValue(r.ageGroup), riderValue(r.sleeve),
                            riderValue(r.upperColor), riderValue(r.trousers), riderValue(r.lowerColor),
                            riderValue(r.shoes), riderValue(r.hair), riderValue(r.bag), seedAt(b.nonMotorSeeds, i),
                            scene}))
                return false;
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
        if (!ins.Prepare() || !insertBatch(ins, chnId, camera, t, batch, 0) || !ins.Finish(false))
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
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        Inserts ins(db);
        if (!checkDigestCounts(db) || !ins.Prepare())
            return int(SVC_ERR_DB_OPERATE);
        if (cameras.empty())
            return ins.Finish(false) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
        QSqlQuery top(db);
        if (!run(db, top,
                 QStringLiteral("SELECT MAX(COALESCE((SELECT MAX(snap_time) FROM mixed_face_records), 0),"
                                " COALESCE((SELECT MAX(snap_time) FROM mixed_nonmotor_records), 0),"
                                " COALESCE((SELECT MAX(snap_time) FROM mixed_vehicle_records), 0))"),
                 {}, __LINE__, "mixed newest")
            || !top.next())
            return int(SVC_ERR_DB_OPERATE);
        const N_TIME_T from = std::max<N_TIME_T>(top.value(0).toLongLong() + 1, now - kDemoDays * 86400);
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
        return ins.Finish(true) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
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
    if (!ins.Prepare())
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
    return ins.Finish(true);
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

void CMixedStore::SetRecordCap(qint64 cap)
{
    g_recordCap.store(cap > 0 ? cap : kRecordCap);
}
