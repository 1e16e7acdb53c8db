/*
 * Keeps the vehicle libraries, their member vehicles and the members' photos in the store, and
 * answers the lists and pages read from them. Changes run inside RunInWriteTx, with plates and
 * photos checked before it starts. The root library stands for the whole vehicle table: its count
 * is that of the table, it has no limit, and it can be emptied but not removed. Hooks set through
 * SetTaskLinks tell which libraries and vehicles the tasks use and take deleted vehicles out of
 * them. The plate keys are written by triggers on the member table, so the code here only reads
 * them.
 */
#include "vehiclelibstore.h"

#include "demo_plates.h"
#include "vehicle_pictures.h"
#include "svc/core/condsql.h"
#include "svc/core/idkey.h"
#include "svc/core/nametext.h"
#include "svc/core/picturegate.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/face/face_rng.h"
#include "svc/resultcode.h"
#include "svc/site/sitefile.h"

#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QSemaphore>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>

namespace {

const char* const kSource = "vehiclelibstore";

// Guards g_links, which SetTaskLinks replaces as a whole while other threads may be copying it.
QMutex g_linksMutex;
CVehicleTaskLinks g_links;
// Read once at the start of a write, so a change of the limit does not affect a batch that is
// already running.
std::atomic<int> g_libLimit{CVehicleLibStore::kDefaultLibLimit};

// Returns a copy, so that a hook runs without the mutex held. A hook may then take its time or
// call back in here without blocking SetTaskLinks; a call already under way finishes with the
// hooks it copied.
CVehicleTaskLinks links()
{
    QMutexLocker lock(&g_linksMutex);
    return g_links;
}

// Runs one statement with its values under this store's source name. The caller passes its own
// __LINE__, so a logged failure points to the statement's place and not to this helper.
bool run(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line, const char* what)
{
    return RunLoggedSql(db, q, sql, values, kSource, line, what);
}

// Asks the tasks whether they use the library. Without a hook, as before SetTaskLinks, the answer
// is no, and DeleteLibrary then goes ahead.
bool libInUse(QSqlDatabase& db, qint64 libId)
{
    const CVehicleTaskLinks l = links();
    return l.libraryInUse && l.libraryInUse(db, libId);
}

// 0 when the library exists, 8 when not, 1001 on a failure.
int libExists(QSqlDatabase& db, qint64 libId)
{
    CStoreQuery q(db, QStringLiteral("SELECT 1 FROM vehicle_libs WHERE id = ?"));
    return FirstRow(q.Run({libId}, kSource, __LINE__, "vehicle lib"), q.Query());
}

// Reads the first column of the first row as a number. A statement that fails and one that gives
// no row both return false and leave out untouched, so callers should use aggregates, which give a
// row even over an empty table.
bool count(QSqlDatabase& db, const QString& sql, const QVariantList& values, qint64& out, int line)
{
    CStoreQuery q(db, sql);
    if (!q.Run(values, kSource, line, "vehicle count") || !q->next())
        return false;
    out = q->value(0).toLongLong();
    return true;
}

// The members of a library (the root: every vehicle).
bool libCount(QSqlDatabase& db, qint64 libId, qint64& out)
{
    // The root is counted from the member table itself, not from its link rows, so the number does
    // not depend on those links being complete.
    if (libId == CVehicleLibStore::kRootLib)
        return count(db, QStringLiteral("SELECT COUNT(*) FROM vehicle_members"), {}, out, __LINE__);
    return count(db, QStringLiteral("SELECT COUNT(*) FROM vehicle_lib_members WHERE lib_id = ?"), {libId}, out,
                 __LINE__);
}

// The members of a library (never the root) for a write that may add up to
// more of them under limit: the count, or a bound of it (ids are unique in a
// library, so it holds at most max - min + 1) when even the bound leaves room
// for all of them. The count runs over every member; the bound is two seeks.
bool libCountForLimit(QSqlDatabase& db, qint64 libId, qint64 more, qint64 limit, qint64& out)
{
    // The two aggregates are separate statements because SQLite answers a lone MIN or MAX from the
    // end of an index, while both in one SELECT would walk every row of the library. COALESCE
    // turns the NULL of an empty library into 0.
    qint64 low = 0, high = 0;
    if (!count(db, QStringLiteral("SELECT COALESCE(MIN(member_id), 0) FROM vehicle_lib_members WHERE lib_id = ?"),
               {libId}, low, __LINE__)
        || !count(db, QStringLiteral("SELECT COALESCE(MAX(member_id), 0) FROM vehicle_lib_members WHERE lib_id = ?"),
                  {libId}, high, __LINE__))
        return false;
    // Members with ids from 1000 to 1099 give a bound of 100, even if only 40 of them are in the
    // library. With a limit of 100000 and 500 more to add, 500 <= 99900 holds and 100 is handed
    // out without a count. No member at all leaves high at 0 and the bound at 0.
    const qint64 bound = high == 0 ? 0 : high - low + 1;
    // The comparison is written as a subtraction after bound <= limit is known, so it cannot
    // overflow for a large more. A caller that starts from the bound can add all its items without
    // reaching the limit; the exact number matters only where some might be refused, and there the
    // full count runs.
    if (bound <= limit && more <= limit - bound) {
        out = bound;
        return true;
    }
    return libCount(db, libId, out);
}

// The form in which a library name is compared and stored, so names that differ only in outer
// blanks count as the same.
QString trimmedName(const std::string& name)
{
    return QString::fromStdString(name).trimmed();
}

// Checks the length in code points, so a character outside the basic plane counts once and not as
// its two UTF-16 halves. self is the library that may already hold the name: RenameLibrary passes
// its own id, so that saving an unchanged name is no conflict, and AddLibrary passes 0.
int checkName(QSqlDatabase& db, const QString& name, qint64 self)
{
    const int length = name.toUcs4().size();
    if (length < 1 || length > CVehicleLibStore::kMaxNameLength)
        return SVC_ERR_INVALID_PARAM;
    QSqlQuery q(db);
    return NoRow(run(db, q, QStringLiteral("SELECT 1 FROM vehicle_libs WHERE name = ? AND id <> ?"), {name, self},
                     __LINE__, "vehicle lib name"),
                 q, SVC_ERR_NAME_EXISTS);
}

// Takes the id after the highest in use, but not below first: a top of 41 with first 10 gives 42,
// and an empty table gives first. It must run inside the write transaction that inserts the row,
// or two callers could get the same id. After the highest row is deleted its id is given out
// again.
bool nextId(QSqlDatabase& db, const char* table, qint64 first, qint64& id)
{
    qint64 top = 0;
    if (!count(db, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM %1").arg(QLatin1String(table)), {}, top,
               __LINE__))
        return false;
    id = std::max(top + 1, first);
    return true;
}

// Makes the name under which a photo is stored. Both slash directions count as separators:
// C:\pics\car.jpg becomes car.jpg. A name that ends in a slash has an empty last part and becomes
// the member's id, such as 17.jpg.
QString photoName(const QString& given, qint64 id)
{
    // The last path component only: a name never leads anywhere else.
    QString name = given;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1).trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("%1.jpg").arg(id);
    return name;
}

