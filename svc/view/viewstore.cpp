/*
 * Reads and writes groups, views, custom layouts and sequences in SQLite, and loads the same kinds
 * of records from a site file in JSON. The list readers collect into a local list and hand it over
 * at the end, so a failed read leaves the output empty. Adding and modifying first check the
 * record alone, then open a write transaction in which they check it against the tables, write the
 * main row, replace the child rows and commit. For a site file, ParseSite checks references
 * against the file itself, and InsertSite then writes the result through the caller's connection.
 */
#include "viewstore.h"

#include "svc/core/jsonitems.h"
#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/resultcode.h"
#include "svc/core/store.h"
#include "svc/video/beans_video.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <map>

namespace {

// Shared by checkPatrolFields and parsePatrols, so a sequence from the site file cannot be longer
// than one stored through AddPatrol.
const int kMaxSteps = 256;
// Largest value of a signed 32-bit integer; the upper bound for ids, device numbers and channel
// numbers in the site file.
const qint64 kMaxId = 2147483647;

bool run(QSqlQuery& q, int line)
{
    return RunLoggedQuery(q, "viewstore", line, "view store query");
}

// The allowed values have a gap: 0, 1, 2 and 10 pass while 3 to 9 do not, so a plain range check
// cannot replace this.
bool viewValidStream(int stream)
{
    return stream == STREAM_TYPE_MAIN || stream == STREAM_TYPE_SUB || stream == STREAM_TYPE_THIRD
           || stream == STREAM_TYPE_AUTO;
}

bool validPreset(int preset)
{
    return preset >= 0 && preset <= 255;
}

// parseCells is the inverse, and the two must change together. The cells -1, 0, 0 become "-1,0,0",
// and a layout without cells becomes an empty text.
QString cellsText(const QList<int>& cells)
{
    QStringList parts;
    parts.reserve(cells.size());
    for (int c : cells)
        parts << QString::number(c);
    return parts.join(QLatin1Char(','));
}

bool parseCells(const QString& text, QList<int>& out)
{
    out.clear();
    // Splitting an empty text gives one empty part, which is not a number, so without this line a
    // free slot would fail to load.
    if (text.isEmpty())
        return true;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int v = part.toInt(&ok);
        // Leaves out partly filled; both callers parse into a local layout and drop it on failure.
        if (!ok)
            return false;
        out << v;
    }
    return true;
}

// Whether the id names a video channel (2019 otherwise, or a store code).
int checkVideoChannel(QSqlDatabase& db, CHN_ID chnId)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT chn_type FROM channels WHERE id = ?"));
    q.addBindValue(chnId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // An unknown id and a channel of another type give the same code. ResourceExists depends on it
    // to tell "no such camera" from a failed query.
    if (!q.next() || q.value(0).toInt() != CHANNEL_TYPE_VIDEO)
        return SVC_ERR_NO_CAMERA;
    return SVC_OK;
}

// 0 when no row of table other than id has the name; 2033 when one has.
int checkNameFree(QSqlDatabase& db, const char* table, const std::string& name, qint64 id)
{
    // Call it inside the write transaction that stores the name, or another writer could take the
    // name in between. For a new record id is -1, which excludes no stored row; for an existing
    // record its own id keeps it from clashing with itself.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The table name is one of this file's own constants, never input.
    q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE name = ? AND id <> ? LIMIT 1").arg(QLatin1String(table)));
    q.addBindValue(QString::fromStdString(name));
    q.addBindValue(id);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    return q.next() ? SVC_ERR_NAME_EXISTS : SVC_OK;
}

int rowExists(QSqlDatabase& db, const char* table, qint64 id, bool& exists)
{
    // exists is false after a failed query as well, so callers must look at the return code first.
    exists = false;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE id = ?").arg(QLatin1String(table)));
    q.addBindValue(id);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    exists = q.next();
    return SVC_OK;
}

bool isBlank(const std::string& text)
{
    return QString::fromStdString(text).trimmed().isEmpty();
}

// ---- groups ----

int readGroups(CStore& store, qint64 onlyId, std::list<CGroupBean>& out)
{
    out.clear();
    QSqlQuery q(store.Connection());
    q.setForwardOnly(true);
    // An id of 0 or below means all groups, so a caller that wants one group has to refuse such
    // ids itself, as CViewStore::Group does.
    const QString where = onlyId > 0 ? QStringLiteral(" WHERE g.id = ?") : QString();
    // The left joins keep a group without members: it comes as one row with a null channel. Group
    // 5 with channels 101 and 102 and the empty group 6 make three rows and two records.
    q.prepare(QStringLiteral("SELECT g.id, g.name, m.chn_id, c.name FROM channel_groups g"
                             " LEFT JOIN channel_group_members m ON m.group_id = g.id"
                             " LEFT JOIN channels c ON c.id = m.chn_id")
              + where + QStringLiteral(" ORDER BY g.sort_order, g.id, m.sort_order, m.chn_id"));
    if (onlyId > 0)
        q.addBindValue(onlyId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CGroupBean> groups;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        // A new record starts when the id changes. This works because the ORDER BY keeps the rows
        // of one group together; sorting by channel name, say, would split a group into several
        // records.
        if (groups.empty() || groups.back().lGroupId != id) {
            groups.emplace_back();
            groups.back().lGroupId = id;
            groups.back().strName = q.value(1).toString().toStdString();
        }
        if (q.value(2).isNull())
            continue;
        CCameraBean camera;
        camera.lId = q.value(2).toLongLong();
        camera.strName = q.value(3).toString().toStdString();
        // Both lists are filled from the same row, so they hold the same members in the same
        // order. camera.lChnId keeps its default 0 here.
        groups.back().lstChnId.push_back(camera.lId);
        groups.back().lstCamera.push_back(camera);
    }
    out.swap(groups);
    return SVC_OK;
}

// ---- views ----

