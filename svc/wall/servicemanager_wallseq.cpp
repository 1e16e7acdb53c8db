// Sequences bound to wall windows and the whole-wall sequence.

#include "svc/servicemanager.h"

#include "svc/resultcode.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/rightcheck.h"
#include "svc/core/svcconfig.h"
#include "wallseqstore.h"

#include <QCoreApplication>
#include <QThread>

// __LINE__ expands where the macro is used, which is inside logged(); the operation name in the
// text, not the line number, therefore tells the calls apart.
#define WALLSEQ_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "servicemanager_wallseq", __LINE__, text)

namespace {

// Logs a refused or failed operation and passes its code on.
int logged(int rc, const char* operation, WALL_ID wallId, qint64 id)
{
    // Success writes nothing. An invalid parameter or an unknown id is logged at level 3, any
    // other code at level 4; SVC_ERR_NOT_SUPPORTED, for example, goes out at 4.
    if (rc != SVC_OK)
        WALLSEQ_LOG(rc == SVC_ERR_INVALID_PARAM || rc == SVC_ERR_NOT_FOUND ? 3 : 4,
                    QStringLiteral("%1 wall %2 id %3 failed: %4")
                        .arg(QLatin1String(operation))
                        .arg(wallId)
                        .arg(id)
                        .arg(rc));
    // The code comes back unchanged, so callers can wrap their return value in this call.
    return rc;
}

// The clock handed to the store for the window bindings; the whole-wall calls pass no time.
N_TIME_T now()
{
    // This is the configuration's clock, not the play engine's wall clock that the now() of
    // servicemanager_wallplayback.cpp reads. Times stored from one must not be compared with times
    // from the other.
    return CSvcConfig::Instance().Now();
}

// Runs a change that lists its changed windows, then tells the observers
// (code 49 kind 2).
template <class Change>
int changeSeq(CServiceManagerPrivate& d, const char* operation, WALL_ID wallId, qint64 id, Change change)
{
    // Filled by the change through its reference parameter, so the list is complete only once the
    // change has returned.
    std::list<int> changed;
    const int rc = change(changed);
    // Windows that a failed change had already listed are not announced.
    if (rc == SVC_OK)
        d.EmitWnds(wallId, changed, WALL_EVENT_CHANGED);
    // Runs for success too, where it only passes the code through.
    return logged(rc, operation, wallId, id);
}

} // namespace

// Wraps a change of the whole-wall sequence. It reads the group state before and after the change
// and announces the current scene only if the two differ in a way that shows, so a change without
// effect stays silent. The result is always that of the change itself, never that of the two
// reads.
int RunWallGroupChange(CServiceManagerPrivate& d, WALL_ID wallId, const std::function<int()>& change)
{
    int count = 0, status = 0;
    // If this first read fails, the change still runs, but without a state to compare with no
    // event is sent.
    const bool known = CWallSeqStore::GroupState(*d.store, wallId, count, status) == SVC_OK;
    const int rc = change();
    int newCount = 0, newStatus = 0;
    // The second read happens only after a successful change with a known first state. A different
    // count always counts; a different status counts only if there were groups. Count 0 to 1 sends
    // the event, and so does count 2 with status 0 to 1, but count 0 with status 0 to 1 does not.
    if (rc == SVC_OK && known && CWallSeqStore::GroupState(*d.store, wallId, newCount, newStatus) == SVC_OK
        && (newCount != count || (count != 0 && newStatus != status)))
        d.EmitCurScene(wallId);
    return rc;
}

// Starts a sequence on windows of the wall. The bind structure is input and output: it is replaced
// by the store's version only on success.
int CServiceManager::VideoWallStartPatrolToScene(qint64 wallId, CPatrolSceneWndsBindInfo& bind)
{
    SVC_CALL("VideoWallStartPatrolToScene");
    SVC_NEED_WALL(wallId);
    // The store works on a copy, so a failed start leaves the caller's structure untouched even if
    // the store had filled part of it.
    CPatrolSceneWndsBindInfo result = bind;
    // A failure is logged under the sequence id, whereas the other binding calls log the binding
    // id.
    const int rc = changeSeq(*d, "VideoWallStartPatrolToScene", wallId, bind.lSeqId, [&](std::list<int>& changed) {
        return CWallSeqStore::Start(*d->store, wallId, result, now(), changed);
    });
    if (rc == SVC_OK)
        bind = result;
    return rc;
}

// Changes an existing binding with the same copy-and-return scheme as VideoWallStartPatrolToScene;
// the log entry carries the binding id.
int CServiceManager::VideoWallModifyPatrolToScene(qint64 wallId, CPatrolSceneWndsBindInfo& bind)
{
    SVC_CALL("VideoWallModifyPatrolToScene");
    SVC_NEED_WALL(wallId);
    CPatrolSceneWndsBindInfo result = bind;
    const int rc = changeSeq(*d, "VideoWallModifyPatrolToScene", wallId, bind.lBindId, [&](std::list<int>& changed) {
        return CWallSeqStore::Modify(*d->store, wallId, result, now(), changed);
    });
    // Written back only now, so the caller sees either the old binding or the complete new one.
    if (rc == SVC_OK)
        bind = result;
    return rc;
}

