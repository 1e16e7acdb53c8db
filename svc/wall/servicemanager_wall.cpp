// Walls, their capabilities and what their windows' sub-windows play.

#include "svc/servicemanager.h"

#include "svc/core/eventroutes.h"
#include "svc/resultcode.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/core/store.h"
#include "svc/oplog/oplog.h"
#include "wallseqstore.h"
#include "wallpicturestore.h"
#include "wallstore.h"

#include <QCoreApplication>
#include <QThread>
#include <memory>

// Answers the service's calls on walls: it reads capabilities, scenes and windows, edits windows,
// and starts or stops what sub-windows play. The wall store does the main work, while the sequence
// and picture stores add bindings and base maps. A method with a pure output resets it first, so
// an early return leaves no stale data, and then typically checks the wall before it asks a store.
// Changes of a single window mostly run through changeSubWnd or changeWnd, which send the window
// event and log the code.
#define WALL_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "servicemanager_wall", __LINE__, text)

namespace {

void emitWndChanged(CServiceManagerPrivate& d, WALL_ID wallId, int wndId)
{
    d.EmitWnds(wallId, {wndId}, WALL_EVENT_CHANGED);
}

int logged(int rc, const char* operation, WALL_ID wallId, int wndId, int subWnd)
{
    // Callers share this one place in the log, so the operation name is what tells their entries
    // apart. A call that concerns no sub-window passes -1, which reads "wall 5 window 3 sub-window
    // -1".
    return LogSubWndResult(rc, "servicemanager_wall", __LINE__, operation, wallId, wndId, subWnd);
}

// Runs a change of one sub-window (change(changed) answers its code), tells
// the observers of walls when the window changed and logs a refusal.
template <class Change>
int changeSubWnd(CServiceManagerPrivate& d, const char* operation, WALL_ID wallId, int wndId, int subWnd, Change change)
{
    // The store sets changed apart from its code, so the event depends on changed alone: a call
    // that answers an error after altering the window still tells the observers, and a successful
    // call that altered nothing stays silent.
    bool changed = false;
    const int rc = change(changed);
    if (changed)
        emitWndChanged(d, wallId, wndId);
    return logged(rc, operation, wallId, wndId, subWnd);
}

} // namespace

// Takes source and line as arguments and stands outside the unnamed namespace, so that code
// elsewhere can log under its own name with the same wall, window and sub-window text.
int LogSubWndResult(int rc, const char* source, int line, const char* operation, WALL_ID wallId, int wndId, int subWnd)
{
    return LogOperationResult(rc, source, line, operation,
                              QStringLiteral("wall %1 window %2 sub-window %3").arg(wallId).arg(wndId).arg(subWnd));
}

int CServiceManager::VideoWallGetCap(CVideoWallInfo& wall, CRXCCapability& cap)
{
    cap = CRXCCapability();
    SVC_CALL("VideoWallGetCap");
    // The id selects one of three ways: a negative one is refused, a positive one must pass the
    // wall check, and 0 skips that check and goes to Capability as it is.
    if (wall.lWallId < 0)
        return SVC_ERR_NOT_FOUND;
    if (wall.lWallId > 0) {
        SVC_NEED_WALL(wall.lWallId);
    }
    const int rc = CWallStore::Capability(*d->store, wall.lWallId, cap);
    // Depends on the session and not on the wall, so it is filled in here, after Capability has
    // written to cap. It is set even when Capability answers an error.
    cap.bOwnPassword = SvcRights::OwnPasswordChangeable(*d) ? 1 : 0;
    return rc;
}

int CServiceManager::VideoWallGetList(std::list<CVideoWallInfo>& lstWall)
{
    lstWall.clear();
    SVC_CALL("VideoWallGetList");
    const int rc = CWallStore::Walls(*d->store, lstWall);
    // Drops the walls outside the session's scope; the lambda tells KeepWalls which field holds
    // the id. It also runs after a failed read, so a partly filled list is narrowed too.
    SvcRights::SessionScope(*d).KeepWalls(lstWall, [](const CVideoWallInfo& w) { return w.lWallId; });
    return rc;
}