int readViews(CStore& store, qint64 onlyId, std::list<CViewBean>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // -1 is the mark for all views, so View has to refuse it as an id.
    const bool one = onlyId != -1;
    // Views of kind 0 come first, then the others, both by sort_order and id; so a custom view
    // with sort_order 1 still follows a default view with sort_order 9.
    q.prepare(QStringLiteral("SELECT id, name, kind, layout, description FROM views")
              + (one ? QStringLiteral(" WHERE id = ?") : QString())
              + QStringLiteral(" ORDER BY CASE WHEN kind = 0 THEN 0 ELSE 1 END, sort_order, id"));
    if (one)
        q.addBindValue(onlyId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CViewBean> views;
    // The pointers stay valid while views grows because std::list does not move its elements. With
    // a vector the next emplace_back could leave them dangling.
    std::map<qint64, CViewBean*> byId;
    while (q.next()) {
        views.emplace_back();
        CViewBean& v = views.back();
        v.lViewId = q.value(0).toLongLong();
        v.strName = q.value(1).toString().toStdString();
        v.nKind = q.value(2).toInt();
        v.nLayout = q.value(3).toInt();
        v.strDesc = q.value(4).toString().toStdString();
        byId[v.lViewId] = &v;
    }
    if (views.empty()) {
        out.swap(views);
        return SVC_OK;
    }
    QSqlQuery w(db);
    w.setForwardOnly(true);
    w.prepare(QStringLiteral("SELECT view_id, wnd, res_type, patrol_id, chn_id, stream, preset, play_mode"
                             " FROM view_windows")
              + (one ? QStringLiteral(" WHERE view_id = ?") : QString())
              + QStringLiteral(" ORDER BY view_id, wnd"));
    if (one)
        w.addBindValue(onlyId);
    if (!run(w, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (w.next()) {
        auto it = byId.find(w.value(0).toLongLong());
        // The two queries run one after the other with no transaction opened here, so a window may
        // belong to a view the first one did not see. Such rows are skipped.
        if (it == byId.end())
            continue;
        CViewRes res;
        res.nResType = w.value(2).toInt();
        res.nPatrolId = w.value(3).toLongLong();
        res.oChnRes.lChnId = w.value(4).toLongLong();
        res.oChnRes.nStream = w.value(5).toInt();
        res.oChnRes.nPreset = w.value(6).toInt();
        res.oChnRes.nPlayMode = w.value(7).toInt();
        it->second->mapRes[w.value(1).toInt()] = res;
    }
    out.swap(views);
    return SVC_OK;
}

// Replaces the whole set of windows: a window absent from the map is gone afterwards. Both callers
// hold a write transaction, without which a failed insert would leave the view with its old
// windows deleted and the new ones incomplete.
bool writeViewWindows(QSqlDatabase& db, qint64 viewId, const std::map<int, CViewRes>& windows)
{
    QSqlQuery del(db);
    del.prepare(QStringLiteral("DELETE FROM view_windows WHERE view_id = ?"));
    del.addBindValue(viewId);
    if (!run(del, __LINE__))
        return false;
    QSqlQuery ins(db);
    // Prepared once, then bound by position for each window; the indexes 0 to 7 must follow the
    // order of the columns.
    ins.prepare(QStringLiteral("INSERT INTO view_windows (view_id, wnd, res_type, patrol_id, chn_id, stream, preset,"
                               " play_mode) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const auto& entry : windows) {
        const CViewRes& r = entry.second;
        ins.bindValue(0, viewId);
        ins.bindValue(1, entry.first);
        ins.bindValue(2, r.nResType);
        ins.bindValue(3, r.nPatrolId);
        ins.bindValue(4, r.oChnRes.lChnId);
        ins.bindValue(5, r.oChnRes.nStream);
        ins.bindValue(6, r.oChnRes.nPreset);
        ins.bindValue(7, r.oChnRes.nPlayMode);
        if (!run(ins, __LINE__))
            return false;
    }
    return true;
}

// ---- sequences ----

int readPatrols(CStore& store, qint64 onlyId, std::list<CPatrolBean>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const bool one = onlyId != -1;
    q.prepare(QStringLiteral("SELECT id, name, description, enabled, stay_time, res_id FROM patrols")
              + (one ? QStringLiteral(" WHERE id = ?") : QString()) + QStringLiteral(" ORDER BY sort_order, id"));
    if (one)
        q.addBindValue(onlyId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CPatrolBean> patrols;
    std::map<qint64, CPatrolBean*> byId;
    while (q.next()) {
        patrols.emplace_back();
        CPatrolBean& p = patrols.back();
        p.lId = q.value(0).toLongLong();
        p.strName = q.value(1).toString().toStdString();
        p.strDesc = q.value(2).toString().toStdString();
        p.bEnable = q.value(3).toInt();
        p.nInterval = q.value(4).toInt();
        p.nResId = q.value(5).toInt();
        byId[p.lId] = &p;
    }
    if (patrols.empty()) {
        out.swap(patrols);
        return SVC_OK;
    }
    QSqlQuery s(db);
    s.setForwardOnly(true);
    // step_no sorts the rows but is not read back; the position in vecRes carries the order.
    s.prepare(QStringLiteral("SELECT patrol_id, chn_id, stream, preset, play_mode FROM patrol_steps")
              + (one ? QStringLiteral(" WHERE patrol_id = ?") : QString())
              + QStringLiteral(" ORDER BY patrol_id, step_no"));
    if (one)
        s.addBindValue(onlyId);
    if (!run(s, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (s.next()) {
        auto it = byId.find(s.value(0).toLongLong());
        if (it == byId.end())
            continue;
        CPatrolRes step;
        step.lChnId = s.value(1).toLongLong();
        step.nStream = s.value(2).toInt();
        step.nPreset = s.value(3).toInt();
        step.nPlayMode = s.value(4).toInt();
        it->second->vecRes.push_back(step);
    }
    out.swap(patrols);
    return SVC_OK;
}

// 0 when the record may be stored apart from the checks against the store.
int checkPatrolFields(const CPatrolBean& p)
{
    if (const int rc = SvcNames::Check(p.strName, "strName"))
        return rc;
    // The stay time range repeats the CHECK on patrols.stay_time, so a bad value gets
    // SVC_ERR_INVALID_PARAM here instead of a database error from the insert. 5 and 300 pass, 4
    // and 301 do not. An empty step list is accepted.
    if (isBlank(p.strName) || p.nInterval < 5 || p.nInterval > 300 || p.nResId < 0
        || p.vecRes.size() > static_cast<size_t>(kMaxSteps))
        return SVC_ERR_INVALID_PARAM;
    for (const CPatrolRes& step : p.vecRes) {
        if (!viewValidStream(step.nStream) || !validPreset(step.nPreset))
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

int checkPatrolSteps(QSqlDatabase& db, const CPatrolBean& p)
{
    // patrol_steps has no reference to channels, so this check is what stops unknown ids at write
    // time. Modifying checks the full list again, so a sequence whose channel has since been
    // deleted is refused until that step is replaced or removed.
    for (const CPatrolRes& step : p.vecRes) {
        if (int rc = checkVideoChannel(db, step.lChnId))
            return rc;
    }
    return SVC_OK;
}

bool writePatrolSteps(QSqlDatabase& db, qint64 patrolId, const std::vector<CPatrolRes>& steps)
{
    QSqlQuery del(db);
    del.prepare(QStringLiteral("DELETE FROM patrol_steps WHERE patrol_id = ?"));
    del.addBindValue(patrolId);
    if (!run(del, __LINE__))
        return false;
    QSqlQuery ins(db);
    ins.prepare(QStringLiteral("INSERT INTO patrol_steps (patrol_id, step_no, chn_id, stream, preset, play_mode)"
                               " VALUES (?, ?, ?, ?, ?, ?)"));
    // Steps are numbered from 0 by position. A channel may occur more than once, since the key is
    // the sequence and the step number.
    int no = 0;
    for (const CPatrolRes& step : steps) {
        ins.bindValue(0, patrolId);
        ins.bindValue(1, no++);
        ins.bindValue(2, step.lChnId);
        ins.bindValue(3, step.nStream);
        ins.bindValue(4, step.nPreset);
        ins.bindValue(5, step.nPlayMode);
        if (!run(ins, __LINE__))
            return false;
    }
    return true;
}

bool nextSortOrder(QSqlDatabase& db, const char* table, qint64& order)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Gives 1 for an empty table and 8 when the highest value is 7, so a new record lands at the
    // end. The callers ask within their write transaction, so two adds cannot get the same number.
    if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(sort_order), 0) + 1 FROM %1").arg(QLatin1String(table)))
        || !q.next())
        return false;
    order = q.value(0).toLongLong();
    return true;
}

} // namespace

// ---- channel groups -----------------------------------------------------------------

int CViewStore::Groups(CStore& store, std::list<CGroupBean>& out)
{
    return readGroups(store, 0, out);
}

int CViewStore::Group(CStore& store, qint64 groupId, CGroupBean& out)
{
    out = CGroupBean();
    if (groupId <= 0)
        return SVC_ERR_NOT_FOUND;
    std::list<CGroupBean> found;
    return OnlyRecord(readGroups(store, groupId, found), found, out);
}

// ---- views --------------------------------------------------------------------------

int CViewStore::Views(CStore& store, std::list<CViewBean>& out)
{
    return readViews(store, -1, out);
}

int CViewStore::View(CStore& store, qint64 viewId, CViewBean& out)
{
    out = CViewBean();
    // -1 is also the id of a view not yet stored; passed on, it would make readViews return every
    // view.
    if (viewId == -1)
        return SVC_ERR_NOT_FOUND;
    std::list<CViewBean> found;
    return OnlyRecord(readViews(store, viewId, found), found, out);
}

int CViewStore::CheckView(const CViewBean& view)
{
    if (const int rc = SvcNames::Check(view.strName, "strName"))
        return rc;
    if (isBlank(view.strName) || (view.nKind != VIEW_KIND_DEFAULT && view.nKind != VIEW_KIND_CUSTOM)
        || view.nLayout < 0 || view.nLayout > VLAYOUT_CUSTOM_LAST)
        return SVC_ERR_INVALID_PARAM;
    // The windows are checked on their own: the index may be 0..63 whatever the layout, and
    // nothing here asks whether the channel or sequence exists; ResourceExists answers that later.
    // Stream and preset are tested for sequence windows too, where the defaults of 0 pass.
    for (const auto& entry : view.mapRes) {
        const CViewRes& r = entry.second;
        if (entry.first < 0 || entry.first > 63 || (r.nResType != VIEWRES_CHANNEL && r.nResType != VIEWRES_SEQUENCE)
            || !viewValidStream(r.oChnRes.nStream) || !validPreset(r.oChnRes.nPreset))
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

int CViewStore::AddView(CStore& store, CViewBean& view)
{
    if (int rc = CheckView(view))
        return rc;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_OPERATE;
    // The name is checked inside the transaction, and the returns from here up to the commit leave
    // it uncommitted, so no view is stored without its windows.
    if (int rc = checkNameFree(tx.Db(), "views", view.strName, -1))
        return rc;
    qint64 order = 0;
    if (!nextSortOrder(tx.Db(), "views", order))
        return SVC_ERR_DB_OPERATE;
    QSqlQuery ins(tx.Db());
    ins.prepare(QStringLiteral("INSERT INTO views (name, kind, layout, description, sort_order) VALUES (?, ?, ?, ?, ?)"));
    ins.addBindValue(QString::fromStdString(view.strName));
    ins.addBindValue(view.nKind);
    ins.addBindValue(view.nLayout);
    ins.addBindValue(QString::fromStdString(view.strDesc));
    ins.addBindValue(order);
    if (!run(ins, __LINE__))
        return SVC_ERR_DB_OPERATE;
    const qint64 id = ins.lastInsertId().toLongLong();
    if (!writeViewWindows(tx.Db(), id, view.mapRes) || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    // Set after the commit, so on failure the caller's record keeps the id it came with.
    // ViewAddElement then uses the new value in its event.
    view.lViewId = id;
    return SVC_OK;
}

int CViewStore::ModifyView(CStore& store, const CViewBean& view)
{
    if (int rc = CheckView(view))
        return rc;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_OPERATE;
    // Asked explicitly because an UPDATE that matches no row is not an error in SQL; without this
    // an unknown id would go on to the writing of windows.
    bool exists = false;
    if (int rc = rowExists(tx.Db(), "views", view.lViewId, exists))
        return rc;
    if (!exists)
        return SVC_ERR_NOT_FOUND;
    if (int rc = checkNameFree(tx.Db(), "views", view.strName, view.lViewId))
        return rc;
    QSqlQuery upd(tx.Db());
    upd.prepare(QStringLiteral("UPDATE views SET name = ?, kind = ?, layout = ?, description = ? WHERE id = ?"));
    upd.addBindValue(QString::fromStdString(view.strName));
    upd.addBindValue(view.nKind);
    upd.addBindValue(view.nLayout);
    upd.addBindValue(QString::fromStdString(view.strDesc));
    upd.addBindValue(view.lViewId);
    // The chain stops at the first failure, so Commit is not reached after a failed update or
    // window write. sort_order is not among the updated columns, so the view keeps its place.
    if (!run(upd, __LINE__) || !writeViewWindows(tx.Db(), view.lViewId, view.mapRes) || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}

int CViewStore::DeleteView(CStore& store, qint64 viewId)
{
    // The windows go with the view through the cascade in the schema. Zero affected rows means
    // that the id did not exist.
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q, QStringLiteral("DELETE FROM views WHERE id = ?"), {viewId}))
        return rc;
    return q.numRowsAffected() > 0 ? SVC_OK : SVC_ERR_NOT_FOUND;
}

int CViewStore::ResourceExists(CStore& store, const CViewRes& res, bool& exists)
{
    exists = false;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    if (res.nResType == VIEWRES_SEQUENCE)
        return rowExists(db, "patrols", res.nPatrolId, exists);
    // A kind other than the two known ones is not an error: the call succeeds and exists stays
    // false.
    if (res.nResType != VIEWRES_CHANNEL)
        return SVC_OK;
    const int rc = checkVideoChannel(db, res.oChnRes.lChnId);
    // Just a database failure is passed on; SVC_ERR_NO_CAMERA is an answer here and turns into
    // exists = false.
    if (rc == SVC_ERR_DB_OPERATE)
        return rc;
    exists = rc == SVC_OK;
    return SVC_OK;
}

// ---- custom layouts -----------------------------------------------------------------

int CViewStore::CheckCustomLayout(const CCustomLayout& layout, int& wndCount)
{
    wndCount = 0;
    if (layout.nId < VLAYOUT_CUSTOM_FIRST || layout.nId > VLAYOUT_CUSTOM_LAST)
        return SVC_ERR_INVALID_PARAM;
    // A free slot has neither rows nor columns; it is valid without cells and counts 0 windows. A
    // layout with 0 rows but 3 columns falls through to the next check and is refused.
    if (layout.nRows == 0 && layout.nCols == 0)
        return layout.lstElems.isEmpty() ? SVC_OK : SVC_ERR_INVALID_PARAM;
    const int rows = layout.nRows, cols = layout.nCols;
    // The number of cells has to match exactly, as the loops below index up to rows * cols - 1.
    if (rows < 1 || rows > 8 || cols < 1 || cols > 8 || layout.lstElems.size() != rows * cols)
        return SVC_ERR_INVALID_PARAM;
    struct Box
    {
        // The start values lie outside the grid, whose indexes run from 0 to 7 at most, so the
        // first cell sets all four edges.
        int top = 8, left = 8, bottom = -1, right = -1, cells = 0;
    };
    std::map<int, Box> groups;
    int single = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Row by row index: with 4 columns, row 1 and column 2 is cell 1 * 4 + 2 = 6.
            const int v = layout.lstElems.at(r * cols + c);
            if (v == -1) {
                ++single;
                continue;
            }
            if (v < 0 || v > 63)
                return SVC_ERR_INVALID_PARAM;
            Box& b = groups[v];
            b.top = qMin(b.top, r);
            b.left = qMin(b.left, c);
            b.bottom = qMax(b.bottom, r);
            b.right = qMax(b.right, c);
            ++b.cells;
        }
    }
    // Each join group fills its bounding rectangle.
    for (const auto& g : groups) {
        // Each cell lies within the box of its group and is counted once, so equal numbers mean
        // there is no gap. Three cells in an L shape have a 2 x 2 box: 3 against 4, refused. Two
        // separate blocks sharing one number fail the same way.
        const Box& b = g.second;
        if (b.cells != (b.bottom - b.top + 1) * (b.right - b.left + 1))
            return SVC_ERR_INVALID_PARAM;
    }
    // Example: 2 rows of 3 with the cells 0,0,-1,0,0,-1 have one group of four cells and two
    // single cells, so 3 windows. The numbers of the groups need not be consecutive.
    wndCount = single + static_cast<int>(groups.size());
    return SVC_OK;
}

int CViewStore::CustomLayouts(CStore& store, QList<CCustomLayout>& out)
{
    out.clear();
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT id, row_count, column_count, wnd_count, cells FROM custom_layouts"
                                              " WHERE id BETWEEN ? AND ? ORDER BY id"),
                               {int(VLAYOUT_CUSTOM_FIRST), int(VLAYOUT_CUSTOM_LAST)}))
        return rc;
    QList<CCustomLayout> layouts;
    while (q.next()) {
        CCustomLayout l;
        l.nId = q.value(0).toUInt();
        l.nRows = q.value(1).toInt();
        l.nCols = q.value(2).toInt();
        l.nWndNum = q.value(3).toInt();
        // One unreadable row fails the whole read; out was cleared at the start and stays empty.
        if (!parseCells(q.value(4).toString(), l.lstElems))
            return SVC_ERR_DB_OPERATE;
        layouts << l;
    }
    // The store holds every number; a missing one reads as a free slot.
    QList<CCustomLayout> all;
    // Gives eight records in rising id order, free slots included with zero sizes, so after a
    // success callers can rely on each number being there.
    for (int id = VLAYOUT_CUSTOM_FIRST; id <= VLAYOUT_CUSTOM_LAST; ++id) {
        CCustomLayout l;
        l.nId = static_cast<unsigned>(id);
        for (const CCustomLayout& stored : layouts) {
            if (stored.nId == l.nId)
                l = stored;
        }
        all << l;
    }
    out.swap(all);
    return SVC_OK;
}

int CViewStore::CustomLayout(CStore& store, int layoutId, CCustomLayout& out)
{
    out = CCustomLayout();
    // There are two different refusals: a number outside 22..29 is invalid, while a free slot
    // within the range is reported as not found below. CustomLayouts, by contrast, lists free
    // slots.
    if (layoutId < VLAYOUT_CUSTOM_FIRST || layoutId > VLAYOUT_CUSTOM_LAST)
        return SVC_ERR_INVALID_PARAM;
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT row_count, column_count, wnd_count, cells FROM custom_layouts"
                                              " WHERE id = ?"),
                               {layoutId}))
        return rc;
    if (!q.next() || q.value(0).toInt() == 0)
        return SVC_ERR_NOT_FOUND;
    CCustomLayout l;
    l.nId = static_cast<unsigned>(layoutId);
    l.nRows = q.value(0).toInt();
    l.nCols = q.value(1).toInt();
    l.nWndNum = q.value(2).toInt();
    if (!parseCells(q.value(3).toString(), l.lstElems))
        return SVC_ERR_DB_OPERATE;
    out = l;
    return SVC_OK;
}