// Replaces the member's photo by its own bytes (empty: none).
bool storePhoto(QSqlDatabase& db, qint64 memberId, const QByteArray& jpeg, const QString& name)
{
    // The old row goes first because member_id is the primary key and a second row would be
    // refused. Both statements belong in the caller's transaction, so that a failed insert does
    // not leave the member without its former photo.
    CStoreQuery drop(db, QStringLiteral("DELETE FROM vehicle_member_photos WHERE member_id = ?"));
    if (!drop.Run({memberId}, kSource, __LINE__, "vehicle photo drop"))
        return false;
    if (jpeg.isEmpty())
        return true;
    // A pool_id of 0 tells readMembers to take the bytes of this row instead of a shared picture
    // of the pool.
    CStoreQuery add(db, QStringLiteral("INSERT INTO vehicle_member_photos (member_id, pool_id, data, pic_name)"
                                       " VALUES (?, 0, ?, ?)"));
    return add.Run({memberId, jpeg, photoName(name, memberId)}, kSource, __LINE__, "vehicle photo");
}

// The ids in the temporary table vehicle_gone, emptied first.
bool prepareGone(QSqlDatabase& db)
{
    // The temporary table lives as long as the connection, so it may still hold the ids of an
    // earlier deletion. Without the DELETE those would be picked up again by deleteGone.
    QSqlQuery q(db);
    return run(db, q, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS vehicle_gone (id INTEGER PRIMARY KEY)"), {},
               __LINE__, "vehicle gone")
           && run(db, q, QStringLiteral("DELETE FROM temp.vehicle_gone"), {}, __LINE__, "vehicle gone");
}

// Deletes the vehicles of temp.vehicle_gone everywhere; ids, libs and the
// tasks' part go into change.
bool deleteGone(QSqlDatabase& db, CVehicleLibChange& change)
{
    // Expects prepareGone and the caller's inserts to have run in the same transaction. The ids
    // are read into memory first because the tasks' hook and the change report need them after the
    // rows are gone. An empty table succeeds and leaves change as it was.
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT id FROM temp.vehicle_gone ORDER BY id"), {}, __LINE__, "vehicle gone"))
        return false;
    std::vector<qint64> ids;
    while (q.next())
        ids.push_back(q.value(0).toLongLong());
    if (ids.empty())
        return true;
    // The libraries must be collected before the link rows are deleted below, since those rows are
    // the only record of where a vehicle was a member.
    QSqlQuery libs(db);
    if (!run(db, libs,
             QStringLiteral("SELECT DISTINCT lib_id FROM vehicle_lib_members"
                            " WHERE member_id IN (SELECT id FROM temp.vehicle_gone)"),
             {}, __LINE__, "vehicle gone libs"))
        return false;
    while (libs.next())
        change.libs.insert(libs.value(0).toLongLong());
    // The root loses every deleted vehicle, so it is reported as changed even where no link row
    // names it.
    change.libs.insert(CVehicleLibStore::kRootLib);
    // Rows that reference a member go before the member itself, so no reference is left open at
    // any point, and the result does not rest on the cascades of the tables.
    QSqlQuery del(db);
    if (!run(db, del,
             QStringLiteral("DELETE FROM vehicle_member_photos WHERE member_id IN (SELECT id FROM temp.vehicle_gone)"),
             {}, __LINE__, "vehicle gone photos")
        || !run(db, del,
                QStringLiteral("DELETE FROM vehicle_lib_members WHERE member_id IN (SELECT id FROM temp.vehicle_gone)"),
                {}, __LINE__, "vehicle gone links")
        || !run(db, del, QStringLiteral("DELETE FROM vehicle_members WHERE id IN (SELECT id FROM temp.vehicle_gone)"),
                {}, __LINE__, "vehicle gone members"))
        return false;
    const CVehicleTaskLinks l = links();
    // The hook works in the same transaction. If it fails, the deletion is reported as failed too,
    // so tasks and members do not drift apart.
    if (l.dropVehicles) {
        bool tasks = false;
        if (!l.dropVehicles(db, ids, tasks))
            return false;
        change.tasks = change.tasks || tasks;
    }
    change.vehicles.insert(change.vehicles.end(), ids.begin(), ids.end());
    return true;
}

// A WHERE clause: its parts, joined by AND, and their values in order.
struct Where
{
    // The values are bound by position, so each part must bring its values in the order of its
    // question marks, and parts and values must be added together.
    QStringList parts;
    QVariantList values;

    void Add(const QString& part, const QVariantList& partValues)
    {
        parts << part;
        values << partValues;
    }
    void Add(const Where& other)
    {
        parts << other.parts;
        values << other.values;
    }
    // Without parts the text is 1, which is true for every row, so the callers can put it after
    // WHERE in any case.
    QString Text() const { return parts.isEmpty() ? QStringLiteral("1") : parts.join(QStringLiteral(" AND ")); }
};

// The criteria as a WHERE clause on the members "m" and one on their plate
// keys "k", with their values.
int buildWhere(const CAlarmQueryCond& cond, Where& members, Where& keys)
{
    // Vehicle criteria and plate criteria are kept apart because Query places them differently:
    // the plate parts test the key table, either joined in or as a subselect, and the others test
    // the member row. An unknown key, a wrong operator or too many items refuses the whole query
    // rather than dropping a criterion and returning too much.
    if (cond.lstItem.size() > CVehicleLibStore::kMaxItems)
        return SVC_ERR_INVALID_PARAM;
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        if (item.nKey == VehicleKey::kPlate && item.nOperator == CondOp::kContains) {
            const QString v = QString::fromStdString(item.strValue);
            if (v.toUcs4().size() > CVehicleLibStore::kMaxPlateLength)
                return SVC_ERR_INVALID_PARAM;
            // The searched text goes through the same key function as the stored plates, so both
            // sides are compared in the same form.
            keys.Add(QStringLiteral("k.plate_key") + QLatin1String(CondSql::kLikeTest), {CondSql::Contains(IdKey::Key(v))});
        } else if (item.nKey >= VehicleKey::kVehicleType && item.nKey <= VehicleKey::kVehicleColor
                   && item.nOperator == CondOp::kEqual) {
            bool ok = false;
            const int n = QString::fromStdString(item.strValue).trimmed().toInt(&ok);
            if (!ok)
                return SVC_ERR_INVALID_PARAM;
            // The order follows the key values from kVehicleType to kVehicleColor, which have to
            // be consecutive: a key one above kVehicleType picks plate_color. Only these fixed
            // names enter the SQL text; the number is bound as a value.
            static const char* const columns[] = {"vehicle_type", "plate_color", "plate_type", "vehicle_color"};
            members.Add(QStringLiteral("m.%1 = ?").arg(QLatin1String(columns[item.nKey - VehicleKey::kVehicleType])),
                        {n});
        } else {
            return SVC_ERR_INVALID_PARAM;
        }
    }
    return SVC_OK;
}

// memberFrom reads these columns by position, so the two must change together. Statements that use
// the list have to name the member table m.
const char kMemberColumns[] =
    "m.id, m.plate, m.plate_color, m.plate_type, m.vehicle_type, m.vehicle_color, m.photo_seed";

