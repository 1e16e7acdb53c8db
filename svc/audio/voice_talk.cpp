#include "voice_talk.h"

#include "svc/core/eventbus.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/video/video_sim.h"

#include <mutex>

namespace SvcAudio {

namespace {

enum { ERR_CHANNEL_OFFLINE = 2020 };

struct Talk
{
    std::mutex mutex;               // serialises changes and their notices
    CEventBus<CVoiceStateInfo> bus;
};

Talk& talk()
{
    static Talk t;
    return t;
}

// Under talk().mutex.
void publishLocked(CServiceManagerPrivate* d, bool bBroadcast, const CVoiceStateInfo& state)
{
    talk().bus.Start();
    talk().bus.Publish(state, {0});
    if (bBroadcast && d)
        d->Emit(EVENT_BROADCAST_CHANGED, EVENT_GROUP_BROADCAST);
}

bool broadcastDiffers(const CBroadcastInfo& a, const CBroadcastInfo& b)
{
    if (a.bBroadcast != b.bBroadcast || a.nVoiceChnId != b.nVoiceChnId || a.lstChn.size() != b.lstChn.size())
        return true;
    auto it = b.lstChn.begin();
    for (const CBatchTaskResult& item : a.lstChn) {
        if (item.lId != it->lId || item.nResult != it->nResult)
            return true;
        ++it;
    }
    return false;
}

} // namespace

CHN_ID VideoChnOfAudio(CHN_ID audioChnId)
{
    return MakeChnId(ChnNoOfChn(audioChnId) - kAudioChnOffset, DevIdOfChn(audioChnId));
}

CHN_ID AudioChnOfVideo(CHN_ID videoChnId)
{
    return MakeChnId(ChnNoOfChn(videoChnId) + kAudioChnOffset, DevIdOfChn(videoChnId));
}

int Attach(IObserver<CVoiceStateInfo>* pObserver)
{
    talk().bus.Start();
    return talk().bus.Attach(pObserver, {0});
}

int Detach(IObserver<CVoiceStateInfo>* pObserver)
{
    return talk().bus.Detach(pObserver, {0});
}

CVoiceStateInfo State()
{
    return CVideoSim::Voice();
}

int Change(CServiceManagerPrivate* d, const std::function<int(CVoiceStateInfo&)>& fn)
{
    std::lock_guard<std::mutex> lock(talk().mutex);
    const CVoiceStateInfo before = CVideoSim::Voice();
    CVoiceStateInfo state = before;
    if (const int rc = fn(state))
        return rc;
    CVideoSim::SetVoice(state);
    publishLocked(d, broadcastDiffers(before.oBroadcast, state.oBroadcast), state);
    return SVC_OK;
}

void Publish(CServiceManagerPrivate* d, bool bBroadcast)
{
    std::lock_guard<std::mutex> lock(talk().mutex);
    publishLocked(d, bBroadcast, CVideoSim::Voice());
}

int BroadcastResult(CStore& store, qint64 chnId)
{
    CChannelBean chn;
    if (chnId == 0 || store.Channel(chnId, chn) != SVC_OK)
        return SVC_ERR_NO_CAMERA;
    if (chn.nChnType != CHANNEL_TYPE_AUDIO || !(chn.ulAbility & kAbilityBroadcast))
        return SVC_ERR_NOT_SUPPORTED;
    const int forced = CVideoSim::ChannelOnline(chnId);
    const bool online = forced >= 0 ? forced == 1 : chn.nStatus == 1;
    return online ? int(SVC_OK) : int(ERR_CHANNEL_OFFLINE);
}

std::list<CBatchTaskResult> BroadcastResults(CStore& store, const std::list<qint64>& ids)
{
    std::list<CBatchTaskResult> out;
    qint64 index = 0;
    for (qint64 id : ids) {
        CBatchTaskResult item;
        item.lIndex = index++;
        item.lId = id;
        item.nResult = BroadcastResult(store, id);
        out.push_back(item);
    }
    return out;
}

void Recheck(CServiceManagerPrivate& d)
{
    const CVoiceStateInfo before = State();
    if (!before.oBroadcast.IsBroadcast() || !d.store)
        return;
    std::list<qint64> ids;
    for (const CBatchTaskResult& item : before.oBroadcast.lstChn)
        ids.push_back(item.lId);
    // Read without the module's lock; applied only to the same list.
    const std::list<CBatchTaskResult> now = BroadcastResults(*d.store, ids);
    Change(&d, [&](CVoiceStateInfo& state) {
        if (!state.oBroadcast.IsBroadcast() || state.oBroadcast.lstChn.size() != now.size())
            return int(SVC_ERR_INVALID_PARAM);
        bool changed = false;
        auto it = now.begin();
        for (CBatchTaskResult& item : state.oBroadcast.lstChn) {
            if (item.lId != it->lId)
                return int(SVC_ERR_INVALID_PARAM);
            if (item.nResult != it->nResult) {
                item.nResult = it->nResult;
                changed = true;
                if (item.nResult != SVC_OK && state.oBroadcast.nVoiceChnId == item.lId)
                    state.oBroadcast.nVoiceChnId = 0;
            }
            ++it;
        }
        return changed ? int(SVC_OK) : int(SVC_ERR_INVALID_PARAM);
    });
}

void Reset()
{
    // Stopped without the lock: a callback in flight may still call in.
    talk().bus.Stop();
    std::lock_guard<std::mutex> lock(talk().mutex);
    CVoiceStateInfo state = CVideoSim::Voice();
    state.oIntercom = CIntercomInfo();
    state.oBroadcast = CBroadcastInfo();
    CVideoSim::SetVoice(state);
}

bool WaitIdle(int nTimeoutMs)
{
    return !talk().bus.IsRunning() || talk().bus.WaitIdle(nTimeoutMs);
}

} // namespace SvcAudio