int CViewStore::SetCustomLayouts(CStore& store, const QList<CCustomLayout>& layouts)
{
    QSet<unsigned> seen;
    std::vector<int> counts;
    // The whole list is checked before the transaction opens, so a bad layout or a repeated id
    // means that nothing is written. counts gets one entry per layout in the same order, which the
    // loop below indexes by i.
    for (const CCustomLayout& l : layouts) {
        int count = 0;
        if (int rc = CheckCustomLayout(l, count))
            return rc;
        if (seen.contains(l.nId))
            return SVC_ERR_INVALID_PARAM;
        seen.insert(l.nId);
        counts.push_back(count);
    }
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_OPERATE;
    QSqlQuery q(tx.Db());
    // REPLACE overwrites the row of the slot; slots absent from the list keep theirs. A free slot
    // is written as a row of zeros, not deleted. The window count comes from CheckCustomLayout, so
    // the caller's nWndNum is ignored.
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO custom_layouts (id, row_count, column_count, wnd_count, cells)"
                             " VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i < layouts.size(); ++i) {
        const CCustomLayout& l = layouts.at(i);
        q.bindValue(0, l.nId);
        q.bindValue(1, l.nRows);
        q.bindValue(2, l.nCols);
        q.bindValue(3, counts[static_cast<size_t>(i)]);
        q.bindValue(4, cellsText(l.lstElems));
        if (!run(q, __LINE__))
            return SVC_ERR_DB_OPERATE;
    }
    return tx.Commit() ? SVC_OK : SVC_ERR_DB_OPERATE;
}