// The seed is handed back separately because it has no field in the record; readMembers draws the
// photo from it when no photo is stored.
CVehicleInfo memberFrom(const QSqlQuery& q, qint64& seed)
{
    CVehicleInfo v;
    v.lMemberId = q.value(0).toLongLong();
    v.strPlateNo = q.value(1).toString().toStdString();
    v.nPlateColor = q.value(2).toInt();
    v.nPlateType = q.value(3).toInt();
    v.nVehicleType = q.value(4).toInt();
    v.nVehicleColor = q.value(5).toInt();
    seed = q.value(6).toLongLong();
    return v;
}

// The members of a query that ran, with their photos and monitoring state.
bool readMembers(QSqlDatabase& db, QSqlQuery& q, std::list<CVehicleInfo>& out)
{
    // The rows are gathered completely before the photos are fetched, so two further statements
    // serve a whole page instead of one or two for each member. The result is built aside and
    // swapped in at the end, which leaves out untouched on a failure.
    std::list<CVehicleInfo> rows;
    std::map<qint64, qint64> seeds;
    QVariantList ids;
    std::vector<qint64> idList;
    while (q.next()) {
        qint64 seed = 0;
        rows.push_back(memberFrom(q, seed));
        seeds[rows.back().lMemberId] = seed;
        ids << rows.back().lMemberId;
        idList.push_back(rows.back().lMemberId);
    }
    if (rows.empty()) {
        out.clear();
        return true;
    }
    struct Photo
    {
        qint64 pool = 0;
        QByteArray data;
        QString name;
    };
    std::map<qint64, Photo> photos;
    QVariantList pools;
    QSqlQuery p(db);
    // One question mark is bound for each row, so the number of rows has to stay within the
    // database's limit for bound values. Query keeps to that through its page size.
    if (!run(db, p,
             QStringLiteral("SELECT member_id, pool_id, data, pic_name FROM vehicle_member_photos WHERE member_id IN (%1)")
                 .arg(CondSql::Marks(ids.size())),
             ids, __LINE__, "vehicle member photos"))
        return false;
    while (p.next()) {
        Photo& photo = photos[p.value(0).toLongLong()];
        photo.pool = p.value(1).toLongLong();
        photo.data = p.value(2).toByteArray();
        photo.name = p.value(3).toString();
        if (photo.pool != 0)
            pools << photo.pool;
    }
    // Seeded members share pictures, so these are fetched separately and keyed by their pool id;
    // several members of a page can then point to the same one.
    std::map<qint64, QByteArray> pooled;
    if (!pools.isEmpty()) {
        QSqlQuery pq(db);
        if (!run(db, pq,
                 QStringLiteral("SELECT id, data FROM vehicle_photo_pool WHERE id IN (%1)")
                     .arg(CondSql::Marks(pools.size())),
                 pools, __LINE__, "vehicle photo pool"))
            return false;
        while (pq.next())
            pooled[pq.value(0).toLongLong()] = pq.value(1).toByteArray();
    }
    for (CVehicleInfo& v : rows) {
        // A stored row comes first, with the pool's picture or its own bytes. Only a member
        // without such a row is drawn from its seed, and a seed of 0 means no photo. A pool id
        // whose picture is gone gives empty bytes, and the member then shows neither picture nor
        // name.
        const auto it = photos.find(v.lMemberId);
        QString name;
        if (it != photos.end()) {
            v.baPicData = it->second.pool != 0 ? pooled[it->second.pool] : it->second.data;
            name = it->second.name;
        } else if (const qint64 seed = seeds[v.lMemberId]) {
            v.baPicData = VehiclePictures::MemberPhoto(QString::fromStdString(v.strPlateNo), v.nPlateColor,
                                                       v.nVehicleColor, v.nVehicleType, quint64(seed));
        }
        // Pool rows are stored without a name and drawn pictures have none either, so both get the
        // member's id as theirs, for example 2041.jpg.
        if (!v.baPicData.isEmpty())
            v.strPicName = name.isEmpty() ? QStringLiteral("%1.jpg").arg(v.lMemberId) : name;
    }
    const CVehicleTaskLinks l = links();
    // One call answers for all rows at once. Without a hook nMonitor keeps the value a fresh
    // record has.
    if (l.vehiclesWatched) {
        std::set<qint64> watched;
        if (!l.vehiclesWatched(db, idList, watched))
            return false;
        for (CVehicleInfo& v : rows)
            v.nMonitor = watched.count(v.lMemberId) ? 1 : 0;
    }
    out.swap(rows);
    return true;
}

// The threads that check the photos of a request besides its caller.
QThreadPool& photoCheckers()
{
    // The pool is created on first use and never deleted, so no thread has to be joined while the
    // process takes down its static objects.
    static QThreadPool* s_pool = [] {
        auto* pool = new QThreadPool;
        // One core is left to the calling thread, which works too: 4 cores give 3 helpers, 16
        // cores give the cap of 7, and a single core still gets 1. Helpers idle for 30 seconds
        // end.
        pool->setMaxThreadCount(qBound(1, QThread::idealThreadCount() - 1, 7));
        pool->setExpiryTimeout(30000);
        return pool;
    }();
    return *s_pool;
}

// The code of each vehicle's plate and photo, in input order. The photos of
// a request are decoded side by side: each decode stands alone.
std::vector<int> checkVehicles(const std::list<CVehicleInfo>& vehicles)
{
    // Pointers into the caller's list give access by index without copying the photos. The list
    // must stay unchanged until this function returns.
    std::vector<const CVehicleInfo*> items;
    items.reserve(vehicles.size());
    for (const CVehicleInfo& v : vehicles)
        items.push_back(&v);
    std::vector<int> checks(items.size(), SVC_OK);
    // Each worker claims the next free index from this counter. An index goes to one worker only,
    // so each element of checks is written by a single thread and needs no lock.
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < items.size(); i = next++) {
            // The plate is checked first as the cheaper test; a vehicle refused for its plate
            // never has its photo decoded.
            int rc = CVehicleLibStore::CheckPlate(items[i]->strPlateNo);
            if (rc == SVC_OK)
                rc = CVehicleLibStore::CheckPhoto(items[i]->baPicData);
            checks[i] = rc;
        }
    };
    // The caller takes a share itself, so one helper fewer than there are vehicles is enough. With
    // 7 threads in the pool, 3 vehicles get 2 helpers and 20 get 7; a single vehicle is checked on
    // the caller's thread alone.
    const int helpers = items.size() < 2 ? 0 : std::min(int(items.size()) - 1, photoCheckers().maxThreadCount());
    // Each helper is through with what lives here before it releases; the
    // semaphore itself lives on with the last helper to let go of it.
    const auto done = std::make_shared<QSemaphore>();
    for (int i = 0; i < helpers; ++i) {
        photoCheckers().start([&work, done] {
            work();
            done->release();
        });
    }
    work();
    // The helpers use work, items, next and checks on this stack, so the function waits for each
    // of them. That includes helpers that start late, when a busy pool held them back, and find no
    // index left.
    done->acquire(helpers);
    return checks;
}

} // namespace

// Takes effect for calls that copy the links afterwards. A hook left empty switches its part off:
// nothing counts as in use or watched, and no task is told of deletions.
void CVehicleLibStore::SetTaskLinks(const CVehicleTaskLinks& l)
{
    QMutexLocker lock(&g_linksMutex);
    g_links = l;
}

// A limit of 0 or less restores the default. Libraries that already hold more than a new, lower
// limit keep their members; they only take no further ones.
void CVehicleLibStore::SetLibLimit(int limit)
{
    g_libLimit.store(limit > 0 ? limit : kDefaultLibLimit);
}

