// Play sessions in native windows: the Av* operations of the facade.

#include "svc/servicemanager.h"
#include "svc/core/picturegate.h"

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

// ---- stream facts ---------------------------------------------------------------------

int CServiceManager::AvGetCurStreamID(void* hwnd, int& stream)
{
    stream = 0;
    AV_CALL("AvGetCurStreamID");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    stream = s.nStream;
    return SVC_OK;
}

int CServiceManager::AvVideoGetStatistics(void* hwnd, CStreamStatBean& stat)
{
    stat = CStreamStatBean();
    AV_CALL("AvVideoGetStatistics");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    if (s.nPlayType == PLAYTYPE_LIVE_LOST || s.bConnecting) {
        stat.nFrameRate = 0;
        stat.nBitRate = 0;
        stat.nLostRate = -1;
        return SVC_OK;
    }
    const qint64 now = engine().NowMs();
    const bool running = !(s.IsRecorded() && (s.bPaused || s.bEnded));
    const qint64 base = s.nStream == STREAM_TYPE_MAIN ? 4096000 : s.nStream == STREAM_TYPE_SUB ? 1024000 : 512000;
    stat.nFrameRate = running ? 25 : 0;
    stat.nBitRate = running ? base + ((now / 1000) % 10) * 8000 : 0;
    // Loss grows slowly from the last reset: 0.01 % per minute, at most 1 %.
    stat.nLostRate = static_cast<int>(qMin<qint64>(100, (now - s.nLossResetMs) / 60000));
    return SVC_OK;
}

int CServiceManager::AvVideoGetEncodeType(void* hwnd, int& type)
{
    type = 0;
    AV_CALL("AvVideoGetEncodeType");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    type = CFramePainter::EncodeType(s.nStream);
    return SVC_OK;
}

int CServiceManager::AvVideoGetPictureSize(void* hwnd, int& w, int& h)
{
    w = h = 0;
    AV_CALL("AvVideoGetPictureSize");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    const QSize size = CFramePainter::Resolution(s.nStream);
    w = size.width();
    h = size.height();
    return SVC_OK;
}

int CServiceManager::AvVideoResetLostPacketRate(void* hwnd)
{
    AV_CALL("AvVideoResetLostPacketRate");
    const qint64 now = engine().NowMs();
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        s.nLossResetMs = now;
        return int(SVC_OK);
    }, false);
}

int CServiceManager::AvGetVideoData(void* hwnd, CVideoData& data)
{
    data = CVideoData();
    AV_CALL("AvGetVideoData");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    if (s.nPlayType == PLAYTYPE_LIVE_LOST || s.bConnecting)
        return ERR_MEDIA_NOT_READY;
    const QImage picture = currentPicture(hwnd, s, false);
    CVideoData out;
    out.data = CFramePainter::ToYuv420(picture, out.nWidth, out.nHeight);
    out.nTime = s.PictureMs(engine().NowMs(), engine().WallMs()) / 1000;
    if (out.data.isEmpty())
        return ERR_MEDIA_NOT_READY;
    data = out;
    return SVC_OK;
}

int CServiceManager::AlarmTriggerEmergency(qint64 chnId)
{
    void* hwnd = nullptr;
    AV_CALL("AlarmTriggerEmergency");
    CChannelBean chn;
    bool online = false;
    return videoChannel(*d->store, chnId, chn, online);
}

int CServiceManager::GetImageEnhanceInfo(qint64 chnId, CImageEnhanceInfo& info)
{
    info = CImageEnhanceInfo();
    void* hwnd = nullptr;
    AV_CALL("GetImageEnhanceInfo");
    CChannelBean chn;
    bool online = false;
    if (int rc = videoChannel(*d->store, chnId, chn, online))
        return rc;
    info = CVideoSim::ImageEnhance(chnId);
    return SVC_OK;
}

int CServiceManager::SetImageEnhanceInfo(qint64 chnId, CImageEnhanceInfo& info)
{
    void* hwnd = nullptr;
    AV_CALL("SetImageEnhanceInfo");
    for (int v : {info.nBrightness, info.nContrast, info.nSaturation, info.nSharpness}) {
        if (v < 0 || v > 255)
            return SVC_ERR_INVALID_PARAM;
    }
    CChannelBean chn;
    bool online = false;
    if (int rc = videoChannel(*d->store, chnId, chn, online))
        return rc;
    CVideoSim::SetImageEnhance(chnId, info);
    return SVC_OK;
}

int CServiceManager::SetImageMarks(const QString& remarks, const QString& jpegPath)
{
    void* hwnd = nullptr;
    AV_CALL("SetImageMarks");
    // Through the picture gate, at its own size.
    QFile in(jpegPath);
    if (!in.open(QIODevice::ReadOnly))
        return QFileInfo::exists(jpegPath) ? SVC_ERR_OPEN_PICTURE : SVC_ERR_FILE_MISSING;
    const QByteArray bytes = in.read(qint64(64) << 20);
    in.close();
    QByteArray format;
    CPictureGate::HeaderSize(bytes, &format);
    QImage image = CPictureGate::Decode(bytes, QSize(), CPictureGate::LargestWall());
    if (image.isNull())
        return SVC_ERR_OPEN_PICTURE;
    image.setText(QStringLiteral("Remarks"), remarks);
    QSaveFile out(jpegPath);
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, format.isEmpty() ? "JPG" : format.constData(), 90)
        || !out.commit())
        return SVC_ERR_IO;
    return SVC_OK;
}
