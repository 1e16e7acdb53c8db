/*
 * Keeps two numbered lists in the database, cameras in netkb_cameras and walls in netkb_walls,
 * under the same rules. Adding goes through one shared template that hands out numbers, while
 * changing and removing read the current row first and then write, all within one CWriteTx. Output
 * parameters are emptied at the start and filled only once the work has succeeded, so a failed
 * call gives the caller no half result. The site file takes a separate path: ParseSite checks the
 * JSON without touching the database, and InsertSite then writes the numbers it was given.
 */
#include "netkbstore.h"

#include "svc/core/jsonitems.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <set>

namespace {

// Callers pass their own __LINE__, because the macro used in here would give the same line for
// every statement in the log.
bool netkbExec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "netkbstore", line, "network keyboard query");
}

// The numbers in use of a table, ascending.
bool usedNumbers(QSqlDatabase& db, const QString& table, std::set<int>& out)
{
    // A table name cannot be a bound parameter, so it is put into the text with arg(). Pass only
    // fixed names from this code, never input.
    QSqlQuery q;
    if (!netkbExec(db, q, QStringLiteral("SELECT keyboard_no FROM %1").arg(table), {}, __LINE__))
        return false;
    while (q.next())
        out.insert(q.value(0).toInt());
    return true;
}

// Gives each id not in the table the smallest free number; check answers 0
// for an id that may go on the keyboard. Shared by cameras and walls.
template <typename Check, typename Insert>
int addNumbered(CStore& store, const QString& table, const char* idColumn, int maxNo, const std::list<qint64>& ids,
                Check check, Insert insert)
{
    // Numbers are read and written inside the same write transaction, so the set in used still
    // holds when the inserts run. Each early return below leaves without Commit, which drops the
    // rows inserted so far.
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    std::set<int> used;
    if (!usedNumbers(tx.Db(), table, used))
        return SVC_ERR_DB_OPERATE;
    QSet<qint64> seen;
    // candidate lives outside the loop and only moves up. That is enough because used only grows
    // during the call, so a number once passed over cannot become free again.
    int candidate = 1;
    for (qint64 id : ids) {
        if (seen.contains(id))
            continue;
        seen.insert(id);
        // The check comes before the look-up in the keyboard table. An id that is on the keyboard
        // already but no longer passes the check therefore fails the whole call instead of being
        // skipped.
        if (const int rc = check(tx.Db(), q, id))
            return rc;
        const bool ran = netkbExec(tx.Db(), q, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(table, QLatin1String(idColumn)),
                                   {id}, __LINE__);
        if (!ran)
            return SVC_ERR_DB_OPERATE;
        if (q.next())
            continue;   // on the keyboard already
        // With 1 and 3 in use and two new ids, the first stops at 2. The second passes 2 and 3,
        // both now in used, and gets 4.
        while (used.count(candidate))
            ++candidate;
        // Tested only when an id really needs a number, so a full keyboard still accepts a list
        // whose ids are all on it.
        if (candidate > maxNo)
            return SVC_ERR_RANGE;
        if (!insert(tx.Db(), q, candidate, id))
            return SVC_ERR_DB_OPERATE;
        // Without this the next id would be offered the same number again, since used was read
        // from the table only once.
        used.insert(candidate);
    }
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

} // namespace

// Returns the stored rows without regard to user rights; narrowing them to a session is left to
// the caller. On a failed query out stays empty.
int CNetKBStore::Cameras(CStore& store, std::list<CNetKBCameraInfo>& out)
{
    out.clear();
    QSqlQuery q;
    if (const int rc = RunStoreQuery(store, q, QStringLiteral("SELECT keyboard_no, stream, chn_id FROM netkb_cameras"
                                                              " ORDER BY keyboard_no"), {}))
        return rc;
    ReadRows(q, out, [](const QSqlQuery& row) {
        CNetKBCameraInfo e;
        e.nKeyboardNo = row.value(0).toInt();
        e.nStream = row.value(1).toInt();
        e.lCameraId = row.value(2).toLongLong();
        return e;
    });
    return SVC_OK;
}

// Works as Cameras does, but the columns come in another order: wall_id is column 0 and
// keyboard_no column 1. Keep the indexes below in step with the SELECT.
int CNetKBStore::Walls(CStore& store, std::list<CNetKBTKWallInfo>& out)
{
    out.clear();
    QSqlQuery q;
    if (const int rc = RunStoreQuery(store, q, QStringLiteral("SELECT wall_id, keyboard_no FROM netkb_walls"
                                                              " ORDER BY keyboard_no"), {}))
        return rc;
    ReadRows(q, out, [](const QSqlQuery& row) {
        CNetKBTKWallInfo e;
        e.lWallId = row.value(0).toLongLong();
        e.nKeyboardNo = row.value(1).toInt();
        return e;
    });
    return SVC_OK;
}