// ---- sequences ----------------------------------------------------------------------

int CViewStore::Patrols(CStore& store, std::list<CPatrolBean>& out)
{
    return readPatrols(store, -1, out);
}

int CViewStore::Patrol(CStore& store, qint64 patrolId, CPatrolBean& out)
{
    out = CPatrolBean();
    if (patrolId == -1)
        return SVC_ERR_NOT_FOUND;
    std::list<CPatrolBean> found;
    return OnlyRecord(readPatrols(store, patrolId, found), found, out);
}

int CViewStore::AddPatrol(CStore& store, CPatrolBean& patrol)
{
    if (int rc = checkPatrolFields(patrol))
        return rc;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_OPERATE;
    if (int rc = checkPatrolSteps(tx.Db(), patrol))
        return rc;
    if (int rc = checkNameFree(tx.Db(), "patrols", patrol.strName, -1))
        return rc;
    qint64 order = 0;
    if (!nextSortOrder(tx.Db(), "patrols", order))
        return SVC_ERR_DB_OPERATE;
    QSqlQuery ins(tx.Db());
    ins.prepare(QStringLiteral("INSERT INTO patrols (name, description, enabled, stay_time, res_id, sort_order)"
                               " VALUES (?, ?, ?, ?, ?, ?)"));
    ins.addBindValue(QString::fromStdString(patrol.strName));
    ins.addBindValue(QString::fromStdString(patrol.strDesc));
    ins.addBindValue(patrol.bEnable ? 1 : 0);
    ins.addBindValue(patrol.nInterval);
    ins.addBindValue(patrol.nResId);
    ins.addBindValue(order);
    if (!run(ins, __LINE__))
        return SVC_ERR_DB_OPERATE;
    const qint64 id = ins.lastInsertId().toLongLong();
    if (!writePatrolSteps(tx.Db(), id, patrol.vecRes) || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    // After the commit the caller's record gets the new id and the enable value as stored: 5
    // passed in becomes 1.
    patrol.lId = id;
    patrol.bEnable = patrol.bEnable ? 1 : 0;
    return SVC_OK;
}

int CViewStore::ModifyPatrol(CStore& store, const CPatrolBean& patrol)
{
    if (int rc = checkPatrolFields(patrol))
        return rc;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_OPERATE;
    // As in ModifyView, an unknown id must be caught before writePatrolSteps, whose inserts refer
    // to the sequence row.
    bool exists = false;
    if (int rc = rowExists(tx.Db(), "patrols", patrol.lId, exists))
        return rc;
    if (!exists)
        return SVC_ERR_NOT_FOUND;
    if (int rc = checkPatrolSteps(tx.Db(), patrol))
        return rc;
    if (int rc = checkNameFree(tx.Db(), "patrols", patrol.strName, patrol.lId))
        return rc;
    QSqlQuery upd(tx.Db());
    upd.prepare(QStringLiteral("UPDATE patrols SET name = ?, description = ?, enabled = ?, stay_time = ?, res_id = ?"
                               " WHERE id = ?"));
    upd.addBindValue(QString::fromStdString(patrol.strName));
    upd.addBindValue(QString::fromStdString(patrol.strDesc));
    upd.addBindValue(patrol.bEnable ? 1 : 0);
    upd.addBindValue(patrol.nInterval);
    upd.addBindValue(patrol.nResId);
    upd.addBindValue(patrol.lId);
    if (!run(upd, __LINE__) || !writePatrolSteps(tx.Db(), patrol.lId, patrol.vecRes) || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}

int CViewStore::DeletePatrol(CStore& store, qint64 patrolId)
{
    // The steps go by cascade. Windows in view_windows that show this sequence keep its id, and
    // ResourceExists reports the sequence as missing from then on.
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q, QStringLiteral("DELETE FROM patrols WHERE id = ?"), {patrolId}))
        return rc;
    return q.numRowsAffected() > 0 ? SVC_OK : SVC_ERR_NOT_FOUND;
}