int CVehicleLibStore::LibLimit()
{
    return g_libLimit.load();
}

// Judges the plate without outer blanks, with its length in code points, so an empty or blank
// plate is refused. It does not look for duplicates, which depend on the library and are found
// inside the write transaction.
int CVehicleLibStore::CheckPlate(const std::string& plate)
{
    const QString text = QString::fromStdString(plate).trimmed();
    const QVector<uint> chars = text.toUcs4();
    if (chars.size() < 1 || chars.size() > kMaxPlateLength)
        return SVC_ERR_INVALID_PARAM;
    // No control characters, nor the marks that quote, separate or start a
    // formula in the files and tables a plate goes to.
    static const QString kRefused = QStringLiteral("\"',;\\<>|=`");
    for (uint c : chars) {
        // The test for c below 0x80 guards the cast to 16 bits. Without it U+10022 would be cut to
        // 0x0022, the double quote, and be refused as one of the marks.
        if (!QChar::isPrint(c) || (c < 0x80 && kRefused.contains(QChar(char16_t(c)))))
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

// An empty photo is valid and means none. The tests run from cheap to costly: the size, the first
// bytes, then the gate's full check, so an oversized or foreign file is turned away early.
int CVehicleLibStore::CheckPhoto(const QByteArray& jpeg)
{
    if (jpeg.isEmpty())
        return SVC_OK;
    if (jpeg.size() > kMaxPhotoBytes)
        return SVC_ERR_PICTURE_SIZE;
    if (!CPictureGate::StartsAsJpeg(jpeg))
        return SVC_ERR_PICTURE_FORMAT;
    // Its header read before any decode.
    return CPictureGate::Check(jpeg, CPictureGate::Photo());
}

// Reads all libraries in one statement, then fills in what needs further queries. libs is cleared
// at the start and filled only on success, so a failure leaves an empty list and not a partial
// one.
int CVehicleLibStore::Libraries(CStore& store, std::list<CVehicleLibInfo>& libs)
{
    libs.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q(db);
    // The expression l.id <> 1 is 0 for library 1 and 1 for the others, which puts that library at
    // the top and the rest in order of their ids.
    if (!run(db, q,
             QStringLiteral("SELECT l.id, l.name, (SELECT COUNT(*) FROM vehicle_lib_members m WHERE m.lib_id = l.id)"
                            " FROM vehicle_libs l ORDER BY l.id <> 1, l.id"),
             {}, __LINE__, "vehicle libs"))
        return SVC_ERR_DB_OPERATE;
    std::list<CVehicleLibInfo> out;
    while (q.next()) {
        CVehicleLibInfo lib;
        lib.lLibId = q.value(0).toLongLong();
        lib.strLibName = q.value(1).toString().toStdString();
        lib.nVehicleCount = q.value(2).toInt();
        out.push_back(lib);
    }
    for (CVehicleLibInfo& lib : out) {
        // The subselect counted the root's link rows; its number is replaced by the count of all
        // vehicles, the same that Library and Query report.
        if (lib.lLibId == kRootLib) {
            qint64 n = 0;
            if (!libCount(db, kRootLib, n))
                return SVC_ERR_DB_OPERATE;
            lib.nVehicleCount = int(n);
        }
        lib.nMonitor = libInUse(db, lib.lLibId) ? 1 : 0;
    }
    libs.swap(out);
    return SVC_OK;
}

// Gives one library with its count and monitoring state. lib is reset first and assigned last, so
// after any failure it is blank rather than half filled.
int CVehicleLibStore::Library(CStore& store, qint64 libId, CVehicleLibInfo& lib)
{
    lib = CVehicleLibInfo();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q(db);
    if (const int rc = FirstRow(run(db, q, QStringLiteral("SELECT name FROM vehicle_libs WHERE id = ?"), {libId},
                                    __LINE__, "vehicle lib"),
                                q))
        return rc;
    CVehicleLibInfo out;
    out.lLibId = libId;
    out.strLibName = q.value(0).toString().toStdString();
    qint64 n = 0;
    if (!libCount(db, libId, n))
        return SVC_ERR_DB_OPERATE;
    out.nVehicleCount = int(n);
    out.nMonitor = libInUse(db, libId) ? 1 : 0;
    lib = out;
    return SVC_OK;
}

// The light way to a name: it runs neither the member count nor the tasks' hook, which Library
// needs for its full record.
int CVehicleLibStore::LibraryName(CStore& store, qint64 libId, QString& name)
{
    name.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    CStoreQuery q(db, QStringLiteral("SELECT name FROM vehicle_libs WHERE id = ?"));
    if (const int rc = FirstRow(q.Run({libId}, kSource, __LINE__, "vehicle lib name"), q.Query()))
        return rc;
    name = q->value(0).toString();
    return SVC_OK;
}

int CVehicleLibStore::AddLibrary(CStore& store, CVehicleLibInfo& lib)
{
    // The check of the text itself needs no database, so a bad name is refused before the write
    // lock is taken. Whether the name is still free can only be told inside the transaction.
    if (const int rc = SvcNames::Check(lib.strLibName, "strLibName"))
        return rc;
    const QString name = trimmedName(lib.strLibName);
    qint64 id = 0;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        if (const int check = checkName(db, name, 0))
            return check;
        QSqlQuery q(db);
        if (!nextId(db, "vehicle_libs", kFirstLibId, id)
            || !run(db, q, QStringLiteral("INSERT INTO vehicle_libs (id, name) VALUES (?, ?)"), {id, name}, __LINE__,
                    "vehicle lib add"))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
    // The caller's record gets its id, the trimmed name and zeroed counters only once the write
    // has succeeded; on failure it keeps what was passed in.
    if (rc == SVC_OK) {
        lib.lLibId = id;
        lib.strLibName = name.toStdString();
        lib.nMonitor = 0;
        lib.nVehicleCount = 0;
    }
    return rc;
}

int CVehicleLibStore::RenameLibrary(CStore& store, const CVehicleLibInfo& lib)
{
    if (const int rc = SvcNames::Check(lib.strLibName, "strLibName"))
        return rc;
    const QString name = trimmedName(lib.strLibName);
    // The existence test comes first, so an unknown id is answered as not found and only then is
    // the root refused as an invalid parameter.
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        if (const int rc = libExists(db, lib.lLibId))
            return rc;
        // The root's name is not the operator's to change.
        if (lib.lLibId == kRootLib)
            return int(SVC_ERR_INVALID_PARAM);
        if (const int check = checkName(db, name, lib.lLibId))
            return check;
        QSqlQuery q(db);
        return run(db, q, QStringLiteral("UPDATE vehicle_libs SET name = ? WHERE id = ?"), {name, lib.lLibId},
                   __LINE__, "vehicle lib rename")
                   ? int(SVC_OK)
                   : int(SVC_ERR_DB_OPERATE);
    });
}

// A plain look at the state at this moment. DeleteLibrary asks again inside its own transaction,
// so its decision does not rest on an earlier answer from here.
int CVehicleLibStore::LibraryInUse(CStore& store, qint64 libId, bool& inUse)
{
    inUse = false;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    inUse = libInUse(db, libId);
    return SVC_OK;
}