// Supplies addNumbered with the two parts that differ for cameras: the test that the id is a video
// channel, and the insert. q is shared with the template, so each part must be done with its
// result before the next statement runs.
int CNetKBStore::AddCameras(CStore& store, const std::list<qint64>& ids, std::list<CNetKBCameraInfo>& added)
{
    added.clear();
    std::list<CNetKBCameraInfo> made;
    const int rc = addNumbered(
        store, QStringLiteral("netkb_cameras"), "chn_id", NETKB_CAMERA_NO_MAX, ids,
        [](QSqlDatabase& db, QSqlQuery& q, qint64 id) {
            const bool ran = netkbExec(db, q, QStringLiteral("SELECT 1 FROM channels WHERE id = ? AND chn_type = ?"),
                                       {id, int(CHANNEL_TYPE_VIDEO)}, __LINE__);
            return FirstRow(ran, q, SVC_ERR_NO_CAMERA);
        },
        [&made](QSqlDatabase& db, QSqlQuery& q, int no, qint64 id) {
            // The row is also noted in made, since the template itself reports no numbers back.
            if (!netkbExec(db, q, QStringLiteral("INSERT INTO netkb_cameras (keyboard_no, chn_id, stream) VALUES (?, ?, 0)"),
                           {no, id}, __LINE__))
                return false;
            CNetKBCameraInfo e;
            e.nKeyboardNo = no;
            e.lCameraId = id;
            made.push_back(e);
            return true;
        });
    // made may hold entries whose rows were dropped with the transaction, for instance when the
    // third of three ids fails. It is handed over only after the commit.
    if (rc == SVC_OK)
        added.swap(made);
    return rc;
}

// Same course as AddCameras with the walls table and its own upper number. Walls have no stream,
// so the number is all that is stored beside the id.
int CNetKBStore::AddWalls(CStore& store, const std::list<qint64>& ids, std::list<CNetKBTKWallInfo>& added)
{
    added.clear();
    std::list<CNetKBTKWallInfo> made;
    const int rc = addNumbered(
        store, QStringLiteral("netkb_walls"), "wall_id", NETKB_WALL_NO_MAX, ids,
        [](QSqlDatabase& db, QSqlQuery& q, qint64 id) {
            const bool ran = netkbExec(db, q, QStringLiteral("SELECT 1 FROM walls WHERE id = ?"), {id}, __LINE__);
            return FirstRow(ran, q, SVC_ERR_NOT_FOUND);
        },
        [&made](QSqlDatabase& db, QSqlQuery& q, int no, qint64 id) {
            if (!netkbExec(db, q, QStringLiteral("INSERT INTO netkb_walls (keyboard_no, wall_id) VALUES (?, ?)"), {no, id},
                           __LINE__))
                return false;
            CNetKBTKWallInfo e;
            e.nKeyboardNo = no;
            e.lWallId = id;
            made.push_back(e);
            return true;
        });
    if (rc == SVC_OK)
        added.swap(made);
    return rc;
}