int CViewStore::EnablePatrol(CStore& store, qint64 patrolId, bool enable)
{
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q, QStringLiteral("UPDATE patrols SET enabled = ? WHERE id = ?"),
                               {enable ? 1 : 0, patrolId}))
        return rc;
    // SQLite counts a matched row even when the value does not change, so enabling an enabled
    // sequence is SVC_OK and SVC_ERR_NOT_FOUND means an unknown id.
    return q.numRowsAffected() > 0 ? SVC_OK : SVC_ERR_NOT_FOUND;
}

int CViewStore::SetPatrolResId(CStore& store, qint64 patrolId, int resId)
{
    // The same range as "resId" in the site file; 0 is the default of the column.
    if (resId < 0 || resId > 65535)
        return SVC_ERR_INVALID_PARAM;
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q, QStringLiteral("UPDATE patrols SET res_id = ? WHERE id = ?"), {resId, patrolId}))
        return rc;
    return q.numRowsAffected() > 0 ? SVC_OK : SVC_ERR_NOT_FOUND;
}

// ---- site file ----------------------------------------------------------------------

namespace {

// A required text must hold more than blanks.
bool siteText(const QJsonObject& o, const char* key, const QString& path, bool required, std::string& out,
              QString& error)
{
    QString text;
    if (!JsonText(o, key, path, required, required, text, error))
        return false;
    out = text.toStdString();
    return true;
}

// {"device", "no"} naming a video channel of the site.
bool siteChannel(const QJsonObject& o, const QString& path, const QHash<qint64, int>& channels, CHN_ID& out,
                 QString& error)
{
    qint64 device = 0, no = 0;
    if (!JsonInt(o, "device", path, 1, kMaxId, true, 0, device, error)
        || !JsonInt(o, "no", path, 1, kMaxId, true, 0, no, error))
        return false;
    // MakeChnId takes the channel number first and the device second. The id is looked up among
    // the channels of the site file and not in the database, so a file can be checked before any
    // of it is stored.
    out = MakeChnId(no, device);
    const auto it = channels.constFind(out);
    if (it == channels.constEnd() || it.value() != CHANNEL_TYPE_VIDEO)
        return JsonFail(error, QStringLiteral("%1: device %2 has no video channel %3").arg(path).arg(device).arg(no));
    return true;
}

// {"device", "no", "stream"?, "preset"?}
bool siteStep(const QJsonObject& o, const QString& path, const QHash<qint64, int>& channels, CPatrolRes& out,
              QString& error)
{
    // The range 0..10 lets a value like 5 through, so the stream is tested again below. Leaving
    // out stream or preset gives 0. nPlayMode is not read and stays 0.
    if (!siteChannel(o, path, channels, out.lChnId, error)
        || !JsonInt(o, "stream", path, 0, 10, false, 0, out.nStream, error)
        || !JsonInt(o, "preset", path, 0, 255, false, 0, out.nPreset, error))
        return false;
    if (!viewValidStream(out.nStream))
        return JsonFail(error, QStringLiteral("%1.stream must be 0, 1, 2 or 10").arg(path));
    return true;
}

bool parseGroups(const QJsonObject& root, const QHash<qint64, int>& channels, CViewStore::Site& out, QString& error)
{
    QJsonArray list;
    if (!JsonList(root, "groups", QStringLiteral("site"), false, list, error))
        return false;
    QSet<qint64> ids;
    for (int i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("groups[%1]").arg(i);
        QJsonObject obj;
        if (!JsonObjectAt(list, i, path, obj, error))
            return false;
        CGroupBean g;
        QJsonArray members;
        if (!JsonInt(obj, "id", path, 1, kMaxId, true, 0, g.lGroupId, error)
            || !siteText(obj, "name", path, true, g.strName, error)
            || !JsonList(obj, "channels", path, false, members, error))
            return false;
        // InsertSite uses this id as the primary key. Catching a repeat here gives a message with
        // the path, such as groups[2], in place of a database error.
        if (ids.contains(g.lGroupId))
            return JsonFail(error, QStringLiteral("%1.id %2 is used twice").arg(path).arg(g.lGroupId));
        ids.insert(g.lGroupId);
        // Starts empty for each group: a channel may be in several groups but just once in one, as
        // the key (group_id, chn_id) demands.
        QSet<qint64> listed;
        for (int m = 0; m < members.size(); ++m) {
            const QString mpath = QStringLiteral("%1.channels[%2]").arg(path).arg(m);
            QJsonObject mobj;
            CHN_ID chn = 0;
            if (!JsonObjectAt(members, m, mpath, mobj, error) || !siteChannel(mobj, mpath, channels, chn, error))
                return false;
            if (listed.contains(chn))
                return JsonFail(error, QStringLiteral("%1: the channel is listed twice").arg(mpath));
            listed.insert(chn);
            // Fills just the id list; lstCamera stays empty, and InsertSite reads lstChnId.
            g.lstChnId.push_back(chn);
        }
        out.groups.push_back(g);
    }
    return true;
}

bool parsePatrols(const QJsonObject& root, const QHash<qint64, int>& channels, CViewStore::Site& out, QString& error)
{
    QJsonArray list;
    if (!JsonList(root, "sequences", QStringLiteral("site"), false, list, error))
        return false;
    QSet<qint64> ids;
    QSet<QString> names;
    for (int i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("sequences[%1]").arg(i);
        QJsonObject obj;
        if (!JsonObjectAt(list, i, path, obj, error))
            return false;
        CPatrolBean p;
        QJsonArray steps;
        // A sequence without "enabled" is on.
        int enabled = 1;
        if (!JsonInt(obj, "id", path, 1, kMaxId, true, 0, p.lId, error)
            || !siteText(obj, "name", path, true, p.strName, error)
            || !siteText(obj, "description", path, false, p.strDesc, error)
            || !JsonInt(obj, "stay", path, 5, 300, true, 0, p.nInterval, error)
            || !JsonInt(obj, "enabled", path, 0, 1, false, 1, enabled, error)
            || !JsonInt(obj, "resId", path, 0, 65535, false, 0, p.nResId, error)
            || !JsonList(obj, "steps", path, false, steps, error))
            return false;
        p.bEnable = enabled;
        if (ids.contains(p.lId) || names.contains(QString::fromStdString(p.strName)))
            return JsonFail(error, QStringLiteral("%1: id or name used twice").arg(path));
        ids.insert(p.lId);
        names.insert(QString::fromStdString(p.strName));
        if (steps.size() > kMaxSteps)
            return JsonFail(error, QStringLiteral("%1.steps: at most %2 steps").arg(path).arg(kMaxSteps));
        for (int s = 0; s < steps.size(); ++s) {
            const QString spath = QStringLiteral("%1.steps[%2]").arg(path).arg(s);
            QJsonObject sobj;
            CPatrolRes step;
            if (!JsonObjectAt(steps, s, spath, sobj, error) || !siteStep(sobj, spath, channels, step, error))
                return false;
            p.vecRes.push_back(step);
        }
        out.patrols.push_back(p);
    }
    return true;
}

bool parseViews(const QJsonObject& root, const QHash<qint64, int>& channels, CViewStore::Site& out, QString& error)
{
    QJsonArray list;
    if (!JsonList(root, "views", QStringLiteral("site"), false, list, error))
        return false;
    // Built from the sequences already parsed into out, so parseViews must run after parsePatrols;
    // otherwise every window with a sequence would be refused.
    QSet<qint64> patrolIds;
    for (const CPatrolBean& p : out.patrols)
        patrolIds.insert(p.lId);
    QSet<qint64> ids;
    QSet<QString> names;
    for (int i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("views[%1]").arg(i);
        QJsonObject obj;
        if (!JsonObjectAt(list, i, path, obj, error))
            return false;
        CViewBean v;
        QJsonArray windows;
        if (!JsonInt(obj, "id", path, 1, kMaxId, true, 0, v.lViewId, error)
            || !siteText(obj, "name", path, true, v.strName, error)
            || !siteText(obj, "description", path, false, v.strDesc, error)
            || !JsonInt(obj, "kind", path, 0, 1, true, 0, v.nKind, error)
            || !JsonInt(obj, "layout", path, 0, VLAYOUT_CUSTOM_LAST, true, 0, v.nLayout, error)
            || !JsonList(obj, "windows", path, false, windows, error))
            return false;
        if (ids.contains(v.lViewId) || names.contains(QString::fromStdString(v.strName)))
            return JsonFail(error, QStringLiteral("%1: id or name used twice").arg(path));
        ids.insert(v.lViewId);
        names.insert(QString::fromStdString(v.strName));
        for (int w = 0; w < windows.size(); ++w) {
            const QString wpath = QStringLiteral("%1.windows[%2]").arg(path).arg(w);
            QJsonObject wobj;
            int wnd = 0;
            if (!JsonObjectAt(windows, w, wpath, wobj, error)
                || !JsonInt(wobj, "wnd", wpath, 0, 63, true, 0, wnd, error))
                return false;
            // Tested before the assignment below, which would silently replace the earlier window.
            if (v.mapRes.count(wnd))
                return JsonFail(error, QStringLiteral("%1.wnd %2 is used twice").arg(wpath).arg(wnd));
            CViewRes res;
            // The key "sequence" decides the kind: if it is present, device, no, stream and preset
            // in the same object are not looked at.
            if (wobj.contains(QLatin1String("sequence"))) {
                res.nResType = VIEWRES_SEQUENCE;
                if (!JsonInt(wobj, "sequence", wpath, 1, kMaxId, true, 0, res.nPatrolId, error))
                    return false;
                if (!patrolIds.contains(res.nPatrolId))
                    return JsonFail(error, QStringLiteral("%1: no sequence %2").arg(wpath).arg(res.nPatrolId));
            } else if (!siteStep(wobj, wpath, channels, res.oChnRes, error)) {
                return false;
            }
            v.mapRes[wnd] = res;
        }
        out.views.push_back(v);
    }
    return true;
}

bool parseLayouts(const QJsonObject& root, CViewStore::Site& out, QString& error)
{
    QJsonArray list;
    if (!JsonList(root, "customLayouts", QStringLiteral("site"), false, list, error))
        return false;
    QSet<unsigned> ids;
    for (int i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("customLayouts[%1]").arg(i);
        QJsonObject obj;
        if (!JsonObjectAt(list, i, path, obj, error))
            return false;
        CCustomLayout l;
        int id = 0;
        QJsonArray cells;
        if (!JsonInt(obj, "id", path, VLAYOUT_CUSTOM_FIRST, VLAYOUT_CUSTOM_LAST, true, 0, id, error)
            || !JsonInt(obj, "rows", path, 1, 8, true, 0, l.nRows, error)
            || !JsonInt(obj, "columns", path, 1, 8, true, 0, l.nCols, error)
            || !JsonList(obj, "cells", path, false, cells, error))
            return false;
        l.nId = static_cast<unsigned>(id);
        if (ids.contains(l.nId))
            return JsonFail(error, QStringLiteral("%1.id %2 is used twice").arg(path).arg(id));
        ids.insert(l.nId);
        for (const QJsonValue& c : cells) {
            // toInt gives 0 for a number with a fraction, so without this test 1.5 would pass as
            // join group 0.
            if (!c.isDouble() || c.toDouble() != std::floor(c.toDouble()))
                return JsonFail(error, QStringLiteral("%1.cells must hold whole numbers").arg(path));
            l.lstElems << c.toInt();
        }
        // The count is written straight into the layout being checked. This works because
        // CheckCustomLayout reads the id, sizes and cells but not nWndNum. A free slot cannot
        // occur here, as rows and columns start at 1.
        if (CViewStore::CheckCustomLayout(l, l.nWndNum) != SVC_OK)
            return JsonFail(error, QStringLiteral("%1: rows x columns cells of -1 or join groups 0..63 forming"
                                                  " rectangles expected")
                                       .arg(path));
        out.layouts.push_back(l);
    }
    return true;
}

} // namespace