int CVehicleLibStore::DeleteLibrary(CStore& store, qint64 libId, bool withVehicles, CVehicleLibChange& change)
{
    CVehicleLibChange out;
    // A library used by a task is refused before anything is touched. Otherwise there are three
    // outcomes: the root loses all vehicles but stays itself, withVehicles deletes the members
    // from every library they are in, and without it only the links and the library go while the
    // vehicles remain in the root.
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        if (const int exists = libExists(db, libId))
            return exists;
        if (libInUse(db, libId))
            return int(SVC_ERR_VEHICLE_LIB_IN_USE);
        QSqlQuery q(db);
        if (!prepareGone(db))
            return int(SVC_ERR_DB_OPERATE);
        const bool root = libId == kRootLib;
        // A plain INSERT is enough for either source: ids are unique in the member table, and a
        // library links each member once by its primary key.
        if (root || withVehicles) {
            // The root holds every vehicle: emptying it deletes them all.
            const QString pick = root ? QStringLiteral("INSERT INTO temp.vehicle_gone (id) SELECT id FROM vehicle_members")
                                      : QStringLiteral("INSERT INTO temp.vehicle_gone (id) SELECT member_id FROM"
                                                       " vehicle_lib_members WHERE lib_id = ?");
            if (!run(db, q, pick, root ? QVariantList() : QVariantList{libId}, __LINE__, "vehicle lib gone")
                || !deleteGone(db, out))
                return int(SVC_ERR_DB_OPERATE);
        }
        // Reported here as well because an empty library, or one deleted without its vehicles,
        // does not get into the set through deleteGone.
        out.libs.insert(libId);
        if (root)
            return int(SVC_OK);
        if (!run(db, q, QStringLiteral("DELETE FROM vehicle_lib_members WHERE lib_id = ?"), {libId}, __LINE__,
                 "vehicle lib links")
            || !run(db, q, QStringLiteral("DELETE FROM vehicle_libs WHERE id = ?"), {libId}, __LINE__,
                    "vehicle lib delete"))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
    // A failed transaction changed nothing, so whatever was gathered on the way is dropped and the
    // caller sees an empty change.
    change = rc == SVC_OK ? out : CVehicleLibChange();
    return rc;
}

// Gives the number of matches and, if wanted, one page of them. The criteria are checked before
// the database is touched. An unknown library is an error, while a known one without matches
// succeeds with a total of 0.
int CVehicleLibStore::Query(CStore& store, qint64 libId, const CAlarmQueryCond& cond, bool withRows, int& total,
                            std::list<CVehicleInfo>& vehicles)
{
    total = 0;
    vehicles.clear();
    Where members, keys;
    if (const int rc = buildWhere(cond, members, keys))
        return rc;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    if (const int rc = libExists(db, libId))
        return rc;
    const bool criteria = !members.parts.isEmpty() || !keys.parts.isEmpty();
    QString from = QStringLiteral("vehicle_members m");
    QString order = QStringLiteral("m.id");
    Where where;
    // A value of -1 means not counted yet. It stays so unless the library's own count already
    // answers the question, which is the case without criteria.
    qint64 n = -1;
    qint64 inLib = 0, all = 0;
    if (libId != kRootLib
        && (!libCount(db, libId, inLib) || (criteria && !libCount(db, kRootLib, all))))
        return SVC_ERR_DB_OPERATE;
    // Chooses between two plans with the same result. With 1000 vehicles in all and criteria
    // given, a library of 200 is read through its members, as 800 < 1000, while one of 300 is not,
    // as 1200 is above it. Without criteria a library is read through its members at any size.
    if (libId != kRootLib && (!criteria || inLib * 4 < all)) {
        // A library much smaller than the installation is read through its
        // own members, each with its key.
        if (!criteria)
            n = inLib;
        // SQLite keeps the written table order for CROSS JOIN, so the library's links are walked
        // first and the larger tables are only looked up by id. The key table is left out when no
        // plate criterion needs it.
        from = keys.parts.isEmpty()
                   ? QStringLiteral("vehicle_lib_members l CROSS JOIN vehicle_members m ON m.id = l.member_id")
                   : QStringLiteral("vehicle_lib_members l CROSS JOIN vehicle_member_keys k ON k.member_id = l.member_id"
                                    " CROSS JOIN vehicle_members m ON m.id = l.member_id");
        // The same order as m.id in the other plan, so a page does not depend on the plan chosen.
        // The primary key over lib_id and member_id already holds a library's links in this order.
        order = QStringLiteral("l.member_id");
        where.Add(QStringLiteral("l.lib_id = ?"), {libId});
        where.Add(keys);
        where.Add(members);
    } else {
        // A large one, or the root, through the members' indexes and the
        // matching keys read once as a set, each match checked for the
        // library.
        where.Add(members);
        if (!keys.parts.isEmpty())
            where.Add(QStringLiteral("m.id IN (SELECT k.member_id FROM vehicle_member_keys k WHERE %1)").arg(keys.Text()),
                      keys.values);
        if (libId != kRootLib)
            where.Add(QStringLiteral("EXISTS (SELECT 1 FROM vehicle_lib_members l WHERE l.lib_id = ? AND l.member_id = m.id)"),
                      {libId});
    }
    // The same text and values serve the count and the page. The values stand in the order the
    // parts were added, so the two values for LIMIT and OFFSET can simply follow at the end.
    const QVariantList& values = where.values;
    const QString whereText = where.Text();
    if (n < 0
        && !count(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(from, whereText), values, n, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // The total is an int, so a larger count is cut to the largest int instead of wrapping to a
    // negative number.
    total = int(std::min<qint64>(n, std::numeric_limits<int>::max()));
    const quint32 pageSize = std::min(cond.nCount, kMaxPageSize);
    // A request for the number only, an empty page and a start at or past the end all succeed with
    // the total and no rows. With 40 matches a start of 40 is already past the last one, which has
    // offset 39.
    if (!withRows || pageSize == 0 || qint64(cond.nStart) >= n)
        return SVC_OK;
    QVariantList pageValues = values;
    pageValues << qint64(pageSize) << qint64(cond.nStart);
    QSqlQuery q(db);
    if (!run(db, q,
             QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT ? OFFSET ?")
                 .arg(QLatin1String(kMemberColumns), from, whereText, order),
             pageValues, __LINE__, "vehicle member page"))
        return SVC_ERR_DB_OPERATE;
    std::list<CVehicleInfo> rows;
    if (!readMembers(db, q, rows)) {
        total = 0;
        return SVC_ERR_DB_OPERATE;
    }
    vehicles.swap(rows);
    return SVC_OK;
}

// Goes through readMembers as a page does, so a single vehicle shows the same photo, photo name
// and monitoring state as it does in a list.
int CVehicleLibStore::Member(CStore& store, qint64 id, CVehicleInfo& vehicle)
{
    vehicle = CVehicleInfo();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT %1 FROM vehicle_members m WHERE m.id = ?").arg(QLatin1String(kMemberColumns)),
             {id}, __LINE__, "vehicle member"))
        return SVC_ERR_DB_OPERATE;
    std::list<CVehicleInfo> rows;
    if (!readMembers(db, q, rows))
        return SVC_ERR_DB_OPERATE;
    return OnlyRecord(SVC_OK, rows, vehicle);
}

