// PTZ: commands, speed, presets, patrol routes, the recorded patrol, patrol
// state with notices 84/85 (group 15) and the auto guard. Preset and route
// changes and patrol starts and stops go into the operation log.

#include "svc/servicemanager.h"

#include "svc/core/nametext.h"
#include "svc/resultcode.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/optable.h"
#include "svc/core/store.h"
#include "svc/oplog/oplog.h"
#include "ptz_sim.h"
#include "ptzstore.h"

#include <QMutex>

namespace {

// The calls of all channels in one list, in the order they came in. It grows until ClearPtzCalls
// empties it, and each access takes the mutex.
struct CPtzJournal
{
    QMutex mutex;
    QList<svc_test::PtzCall> calls;
};

CPtzJournal& ptzJournal()
{
    // Built on first use, which C++ makes thread-safe, so no order of static initialisation
    // matters.
    static CPtzJournal j;
    return j;
}

void ptzNote(CHN_ID chnId, const char* op, int value)
{
    QMutexLocker lock(&ptzJournal().mutex);
    ptzJournal().calls.push_back({chnId, QString::fromLatin1(op), value});
}

} // namespace

// Opens each PTZ operation. The call is noted before any check, so refused ones appear in the
// journal too. It expands to several statements with a return, so it needs a block of its own and
// a function or lambda that returns int. Inside a lambda the return leaves only the lambda, and
// the code after it still sees the result.
#define PTZ_CALL(name, chn, value)  \
    ptzNote(chn, name, value);      \
    SVC_CALL(name);                 \
    if (int prc = PtzChannel(chn))  \
        return prc

namespace svc_test {

QList<PtzCall> PtzCalls()
{
    // The list is copied under the lock, so the caller can walk it while other threads add calls.
    QMutexLocker lock(&ptzJournal().mutex);
    return ptzJournal().calls;
}

void ClearPtzCalls()
{
    QMutexLocker lock(&ptzJournal().mutex);
    ptzJournal().calls.clear();
}

bool PtzPosition(CHN_ID chnId, double& pan, double& tilt, double& zoom)
{
    // One snapshot gives all three values, so they belong to the same moment even while the camera
    // moves. The channel isn't looked up: the answer is true for any id.
    const CPtzPosition p = CPtzSim::Position(chnId);
    pan = p.dPan;
    tilt = p.dTilt;
    zoom = p.dZoom;
    return true;
}

void SetPtzClock(std::function<qint64()> clock)
{
    CPtzSim::SetClock(std::move(clock));
}

void ResetPtz()
{
    CPtzSim::Reset();
    ClearPtzCalls();
}

} // namespace svc_test

// 0 for an online PTZ channel; 8 unknown, 4 without PTZ, 2035 offline.
int CServiceManager::PtzChannel(CHN_ID chnId)
{
    // The order of the checks decides the code: an offline channel without PTZ answers 4, not
    // 2035. A failing store read counts as an unknown channel.
    CChannelBean chn;
    if (DevIdOfChn(chnId) <= 0 || d->store->Channel(chnId, chn) != SVC_OK)
        return SVC_ERR_NOT_FOUND;
    if (!chn.bPtz)
        return SVC_ERR_NOT_SUPPORTED;
    if (chn.nStatus != 1)
        return SVC_ERR_NETWORK;
    return SVC_OK;
}

int CServiceManager::PtzSetPreset(CHN_ID chnId, CResourceBean& preset)
{
    // The lambda gathers every early return into result, so that LoggedChannel below is reached
    // for failures as well as successes. The other logged operations are built the same way.
    const int result = [&]() -> int {
        PTZ_CALL("PtzSetPreset", chnId, int(preset.lId));
        if (preset.lId < 1 || preset.lId > 255 || preset.strName.empty())
            return SVC_ERR_INVALID_PARAM;
        // The position comes from the simulated camera at this moment, not from the caller.
        // Further rules for the name are applied by SetPreset.
        return CPtzStore::SetPreset(*d->store, chnId, int(preset.lId), QString::fromStdString(preset.strName),
                                    CPtzSim::Position(chnId));
    }();
    return SvcOps::LoggedChannel(*d, "PtzSetPreset", result, chnId, QString::number(preset.lId));
}

