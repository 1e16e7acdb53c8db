// Voice broadcast and the voice-state observers of the facade. Two-way audio
// starts and stops with the play sessions (servicemanager_av.cpp); both keep
// their state in voice_talk.

#include "svc/servicemanager.h"

#include "svc/core/servicemanager_p.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/video/video_sim.h"
#include "voice_talk.h"

#include <set>

namespace {

enum { ERR_NOT_BROADCASTING = 8 };      // "Object not found."

// Ids without repeats, in their order; false when there are too many.
bool broadcastList(const std::list<qint64>& lstChnId, std::list<qint64>& out)
{
    std::set<qint64> seen;
    out.clear();
    for (qint64 id : lstChnId) {
        if (seen.insert(id).second)
            out.push_back(id);
    }
    return static_cast<int>(out.size()) <= SvcAudio::kMaxBroadcastChannels;
}

} // namespace

void CServiceManager::AvAttachVoiceTalkManager(IObserver<CVoiceStateInfo>* pObserver)
{
    SvcAudio::Attach(pObserver);
}

void CServiceManager::AvDetachVoiceTalkManager(IObserver<CVoiceStateInfo>* pObserver)
{
    SvcAudio::Detach(pObserver);
}

int CServiceManager::AvStartBroadcast(const std::list<qint64>& lstChnId)
{
    SVC_CALL("AvStartBroadcast");
    std::list<qint64> ids;
    if (lstChnId.empty())
        return SvcOps::Log(*d, "AvStartBroadcast", SVC_ERR_INVALID_PARAM, QString::number(0));
    if (!broadcastList(lstChnId, ids))
        return SvcOps::Log(*d, "AvStartBroadcast", SVC_ERR_RANGE, QString::number(lstChnId.size()));
    const std::list<CBatchTaskResult> results = SvcAudio::BroadcastResults(*d->store, ids);
    // A broadcast ends a running two-way audio.
    const int rc = SvcAudio::Change(d.get(), [&](CVoiceStateInfo& voice) {
        voice.oIntercom = CIntercomInfo();
        voice.oBroadcast.bBroadcast = 1;
        voice.oBroadcast.nVoiceChnId = 0;
        voice.oBroadcast.lstChn = results;
        voice.oBroadcast.bMicOn = 1;
        voice.oBroadcast.bSpeakerOn = 1;
        return 0;
    });
    if (rc == SVC_OK)
        SvcAudio::EndPaneIntercoms();
    return SvcOps::Log(*d, "AvStartBroadcast", rc, QString::number(ids.size()));
}

int CServiceManager::AvStopBroadcast()
{
    SVC_CALL("AvStopBroadcast");
    bool wasRunning = false;
    SvcAudio::Change(d.get(), [&](CVoiceStateInfo& voice) {
        wasRunning = voice.oBroadcast.IsBroadcast();
        if (!wasRunning)
            return int(ERR_NOT_BROADCASTING);   // nothing to stop: no notice
        voice.oBroadcast.bBroadcast = 0;
        voice.oBroadcast.nVoiceChnId = 0;
        return 0;
    });
    // Stopping while idle succeeds and changes nothing.
    return wasRunning ? SvcOps::Log(*d, "AvStopBroadcast", SVC_OK) : int(SVC_OK);
}

int CServiceManager::AvModifyBroadcast(const std::list<qint64>& lstChnId)
{
    SVC_CALL("AvModifyBroadcast");
    std::list<qint64> ids;
    if (!broadcastList(lstChnId, ids))
        return SvcOps::Log(*d, "AvModifyBroadcast", SVC_ERR_RANGE, QString::number(lstChnId.size()));
    if (!SvcAudio::State().oBroadcast.IsBroadcast())
        return SvcOps::Log(*d, "AvModifyBroadcast", ERR_NOT_BROADCASTING, QString::number(ids.size()));
    const std::list<CBatchTaskResult> results = SvcAudio::BroadcastResults(*d->store, ids);
    const int rc = SvcAudio::Change(d.get(), [&](CVoiceStateInfo& voice) {
        if (!voice.oBroadcast.IsBroadcast())
            return int(ERR_NOT_BROADCASTING);
        voice.oBroadcast.lstChn = results;
        bool voiceKept = false;
        for (const CBatchTaskResult& item : results)
            voiceKept = voiceKept || (item.lId == voice.oBroadcast.nVoiceChnId && item.nResult == SVC_OK);
        if (!voiceKept)
            voice.oBroadcast.nVoiceChnId = 0;
        return 0;
    });
    return SvcOps::Log(*d, "AvModifyBroadcast", rc, QString::number(ids.size()));
}

int CServiceManager::AvCtrlBroadcastVoice(qint64 chnId, int nOn)
{
    SVC_CALL("AvCtrlBroadcastVoice");
    const int code = nOn ? 193 : 194;
    const QString name = SvcOps::ChannelName(*d, chnId);
    if (nOn != 0 && nOn != 1)
        return SvcOps::Log(*d, "AvCtrlBroadcastVoice", SVC_ERR_INVALID_PARAM, name, QString(), QString(), code);
    CChannelBean chn;
    const bool playsBack = d->store->Channel(chnId, chn) == SVC_OK && (chn.ulAbility & SvcAudio::kAbilityAudioPlayback);
    const int rc = SvcAudio::Change(d.get(), [&](CVoiceStateInfo& voice) {
        if (!voice.oBroadcast.IsBroadcast())
            return int(ERR_NOT_BROADCASTING);
        const CBatchTaskResult* pItem = nullptr;
        for (const CBatchTaskResult& item : voice.oBroadcast.lstChn) {
            if (item.lId == chnId)
                pItem = &item;
        }
        if (!pItem)
            return int(SVC_ERR_NO_CAMERA);
        if (nOn == 1) {
            if (pItem->nResult != SVC_OK)
                return pItem->nResult;
            if (!playsBack)
                return int(SVC_ERR_NOT_SUPPORTED);
            voice.oBroadcast.nVoiceChnId = chnId;     // one channel's audio at a time
        } else if (voice.oBroadcast.nVoiceChnId == chnId) {
            voice.oBroadcast.nVoiceChnId = 0;
        }
        return 0;
    });
    return SvcOps::Log(*d, "AvCtrlBroadcastVoice", rc, name, QString(), QString(), code);
}

void CServiceManager::AvRefreshBroadcastStatus()
{
    CServiceManagerPrivate::Call call(*d, "AvRefreshBroadcastStatus");
    if (call.rc)
        return;
    SvcAudio::Recheck(*d);
    SvcAudio::Publish(d.get(), false);
}