// Overwrites all fields of a vehicle, its photo included. Plate and photo are checked before the
// write lock is taken. The plate's key needs no statement here, because the update trigger on the
// plate column replaces it.
int CVehicleLibStore::EditMember(CStore& store, const CVehicleInfo& v)
{
    if (const int rc = CheckPlate(v.strPlateNo))
        return rc;
    if (const int rc = CheckPhoto(v.baPicData))
        return rc;
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (const int rc = FirstRow(run(db, q, QStringLiteral("SELECT 1 FROM vehicle_members WHERE id = ?"),
                                        {v.lMemberId}, __LINE__, "vehicle member"),
                                    q))
            return rc;
        // Another vehicle of one of its libraries (the root aside) with that
        // plate, unless the plate stays as stored (members whose plates came
        // to share a key when the key changed stay editable): the vehicles of
        // that key first, then their libraries.
        QSqlQuery taken(db);
        // If vehicle 7 is in library 12 and vehicle 9 with the same key is there too, the edit of
        // 7 is refused; if 9 is only in library 13 it passes. The link rows named mine tie both to
        // one library. IS NOT compares the stored plate with the new one and drops every match
        // when they are equal.
        if (!run(db, taken,
                 QStringLiteral("SELECT 1 FROM vehicle_member_keys k"
                                " CROSS JOIN vehicle_lib_members other ON other.member_id = k.member_id"
                                " CROSS JOIN vehicle_lib_members mine ON mine.lib_id = other.lib_id AND mine.member_id = ?"
                                " WHERE k.plate_key = ? AND k.member_id <> ? AND other.lib_id <> ?"
                                " AND (SELECT m.plate FROM vehicle_members m WHERE m.id = ?) IS NOT ? LIMIT 1"),
                 {v.lMemberId, IdKey::Key(QString::fromStdString(v.strPlateNo)), v.lMemberId, kRootLib, v.lMemberId,
                  IdKey::Normal(QString::fromStdString(v.strPlateNo))},
                 __LINE__, "vehicle plate in library"))
            return int(SVC_ERR_DB_OPERATE);
        if (taken.next())
            return int(SVC_ERR_EXISTS);
        QSqlQuery w(db);
        // photo_seed is set to 0 along with the new photo. An edit with empty photo bytes means no
        // photo, and a seed left in place would make readMembers draw one again.
        return run(db, w,
                   QStringLiteral("UPDATE vehicle_members SET plate = ?, plate_color = ?, plate_type = ?,"
                                  " vehicle_type = ?, vehicle_color = ?, photo_seed = 0 WHERE id = ?"),
                   {IdKey::Normal(QString::fromStdString(v.strPlateNo)), v.nPlateColor, v.nPlateType, v.nVehicleType,
                    v.nVehicleColor, v.lMemberId},
                   __LINE__, "vehicle member edit")
                       && storePhoto(db, v.lMemberId, v.baPicData, v.strPicName)
                   ? int(SVC_OK)
                   : int(SVC_ERR_DB_OPERATE);
    });
}

// Adds each vehicle that passes and reports on each in input order. A refused vehicle, for its
// plate, its photo, a duplicate or a full library, does not stop the others; a database error
// fails the whole batch. New vehicles are linked to the root as well as to libId.
int CVehicleLibStore::AddMembers(CStore& store, qint64 libId, const std::list<CVehicleInfo>& vehicles,
                                 std::list<CBatchTaskResult>& results, std::list<qint64>& added)
{
    results.clear();
    added.clear();
    // The checks of each photo run before the write lock is taken.
    const std::vector<int> checks = checkVehicles(vehicles);
    std::list<CBatchTaskResult> out;
    std::list<qint64> ids;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        // The body starts from empty lists each time it runs, so nothing left by an earlier run
        // can show up in the results.
        out.clear();
        ids.clear();
        if (const int exists = libExists(db, libId))
            return exists;
        // The root has no limit: its members are not counted.
        const qint64 limit = LibLimit();
        qint64 inLib = 0, next = 0;
        if ((libId != kRootLib && !libCountForLimit(db, libId, qint64(vehicles.size()), limit, inLib))
            || !nextId(db, "vehicle_members", kFirstMemberId, next))
            return int(SVC_ERR_DB_OPERATE);
        // The statements are prepared once and run again for each vehicle, which spares a large
        // batch the repeated parsing.
        CStoreQuery member(db, QStringLiteral("INSERT INTO vehicle_members (id, plate, plate_color, plate_type,"
                                              " vehicle_type, vehicle_color, photo_seed) VALUES (?, ?, ?, ?, ?, ?, 0)"));
        CStoreQuery link(db, QStringLiteral("INSERT OR IGNORE INTO vehicle_lib_members (lib_id, member_id) VALUES (?, ?)"));
        // The vehicles of the plate's key first, then whether one is in the
        // library.
        CStoreQuery taken(db, QStringLiteral("SELECT 1 FROM vehicle_member_keys k CROSS JOIN vehicle_lib_members l"
                                             " ON l.lib_id = ? AND l.member_id = k.member_id WHERE k.plate_key = ?"
                                             " LIMIT 1"));
        CStoreQuery drop(db, QStringLiteral("DELETE FROM vehicle_member_photos WHERE member_id = ?"));
        CStoreQuery photo(db, QStringLiteral("INSERT INTO vehicle_member_photos (member_id, pool_id, data, pic_name)"
                                             " VALUES (?, 0, ?, ?)"));
        if (!member.IsPrepared() || !link.IsPrepared() || !drop.IsPrepared() || !photo.IsPrepared()
            || !taken.IsPrepared())
            return int(SVC_ERR_DB_OPERATE);
        // Moves in step with the loop over vehicles. It must advance for each one, refused or not,
        // or later vehicles would get the codes of others.
        auto check = checks.begin();
        for (const CVehicleInfo& v : vehicles) {
            CBatchTaskResult r;
            r.lIndex = v.nIndex;
            r.nResult = *check++;
            // A plate is there once in a library (the root only gathers them).
            if (r.nResult == SVC_OK && libId != kRootLib) {
                // The insert trigger writes a vehicle's key at once, so this also finds a plate
                // added earlier in the same batch: of two vehicles with the same key the second
                // gets SVC_ERR_EXISTS.
                if (!taken.Run({libId, IdKey::Key(QString::fromStdString(v.strPlateNo))}, kSource, __LINE__,
                               "vehicle plate in library"))
                    return int(SVC_ERR_DB_OPERATE);
                if (taken->next())
                    r.nResult = SVC_ERR_EXISTS;
            }
            // The root holds every vehicle and has no limit of its own.
            if (r.nResult == SVC_OK && libId != kRootLib && inLib >= limit)
                r.nResult = SVC_ERR_LIBRARY_FULL;
            if (r.nResult == SVC_OK) {
                // An id is taken only for a vehicle that is stored, so refused ones leave no gap.
                const qint64 id = next++;
                // The photo row of the id is dropped before a new one is inserted, because ids can
                // return after the highest vehicle was deleted and a leftover row would block the
                // insert. The member row comes before its links and photo, which reference it.
                if (!member.Run({id, IdKey::Normal(QString::fromStdString(v.strPlateNo)), v.nPlateColor, v.nPlateType,
                                 v.nVehicleType, v.nVehicleColor},
                                kSource, __LINE__, "vehicle member add")
                    || !drop.Run({id}, kSource, __LINE__, "vehicle photo drop")
                    || (!v.baPicData.isEmpty()
                        && !photo.Run({id, v.baPicData, photoName(v.strPicName, id)}, kSource, __LINE__,
                                      "vehicle photo"))
                    || !link.Run({kRootLib, id}, kSource, __LINE__, "vehicle member link")
                    || (libId != kRootLib && !link.Run({libId, id}, kSource, __LINE__, "vehicle member link")))
                    return int(SVC_ERR_DB_OPERATE);
                // Keeps the count current within the batch. With a limit of 100000 and 99998
                // members, the first two valid vehicles go in and the third gets
                // SVC_ERR_LIBRARY_FULL.
                ++inLib;
                r.lId = id;
                r.lResultId = id;
                ids.push_back(id);
            }
            out.push_back(r);
        }
        return int(SVC_OK);
    });
    if (rc != SVC_OK) {
        // Nothing was added: every item carries the failure.
        out.clear();
        ids.clear();
        for (const CVehicleInfo& v : vehicles) {
            CBatchTaskResult r;
            r.lIndex = v.nIndex;
            r.nResult = rc;
            out.push_back(r);
        }
    }
    results.swap(out);
    added.swap(ids);
    return rc;
}