int CServiceManager::PtzDelPreset(CHN_ID chnId, int preset)
{
    const int result = [&]() -> int {
        PTZ_CALL("PtzDelPreset", chnId, preset);
        // The number needs no range check: one that was never stored matches no row and answers 8.
        return CPtzStore::DelPreset(*d->store, chnId, preset);
    }();
    return SvcOps::LoggedChannel(*d, "PtzDelPreset", result, chnId, QString::number(preset));
}

int CServiceManager::PtzSetCommand(CHN_ID chnId, int cmd)
{
    PTZ_CALL("PtzSetCommand", chnId, cmd);
    // A command may end a running patrol, and the notice needs the number it had, so the status is
    // taken beforehand. If route 3 runs before the command and nothing runs after it, the stop
    // notice carries 3; a patrol that goes on sends none.
    const CCruiseStatus before = CPtzSim::Status(chnId);
    if (!CPtzSim::Command(chnId, cmd))
        return SVC_ERR_INVALID_PARAM;
    if (before.bCruising && !CPtzSim::Status(chnId).bCruising)
        d->Emit(EVENT_PTZ_CRUISE_STOPPED, EVENT_GROUP_PTZ_PATROL, chnId, before.nCruiseNo);
    return SVC_OK;
}

int CServiceManager::PtzSetSpeed(CHN_ID chnId, int speed)
{
    PTZ_CALL("PtzSetSpeed", chnId, speed);
    // Checked here, before the value reaches the simulation: 1 and 9 are accepted, 0 and 10
    // refused.
    if (speed < 1 || speed > 9)
        return SVC_ERR_INVALID_PARAM;
    CPtzSim::SetSpeed(chnId, speed);
    return SVC_OK;
}

int CServiceManager::PtzGetCruiseList(CHN_ID chnId, std::list<CCruiseBean>& lstCruise)
{
    // Cleared before PTZ_CALL, which may return, so a refused channel doesn't leave old routes in
    // the list.
    lstCruise.clear();
    PTZ_CALL("PtzGetCruiseList", chnId, 0);
    return CPtzStore::Cruises(*d->store, chnId, lstCruise);
}

int CServiceManager::PtzGetCruise(CHN_ID chnId, CCruiseBean& cruise)
{
    // The number comes in through the bean that also takes the answer. The store resets the whole
    // bean, so after an unknown route the number in it is gone too.
    const int routeNo = cruise.nRouteNo;
    cruise.lstTrack.clear();
    PTZ_CALL("PtzGetCruise", chnId, routeNo);
    return CPtzStore::Cruise(*d->store, chnId, routeNo, cruise);
}