// The store gets the time as well, and the windows it lists as changed are announced as changed,
// not as deleted: the binding goes, the windows stay.
int CServiceManager::VideoWallDeletePatrolToScene(qint64 wallId, qint64 bindId)
{
    SVC_CALL("VideoWallDeletePatrolToScene");
    SVC_NEED_WALL(wallId);
    return changeSeq(*d, "VideoWallDeletePatrolToScene", wallId, bindId, [&](std::list<int>& changed) {
        return CWallSeqStore::Delete(*d->store, wallId, bindId, now(), changed);
    });
}

// The command is passed on without a check here; whatever code the store gives for it is logged
// and returned.
int CServiceManager::VideoWallPatrolPlayControl(qint64 wallId, qint64 bindId, int command)
{
    SVC_CALL("VideoWallPatrolPlayControl");
    SVC_NEED_WALL(wallId);
    return changeSeq(*d, "VideoWallPatrolPlayControl", wallId, bindId, [&](std::list<int>& changed) {
        return CWallSeqStore::PlayControl(*d->store, wallId, bindId, command, now(), changed);
    });
}

int CServiceManager::VideoWallSetGroupPatrolStatus(qint64 wallId, qint64 groupId, int status)
{
    SVC_CALL("VideoWallSetGroupPatrolStatus");
    SVC_NEED_WALL(wallId);
    // Goes through RunWallGroupChange and not changeSeq, because the store call lists no windows.
    // Setting the status that already holds therefore sends no event.
    const int rc = RunWallGroupChange(
        *d, wallId, [&] { return CWallSeqStore::SetGroupStatus(*d->store, wallId, groupId, status); });
    return logged(rc, "VideoWallSetGroupPatrolStatus", wallId, groupId);
}

int CServiceManager::GetPatrolStatus(qint64 wallId, int& count, tagPatrolStatus& status)
{
    // Only the count is cleared in advance; the status is to be read only after SVC_OK.
    count = 0;
    SVC_CALL("GetPatrolStatus");
    SVC_NEED_WALL(wallId);
    // No other id belongs to this call, so the wall's id fills both places of the log text.
    return logged(CWallSeqStore::GroupState(*d->store, wallId, count, status), "GetPatrolStatus", wallId, wallId);
}

// Starts a sequence for a wall group only. The type decides the outcome before the store is asked,
// and every result, including a refused type, passes through the log.
int CServiceManager::VideoWallStartSeqDisplay(qint64 wallId, qint64 groupId, qint64 seqId, tagResourceType type)
{
    SVC_CALL("VideoWallStartSeqDisplay");
    SVC_NEED_WALL(wallId);
    // This value stands for any type that is neither group nor window, as neither branch below
    // then replaces it.
    int rc = SVC_ERR_INVALID_PARAM;
    if (type == RESOURCE_TYPE_WALL_GROUP)
        rc = RunWallGroupChange(*d, wallId,
                                [&] { return CWallSeqStore::StartGroup(*d->store, wallId, groupId, seqId); });
    else if (type == RESOURCE_TYPE_WINDOW)
        rc = SVC_ERR_NOT_SUPPORTED;     // windows take sequences through bindings
    return logged(rc, "VideoWallStartSeqDisplay", wallId, groupId);
}

namespace {

// Shared body of pause and resume, which differ only in the flag and the logged name. The type
// decides how the id is read: as a group id that goes to the store as it is, or as an id from
// which WndIdOf takes the window number. The two paths also announce differently, the group as a
// change of the current scene and the window as a changed window.
int pauseOrResume(CServiceManagerPrivate& d, const char* operation, qint64 wallId, qint64 id, tagResourceType type,
                  bool pause)
{
    if (type == RESOURCE_TYPE_WALL_GROUP)
        return logged(RunWallGroupChange(d, wallId, [&] { return CWallSeqStore::PauseGroup(*d.store, wallId, id, pause); }),
                      operation, wallId, id);
    // Checked before the window path, so an unknown type never has its id read as a window's.
    if (type != RESOURCE_TYPE_WINDOW)
        return logged(SVC_ERR_INVALID_PARAM, operation, wallId, id);
    // changeSeq sends the window events and writes the log, so this path needs no logged() of its
    // own.
    return changeSeq(d, operation, wallId, id, [&](std::list<int>& changed) {
        const int wndId = WndIdOf(id);
        // A window number of 0 means the id names no window; wall_windows accepts only numbers
        // above 0. The cast makes this return an int, since all returns of a lambda without a
        // stated result type must have the same type.
        if (wndId == 0)
            return int(SVC_ERR_NOT_FOUND);
        return CWallSeqStore::PauseWindow(*d.store, wallId, wndId, pause, now(), changed);
    });
}

} // namespace

// The id is a group's or a window's, depending on the type; see pauseOrResume for how each is
// handled.
int CServiceManager::VideoWallPauseSeqDisplay(qint64 wallId, qint64 id, tagResourceType type)
{
    SVC_CALL("VideoWallPauseSeqDisplay");
    SVC_NEED_WALL(wallId);
    return pauseOrResume(*d, "VideoWallPauseSeqDisplay", wallId, id, type, true);
}

// The counterpart of VideoWallPauseSeqDisplay; the false at the end turns the same store calls
// into a resume.
int CServiceManager::VideoWallResumeSeqDisplay(qint64 wallId, qint64 id, tagResourceType type)
{
    SVC_CALL("VideoWallResumeSeqDisplay");
    SVC_NEED_WALL(wallId);
    return pauseOrResume(*d, "VideoWallResumeSeqDisplay", wallId, id, type, false);
}