// Deletes vehicles from every library at once. Unknown ids are reported one by one and do not stop
// the rest. The ids are first gathered in temp.vehicle_gone, so the deletion itself is a few
// statements for the whole list.
int CVehicleLibStore::DeleteMembers(CStore& store, const std::list<qint64>& ids, std::list<CBatchTaskResult>& results,
                                    CVehicleLibChange& change)
{
    results.clear();
    CVehicleLibChange outChange;
    std::list<CBatchTaskResult> out;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        out.clear();
        outChange = CVehicleLibChange();
        if (!prepareGone(db))
            return int(SVC_ERR_DB_OPERATE);
        QSqlQuery pick(db);
        if (!pick.prepare(QStringLiteral("INSERT OR IGNORE INTO temp.vehicle_gone (id)"
                                         " SELECT id FROM vehicle_members WHERE id = ?")))
            return int(SVC_ERR_DB_OPERATE);
        QString error;
        for (qint64 id : ids) {
            CBatchTaskResult r;
            r.lId = id;
            // The statement copies an id only if the vehicle exists, and ignores one already
            // gathered, so no affected row means unknown or repeated.
            if (!RunWithValues(pick, {id}, error))
                return int(SVC_ERR_DB_OPERATE);
            // An id listed twice is found the first time only.
            r.nResult = pick.numRowsAffected() > 0 ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
            out.push_back(r);
        }
        return deleteGone(db, outChange) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
    if (rc != SVC_OK) {
        out.clear();
        for (qint64 id : ids) {
            CBatchTaskResult r;
            r.lId = id;
            r.nResult = rc;
            out.push_back(r);
        }
        outChange = CVehicleLibChange();
    }
    // A repeated id is done when its first mention was.
    std::map<qint64, int> first;
    // For the list 5, 5, 9 with no vehicle 9, the inserts above give done, not found, not found.
    // This pass hands the second 5 the result of the first, so the caller sees done, done, not
    // found.
    for (CBatchTaskResult& r : out) {
        const auto it = first.find(r.lId);
        if (it == first.end())
            first[r.lId] = r.nResult;
        else
            r.nResult = it->second;
    }
    results.swap(out);
    change = outChange;
    return rc;
}

// Puts existing vehicles into a library when join is set and takes them out otherwise; the
// vehicles themselves and their other links stay. The root is refused, since every vehicle belongs
// to it. changed receives the ids whose membership really changed.
int CVehicleLibStore::Wipe(CStore& store, const std::list<qint64>& ids, qint64 libId, bool join,
                           std::list<CBatchTaskResult>& results, std::list<qint64>& changed)
{
    results.clear();
    changed.clear();
    std::list<CBatchTaskResult> out;
    std::list<qint64> moved;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        out.clear();
        moved.clear();
        if (const int exists = libExists(db, libId))
            return exists;
        if (libId == kRootLib)
            return int(SVC_ERR_INVALID_PARAM);
        const qint64 limit = LibLimit();
        qint64 inLib = 0;
        // Taking out adds nothing, so it passes 0; the limit is tested only when joining.
        if (!libCountForLimit(db, libId, join ? qint64(ids.size()) : 0, limit, inLib))
            return int(SVC_ERR_DB_OPERATE);
        CStoreQuery known(db, QStringLiteral("SELECT 1 FROM vehicle_members WHERE id = ?"));
        CStoreQuery in(db, QStringLiteral("SELECT 1 FROM vehicle_lib_members WHERE lib_id = ? AND member_id = ?"));
        CStoreQuery write(db, join ? QStringLiteral("INSERT INTO vehicle_lib_members (lib_id, member_id) VALUES (?, ?)")
                                   : QStringLiteral("DELETE FROM vehicle_lib_members WHERE lib_id = ? AND member_id = ?"));
        if (!known.IsPrepared() || !in.IsPrepared() || !write.IsPrepared())
            return int(SVC_ERR_DB_OPERATE);
        QString error;
        for (qint64 id : ids) {
            CBatchTaskResult r;
            r.lId = id;
            if (!known.Run({id}, error) || !in.Run({libId, id}, error))
                return int(SVC_ERR_DB_OPERATE);
            // Both answers are read and the statements finished before the write, so no open read
            // is left on the link table while it changes.
            const bool exists = known->next();
            const bool member = in->next();
            known->finish();
            in->finish();
            if (!exists) {
                r.nResult = SVC_ERR_NOT_FOUND;
            } else if (member != join) {
                if (join && inLib >= limit) {
                    r.nResult = SVC_ERR_LIBRARY_FULL;
                } else {
                    if (!write.Run({libId, id}, error))
                        return int(SVC_ERR_DB_OPERATE);
                    // A removal lowers the count and a join raises it, so the limit test for the
                    // next id sees the current state.
                    inLib += join ? 1 : -1;
                    moved.push_back(id);
                }
            }
            out.push_back(r);
        }
        return int(SVC_OK);
    });
    if (rc != SVC_OK) {
        out.clear();
        moved.clear();
        for (qint64 id : ids) {
            CBatchTaskResult r;
            r.lId = id;
            r.nResult = rc;
            out.push_back(r);
        }
    }
    results.swap(out);
    changed.swap(moved);
    return rc;
}

namespace {

// The pool's pictures, drawn up to count of them (at most 500) outside any
// transaction: ids of those stored and the bytes of those still to store.
bool drawPool(QSqlDatabase& db, int count, quint64 seed, std::vector<qint64>& stored, std::vector<QByteArray>& drawn)
{
    // Pictures already in the pool are used before new ones are drawn. Drawing takes time, so it
    // happens here without the write lock, and seedIn later only stores the bytes.
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT id FROM vehicle_photo_pool ORDER BY id LIMIT ?"),
             {CVehicleLibStore::kPhotoPool}, __LINE__, "vehicle photo pool"))
        return false;
    while (q.next())
        stored.push_back(q.value(0).toLongLong());
    // A generator of its own, so the number of pictures drawn does not shift the plates that
    // seedIn draws from the plain seed.
    CFaceRng pictures(seed ^ 0x5eedf00dull);
    // Continues from what is stored: with 480 pictures in a pool of 500 and 1000 members asked
    // for, 20 are drawn; for 10 members none are.
    for (int i = int(stored.size()); i < std::min(count, int(CVehicleLibStore::kPhotoPool)); ++i) {
        const QString plate = DemoPlates::Plate(pictures);
        // The low bit is set so that the seed is never 0. The plate in the picture is drawn for
        // the picture only and is not that of the members who will share it.
        drawn.push_back(VehiclePictures::MemberPhoto(plate, 4, pictures.Pick(20), 9, pictures.Next() | 1));
    }
    return true;
}

