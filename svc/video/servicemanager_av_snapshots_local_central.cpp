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

// ---- snapshots, local and central recording ------------------------------------------

int CServiceManager::AvSnapshot(void* hwnd, int manual, QString& file)
{
    Q_UNUSED(manual);
    file.clear();
    AV_CALL("AvSnapshot");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    // A session in either state has no picture to save yet, so no file is made.
    if (s.nPlayType == PLAYTYPE_LIVE_LOST || s.bConnecting)
        return ERR_MEDIA_NOT_READY;
    // Folder and format of the stored snapshot settings.
    CSnapshotParam cfg;
    if (!settingsRecord(*d, SYSCFG_SNAPSHOT, cfg))
        return ERR_SNAPSHOT_FAILED;
    const QString dir = readyFolder(cfg.strSavePath);
    if (dir.isEmpty()) {
        AV_LOG(4, QStringLiteral("Cannot create the snapshot folder %1").arg(cfg.strSavePath));
        return ERR_SNAPSHOT_FAILED;
    }
    // 0 selects bmp, and every other stored value gives jpg.
    const QString format = cfg.nPicFormat == 0 ? QStringLiteral("bmp") : QStringLiteral("jpg");
    // Full size means a picture made by the painter, not the last one drawn at window size; for a
    // video file the last decoded frame is preferred.
    const QImage picture = currentPicture(hwnd, s, true);
    // The file is named by the moment the picture shows, which for a recorded session is not the
    // time of the call.
    const qint64 shown = s.PictureMs(engine().NowMs(), engine().WallMs());
    const QString base = ChannelFilePart(s.strChnName, s.lChnId) + QLatin1Char('_')
                         + QDateTime::fromMSecsSinceEpoch(shown).toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    QString path = dir + QStringLiteral("%1.%2").arg(base, format);
    // Two snapshots of the same paused picture get the same base name, so the second one becomes
    // base_1 and the next base_2.
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = dir + QStringLiteral("%1_%2.%3").arg(base).arg(n).arg(format);
    // The data goes to a temporary file that takes its final name in commit, so a failed write
    // leaves no partial snapshot behind.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || !picture.save(&out, format == QLatin1String("bmp") ? "BMP" : "JPG", 90)
        || !out.commit()) {
        AV_LOG(4, QStringLiteral("Cannot write the snapshot %1").arg(path));
        return ERR_SNAPSHOT_FAILED;
    }
    file = QDir::cleanPath(path);
    return SVC_OK;
}

int CServiceManager::AvStartRecord(void* hwnd)
{
    AV_CALL("AvStartRecord");
    CPlaySession current;
    // Just tells whether there is a session, before a folder is created; its state is tested later
    // inside Modify.
    if (!sessionOf(hwnd, current))
        return SVC_ERR_NOT_FOUND;
    // Folder and format of the stored recording settings, checked now so a
    // recording that cannot be written is refused at its start.
    CRecordCfgParam cfg;
    if (!settingsRecord(*d, SYSCFG_RECORD, cfg))
        return ERR_WRITE_FILE;
    const QString dir = readyFolder(cfg.strLocalRecPath);
    if (dir.isEmpty()) {
        AV_LOG(4, QStringLiteral("Cannot create the local recording folder %1").arg(cfg.strLocalRecPath));
        return ERR_WRITE_FILE;
    }
    const QString ext = cfg.nLocalRecFormat == 3 ? QStringLiteral("avi") : QStringLiteral("mp4");
    CPlayEngine& e = engine();
    const qint64 now = e.NowMs();
    const qint64 wall = e.WallMs();
    // State and flag are tested in the same change that sets them, on the session as it is then
    // and not on the copy read above.
    return e.Modify(hwnd, [&](CPlaySession& s) {
        if (s.nPlayType == PLAYTYPE_LIVE_LOST || s.bConnecting)
            return int(ERR_MEDIA_NOT_READY);
        if (s.bLocalRecord)
            return int(ERR_RECORD_OPENED);
        s.bLocalRecord = true;
        // No file is written yet. The start is noted here, and finishLocalRecording later makes
        // the file from this moment to the picture shown at the end.
        s.nLocalRecStartMs = s.PictureMs(now, wall);
        s.strLocalRecDir = dir;
        s.strLocalRecExt = ext;
        return int(SVC_OK);
    }, true);
}

int CServiceManager::AvStopRecord(void* hwnd)
{
    AV_CALL("AvStopRecord");
    CPlaySession s;
    // Needed because finishLocalRecording also returns SVC_OK when nothing was being recorded.
    if (!sessionOf(hwnd, s) || !s.bLocalRecord)
        return SVC_ERR_NOT_FOUND;
    // Success means that writing has been handed to the worker. The finished file is announced by
    // event 72, and a later write error goes to the log.
    return finishLocalRecording(*d, hwnd);
}

int CServiceManager::QueryCpuUtilization(int* percent)
{
    // AV_CALL journals a variable of this name; this query belongs to no window.
    void* hwnd = nullptr;
    AV_CALL("QueryCpuUtilization");
    if (!percent)
        return SVC_ERR_INVALID_PARAM;
    *percent = CVideoSim::Cpu();
    return SVC_OK;
}

int CServiceManager::AvStartManualRec(void* hwnd)
{
    AV_CALL("AvStartManualRec");
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        // Needs a running live session, unlike a local recording, which recorded sessions can have
        // too. Starting twice is no error.
        if (s.eKind != CPlaySession::Live || s.nPlayType != PLAYTYPE_LIVE)
            return int(SVC_ERR_NOT_SUPPORTED);
        s.bManualRecord = true;
        return int(SVC_OK);
    }, true);
}

int CServiceManager::AvStopManualRec(void* hwnd)
{
    AV_CALL("AvStopManualRec");
    // Carries the channel out of the callback, so that the event is sent after the session has
    // been changed.
    CHN_ID chnId = 0;
    const int rc = engine().Modify(hwnd, [&](CPlaySession& s) {
        if (!s.bManualRecord)
            return int(SVC_ERR_NOT_FOUND);
        s.bManualRecord = false;
        chnId = s.lChnId;
        return int(SVC_OK);
    }, true);
    // Sent for a recording that really was running; a repeated stop returns not found and sends
    // nothing.
    if (rc == SVC_OK)
        d->Emit(73, EVENT_GROUP_LIVE, chnId);
    return rc;
}