bool CViewStore::ParseSite(const QJsonObject& root, Site& out, QString& error)
{
    out = Site();
    // Collected first, since the parsers of groups, sequences and views check their channels
    // against it.
    const QHash<qint64, int> channels = SiteChannelTypes(root);
    Site site;
    if (!parseGroups(root, channels, site, error) || !parsePatrols(root, channels, site, error)
        || !parseViews(root, channels, site, error) || !parseLayouts(root, site, error))
        return false;
    // out gets the site once all four parts have been accepted; until then it stays empty, and
    // error tells the first problem.
    out = std::move(site);
    return true;
}

bool CViewStore::InsertSite(QSqlDatabase& db, const Site& site, QString& error)
{
    QSqlQuery group(db), member(db), view(db), window(db), layout(db), patrol(db), step(db);
    // The statements are prepared before the first insert, so a missing table shows up while
    // nothing is written yet. No transaction is opened here and a later failure can leave earlier
    // rows in place, so the caller has to run this inside one and roll back when it returns false.
    if (!group.prepare(QStringLiteral("INSERT INTO channel_groups (id, name, sort_order) VALUES (?, ?, ?)"))
        || !member.prepare(QStringLiteral("INSERT INTO channel_group_members (group_id, chn_id, sort_order)"
                                          " VALUES (?, ?, ?)"))
        || !view.prepare(QStringLiteral("INSERT INTO views (id, name, kind, layout, description, sort_order)"
                                        " VALUES (?, ?, ?, ?, ?, ?)"))
        || !window.prepare(QStringLiteral("INSERT INTO view_windows (view_id, wnd, res_type, patrol_id, chn_id, stream,"
                                          " preset, play_mode) VALUES (?, ?, ?, ?, ?, ?, ?, 0)"))
        || !layout.prepare(QStringLiteral("INSERT OR REPLACE INTO custom_layouts (id, row_count, column_count,"
                                          " wnd_count, cells) VALUES (?, ?, ?, ?, ?)"))
        || !patrol.prepare(QStringLiteral("INSERT INTO patrols (id, name, description, enabled, stay_time, res_id,"
                                          " sort_order) VALUES (?, ?, ?, ?, ?, ?, ?)"))
        || !step.prepare(QStringLiteral("INSERT INTO patrol_steps (patrol_id, step_no, chn_id, stream, preset, play_mode)"
                                        " VALUES (?, ?, ?, ?, ?, 0)"))) {
        error = db.lastError().text();
        return false;
    }
    // sort_order follows the position in the file, from 0. A view or sequence added later through
    // nextSortOrder comes after them: three from the file have 0, 1 and 2, and the next gets 3.
    int order = 0;
    for (const CGroupBean& g : site.groups) {
        if (!RunWithValues(group, {g.lGroupId, QString::fromStdString(g.strName), order++}, error))
            return false;
        int m = 0;
        // The group row goes in before its members, and the channels must already be stored,
        // because channel_group_members references both.
        for (CHN_ID chn : g.lstChnId) {
            if (!RunWithValues(member, {g.lGroupId, chn, m++}, error))
                return false;
        }
    }
    order = 0;
    for (const CPatrolBean& p : site.patrols) {
        if (!RunWithValues(patrol,
                           {p.lId, QString::fromStdString(p.strName), QString::fromStdString(p.strDesc), p.bEnable,
                            p.nInterval, p.nResId, order++},
                           error))
            return false;
        int no = 0;
        for (const CPatrolRes& s : p.vecRes) {
            if (!RunWithValues(step, {p.lId, no++, s.lChnId, s.nStream, s.nPreset}, error))
                return false;
        }
    }
    order = 0;
    for (const CViewBean& v : site.views) {
        if (!RunWithValues(view,
                           {v.lViewId, QString::fromStdString(v.strName), v.nKind, v.nLayout,
                            QString::fromStdString(v.strDesc), order++},
                           error))
            return false;
        for (const auto& w : v.mapRes) {
            const CViewRes& r = w.second;
            // A sequence window is stored with channel 0 and a channel window with sequence 0;
            // nResType tells which of the two counts.
            if (!RunWithValues(window,
                               {v.lViewId, w.first, r.nResType, r.nPatrolId, r.oChnRes.lChnId, r.oChnRes.nStream,
                                r.oChnRes.nPreset},
                               error))
                return false;
        }
    }
    // The schema has already filled the slots 22..29, so a plain INSERT would clash with them; the
    // prepared statement replaces the row. Slots that the file does not mention keep theirs.
    for (const CCustomLayout& l : site.layouts) {
        if (!RunWithValues(layout, {l.nId, l.nRows, l.nCols, l.nWndNum, cellsText(l.lstElems)}, error))
            return false;
    }
    return true;
}