int CServiceManager::VideoWallGetWall(WALL_ID wallId, CVideoWallInfo& wall)
{
    wall = CVideoWallInfo();
    SVC_CALL("VideoWallGetWall");
    // A wall outside the session's scope is answered as not found, before the store is read.
    if (!SvcRights::SessionScope(*d).SeesWall(wallId))
        return SVC_ERR_NOT_FOUND;
    return CWallStore::Wall(*d->store, wallId, wall);
}

int CServiceManager::VideoWallGetCurScene(qint64 wallId, tagVideoWallType type, CVideoWallScene& scene)
{
    scene = CVideoWallScene();
    SVC_CALL("VideoWallGetCurScene");
    SVC_NEED_WALL(wallId);
    CVideoWallInfo wall;
    int rc = CWallStore::Wall(*d->store, wallId, wall);
    if (rc != SVC_OK)
        return rc;
    // The caller has to name the wall's real type; a mismatch is refused before windows, bindings
    // or pictures are read.
    if (wall.nType != static_cast<int>(type))
        return SVC_ERR_INVALID_PARAM;
    // The scene is gathered in a local object and handed over only when the three reads have
    // succeeded. After a failure the caller holds the empty scene from the start, never windows
    // without their bindings.
    CVideoWallScene result;
    result.m_lWallId = wallId;
    rc = CWallStore::Windows(*d->store, wallId, result.m_lstWnd);
    if (rc == SVC_OK)
        rc = CWallSeqStore::Bindings(*d->store, wallId, result.m_lstPatrol);
    if (rc == SVC_OK)
        rc = CWallPictureStore::Pictures(*d->store, wallId, result.m_lstBaseMap);
    if (rc != SVC_OK)
        return rc;
    result.m_nPatrolCount = static_cast<int>(result.m_lstPatrol.size());
    // The group id is worked out from the wall id alone, without the store, so this step has no
    // error to check.
    result.m_lGroupId = CWallSeqStore::GroupIdOfWall(wallId);
    scene = result;
    return SVC_OK;
}

int CServiceManager::VideoWallGetSceneWndList(WALL_ID wallId, std::list<CVideoWallSceneWndBean>& lstWnd)
{
    lstWnd.clear();
    SVC_CALL("VideoWallGetSceneWndList");
    SVC_NEED_WALL(wallId);
    return CWallStore::Windows(*d->store, wallId, lstWnd);
}

int CServiceManager::VideoWallGetSceneWnd(qint64 wallId, int wndId, CVideoWallSceneWndBean& wnd)
{
    wnd = CVideoWallSceneWndBean();
    SVC_CALL("VideoWallGetSceneWnd");
    SVC_NEED_WALL(wallId);
    return CWallStore::Window(*d->store, wallId, wndId, wnd);
}

int CServiceManager::VideoWallAddSceneWnd(qint64 wallId, CVideoWallSceneWndInfo& wnd)
{
    // AddWindows works on a list, so the single window travels in a list of one. The caller's wnd
    // stays as it was until the adding has succeeded.
    std::list<CVideoWallSceneWndInfo> one{wnd};
    SVC_CALL("VideoWallAddSceneWnd");
    SVC_NEED_WALL(wallId);
    const int rc = CWallStore::AddWindows(*d->store, wallId, one);
    if (rc != SVC_OK)
        return logged(rc, "VideoWallAddSceneWnd", wallId, wnd.m_nWndId, -1);
    // Copied back before the event is sent, because the event must carry the window id as the
    // store left it in the list, not the one the caller passed in.
    wnd = one.front();
    d->EmitWnds(wallId, {wnd.m_nWndId}, WALL_EVENT_ADDED);
    return SVC_OK;
}