// The checks run in a fixed order that decides which code the caller sees: entry exists, number in
// range, number free, stream offered. A request with both a bad number and a bad stream thus
// reports the number.
int CNetKBStore::ModifyCamera(CStore& store, const CNetKBCameraInfo& entry, CNetKBCameraInfo& old)
{
    old = CNetKBCameraInfo();
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    bool ran = netkbExec(tx.Db(), q, QStringLiteral("SELECT keyboard_no, stream FROM netkb_cameras WHERE chn_id = ?"),
                         {entry.lCameraId}, __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    // The old values are copied out now because q is used again for the next statement, which
    // discards this row.
    CNetKBCameraInfo was;
    was.nKeyboardNo = q.value(0).toInt();
    was.nStream = q.value(1).toInt();
    was.lCameraId = entry.lCameraId;
    if (entry.nKeyboardNo < 1 || entry.nKeyboardNo > NETKB_CAMERA_NO_MAX)
        return SVC_ERR_RANGE;
    // The entry itself is left out of the search, so a change of stream that keeps the number is
    // not taken for a clash.
    ran = netkbExec(tx.Db(), q, QStringLiteral("SELECT 1 FROM netkb_cameras WHERE keyboard_no = ? AND chn_id != ?"),
                    {entry.nKeyboardNo, entry.lCameraId}, __LINE__);
    if (const int rc = NoRow(ran, q, SVC_ERR_EXISTS))
        return rc;
    CChannelBean chn;
    // Streams count from 0, so a channel with two streams accepts 0 and 1 and refuses 2. A channel
    // that cannot be read gives the same code as a stream out of range.
    if (entry.nStream < 0 || store.Channel(entry.lCameraId, chn) != SVC_OK
        || entry.nStream >= static_cast<int>(chn.lstStream.size()))
        return SVC_ERR_INVALID_PARAM;
    if (!netkbExec(tx.Db(), q, QStringLiteral("UPDATE netkb_cameras SET keyboard_no = ?, stream = ? WHERE chn_id = ?"),
                   {entry.nKeyboardNo, entry.nStream, entry.lCameraId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (!tx.Commit())
        return SVC_ERR_DB_OPERATE;
    // Set last, so old carries values only if the change was committed.
    old = was;
    return SVC_OK;
}

// Follows ModifyCamera without the stream step. Giving a wall the number it already has passes all
// checks and rewrites the row unchanged.
int CNetKBStore::ModifyWall(CStore& store, const CNetKBTKWallInfo& entry, CNetKBTKWallInfo& old)
{
    old = CNetKBTKWallInfo();
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    bool ran = netkbExec(tx.Db(), q, QStringLiteral("SELECT keyboard_no FROM netkb_walls WHERE wall_id = ?"),
                         {entry.lWallId}, __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    CNetKBTKWallInfo was;
    was.nKeyboardNo = q.value(0).toInt();
    was.lWallId = entry.lWallId;
    if (entry.nKeyboardNo < 1 || entry.nKeyboardNo > NETKB_WALL_NO_MAX)
        return SVC_ERR_RANGE;
    ran = netkbExec(tx.Db(), q, QStringLiteral("SELECT 1 FROM netkb_walls WHERE keyboard_no = ? AND wall_id != ?"),
                    {entry.nKeyboardNo, entry.lWallId}, __LINE__);
    if (const int rc = NoRow(ran, q, SVC_ERR_EXISTS))
        return rc;
    if (!netkbExec(tx.Db(), q, QStringLiteral("UPDATE netkb_walls SET keyboard_no = ? WHERE wall_id = ?"),
                   {entry.nKeyboardNo, entry.lWallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (!tx.Commit())
        return SVC_ERR_DB_OPERATE;
    old = was;
    return SVC_OK;
}

// The entry is found by its number, not by its camera id. The row is read before the DELETE
// because the caller needs to know which camera it was. The number is free again afterwards, and a
// later AddCameras may hand it to another camera.
int CNetKBStore::RemoveCamera(CStore& store, int keyboardNo, CNetKBCameraInfo& gone)
{
    gone = CNetKBCameraInfo();
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    const bool ran = netkbExec(tx.Db(), q, QStringLiteral("SELECT stream, chn_id FROM netkb_cameras WHERE keyboard_no = ?"),
                               {keyboardNo}, __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    CNetKBCameraInfo was;
    was.nKeyboardNo = keyboardNo;
    was.nStream = q.value(0).toInt();
    was.lCameraId = q.value(1).toLongLong();
    if (!netkbExec(tx.Db(), q, QStringLiteral("DELETE FROM netkb_cameras WHERE keyboard_no = ?"), {keyboardNo}, __LINE__)
        || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    gone = was;
    return SVC_OK;
}

// Mirrors RemoveCamera for walls, with the wall id read before the row goes.
int CNetKBStore::RemoveWall(CStore& store, int keyboardNo, CNetKBTKWallInfo& gone)
{
    gone = CNetKBTKWallInfo();
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    const bool ran = netkbExec(tx.Db(), q, QStringLiteral("SELECT wall_id FROM netkb_walls WHERE keyboard_no = ?"),
                               {keyboardNo}, __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    CNetKBTKWallInfo was;
    was.nKeyboardNo = keyboardNo;
    was.lWallId = q.value(0).toLongLong();
    if (!netkbExec(tx.Db(), q, QStringLiteral("DELETE FROM netkb_walls WHERE keyboard_no = ?"), {keyboardNo}, __LINE__)
        || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    gone = was;
    return SVC_OK;
}

// A failed query also answers false, so false does not prove that the table is empty.
bool CNetKBStore::HasCameras(CStore& store)
{
    QSqlQuery q;
    return RunStoreQuery(store, q, QStringLiteral("SELECT 1 FROM netkb_cameras LIMIT 1"), {}) == SVC_OK && q.next();
}

bool CNetKBStore::HasWalls(CStore& store)
{
    QSqlQuery q;
    return RunStoreQuery(store, q, QStringLiteral("SELECT 1 FROM netkb_walls LIMIT 1"), {}) == SVC_OK && q.next();
}

// Reads the section into a local Site and stops at the first error, with error naming the item.
// References are checked against the channels and walls of the same root object, not against the
// database.
bool CNetKBStore::ParseSite(const QJsonObject& root, Site& out, QString& error)
{
    out = Site();
    const QJsonValue v = root.value(QLatin1String("netKeyboard"));
    // A file without the section, or with null in it, is valid and gives an empty Site. Any other
    // value that is not an object is an error.
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isObject())
        return JsonFail(error, QStringLiteral("netKeyboard must be an object"));
    const QJsonObject kb = v.toObject();
    const QString path = QStringLiteral("netKeyboard");
    QJsonArray cameras, walls;
    if (!JsonList(kb, "cameras", path, false, cameras, error) || !JsonList(kb, "walls", path, false, walls, error))
        return false;
    const QHash<qint64, int> channels = SiteChannelTypes(root);
    Site site;
    QSet<int> numbers;
    QSet<qint64> ids;
    for (int i = 0; i < cameras.size(); ++i) {
        const QString item = QStringLiteral("netKeyboard.cameras[%1]").arg(i);
        QJsonObject o;
        int no = 0, device = 0, channel = 0, stream = 0;
        if (!JsonObjectAt(cameras, i, item, o, error) || !JsonInt(o, "no", item, 1, int(NETKB_CAMERA_NO_MAX), true, 0, no, error)
            || !JsonInt(o, "device", item, 1, 0x7fffffff, true, 0, device, error)
            || !JsonInt(o, "channel", item, 1, 0x7fffffff, true, 0, channel, error)
            || !JsonInt(o, "stream", item, 0, 2, false, 0, stream, error))
            return false;
        const qint64 chnId = MakeChnId(channel, device);
        // An id that is not in the file yields -1 and so fails the same test as a channel of
        // another type.
        if (channels.value(chnId, -1) != CHANNEL_TYPE_VIDEO)
            return JsonFail(error, QStringLiteral("%1 names no video channel").arg(item));
        if (numbers.contains(no) || ids.contains(chnId))
            return JsonFail(error, QStringLiteral("%1 repeats a number or a camera").arg(item));
        numbers.insert(no);
        ids.insert(chnId);
        CNetKBCameraInfo e;
        e.nKeyboardNo = no;
        e.nStream = stream;
        e.lCameraId = chnId;
        site.cameras.push_back(e);
    }
    // The file's own walls. If the list is absent this set stays empty, and every keyboard wall
    // below is refused.
    QSet<qint64> wallIds;
    for (const QJsonValue& w : root.value(QLatin1String("walls")).toArray())
        wallIds.insert(static_cast<qint64>(w.toObject().value(QLatin1String("id")).toDouble()));
    // The sets are emptied because cameras and walls are numbered separately: camera 1 and wall 1
    // may stand side by side.
    numbers.clear();
    ids.clear();
    for (int i = 0; i < walls.size(); ++i) {
        const QString item = QStringLiteral("netKeyboard.walls[%1]").arg(i);
        QJsonObject o;
        int no = 0;
        qint64 wall = 0;
        if (!JsonObjectAt(walls, i, item, o, error) || !JsonInt(o, "no", item, 1, int(NETKB_WALL_NO_MAX), true, 0, no, error)
            || !JsonInt(o, "wall", item, qint64(1), qint64(0x7fffffffffffffffLL), true, qint64(0), wall, error))
            return false;
        if (!wallIds.contains(wall))
            return JsonFail(error, QStringLiteral("%1 names no wall").arg(item));
        if (numbers.contains(no) || ids.contains(wall))
            return JsonFail(error, QStringLiteral("%1 repeats a number or a wall").arg(item));
        numbers.insert(no);
        ids.insert(wall);
        CNetKBTKWallInfo e;
        e.nKeyboardNo = no;
        e.lWallId = wall;
        site.walls.push_back(e);
    }
    out = std::move(site);
    return true;
}

// Opens no transaction and checks nothing for clashes itself. If a row fails, the rows before it
// have been executed already, so undoing them is up to the caller.
bool CNetKBStore::InsertSite(QSqlDatabase& db, const Site& site, QString& error)
{
    QSqlQuery camera(db), wall(db);
    if (!camera.prepare(QStringLiteral("INSERT INTO netkb_cameras (keyboard_no, chn_id, stream) VALUES (?, ?, ?)"))
        || !wall.prepare(QStringLiteral("INSERT INTO netkb_walls (keyboard_no, wall_id) VALUES (?, ?)"))) {
        error = db.lastError().text();
        return false;
    }
    // The two statements are prepared once and run again with new values for each entry. The order
    // of the values must match the column order in the INSERT text.
    for (const CNetKBCameraInfo& e : site.cameras) {
        if (!RunWithValues(camera, {e.nKeyboardNo, e.lCameraId, e.nStream}, error))
            return false;
    }
    for (const CNetKBTKWallInfo& e : site.walls) {
        if (!RunWithValues(wall, {e.nKeyboardNo, e.lWallId}, error))
            return false;
    }
    return true;
}