namespace {

// A route 1..15 with a name and 2..32 points of presets 1..255.
int ptzCheckRoute(const CCruiseBean& cruise)
{
    // The recorded patrol never passes through here; it is written without points. The name limit
    // counts bytes: 22 characters of three UTF-8 bytes make 66 and are refused.
    if (cruise.nRouteNo < 1 || cruise.nRouteNo > PTZ_MAX_ROUTE_NO || cruise.strName.empty()
        || cruise.strName.size() > 64 || cruise.lstTrack.size() < 2 || cruise.lstTrack.size() > 32)
        return SVC_ERR_INVALID_PARAM;
    for (const CTrackBean& t : cruise.lstTrack) {
        // A pause may be 0 to 1800 seconds. Whether the preset exists isn't checked, nor is the
        // point's speed.
        if (t.nPresetNo < 1 || t.nPresetNo > 255 || t.nPauseTime < 0 || t.nPauseTime > 1800)
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

// Stops the channel's patrol when it runs route routeNo (any route for 0)
// and tells the observers which one stopped.
void ptzStopRunning(CServiceManagerPrivate& d, CHN_ID chnId, int routeNo)
{
    // The status gives both the filter and the number for the notice, so it is read before the
    // stop. With route 3 running, a call for 5 does nothing, while 3 or 0 stops it and reports 3.
    const CCruiseStatus st = CPtzSim::Status(chnId);
    if (!st.bCruising || (routeNo != 0 && st.nCruiseNo != routeNo))
        return;
    CPtzSim::StopCruise(chnId);
    d.Emit(EVENT_PTZ_CRUISE_STOPPED, EVENT_GROUP_PTZ_PATROL, chnId, st.nCruiseNo);
}

} // namespace

int CServiceManager::PtzAddCruise(CHN_ID chnId, CCruiseBean& cruise)
{
    const int result = [&]() -> int {
        PTZ_CALL("PtzAddCruise", chnId, cruise.nRouteNo);
        if (int rc = ptzCheckRoute(cruise))
            return rc;
        // Without bReplace a number already in use answers 7 and the stored route stays as it is.
        return CPtzStore::WriteCruise(*d->store, chnId, cruise, false);
    }();
    return SvcOps::LoggedChannel(*d, "PtzAddCruise", result, chnId, QString::number(cruise.nRouteNo));
}

int CServiceManager::PtzModifyCruise(CHN_ID chnId, CCruiseBean& cruise)
{
    const int result = [&]() -> int {
        PTZ_CALL("PtzModifyCruise", chnId, cruise.nRouteNo);
        if (int rc = ptzCheckRoute(cruise))
            return rc;
        // Only the store changes. CPtzSim isn't told, so the new points reach it with the next
        // PtzStartCruise.
        return CPtzStore::WriteCruise(*d->store, chnId, cruise, true);
    }();
    return SvcOps::LoggedChannel(*d, "PtzModifyCruise", result, chnId, QString::number(cruise.nRouteNo));
}

int CServiceManager::PtzDelCruise(CHN_ID chnId, int routeNo)
{
    const int result = [&]() -> int {
        PTZ_CALL("PtzDelCruise", chnId, routeNo);
        // The upper limit also keeps the recorded patrol from being deleted here;
        // PtzRecordCruiseTrackDel does that.
        if (routeNo < 1 || routeNo > PTZ_MAX_ROUTE_NO)
            return SVC_ERR_ROUTE_NOT_FOUND;
        if (int rc = CPtzStore::DelCruise(*d->store, chnId, routeNo))
            return rc;
        // Stopped only after the row is gone, so a failed delete leaves the patrol running.
        ptzStopRunning(*d, chnId, routeNo);
        return SVC_OK;
    }();
    return SvcOps::LoggedChannel(*d, "PtzDelCruise", result, chnId, QString::number(routeNo));
}

int CServiceManager::PtzStartCruise(CHN_ID chnId, int routeNo)
{
    const int result = [&]() -> int {
        PTZ_CALL("PtzStartCruise", chnId, routeNo);
        if (routeNo < 1 || routeNo > PTZ_MAX_ROUTE_NO)
            return SVC_ERR_ROUTE_NOT_FOUND;
        // A recording in progress takes precedence: the patrol is refused and the recording goes
        // on.
        if (CPtzSim::Status(chnId).bRecording)
            return SVC_ERR_SERVER_BUSY;
        CCruiseBean cruise;
        if (int rc = CPtzStore::Cruise(*d->store, chnId, routeNo, cruise))
            return rc;
        // Preset numbers are turned into positions here, once, so the simulation needs no access
        // to the store.
        std::vector<CPtzCruisePoint> points;
        for (const CTrackBean& t : cruise.lstTrack) {
            // With presets 1, 7, 2 and 7 deleted, the second point repeats the position of 1 and
            // keeps its own pause. If the first preset is missing, the current position stands in.
            // Without this the point would hold the defaults that PresetPosition sets, and the
            // camera would swing to rest.
            CPtzCruisePoint p;
            // A point whose preset is gone keeps the camera where the last one left it.
            if (CPtzStore::PresetPosition(*d->store, chnId, t.nPresetNo, p.pos) != SVC_OK)
                p.pos = points.empty() ? CPtzSim::Position(chnId) : points.back().pos;
            p.nPauseSec = t.nPauseTime;
            points.push_back(p);
        }
        CPtzSim::StartCruise(chnId, routeNo, points);
        d->Emit(EVENT_PTZ_CRUISE_STARTED, EVENT_GROUP_PTZ_PATROL, chnId, routeNo);
        return SVC_OK;
    }();
    return SvcOps::LoggedChannel(*d, "PtzStartCruise", result, chnId, QString::number(routeNo));
}

int CServiceManager::PtzStopCruise(CHN_ID chnId, int routeNo)
{
    const int result = [&]() -> int {
        PTZ_CALL("PtzStopCruise", chnId, routeNo);
        // routeNo doesn't select the patrol, it only goes into the journal and the log. A call for
        // 2 while 5 runs stops 5 and sends the notice with 5. When nothing runs, the call still
        // succeeds, without a notice.
        const int ran = CPtzSim::StopCruise(chnId);
        if (ran != 0)
            d->Emit(EVENT_PTZ_CRUISE_STOPPED, EVENT_GROUP_PTZ_PATROL, chnId, ran);
        return SVC_OK;
    }();
    return SvcOps::LoggedChannel(*d, "PtzStopCruise", result, chnId, QString::number(routeNo));
}

int CServiceManager::PtzRecordCruiseTrackRec(CHN_ID chnId, CTrackCruiseBean& track)
{
    const int result = [&]() -> int {
        PTZ_CALL("PtzRecordCruiseTrackRec", chnId, track.nRouteNo);
        if (CPtzSim::Status(chnId).bRecording)
            return SVC_ERR_SERVER_BUSY;
        // A running patrol is ended first, with its own stop notice, so observers see it stop
        // before the recording is announced.
        ptzStopRunning(*d, chnId, 0);
        CPtzSim::StartRecording(chnId);
        d->Emit(EVENT_PTZ_CRUISE_STARTED, EVENT_GROUP_PTZ_PATROL, chnId, PTZ_TRACK_CRUISE_NO);
        return SVC_OK;
    }();
    return SvcOps::LoggedChannel(*d, "PtzRecordCruiseTrackRec", result, chnId, QString::number(PTZ_TRACK_CRUISE_NO));
}

int CServiceManager::PtzRecordCruiseTrackRecStop(CHN_ID chnId, CTrackCruiseBean& track)
{
    const int result = [&]() -> int {
        PTZ_CALL("PtzRecordCruiseTrackRecStop", chnId, track.nRouteNo);
        if (!CPtzSim::Status(chnId).bRecording)
            return SVC_ERR_FAILED;
        // A name the store refuses leaves the recording running.
        if (const int rc = SvcNames::Check(track.strName, "strName"))
            return rc;
        // Ends the recording and hands over the samples, so whatever may refuse the call while
        // keeping the recording has to come before this line.
        const std::vector<CPtzTrackSample> samples = CPtzSim::StopRecording(chnId);
        CCruiseBean cruise;
        cruise.nRouteNo = PTZ_TRACK_CRUISE_NO;
        cruise.strName = track.strName.empty() ? std::string("Recorded Patrol") : track.strName;
        CCruiseBean old;
        // There is one recorded patrol per channel. Whether it exists decides bReplace: the first
        // recording inserts it, later ones overwrite it. A fixed value would fail with 7 or 5040
        // in one of the two cases.
        const bool had = CPtzStore::Cruise(*d->store, chnId, PTZ_TRACK_CRUISE_NO, old) == SVC_OK;
        const int rc = CPtzStore::WriteCruise(*d->store, chnId, cruise, had, CPtzSim::EncodeTrack(samples));
        // Sent even when the write failed, because the recording has ended either way; rc tells
        // the caller about the store.
        d->Emit(EVENT_PTZ_CRUISE_STOPPED, EVENT_GROUP_PTZ_PATROL, chnId, PTZ_TRACK_CRUISE_NO);
        return rc;
    }();
    return SvcOps::LoggedChannel(*d, "PtzRecordCruiseTrackRecStop", result, chnId, QString::number(PTZ_TRACK_CRUISE_NO));
}

int CServiceManager::PtzRecordCruiseTrackStart(CHN_ID chnId, CTrackCruiseBean& track)
{
    const int result = [&]() -> int {
        PTZ_CALL("PtzRecordCruiseTrackStart", chnId, track.nRouteNo);
        if (CPtzSim::Status(chnId).bRecording)
            return SVC_ERR_SERVER_BUSY;
        CCruiseBean cruise;
        QString text;
        // The moves are kept as text beside the route, written by EncodeTrack when the recording
        // ended. Without a stored recording the call answers 5040 and whatever runs goes on.
        if (int rc = CPtzStore::Cruise(*d->store, chnId, PTZ_TRACK_CRUISE_NO, cruise, &text))
            return rc;
        CPtzSim::StartTrack(chnId, CPtzSim::DecodeTrack(text));
        d->Emit(EVENT_PTZ_CRUISE_STARTED, EVENT_GROUP_PTZ_PATROL, chnId, PTZ_TRACK_CRUISE_NO);
        return SVC_OK;
    }();
    return SvcOps::LoggedChannel(*d, "PtzRecordCruiseTrackStart", result, chnId, QString::number(PTZ_TRACK_CRUISE_NO));
}

int CServiceManager::PtzRecordCruiseTrackStop(CHN_ID chnId, CTrackCruiseBean& track)
{
    const int result = [&]() -> int {
        PTZ_CALL("PtzRecordCruiseTrackStop", chnId, track.nRouteNo);
        // Stops the patrol only if it is the recorded one; a numbered route keeps running and the
        // call still succeeds.
        ptzStopRunning(*d, chnId, PTZ_TRACK_CRUISE_NO);
        return SVC_OK;
    }();
    return SvcOps::LoggedChannel(*d, "PtzRecordCruiseTrackStop", result, chnId, QString::number(PTZ_TRACK_CRUISE_NO));
}

int CServiceManager::PtzRecordCruiseTrackDel(CHN_ID chnId, CTrackCruiseBean& track)
{
    const int result = [&]() -> int {
        PTZ_CALL("PtzRecordCruiseTrackDel", chnId, track.nRouteNo);
        // The row goes first: when there is no recording to delete, the error returns before
        // anything is stopped.
        if (int rc = CPtzStore::DelCruise(*d->store, chnId, PTZ_TRACK_CRUISE_NO))
            return rc;
        ptzStopRunning(*d, chnId, PTZ_TRACK_CRUISE_NO);
        return SVC_OK;
    }();
    return SvcOps::LoggedChannel(*d, "PtzRecordCruiseTrackDel", result, chnId, QString::number(PTZ_TRACK_CRUISE_NO));
}

int CServiceManager::GetCruiseStatus(CHN_ID chnId, CCruiseStatus& status)
{
    // Reset before the channel check, so a refused call answers the default status and not the
    // caller's old one.
    status = CCruiseStatus();
    PTZ_CALL("GetCruiseStatus", chnId, 0);
    status = CPtzSim::Status(chnId);
    return SVC_OK;
}

int CServiceManager::UpdateCruiseStatus(CHN_ID chnId, CCruiseStatus& status)
{
    // Takes the same steps as GetCruiseStatus and differs only in the name noted for the call.
    status = CCruiseStatus();
    PTZ_CALL("UpdateCruiseStatus", chnId, 0);
    status = CPtzSim::Status(chnId);
    return SVC_OK;
}

int CServiceManager::PtzGetCruiseStatus(CHN_ID chnId, CIpcCruiseStatus& status)
{
    status = CIpcCruiseStatus();
    PTZ_CALL("PtzGetCruiseStatus", chnId, 0);
    // Status returns a CCruiseStatus, so this line relies on CIpcCruiseStatus accepting one in an
    // assignment.
    status = CPtzSim::Status(chnId);
    return SVC_OK;
}

int CServiceManager::PtzGetGuard(CHN_ID chnId, CWatchBean& guard)
{
    guard = CWatchBean();
    PTZ_CALL("PtzGetGuard", chnId, 0);
    // A channel that never had a guard succeeds with the defaults, so the result code doesn't tell
    // whether one is stored.
    return CPtzStore::Guard(*d->store, chnId, guard);
}

int CServiceManager::PtzSetGuard(CHN_ID chnId, CWatchBean& guard)
{
    PTZ_CALL("PtzSetGuard", chnId, guard.nTargetId);
    // The ranges hold for a disabled guard too: with bEnable 0 an idle time of 0 is still refused,
    // as it must be 10 to 3600 seconds.
    if ((guard.bEnable != 0 && guard.bEnable != 1) || guard.nMode < 0 || guard.nMode > 2 || guard.nIdleTime < 10
        || guard.nIdleTime > 3600)
        return SVC_ERR_INVALID_PARAM;
    // The target must exist: a preset, a route, or the recorded patrol.
    if (guard.nMode == 0) {
        // Only the result code counts here; the position itself isn't used.
        CPtzPosition pos;
        if (CPtzStore::PresetPosition(*d->store, chnId, guard.nTargetId, pos) != SVC_OK)
            return SVC_ERR_INVALID_PARAM;
    } else {
        // Mode 2 and the recorded patrol's number must come together. Mode 1 with that number and
        // mode 2 with route 3 are both refused; mode 1 with route 3 goes on to the lookup.
        if ((guard.nMode == 2) != (guard.nTargetId == PTZ_TRACK_CRUISE_NO))
            return SVC_ERR_INVALID_PARAM;
        CCruiseBean cruise;
        if (CPtzStore::Cruise(*d->store, chnId, guard.nTargetId, cruise) != SVC_OK)
            return SVC_ERR_INVALID_PARAM;
    }
    // The guard is only stored; nothing is passed to CPtzSim and no operation log entry is made
    // here.
    return CPtzStore::SetGuard(*d->store, chnId, guard);
}