int CServiceManager::VideoWallAddSceneWnds(qint64 wallId, std::list<CVideoWallSceneWndInfo>& lstWnd)
{
    SVC_CALL("VideoWallAddSceneWnds");
    SVC_NEED_WALL(wallId);
    if (lstWnd.empty())
        return SVC_OK;
    // The store works on a copy, so a refused call leaves the caller's list untouched. On success
    // the swap hands over the entries as the store left them.
    std::list<CVideoWallSceneWndInfo> added = lstWnd;
    const int rc = CWallStore::AddWindows(*d->store, wallId, added);
    // The windows are added by one store call with one code, so the log names no single window and
    // gets -1 for both window and sub-window.
    if (rc != SVC_OK)
        return logged(rc, "VideoWallAddSceneWnds", wallId, -1, -1);
    lstWnd.swap(added);
    std::list<int> ids;
    for (const CVideoWallSceneWndInfo& w : lstWnd)
        ids.push_back(w.m_nWndId);
    // One call reports the added windows together, rather than one call per window.
    d->EmitWnds(wallId, ids, WALL_EVENT_ADDED);
    return SVC_OK;
}

int CServiceManager::VideoWallRealPlay(CVideoWallLiveParam& param)
{
    // A return inside the lambda ends only the lambda, so early refusals also arrive in result and
    // pass through LoggedChannel. Moving the checks out of it would let them bypass that step.
    const int result = [&]() -> int {
        SVC_CALL("VideoWallRealPlay");
        SVC_NEED_WALL(param.lWallId);
        return changeSubWnd(*d, "VideoWallRealPlay", param.lWallId, param.nWndId, param.nSubWndId,
                            [&](bool& changed) { return CWallStore::RealPlay(*d->store, param, changed); });
    }();
    return SvcOps::LoggedChannel(*d, "VideoWallRealPlay", result, param.lChnId);
}

int CServiceManager::VideoWallStartLive(CVideoWallLiveParam& param)
{
    SVC_CALL("VideoWallStartLive");
    SVC_NEED_WALL(param.lWallId);
    // Uses StartLinkLive, not the RealPlay that VideoWallRealPlay uses, and hands the code
    // straight back without a step through SvcOps.
    return changeSubWnd(*d, "VideoWallStartLive", param.lWallId, param.nWndId, param.nSubWndId,
                        [&](bool& changed) { return CWallStore::StartLinkLive(*d->store, param, changed); });
}

int CServiceManager::VideoWallStopPlay(qint64 wallId, int wndId, int subWnd)
{
    const int result = [&]() -> int {
        SVC_CALL("VideoWallStopPlay");
        SVC_NEED_WALL(wallId);
        return changeSubWnd(*d, "VideoWallStopPlay", wallId, wndId, subWnd,
                            [&](bool& changed) {
                                return CWallStore::StopPlay(*d->store, wallId, wndId, subWnd, changed);
                            });
    }();
    // The detail text joins window and sub-window: window 3, sub-window 1 gives "3-1".
    return SvcOps::LoggedWall(*d, "VideoWallStopPlay", result, wallId, QStringLiteral("%1-%2").arg(wndId).arg(subWnd));
}

int CServiceManager::VideoWallStopLinkLive(qint64 wallId, int wndId, int subWnd, int taskNo)
{
    SVC_CALL("VideoWallStopLinkLive");
    SVC_NEED_WALL(wallId);
    return changeSubWnd(*d, "VideoWallStopLinkLive", wallId, wndId, subWnd,
                        [&](bool& changed) {
                            return CWallStore::StopLinkLive(*d->store, wallId, wndId, subWnd, taskNo, changed);
                        });
}

int CServiceManager::VideoWallSubWndBindChn(qint64 wallId, int wndId, int subWnd, qint64 chnId, int stream, int bind)
{
    const int result = [&]() -> int {
        SVC_CALL("VideoWallSubWndBindChn");
        SVC_NEED_WALL(wallId);
        return changeSubWnd(*d, "VideoWallSubWndBindChn", wallId, wndId, subWnd,
                            [&](bool& changed) {
                                return CWallStore::BindChannel(*d->store, wallId, wndId, subWnd, chnId, stream, bind,
                                                               changed);
                            });
    }();
    // Binding and unbinding share this method but are told apart here: a nonzero bind passes 87,
    // and 0 passes 88.
    return SvcOps::LoggedWall(*d, "VideoWallSubWndBindChn", result, wallId, QString(), bind ? 87 : 88);
}

