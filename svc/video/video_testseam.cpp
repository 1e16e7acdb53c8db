/*
 * Lets tests drive and observe the video side through free functions that pass on to its engine,
 * surface hub, simulation knobs, record store and file jobs. Most hold no state of their own; what
 * a test changes lives in those shared objects and lasts until it is set back, for much of it
 * through ResetVideo. Session queries copy the window's session out of the engine and work on that
 * copy. Setting a channel offline or a source failing both stores the override and tells the
 * engine, so running sessions react as well.
 */
#include "svc/encode/encodeview.h"
#include "svc/video/video_testseam.h"

#include "svc/servicemanager.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/settings/beans_settings.h"
#include "svc/core/servicemanager_p.h"
#include "file_player.h"
#include "frame_painter.h"
#include "video_file.h"
#include "video_file_jobs.h"
#include "play_engine.h"
#include "record_store.h"
#include "smart_area.h"
#include "surface_hub.h"
#include "video_sim.h"
#include "../ptz/ptz_sim.h"

namespace svc_test {

QImage LastFrame(void* hwnd)
{
    QImage image;
    if (CSurfaceHub* hub = CSurfaceHub::Instance()) {
        if (hub->LastFrame(hwnd, image))
            return image;
    }
    // Reached when there is no hub or it has no frame for the window: the picture is then made
    // from the session at the engine's current time.
    CPlayEngine& e = CPlayEngine::Instance();
    CPlaySession s;
    if (!e.Get(hwnd, s))
        return QImage();
    const CFrameState state = CFramePainter::StateOf(s, e.NowMs(), e.WallMs());
    // Fits the stream's size into 704 x 576 without distortion: 1920 x 1080 gives 704 x 396.
    return CFramePainter::Picture(state, state.resolution.scaled(QSize(704, 576), Qt::KeepAspectRatio));
}

bool HasSurface(void* hwnd)
{
    CSurfaceHub* hub = CSurfaceHub::Instance();
    return hub && hub->HasSurface(hwnd);
}

qint64 FramesDrawn()
{
    CSurfaceHub* hub = CSurfaceHub::Instance();
    return hub ? hub->FramesDrawn() : 0;
}

bool SessionState(void* hwnd, CPlayStatusBean& status)
{
    // Cleared first, so that a window without a session leaves defaults and not the caller's old
    // values.
    status = CPlayStatusBean();
    CPlaySession s;
    if (!CPlayEngine::Instance().Get(hwnd, s))
        return false;
    status = s.Status();
    return true;
}

qint64 SessionMediaMs(void* hwnd)
{
    CPlayEngine& e = CPlayEngine::Instance();
    CPlaySession s;
    if (!e.Get(hwnd, s))
        return -1;
    // Takes both times from the engine's clock, so a manual clock decides the result too.
    return s.MediaMs(e.NowMs(), e.WallMs());
}

QStringList CallJournal()
{
    return CPlayEngine::Instance().JournalEntries();
}

void ClearCallJournal()
{
    CPlayEngine::Instance().ClearJournal();
}

void InjectPlayEvent(void* hwnd, const CEventBean& event)
{
    CPlayEngine::Instance().Publish(hwnd, event);
}

bool WaitForPlayEvents(int timeoutMs)
{
    return CPlayEngine::Instance().WaitIdle(timeoutMs);
}

void SetChannelOnline(CHN_ID chnId, int online)
{
    // Stored before the engine is told, so that a lookup made while it handles the change already
    // finds the channel offline. Values other than 0 only change the override.
    CVideoSim::SetChannelOnline(chnId, online);
    if (online == 0)
        CPlayEngine::Instance().ChannelOffline(chnId, 2020);
}

void FailSource(int src, int code)
{
    CVideoSim::SetSourceFailure(src, code);
    // Code 0 just clears the failure; the engine gets no call for it.
    if (code != 0)
        CPlayEngine::Instance().SourceFailed(src, code);
}

void SetCpu(int percent)
{
    CVideoSim::SetCpu(percent);
}

void SetConnectDelay(int ms)
{
    CPlayEngine::Instance().SetConnectDelay(ms);
}

void SetSnapshotDir(const QString& dir)
{
    CVideoSim::SetSnapshotDir(dir);
}

void SetRecordDir(const QString& dir)
{
    CVideoSim::SetRecordDir(dir);
}

int SetSnapshotFormat(const QString& format)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CSnapshotParam cfg;
    // The stored record is read first, so that writing it back changes the format and keeps the
    // other settings; a failed read returns its code and writes nothing.
    if (int rc = svc->GetSysConfig(SYSCFG_SNAPSHOT, &cfg))
        return rc;
    // "BMP" in any case gives 0; all else, an empty text included, gives 1.
    cfg.nPicFormat = format.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0 ? 0 : 1;
    return svc->SetSysConfig(SYSCFG_SNAPSHOT, &cfg);
}

void UseManualClock(N_TIME_T wallSecs)
{
    CPlayEngine::Instance().SetManualClock(true, wallSecs);
}

void UseRealClock()
{
    CPlayEngine::Instance().SetManualClock(false);
}

void AdvanceClock(qint64 ms)
{
    CPlayEngine::Instance().Advance(ms);
}

qint64 ClockMs()
{
    return CPlayEngine::Instance().NowMs();
}

void SetRecordGeneration(bool on)
{
    CRecordStore::SetGeneration(on);
}

qint64 StoredRecordSegments()
{
    CServiceManagerPrivate* d = CServiceManagerPrivate::Current();
    // -1 tells a service or store that is not there from a store with 0 segments.
    return d && d->store ? CRecordStore::StoredSegmentCount(*d->store) : -1;
}

void SetWindowResolver(std::function<QWindow*(WId)> resolver)
{
    CSurfaceHub::SetWindowResolver(std::move(resolver));
}

QVector<void*> LastScreenWnds(int screen)
{
    const std::vector<void*> wnds = CPlayEngine::Instance().ScreenWnds(screen);
    return QVector<void*>(wnds.begin(), wnds.end());
}

int ScreenWndCalls(int screen)
{
    return CPlayEngine::Instance().ScreenWndCalls(screen);
}

bool SmartArea(void* hwnd, QRect& rect, std::vector<int>& grid, bool& drawing)
{
    return CSmartArea::Get(hwnd, rect, grid, drawing);
}

void ResetVideo()
{
    CPlayEngine& e = CPlayEngine::Instance();
    e.Reset();
    e.ClearJournal();
    e.SetManualClock(false);
    CVideoSim::Reset();
    CPtzSim::Reset();
    CRecordStore::SetGeneration(true);
    CSmartArea::Reset();
    CEncodeView::Reset();
    CFilePlayer::DropAll();
}

void SetQuickVideoFiles(bool quick)
{
    CVideoFile::SetQuick(quick);
}

bool WaitForLocalRecordings(int timeoutMs)
{
    // Only waits: false means that writes were still running at the timeout, and they go on.
    return CVideoFileJobs::Instance().WaitIdle(timeoutMs);
}

} // namespace svc_test
