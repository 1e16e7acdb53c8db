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

// ---- notices and windows -----------------------------------------------------------

void CServiceManager::AttachVideoPlayEvent(IObserver<CEventBean>* pObserver, void* hwnd)
{
    // Taken without a service call or a journal entry, and no result is reported back. The first
    // use of engine(), here or elsewhere, also installs the surface listener.
    engine().Attach(pObserver, hwnd);
}

void CServiceManager::DetachVideoPlayEvent(void* hwnd)
{
    // Ends the notices alone: the window's session and a running local recording are left as they
    // are.
    engine().Detach(hwnd);
}

void CServiceManager::DetachPlayCtrl(void* hwnd)
{
    engine().Journal("DetachPlayCtrl", hwnd);
    // The recording has to end while the session is still there, because its file is described by
    // the session's fields. Its result is dropped; a folder that cannot be made shows up in the
    // log.
    finishLocalRecording(*d, hwnd);
    // Removes the surface before returning when called on the GUI thread.
    engine().Forget(hwnd);
}