// ---- editing windows ----------------------------------------------------------------

namespace {

// Logs a refused or failed window operation and passes its code on.
int loggedWnd(int rc, const char* operation, WALL_ID wallId, qint64 wndId)
{
    // Invalid parameters and unsupported requests are logged at level 3, other errors at level 4;
    // SVC_OK writes nothing, so callers may pass any code. wndId is 64 bits wide because
    // VideoWallStopSeqDisplay also passes ids that are not window ids.
    if (rc != SVC_OK)
        WALL_LOG(rc == SVC_ERR_INVALID_PARAM || rc == SVC_ERR_NOT_SUPPORTED ? 3 : 4,
                 QStringLiteral("%1 wall %2 window %3 failed: %4")
                     .arg(QLatin1String(operation))
                     .arg(wallId)
                     .arg(wndId)
                     .arg(rc));
    return rc;
}

// Runs a change of one window (change(changed) answers its code), tells the
// observers of walls when the window changed and logs a refusal.
template <class Change>
int changeWnd(CServiceManagerPrivate& d, const char* operation, WALL_ID wallId, int wndId, Change change)
{
    // As in changeSubWnd, the event follows changed and not the code, but the log entry names only
    // the window.
    bool changed = false;
    const int rc = change(changed);
    if (changed)
        emitWndChanged(d, wallId, wndId);
    return loggedWnd(rc, operation, wallId, wndId);
}

} // namespace

int CServiceManager::VideoWallEditSceneWnd(qint64 wallId, CVideoWallSceneWndInfo& wnd)
{
    SVC_CALL("VideoWallEditSceneWnd");
    SVC_NEED_WALL(wallId);
    return changeWnd(*d, "VideoWallEditSceneWnd", wallId, wnd.m_nWndId,
                     [&](bool& changed) { return CWallStore::EditWindow(*d->store, wallId, wnd, changed); });
}

int CServiceManager::VideoWallDelSceneWnd(qint64 wallId, std::list<CBatchTaskResult>& lstWnd)
{
    SVC_CALL_ITEMS("VideoWallDelSceneWnd", lstWnd);
    SVC_NEED_WALL_ITEMS(wallId, lstWnd);
    std::list<int> deleted;
    // Windows bound with a deleted one show differently once it has gone.
    std::list<CPatrolSceneWndsBindInfo> bindings;
    // Must be read before the deletion: Partners later looks up the deleted ids in this list, and
    // bindings read afterwards need no longer contain them.
    CWallSeqStore::Bindings(*d->store, wallId, bindings);
    const int rc = CWallStore::DeleteWindows(*d->store, wallId, lstWnd, deleted);
    if (rc != SVC_OK)
        return loggedWnd(rc, "VideoWallDelSceneWnd", wallId, -1);
    // The call as a whole answers SVC_OK even when single windows were refused; their codes stand
    // in nResult of the caller's items, and the refused ones are logged here.
    for (const CBatchTaskResult& item : lstWnd)
        loggedWnd(item.nResult, "VideoWallDelSceneWnd", wallId, item.lId);
    if (!deleted.empty())
        d->EmitWnds(wallId, deleted, WALL_EVENT_DELETED);
    d->EmitWnds(wallId, CWallSeqStore::Partners(bindings, deleted), WALL_EVENT_CHANGED);
    return SVC_OK;
}

int CServiceManager::VideoWallSetLayer(qint64 wallId, int wndId, int layer)
{
    SVC_CALL("VideoWallSetLayer");
    SVC_NEED_WALL(wallId);
    return changeWnd(*d, "VideoWallSetLayer", wallId, wndId,
                     [&](bool& changed) { return CWallStore::SetLayer(*d->store, wallId, wndId, layer, changed); });
}

