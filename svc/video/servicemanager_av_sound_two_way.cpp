// Play sessions in native windows: the Av* operations of the facade.

#include "svc/servicemanager.h"

#include "svc/commonutil.h"
#include "svc/audio/voice_talk.h"
#include "svc/session/optable.h"
#include "svc/core/eventroutes.h"
#include "svc/resultcode.h"
#include "svc/ptz/ptz_sim.h"
#include "svc/core/servicemanager_p.h"
#include "svc/settings/settingsrecords.h"
#include "svc/core/store.h"
#include "svc/wall/wallstore.h"
#include "frame_painter.h"
#include "local_file.h"
#include "osd_overlay.h"
#include "play_engine.h"
#include "smart_area.h"
#include "record_store.h"
#include "surface_hub.h"
#include "video_sim.h"
#include "svc/core/filenamepart.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QThread>

#include <mutex>
#include "servicemanager_av_p.h"

using namespace servicemanager_av_p;

// ---- sound and two-way audio -----------------------------------------------------------

int CServiceManager::AvStartSound(void* hwnd)
{
    AV_CALL("AvStartSound");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    // One pane's sound at a time.
    for (const auto& entry : engine().All()) {
        if (entry.first != hwnd && entry.second.bSound)
            engine().Modify(entry.first, [](CPlaySession& o) { o.bSound = false; return 0; }, true);
    }
    return engine().Modify(hwnd, [](CPlaySession& o) { o.bSound = true; return 0; }, true);
}

int CServiceManager::AvStopSound()
{
    void* hwnd = nullptr;
    AV_CALL("AvStopSound");
    for (const auto& entry : engine().All()) {
        if (entry.second.bSound)
            engine().Modify(entry.first, [](CPlaySession& o) { o.bSound = false; return 0; }, true);
    }
    return SVC_OK;
}

// Two-way audio with chnId (a pane's when paneHwnd is set); ends a running
// broadcast. The voice state and its notices belong to svc/audio.
static int startIntercomOn(CServiceManagerPrivate& d, CHN_ID chnId, int chnType, void* paneHwnd)
{
    for (const auto& entry : engine().All()) {
        if (entry.second.bIntercom && entry.first != paneHwnd)
            engine().Modify(entry.first, [](CPlaySession& o) { o.bIntercom = false; return 0; }, true);
    }
    if (paneHwnd)
        engine().Modify(paneHwnd, [](CPlaySession& o) { o.bIntercom = true; return 0; }, true);
    return SvcAudio::Change(&d, [&](CVoiceStateInfo& voice) {
        voice.oBroadcast.bBroadcast = 0;        // an intercom ends a broadcast
        voice.oBroadcast.nVoiceChnId = 0;
        voice.oIntercom.lChnId = chnId;
        voice.oIntercom.nChnType = chnType;
        voice.oIntercom.bMicOn = 1;
        voice.oIntercom.bSpeakerOn = 1;
        voice.oIntercom.bPaneIntercom = paneHwnd ? 1 : 0;
        return 0;
    });
}

void SvcAudio::EndPaneIntercoms()
{
    for (const auto& entry : engine().All()) {
        if (entry.second.bIntercom)
            engine().Modify(entry.first, [](CPlaySession& o) { o.bIntercom = false; return 0; }, true);
    }
}

int CServiceManager::AvStartIntercom(void* hwnd)
{
    AV_CALL("AvStartIntercom");
    CPlaySession s;
    if (!sessionOf(hwnd, s) || s.eKind != CPlaySession::Live)
        return SVC_ERR_NOT_FOUND;
    const int rc = [&]() -> int {
        CChannelBean chn;
        bool online = false;
        if (int rc = videoChannel(*d->store, s.lChnId, chn, online))
            return rc;
        if (!(chn.ulAbility & 0x200))
            return SVC_ERR_NOT_SUPPORTED;
        if (!online)
            return ERR_CAMERA_OFFLINE;
        return startIntercomOn(*d, s.lChnId, CHANNEL_TYPE_VIDEO, hwnd);
    }();
    return SvcOps::Log(*d, "AvStartIntercom", rc, SvcOps::ChannelName(*d, s.lChnId));
}

