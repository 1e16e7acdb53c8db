/*
 * Copies the windows of a wall into its saved scenes and back: Save fills the scene tables from
 * the live ones, Enable empties the live tables and refills them from the scene. The column
 * cur_scene_id of walls ties a wall to its current scene, 0 meaning none, and changes in the same
 * transaction as the rows it goes with. The changing methods open a CWriteTx, check the wall and
 * the scene, run their statements and commit last, so an early return leaves the work uncommitted.
 * Their outputs are handed over after the commit.
 */
#include "wallscenestore.h"

#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "wallseqstore.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <set>

namespace {

const int kSceneMaxName = 64;

bool sceneExec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "wallscenestore", line, "scene store query");
}

// 0 when the first row exists, else missing (or a store code).
int sceneFirstRow(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line,
                  int missing)
{
    if (!sceneExec(db, q, sql, values, line))
        return SVC_ERR_DB_OPERATE;
    // The caller picks the code for an absent row. Passing SVC_OK makes absence acceptable, and
    // q.isValid() then tells the two cases apart, as Rename does. On success q stands on the row,
    // so its values can be read at once.
    return q.next() ? int(SVC_OK) : missing;
}

int sceneWallExists(QSqlDatabase& db, WALL_ID wallId)
{
    QSqlQuery q(db);
    return sceneFirstRow(db, q, QStringLiteral("SELECT 1 FROM walls WHERE id = ?"), {wallId}, __LINE__,
                         SVC_ERR_NOT_FOUND);
}

// The scene of the wall with its name: 0, 8 or a store code.
int sceneOfWall(QSqlDatabase& db, WALL_ID wallId, COMMON_ID sceneId, CVideoWallSceneInfo& out)
{
    QSqlQuery q(db);
    const int rc = sceneFirstRow(db, q, QStringLiteral("SELECT name FROM wall_scenes WHERE id = ? AND wall_id = ?"),
                                 {sceneId, wallId}, __LINE__, SVC_ERR_NOT_FOUND);
    if (rc != SVC_OK)
        return rc;
    out.m_lSceneId = sceneId;
    out.m_lWallId = wallId;
    out.m_strName = q.value(0).toString().toStdString();
    return SVC_OK;
}

// The return value 0 stands both for a wall without a current scene and for a failure; rc
// separates them. As an unknown wall gives SVC_ERR_NOT_FOUND, Delete and Save use this call as
// their wall check too.
qint64 sceneCurrentOf(QSqlDatabase& db, WALL_ID wallId, int& rc)
{
    QSqlQuery q(db);
    rc = sceneFirstRow(db, q, QStringLiteral("SELECT cur_scene_id FROM walls WHERE id = ?"), {wallId}, __LINE__,
                       SVC_ERR_NOT_FOUND);
    return rc == SVC_OK ? q.value(0).toLongLong() : 0;
}

bool sceneSetCurrent(QSqlDatabase& db, WALL_ID wallId, COMMON_ID sceneId)
{
    QSqlQuery q(db);
    return sceneExec(db, q, QStringLiteral("UPDATE walls SET cur_scene_id = ? WHERE id = ?"), {sceneId, wallId},
                     __LINE__);
}

bool sceneWndIds(QSqlDatabase& db, WALL_ID wallId, std::list<int>& out)
{
    QSqlQuery q(db);
    if (!sceneExec(db, q, QStringLiteral("SELECT wnd_id FROM wall_windows WHERE wall_id = ? ORDER BY wnd_id"),
                   {wallId}, __LINE__))
        return false;
    out.clear();
    while (q.next())
        out.push_back(q.value(0).toInt());
    return true;
}

} // namespace

bool CWallSceneStore::IsValidName(const std::string& name)
{
    const QString text = QString::fromStdString(name);
    // Blankness is judged on the trimmed text but the length on the text as given: 62 letters with
    // 3 spaces behind them make 65 and are refused.
    return !text.trimmed().isEmpty() && text.length() <= kSceneMaxName;
}

int CWallSceneStore::CurScene(CStore& store, WALL_ID wallId, CVideoWallSceneInfo& out)
{
    out = CVideoWallSceneInfo();
    QSqlDatabase db = store.Connection();
    int rc = SVC_OK;
    const qint64 cur = sceneCurrentOf(db, wallId, rc);
    if (rc != SVC_OK)
        return rc;
    CVideoWallSceneInfo info;
    info.m_lWallId = wallId;
    if (cur > 0) {
        rc = sceneOfWall(db, wallId, cur, info);
        // A current id whose scene can no longer be found is reported as no current scene, not as
        // an error.
        if (rc == SVC_ERR_NOT_FOUND) {
            info = CVideoWallSceneInfo();
            info.m_lWallId = wallId;
        } else if (rc != SVC_OK) {
            return rc;
        }
    }
    out = info;
    return SVC_OK;
}

