// Audio outputs of walls and of their sub-windows.

#include "svc/servicemanager.h"

#include "svc/resultcode.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/rightcheck.h"
#include "svc/core/store.h"
#include "wallaudiostore.h"

#include <QCoreApplication>
#include <QThread>

// Serves the audio outputs of walls: it lists them, finds an output's name, and sets or removes
// the output of a sub-window. The listing comes in two forms, named ports or channel ids, and the
// flag that WallOutputs returns decides which of the two list methods answers for a wall. Setting
// and removing collect the walls they affected and send one event for each.
#define AUDIO_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "servicemanager_wallaudio", __LINE__, text)

namespace {

// Logs a refused or failed operation and passes its code on.
int logged(int rc, const char* operation, WALL_ID wallId, qint64 detail)
{
    // Invalid parameters and unknown items are logged at level 3, other errors at level 4. SVC_OK
    // writes nothing, so a caller can pass its code through without testing it. The number in
    // brackets is the channel id for GetTkAudioChnName and 0 for the other callers.
    if (rc != SVC_OK)
        AUDIO_LOG(rc == SVC_ERR_INVALID_PARAM || rc == SVC_ERR_NOT_FOUND ? 3 : 4,
                  QStringLiteral("%1 wall %2 (%3) failed: %4")
                      .arg(QLatin1String(operation))
                      .arg(wallId)
                      .arg(detail)
                      .arg(rc));
    return rc;
}

// Code 48 for each wall whose sub-window outputs changed.
void emitAudioChanged(CServiceManagerPrivate& d, const std::set<WALL_ID>& walls)
{
    // The set holds a wall once, so a wall gets one event however many of its outputs changed; an
    // empty set sends none.
    for (WALL_ID wallId : walls)
        d.Emit(EVENT_WALL_AUDIO_CHANGED, EVENT_GROUP_WALL, wallId);
}

} // namespace

int CServiceManager::VideoWallGetAudioOutChnInfoList(qint64 wallId, std::list<CAudioPortInfo>& lstPort)
{
    lstPort.clear();
    SVC_CALL("VideoWallGetAudioOutChnInfoList");
    SVC_NEED_WALL(wallId);
    bool ports = false;
    std::vector<CWallAudioStore::Output> outputs;
    const int rc = CWallAudioStore::WallOutputs(*d->store, wallId, ports, outputs);
    if (rc != SVC_OK)
        return logged(rc, "VideoWallGetAudioOutChnInfoList", wallId, 0);
    // The wall's decoder names its outputs by channel id: the other form.
    if (!ports)
        return logged(SVC_ERR_INVALID_PARAM, "VideoWallGetAudioOutChnInfoList", wallId, 0);
    std::list<CAudioPortInfo> found;
    for (const CWallAudioStore::Output& o : outputs) {
        CAudioPortInfo port;
        // Both forms share the Output type, so for a wall with named ports chnId carries the port
        // id.
        port.nPortId = static_cast<quint32>(o.chnId);
        port.strName = o.name.toStdString();
        found.push_back(port);
    }
    lstPort.swap(found);
    return SVC_OK;
}

int CServiceManager::VideoWallGetAudioOutChnlList(qint64 wallId, std::list<qint64>& lstChnId)
{
    lstChnId.clear();
    SVC_CALL("VideoWallGetAudioOutChnlList");
    SVC_NEED_WALL(wallId);
    bool ports = false;
    std::vector<CWallAudioStore::Output> outputs;
    const int rc = CWallAudioStore::WallOutputs(*d->store, wallId, ports, outputs);
    if (rc != SVC_OK)
        return logged(rc, "VideoWallGetAudioOutChnlList", wallId, 0);
    // The wall's decoder reports named ports: the other form.
    if (ports)
        return logged(SVC_ERR_INVALID_PARAM, "VideoWallGetAudioOutChnlList", wallId, 0);
    for (const CWallAudioStore::Output& o : outputs)
        lstChnId.push_back(o.chnId);
    return SVC_OK;
}

int CServiceManager::VideoWallGetAudioOutInfoList(std::map<qint64, std::list<CVideoWallAudioOut>>& mapOut)
{
    mapOut.clear();
    SVC_CALL("VideoWallGetAudioOutInfoList");
    // Covers the walls together, so the log gets 0 for both wall and detail.
    return logged(CWallAudioStore::AllAudioOuts(*d->store, mapOut), "VideoWallGetAudioOutInfoList", 0, 0);
}

int CServiceManager::VideoWallSetSubWndAudioOut(qint64 wallId, int wndId, int subWnd, CAudioOutInfo& info)
{
    SVC_CALL("VideoWallSetSubWndAudioOut");
    SVC_NEED_WALL(wallId);
    std::set<WALL_ID> changed;
    const int rc = CWallAudioStore::SetSubWndAudio(*d->store, wallId, wndId, subWnd, info, changed);
    // Sent before the code is tested, so walls that the store changed are reported even if the
    // call then fails. The walls come from the store's set and not from wallId.
    emitAudioChanged(*d, changed);
    // Logged directly because the shared helper has room for only one number besides the wall,
    // while this entry needs window, sub-window and output. The level is 3 for every error.
    if (rc != SVC_OK)
        AUDIO_LOG(3, QStringLiteral("VideoWallSetSubWndAudioOut wall %1 window %2 sub-window %3 output %4 failed: %5")
                         .arg(wallId)
                         .arg(wndId)
                         .arg(subWnd)
                         .arg(info.lChnId)
                         .arg(rc));
    return rc;
}

int CServiceManager::VideoWallDeleteSubWndAudioOut(qint64 wallId, int wndId, int subWnd, CAudioOutInfo& info)
{
    SVC_CALL("VideoWallDeleteSubWndAudioOut");
    SVC_NEED_WALL(wallId);
    std::set<WALL_ID> changed;
    const int rc = CWallAudioStore::DeleteSubWndAudio(*d->store, wallId, wndId, subWnd, info, changed);
    // As when setting, the event goes out for what was changed, whatever the code.
    emitAudioChanged(*d, changed);
    if (rc != SVC_OK)
        AUDIO_LOG(3, QStringLiteral("VideoWallDeleteSubWndAudioOut wall %1 window %2 sub-window %3 failed: %4")
                         .arg(wallId)
                         .arg(wndId)
                         .arg(subWnd)
                         .arg(rc));
    return rc;
}

int CServiceManager::GetTkAudioChnName(qint64 wallId, qint64 chnId, std::string& name)
{
    name.clear();
    SVC_CALL("GetTkAudioChnName");
    SVC_NEED_WALL(wallId);
    // Filled because WallOutputs requires it, but not tested: names are looked up for both forms
    // of output.
    bool ports = false;
    std::vector<CWallAudioStore::Output> outputs;
    const int rc = CWallAudioStore::WallOutputs(*d->store, wallId, ports, outputs);
    if (rc != SVC_OK)
        return logged(rc, "GetTkAudioChnName", wallId, chnId);
    for (const CWallAudioStore::Output& o : outputs) {
        // The first output with this id wins. An output whose name is empty still answers SVC_OK,
        // so callers must tell "not found" by the code and not by an empty name.
        if (o.chnId == chnId) {
            name = o.name.toStdString();
            return SVC_OK;
        }
    }
    return logged(SVC_ERR_NOT_FOUND, "GetTkAudioChnName", wallId, chnId);
}