// count generated members into the root and libId, inside the caller's
// transaction.
int seedIn(QSqlDatabase& db, qint64 libId, int count, quint64 seed, std::vector<qint64> pool,
           const std::vector<QByteArray>& drawn)
{
    // pool is taken by value because the ids of the newly stored pictures are appended to it.
    // Unlike AddMembers, the seeding applies neither the library limit nor the search for
    // duplicate plates.
    QSqlQuery photo(db);
    if (!photo.prepare(QStringLiteral("INSERT INTO vehicle_photo_pool (data) VALUES (?)")))
        return SVC_ERR_DB_OPERATE;
    QString error;
    for (const QByteArray& data : drawn) {
        if (!RunWithValues(photo, {data}, error))
            return SVC_ERR_DB_OPERATE;
        pool.push_back(photo.lastInsertId().toLongLong());
    }
    qint64 next = 0;
    if (!nextId(db, "vehicle_members", CVehicleLibStore::kFirstMemberId, next))
        return SVC_ERR_DB_OPERATE;
    QSqlQuery member(db), link(db), photoLink(db);
    if (!member.prepare(QStringLiteral("INSERT INTO vehicle_members (id, plate, plate_color, plate_type,"
                                       " vehicle_type, vehicle_color, photo_seed) VALUES (?, ?, ?, ?, ?, ?, 0)"))
        || !photoLink.prepare(QStringLiteral("INSERT INTO vehicle_member_photos (member_id, pool_id) VALUES (?, ?)"))
        || !link.prepare(QStringLiteral("INSERT OR IGNORE INTO vehicle_lib_members (lib_id, member_id) VALUES (?, ?)")))
        return SVC_ERR_DB_OPERATE;
    CFaceRng rng(seed);
    for (int i = 0; i < count; ++i) {
        const qint64 id = next++;
        // The pictures are dealt out in turn: with 500 of them, members 0 and 500 share the first.
        // An empty pool gives 0, which also avoids a division by zero, and the member then gets no
        // photo row.
        const qint64 photoId = pool.empty() ? 0 : pool[size_t(i) % pool.size()];
        const QString plate = DemoPlates::Plate(rng);
        const DemoPlates::Vehicle vehicle = DemoPlates::VehicleOf(plate);
        // The four draws of the attributes stay, so the rest does.
        for (int k = 0; k < 4; ++k)
            rng.Next();
        if (!RunWithValues(member,
                           {id, plate, vehicle.plateColor, vehicle.plateType, vehicle.vehicleType,
                            vehicle.vehicleColor},
                           error)
            || (photoId != 0 && !RunWithValues(photoLink, {id, photoId}, error))
            || !RunWithValues(link, {CVehicleLibStore::kRootLib, id}, error)
            || (libId != CVehicleLibStore::kRootLib && !RunWithValues(link, {libId, id}, error)))
            return SVC_ERR_DB_OPERATE;
    }
    return SVC_OK;
}

// Reads the seeding that is still to be done, kept as count and seed with a colon between them:
// 2000:7 asks for 2000 members from seed 7. Without a row, found is false and count and seed stay
// as passed.
bool pendingSite(QSqlDatabase& db, qint64& count, quint64& seed, bool& found)
{
    found = false;
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT value FROM settings WHERE key = ?"),
             {QLatin1String(CSiteFile::kVehicleMembersPending)}, __LINE__, "vehicle members pending"))
        return false;
    if (!q.next())
        return true;
    const QStringList parts = q.value(0).toString().split(QLatin1Char(':'));
    bool okCount = false, okSeed = false;
    // value() gives an empty text for a missing part, so a row without a colon fails the
    // conversion of its seed instead of reading past the list. found stays true for such a row,
    // which lets SeedPendingSite remove it.
    count = parts.value(0).toLongLong(&okCount);
    seed = parts.value(1).toULongLong(&okSeed);
    found = true;
    // A malformed row seeds nothing and goes.
    if (!okCount || !okSeed || count < 0 || count > CSiteFile::kMaxVehicleMembers)
        count = 0;
    return true;
}

} // namespace

// The library is looked up before the pictures are drawn, so an unknown id fails without that
// work. A count of 0 is valid and adds no member.
int CVehicleLibStore::Seed(CStore& store, qint64 libId, int count, quint64 seed)
{
    if (count < 0)
        return SVC_ERR_INVALID_PARAM;
    QSqlDatabase db0 = store.Connection();
    if (!db0.isOpen())
        return SVC_ERR_DB_CONNECT;
    if (const int rc = libExists(db0, libId))
        return rc;
    std::vector<qint64> pool;
    std::vector<QByteArray> drawn;
    if (!drawPool(db0, count, seed, pool, drawn))
        return SVC_ERR_DB_OPERATE;
    return RunInWriteTx(store, [&](QSqlDatabase& db) { return seedIn(db, libId, count, seed, pool, drawn); });
}

// Does the seeding noted in the settings once. Calling it again is harmless: without the row it
// returns SVC_OK at once and draws nothing.
int CVehicleLibStore::SeedPendingSite(CStore& store)
{
    QSqlDatabase db0 = store.Connection();
    if (!db0.isOpen())
        return SVC_ERR_DB_CONNECT;
    qint64 count = 0;
    quint64 seed = 1;
    bool found = false;
    if (!pendingSite(db0, count, seed, found))
        return SVC_ERR_DB_OPERATE;
    if (!found)
        return SVC_OK;
    std::vector<qint64> pool;
    std::vector<QByteArray> drawn;
    // The range check in pendingSite keeps count between 0 and kMaxVehicleMembers.
    if (!drawPool(db0, int(count), seed, pool, drawn))
        return SVC_ERR_DB_OPERATE;
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        // Another call may have seeded them meanwhile.
        if (!pendingSite(db, count, seed, found))
            return int(SVC_ERR_DB_OPERATE);
        if (!found)
            return int(SVC_OK);
        if (libExists(db, kRootLib) != SVC_OK)
            return int(SVC_ERR_NOT_FOUND);
        // The members are added and the row is deleted in the same transaction. A failure in
        // either keeps the row, so a later call tries again and does not add the members twice.
        if (const int rc = seedIn(db, kRootLib, int(count), seed, pool, drawn))
            return rc;
        QSqlQuery q(db);
        return run(db, q, QStringLiteral("DELETE FROM settings WHERE key = ?"),
                   {QLatin1String(CSiteFile::kVehicleMembersPending)}, __LINE__, "vehicle members pending")
                   ? int(SVC_OK)
                   : int(SVC_ERR_DB_OPERATE);
    });
}