// An audio channel, or a camera's video channel that has audio.
int CServiceManager::AvStartIntercom(qint64 chnId)
{
    void* hwnd = nullptr;
    AV_CALL("AvStartIntercom");
    const int rc = [&]() -> int {
        CChannelBean chn;
        if (d->store->Channel(chnId, chn) != SVC_OK)
            return SVC_ERR_NO_CAMERA;
        bool online = false;
        if (chn.nChnType == CHANNEL_TYPE_AUDIO) {
            const int forced = CVideoSim::ChannelOnline(chnId);
            online = forced >= 0 ? forced == 1 : chn.nStatus == 1;
        } else if (chn.nChnType == CHANNEL_TYPE_VIDEO) {
            if (int rc = videoChannel(*d->store, chnId, chn, online))
                return rc;
            if (!(chn.ulAbility & 0x200))
                return SVC_ERR_NOT_SUPPORTED;
        } else {
            return SVC_ERR_NOT_SUPPORTED;
        }
        if (!online)
            return ERR_CAMERA_OFFLINE;
        return startIntercomOn(*d, chnId, chn.nChnType, nullptr);
    }();
    return SvcOps::Log(*d, "AvStartIntercom", rc, SvcOps::ChannelName(*d, chnId));
}

int CServiceManager::AvStopIntercom()
{
    void* hwnd = nullptr;
    AV_CALL("AvStopIntercom");
    for (const auto& entry : engine().All()) {
        if (entry.second.bIntercom)
            engine().Modify(entry.first, [](CPlaySession& o) { o.bIntercom = false; return 0; }, true);
    }
    SvcAudio::Change(d.get(), [](CVoiceStateInfo& voice) {
        voice.oIntercom = CIntercomInfo();
        return 0;
    });
    return SVC_OK;
}

int CServiceManager::AvGetVoiceStatus(CVoiceStateInfo& state)
{
    state = CVoiceStateInfo();
    void* hwnd = nullptr;
    AV_CALL("AvGetVoiceStatus");
    state = SvcAudio::State();
    return SVC_OK;
}

// A switch or volume of the microphone or speaker, with its notice.
static int setVoice(CServiceManagerPrivate& d, const std::function<void(CVoiceStateInfo&)>& fn)
{
    return SvcAudio::Change(&d, [&fn](CVoiceStateInfo& voice) {
        fn(voice);
        return 0;
    });
}

int CServiceManager::AvMicOpen()
{
    void* hwnd = nullptr;
    AV_CALL("AvMicOpen");
    return setVoice(*d, [](CVoiceStateInfo& v) { v.oIntercom.bMicOn = v.oBroadcast.bMicOn = 1; });
}

int CServiceManager::AvMicClose()
{
    void* hwnd = nullptr;
    AV_CALL("AvMicClose");
    return setVoice(*d, [](CVoiceStateInfo& v) { v.oIntercom.bMicOn = v.oBroadcast.bMicOn = 0; });
}

int CServiceManager::AvSpeakerOpen()
{
    void* hwnd = nullptr;
    AV_CALL("AvSpeakerOpen");
    return setVoice(*d, [](CVoiceStateInfo& v) { v.oIntercom.bSpeakerOn = v.oBroadcast.bSpeakerOn = 1; });
}

int CServiceManager::AvSpeakerClose()
{
    void* hwnd = nullptr;
    AV_CALL("AvSpeakerClose");
    return setVoice(*d, [](CVoiceStateInfo& v) { v.oIntercom.bSpeakerOn = v.oBroadcast.bSpeakerOn = 0; });
}

int CServiceManager::AvSetMicVolume(int volume)
{
    void* hwnd = nullptr;
    AV_CALL("AvSetMicVolume");
    if (volume < 0 || volume > 255)
        return SVC_ERR_INVALID_PARAM;
    return setVoice(*d, [volume](CVoiceStateInfo& v) { v.nMicVol = volume; });
}

int CServiceManager::AvSetSpeakerVolume(int volume)
{
    void* hwnd = nullptr;
    AV_CALL("AvSetSpeakerVolume");
    if (volume < 0 || volume > 255)
        return SVC_ERR_INVALID_PARAM;
    return setVoice(*d, [volume](CVoiceStateInfo& v) { v.nSpeakerVol = volume; });
}