int CServiceManager::VideoWallSetLayout(qint64 wallId, int wndId, tagVideoLayout layout)
{
    // The lambda gathers refusals and the store's code alike, so that LoggedWall receives the
    // result in either case.
    const int result = [&]() -> int {
        SVC_CALL("VideoWallSetLayout");
        SVC_NEED_WALL(wallId);
        return changeWnd(*d, "VideoWallSetLayout", wallId, wndId,
                         [&](bool& changed) {
                             return CWallStore::SetLayout(*d->store, wallId, wndId, layout, changed);
                         });
    }();
    return SvcOps::LoggedWall(*d, "VideoWallSetLayout", result, wallId);
}

int CServiceManager::VideoWallSetLocked(qint64 wallId, int wndId, int locked)
{
    SVC_CALL("VideoWallSetLocked");
    SVC_NEED_WALL(wallId);
    return changeWnd(*d, "VideoWallSetLocked", wallId, wndId,
                     [&](bool& changed) { return CWallStore::SetLocked(*d->store, wallId, wndId, locked, changed); });
}

int CServiceManager::VideoWallMaxWnd(qint64 wallId, int wndId, int max, tagZoomMode& zoom)
{
    // Reset before the checks, so a refused call reports no zoom; MaxWindow receives zoom by
    // reference to report the mode.
    zoom = ZOOM_MODE_NONE;
    SVC_CALL("VideoWallMaxWnd");
    SVC_NEED_WALL(wallId);
    return changeWnd(*d, "VideoWallMaxWnd", wallId, wndId, [&](bool& changed) {
        return CWallStore::MaxWindow(*d->store, wallId, wndId, max, zoom, changed);
    });
}

int CServiceManager::VideoWallMaxSubWnd(qint64 wallId, int wndId, int splitIndex, int max)
{
    SVC_CALL("VideoWallMaxSubWnd");
    SVC_NEED_WALL(wallId);
    // The event names the whole window, although only one part of it, splitIndex, is enlarged or
    // restored.
    return changeWnd(*d, "VideoWallMaxSubWnd", wallId, wndId, [&](bool& changed) {
        return CWallStore::MaxSubWindow(*d->store, wallId, wndId, splitIndex, max, changed);
    });
}

int CServiceManager::VideoWallStopSeqDisplay(qint64 wallId, qint64 id, tagResourceType type)
{
    SVC_CALL("VideoWallStopSeqDisplay");
    SVC_NEED_WALL(wallId);
    // For a wall group, id is the group's own id and must not go through WndIdOf.
    // RunWallGroupChange carries the change, so no window event is sent from here.
    if (type == RESOURCE_TYPE_WALL_GROUP)
        return loggedWnd(RunWallGroupChange(*d, wallId, [&] { return CWallSeqStore::StopGroup(*d->store, wallId, id); }),
                         "VideoWallStopSeqDisplay", wallId, id);
    if (type != RESOURCE_TYPE_WINDOW)
        return loggedWnd(SVC_ERR_INVALID_PARAM, "VideoWallStopSeqDisplay", wallId, id);
    const int wndId = WndIdOf(id);
    // The other windows of its binding show differently once it has left.
    std::list<int> partners;
    // Asked before the stop, since the window's binding is what leads to its partners and the stop
    // takes the window out of it.
    CWallSeqStore::Partners(*d->store, wallId, wndId, partners);
    bool changed = false;
    const int rc = CWallStore::StopWindowSequence(*d->store, wallId, wndId, changed);
    if (changed) {
        // The window joins its partners so that one event covers them: window 5 with partners 7
        // and 2 gives 2, 5, 7 after sorting. Without a change, neither it nor the partners are
        // reported.
        partners.push_back(wndId);
        partners.sort();
        d->EmitWnds(wallId, partners, WALL_EVENT_CHANGED);
    }
    return loggedWnd(rc, "VideoWallStopSeqDisplay", wallId, wndId);
}

int CServiceManager::GetOsdCapability(qint64 id, tagOsdCapabilities& cap)
{
    cap = tagOsdCapabilities();
    SVC_CALL("GetOsdCapability");
    return CWallStore::OsdCapability(*d->store, id, cap);
}