int CWallSceneStore::Scene(CStore& store, WALL_ID wallId, COMMON_ID sceneId, CVideoWallSceneInfo& out)
{
    out = CVideoWallSceneInfo();
    QSqlDatabase db = store.Connection();
    CVideoWallSceneInfo info;
    const int rc = sceneOfWall(db, wallId, sceneId, info);
    if (rc == SVC_OK)
        out = info;
    return rc;
}

int CWallSceneStore::Rename(CStore& store, WALL_ID wallId, const CVideoWallSceneInfo& scene)
{
    // The name is checked before the transaction opens, so a bad name never starts a write.
    if (const int rc = SvcNames::Check(scene.m_strName, "m_strName"))
        return rc;
    if (!IsValidName(scene.m_strName))
        return SVC_ERR_INVALID_PARAM;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    CVideoWallSceneInfo old;
    int rc = sceneWallExists(tx.Db(), wallId);
    if (rc == SVC_OK)
        rc = sceneOfWall(tx.Db(), wallId, scene.m_lSceneId, old);
    if (rc != SVC_OK)
        return rc;
    const QString name = QString::fromStdString(scene.m_strName);
    QSqlQuery q(tx.Db());
    // The scene itself is left out by its id, so giving it the name it already has succeeds.
    // SVC_OK is passed for an absent row because a free name is the good case.
    rc = sceneFirstRow(tx.Db(), q,
                       QStringLiteral("SELECT 1 FROM wall_scenes WHERE wall_id = ? AND name = ? AND id <> ?"),
                       {wallId, name, scene.m_lSceneId}, __LINE__, SVC_OK);
    // Both a taken and a free name arrive here with SVC_OK; the query stands on a row only when
    // the name is taken.
    if (rc == SVC_OK && q.isValid())
        return SVC_ERR_NAME_EXISTS;
    if (rc != SVC_OK)
        return rc;
    QSqlQuery up(tx.Db());
    if (!sceneExec(tx.Db(), up, QStringLiteral("UPDATE wall_scenes SET name = ? WHERE id = ?"),
                   {name, scene.m_lSceneId}, __LINE__)
        || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}

int CWallSceneStore::Delete(CStore& store, WALL_ID wallId, std::list<CBatchTaskResult>& items,
                            std::list<COMMON_ID>& deleted, bool& curChanged)
{
    deleted.clear();
    curChanged = false;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    int rc = SVC_OK;
    const qint64 cur = sceneCurrentOf(tx.Db(), wallId, rc);
    if (rc != SVC_OK)
        return rc;
    // The results are written to a copy, so the caller's items keep their old codes when a later
    // statement or the commit fails.
    std::list<CBatchTaskResult> result = items;
    std::list<COMMON_ID> gone;
    for (CBatchTaskResult& item : result) {
        // Not found is the starting value, and only a DELETE that removed a row turns it into 0.
        // For the ids 4, 4 the first gets 0 and the second keeps 8, without stopping the items
        // after it.
        item.nResult = SVC_ERR_NOT_FOUND;
        QSqlQuery q(tx.Db());
        if (!sceneExec(tx.Db(), q, QStringLiteral("DELETE FROM wall_scenes WHERE id = ? AND wall_id = ?"),
                       {item.lId, wallId}, __LINE__))
            return SVC_ERR_DB_OPERATE;
        if (q.numRowsAffected() == 1) {
            item.nResult = SVC_OK;
            gone.push_back(item.lId);
        }
    }
    bool curGone = false;
    for (COMMON_ID id : gone)
        curGone = curGone || id == cur;
    // Cleared within the same transaction as the deletes, so the wall is not left pointing to a
    // scene that has gone.
    if (curGone && !sceneSetCurrent(tx.Db(), wallId, 0))
        return SVC_ERR_DB_OPERATE;
    // When no scene was deleted there is nothing to commit, yet the item codes are still returned
    // with SVC_OK.
    if (!gone.empty() && !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    items.swap(result);
    deleted.swap(gone);
    curChanged = curGone;
    return SVC_OK;
}

int CWallSceneStore::Save(CStore& store, WALL_ID wallId, COMMON_ID sceneId, bool& curChanged)
{
    curChanged = false;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlDatabase& db = tx.Db();
    int rc = SVC_OK;
    // Read before the update below overwrites it, for the comparison at the end.
    const qint64 cur = sceneCurrentOf(db, wallId, rc);
    CVideoWallSceneInfo info;
    if (rc == SVC_OK)
        rc = sceneOfWall(db, wallId, sceneId, info);
    if (rc != SVC_OK)
        return rc;
    QSqlQuery q(db);
    // The chain stops at the first statement that fails. Window ids are copied unchanged, which
    // keeps sub-windows matched to their windows. Sub-windows without a channel are not kept, and
    // a play type other than 2 and 11 is stored as 0: a 2 stays 2, a 5 becomes 0.
    const bool ok =
        sceneExec(db, q, QStringLiteral("DELETE FROM wall_scene_windows WHERE scene_id = ?"), {sceneId}, __LINE__)
        && sceneExec(db, q,
                     QStringLiteral("INSERT INTO wall_scene_windows (scene_id, wnd_id, wnd_no, layout, layer, x, y,"
                                    " width, height, device_id, locked, full_flag)"
                                    " SELECT ?, wnd_id, wnd_no, layout, layer, x, y, width, height, device_id,"
                                    " locked, full_flag FROM wall_windows WHERE wall_id = ?"),
                     {sceneId, wallId}, __LINE__)
        && sceneExec(db, q,
                     QStringLiteral("INSERT INTO wall_scene_subwindows (scene_id, wnd_id, sub_wnd, chn_id, chn_type,"
                                    " stream, play_type, preset)"
                                    " SELECT ?, wnd_id, sub_wnd, chn_id, chn_type, stream,"
                                    " CASE WHEN play_type IN (2, 11) THEN play_type ELSE 0 END, preset"
                                    " FROM wall_subwindows WHERE wall_id = ? AND chn_id <> 0"),
                     {sceneId, wallId}, __LINE__)
        && sceneSetCurrent(db, wallId, sceneId);
    if (!ok || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    // Tells whether the wall moved to another scene, not whether the scene's content changed:
    // saving again into the current scene gives false.
    curChanged = cur != sceneId;
    return SVC_OK;
}

int CWallSceneStore::Enable(CStore& store, WALL_ID wallId, COMMON_ID sceneId, std::list<int>& removed,
                            std::list<int>& added)
{
    removed.clear();
    added.clear();
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlDatabase& db = tx.Db();
    CVideoWallSceneInfo info;
    int rc = sceneWallExists(db, wallId);
    if (rc == SVC_OK)
        rc = sceneOfWall(db, wallId, sceneId, info);
    if (rc != SVC_OK)
        return rc;
    std::list<int> before;
    // Taken before the deletes, after which the old ids could not be read any more.
    if (!sceneWndIds(db, wallId, before))
        return SVC_ERR_DB_OPERATE;
    QSqlQuery q(db);
    // Must run before wall_windows is emptied: it finds the windows to unbind through the rows of
    // that table, and with none left it would unbind nothing. It works in this transaction and
    // does not commit.
    if (CWallSeqStore::LeaveBindingsOfWindows(db, wallId) != SVC_OK)
        return SVC_ERR_DB_OPERATE;
    std::list<int> after;
    // The old rows go first, so that window ids the scene shares with the wall can be inserted
    // again. The closing sceneWndIds runs on the same connection and therefore sees the new rows
    // before they are committed.
    const bool ok =
        sceneExec(db, q, QStringLiteral("DELETE FROM wall_subwindows WHERE wall_id = ?"), {wallId}, __LINE__)
        && sceneExec(db, q, QStringLiteral("DELETE FROM wall_windows WHERE wall_id = ?"), {wallId}, __LINE__)
        && sceneExec(db, q,
                     QStringLiteral("INSERT INTO wall_windows (wall_id, wnd_id, wnd_no, layout, layer, x, y, width,"
                                    " height, device_id, locked, full_flag)"
                                    " SELECT ?, wnd_id, wnd_no, layout, layer, x, y, width, height, device_id,"
                                    " locked, full_flag FROM wall_scene_windows WHERE scene_id = ?"),
                     {wallId, sceneId}, __LINE__)
        && sceneExec(db, q,
                     QStringLiteral("INSERT INTO wall_subwindows (wall_id, wnd_id, sub_wnd, chn_id, chn_type, stream,"
                                    " play_type, preset)"
                                    " SELECT ?, wnd_id, sub_wnd, chn_id, chn_type, stream, play_type, preset"
                                    " FROM wall_scene_subwindows WHERE scene_id = ?"),
                     {wallId, sceneId}, __LINE__)
        && sceneSetCurrent(db, wallId, sceneId) && sceneWndIds(db, wallId, after);
    if (!ok || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    // Both lists are complete, so an id may be in both: windows 1, 2 replaced by a scene with 2, 3
    // give removed 1, 2 and added 2, 3.
    removed.swap(before);
    added.swap(after);
    return SVC_OK;
}
