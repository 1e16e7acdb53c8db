// CServiceManager: which streams of a channel the client can play, the
// split layouts of RXC wall windows, and the enhanced configuration of
// recorders and cameras.
#include "svc/servicemanager.h"

#include "svc/core/failureinjector.h"
#include "svc/resultcode.h"
#include "svc/ptz/ptz_sim.h"
#include "svc/ptz/ptzstore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/optable.h"
#include "svc/core/store.h"
#include "svc/oplog/oplog.h"
#include "svc/wall/wall_layouts.h"

#include <algorithm>

namespace {

// MJPEG, H.264 and H.265 decode here; anything else does not.
bool Decodable(const CVideoStreamDetailInfo& s)
{
    return s.nCodec >= 0 && s.nCodec <= 2;
}

bool Offered(const CVideoStreamDetailInfo& s)
{
    return s.nStreamType >= 0 && s.nStreamType <= 2 && Decodable(s);
}

} // namespace

bool CServiceManager::GetRealSupportStream(CChannelBean& chn, int& stream)
{
    CServiceManagerPrivate::Call call(*d, "GetRealSupportStream");
    if (call.rc)
        return false;
    // A decoder's local input is shown by the decoder itself, whatever the
    // stream.
    if (chn.nChnType == CHANNEL_TYPE_LOCAL_INPUT || chn.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2)
        return true;
    // The automatic stream stays automatic (the player or decoder picks one)
    // as long as the channel has a stream that decodes.
    if (stream == STREAM_TYPE_AUTO)
        return std::any_of(chn.lstStream.begin(), chn.lstStream.end(), Offered);
    const CVideoStreamDetailInfo* best = nullptr;
    for (const CVideoStreamDetailInfo& s : chn.lstStream) {
        if (!Offered(s))
            continue;
        if (s.nStreamType == stream)
            return true;
        // Otherwise the nearest stream above the requested one (a lower
        // resolution), else the highest below it.
        if (!best)
            best = &s;
        else if (s.nStreamType > stream && (best->nStreamType < stream || s.nStreamType < best->nStreamType))
            best = &s;
        else if (s.nStreamType < stream && best->nStreamType < stream && s.nStreamType > best->nStreamType)
            best = &s;
    }
    if (!best)
        return false;
    stream = best->nStreamType;
    return true;
}

bool CServiceManager::ReserveSupportStream(CChannelBean& chn)
{
    CServiceManagerPrivate::Call call(*d, "ReserveSupportStream");
    if (call.rc) {
        chn.lstStream.clear();
        return false;
    }
    chn.lstStream.remove_if([](const CVideoStreamDetailInfo& s) { return !Offered(s); });
    return !chn.lstStream.empty();
}

int CServiceManager::RxcGetLayoutItems(qint64 devId, std::list<tagVideoLayout>& lstLayout)
{
    lstLayout.clear();
    CServiceManagerPrivate::Call call(*d, "RxcGetLayoutItems");
    if (call.rc)
        return call.rc;
    if (devId != 0)
        return SVC_ERR_NOT_FOUND;
    lstLayout = WallLayoutItems();
    return SVC_OK;
}

bool CServiceManager::GetDevEnhanedCfg(const CDeviceBean& dev)
{
    CServiceManagerPrivate::Call call(*d, "GetDevEnhanedCfg");
    if (call.rc)
        return false;
    // Only a recorder or camera that is online can confirm it records on demand.
    if (dev.nDevType != 1 && dev.nDevType != 2)
        return false;
    CDeviceBean stored;
    if (d->store->Device(dev.lDevId, stored) != SVC_OK)
        return false;
    return stored.nStatus == 1;
}

// ---- PTZ presets ------------------------------------------------------------------

int CServiceManager::PtzGotoPreset(qint64 chnId, int preset)
{
    const int result = [&]() -> int {
        CServiceManagerPrivate::Call call(*d, "PtzGotoPreset");
        if (call.rc)
            return call.rc;
        if (preset <= 0)
            return SVC_ERR_INVALID_PARAM;
        CChannelBean chn;
        const int rc = GetChnInfo(chnId, chn);
        if (rc != SVC_OK)
            return rc;
        if (!chn.bPtz)
            return SVC_ERR_NOT_SUPPORTED;
        if (chn.nStatus != 1)
            return SVC_ERR_NETWORK;
        std::list<CResourceBean> presets;
        if (d->store->PtzPresets(chnId, presets) != SVC_OK)
            return SVC_ERR_FAILED;
        for (const CResourceBean& p : presets) {
            if (p.lId == preset) {
                // The camera turns to where the preset was stored; a patrol ends.
                CPtzPosition pos;
                if (CPtzStore::PresetPosition(*d->store, chnId, preset, pos) == SVC_OK) {
                    const CCruiseStatus st = CPtzSim::Status(chnId);
                    if (st.bCruising && !st.bRecording) {
                        CPtzSim::StopCruise(chnId);
                        d->Emit(EVENT_PTZ_CRUISE_STOPPED, EVENT_GROUP_PTZ_PATROL, chnId, st.nCruiseNo);
                    }
                    CPtzSim::SetPosition(chnId, pos);
                }
                return SVC_OK;
            }
        }
        return SVC_ERR_NOT_FOUND;
    }();
    return SvcOps::LoggedChannel(*d, "PtzGotoPreset", result, chnId, QString::number(preset));
}
