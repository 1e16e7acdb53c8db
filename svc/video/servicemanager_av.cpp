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

// ---- screens ----------------------------------------------------------------------

void CServiceManager::AvSetScreenWnd(int screen, void* hwnds[64])
{
    // An array parameter is only a pointer here, so the length goes along as a literal; it must
    // match the 64 in the signature, and callers must supply that many entries.
    engine().SetScreenWnds(screen, hwnds, 64);
}

int CServiceManager::AvSetLayout(int screen, tagVideoLayout layout)
{
    // This call has no window of its own; the null local gives AV_CALL the hwnd name that the
    // window-based methods have as a parameter.
    void* hwnd = nullptr;
    AV_CALL("AvSetLayout");
    // Both ends are valid, so VLAYOUT_CUSTOM_LAST itself passes; a refused value never reaches the
    // engine.
    if (layout < 0 || layout > VLAYOUT_CUSTOM_LAST)
        return SVC_ERR_INVALID_PARAM;
    engine().SetLayout(screen, layout);
    return SVC_OK;
}

int CServiceManager::SetLastScreenState(int screen, tagVideoLayout layout, qint64 viewId)
{
    void* hwnd = nullptr;
    AV_CALL("SetLastScreenState");
    if (layout < 0 || layout > VLAYOUT_CUSTOM_LAST)
        return SVC_ERR_INVALID_PARAM;
    // Only the layout is range-checked; viewId is stored as given, to be read back by
    // GetLastScreenState.
    engine().SetLastScreenState(screen, layout, viewId);
    return SVC_OK;
}

int CServiceManager::GetLastScreenState(int screen, tagVideoLayout& layout, qint64& viewId)
{
    void* hwnd = nullptr;
    AV_CALL("GetLastScreenState");
    // The lookup fills plain locals, so layout and viewId are written only after it has succeeded.
    int l = 0;
    qint64 v = 0;
    if (!engine().LastScreenState(screen, l, v))
        return SVC_ERR_NOT_FOUND;       // the caller's presets stay
    layout = static_cast<tagVideoLayout>(l);
    viewId = v;
    return SVC_OK;
}
