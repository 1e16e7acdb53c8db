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

// ---- status -------------------------------------------------------------------------

int CServiceManager::AvPlayGetStatus(void* hwnd, CPlayStatusBean& status)
{
    status = CPlayStatusBean();
    AV_CALL("AvPlayGetStatus");
    CPlaySession s;
    if (sessionOf(hwnd, s))
        status = s.Status();
    return SVC_OK;
}

int CServiceManager::AvPlayGetCapability(void* hwnd, unsigned* caps)
{
    if (caps)
        *caps = 0;
    AV_CALL("AvPlayGetCapability");
    if (!caps)
        return SVC_ERR_INVALID_PARAM;
    CPlaySession s;
    if (!sessionOf(hwnd, s) || s.nPlayType == PLAYTYPE_NONE)
        return SVC_OK;
    CChannelBean chn;
    bool online = false;
    const bool known = videoChannel(*d->store, s.lChnId, chn, online) == SVC_OK;
    unsigned bits = AVCAP_SNAPSHOT | AVCAP_DIGITAL_ZOOM | AVCAP_LOCAL_RECORD;
    if (s.eKind == CPlaySession::Live) {
        bits |= AVCAP_INSTANT_PLAYBACK | AVCAP_CENTRAL_RECORD | AVCAP_VIDEO_SETTINGS | AVCAP_ALARM_OUT;
        if (known && chn.bPtz)
            bits |= AVCAP_PTZ | AVCAP_LINK | AVCAP_TRACKING;
        if (known && (chn.ulAbility & 0x200))
            bits |= AVCAP_INTERCOM;
    } else {
        bits |= AVCAP_CLIP;
    }
    if (known && (chn.ulAbility & 0x200))
        bits |= AVCAP_SOUND;
    if (known && chn.bFishEye)
        bits |= AVCAP_FISHEYE;
    *caps = bits;
    return SVC_OK;
}

int CServiceManager::AvSetPlayAreaRect(void* hwnd, QRect rect)
{
    AV_CALL("AvSetPlayAreaRect");
    const int rc = engine().Modify(hwnd, [&](CPlaySession& s) {
        s.rcArea = rect.normalized();
        return int(SVC_OK);
    }, false);
    return rc == SVC_ERR_NOT_FOUND ? SVC_OK : rc;
}

int CServiceManager::AvSetRenderScale(void* hwnd, int keepRatio)
{
    AV_CALL("AvSetRenderScale");
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        s.nDisplayRatio = keepRatio ? 1 : 0;
        return int(SVC_OK);
    }, true);
}

int CServiceManager::AvSetIvaState(void* hwnd, int show)
{
    AV_CALL("AvSetIvaState");
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        s.bIvaShow = show != 0;
        return int(SVC_OK);
    }, true);
}
