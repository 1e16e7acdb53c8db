// Decoding status of wall sub-windows.
//
// The figures are derived from what the sub-window plays, the same answer
// for the same store every time:
// - nothing plays (play type 0): stream state 0 "no stream"; only the window
//   and split ids are reported.
// - a channel plays (live 2, playback 4, alarm-linked live 10, local input
//   11): window and split ids; a task id hashed from wall, window and
//   sub-window; the decoding device is the wall's decoder; the encoding
//   device and channel are the channel's device and the channel; the stream
//   source is that device's address (its name when it has none).
//   A camera stream travels over RTSP ("RTSP" for RTSP devices, else "TCP"
//   or "UDP" by the device's transport) from port 554 to the decoder's
//   receiving port 10000 + 2 x ((window x 64 + sub-window) mod 25000). Its
//   stream type is the sub-window's stream ("Main Stream", "Sub Stream",
//   "Third Stream", "Auto"); resolution, frame rate and video codec come
//   from the channel's matching stream (automatic: its first stream), else
//   1920x1080 / 704x576 / 352x288 at 25 fps in H.264; audio "G.711A" when
//   the channel has audio; the packet loss is 0.00 to 1.00 percent, hashed
//   from wall, window, sub-window and channel.
//   A local input is shown by the decoder itself: protocol "Local", no
//   source port, destination port -1, no codecs or stream type, 1920x1080
//   at 60 fps without loss.
//   Stream state 1 (established), or 4 (failed) when the channel is gone,
//   offline, on an offline device, or a local input without a signal; a
//   failed stream reports no media figures (codecs, resolution, frame rate,
//   packet loss).
// - a playback (4) reads the recordings, not the camera: stream type
//   "Playback" at the main stream's figures; the source is the channel's
//   device for device recordings (which then need the device online), else
//   "Central Storage" or "Backup Storage"; failed (4) when the channel is
//   gone or the store holds no running playback for the sub-window.
// Result codes: 8 for an unknown wall or window, 2 for a sub-window index
// outside the window's layout, 2059 while the wall's decoder is offline.

#include "svc/servicemanager.h"

#include "svc/resultcode.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/session/rightcheck.h"
#include "wallstore.h"

namespace {

const int kRtspPort = 554;
const int kDecoderPortBase = 10000;

// FNV-1a over the 64-bit values, for figures that must not change between calls.
quint32 stableHash(std::initializer_list<qint64> values)
{
    quint32 h = 2166136261u;
    for (qint64 v : values) {
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<quint32>((static_cast<quint64>(v) >> (8 * i)) & 0xffu);
            h *= 16777619u;
        }
    }
    return h;
}

std::string streamTypeText(int stream)
{
    switch (stream) {
    case 0:
        return "Main Stream";
    case 1:
        return "Sub Stream";
    case 2:
        return "Third Stream";
    case STREAM_TYPE_AUTO:
        return "Auto";
    default:
        return std::string();
    }
}

std::string codecText(int codec)
{
    switch (codec) {
    case 0:
        return "MJPEG";
    case 2:
        return "H.265";
    default:
        return "H.264";
    }
}

// The channel's stream that the decoder receives: the one of the requested
// type, the first one for the automatic stream; a default by type otherwise.
CVideoStreamDetailInfo receivedStream(const CChannelBean& chn, int stream)
{
    for (const CVideoStreamDetailInfo& s : chn.lstStream) {
        if (stream == STREAM_TYPE_AUTO || s.nStreamType == stream)
            return s;
    }
    CVideoStreamDetailInfo s;
    s.nStreamType = stream;
    s.nFrameRate = 25;
    s.nCodec = 1;
    switch (stream) {
    case 1:
        s.nWidth = 704;
        s.nHeight = 576;
        break;
    case 2:
        s.nWidth = 352;
        s.nHeight = 288;
        break;
    default:
        s.nWidth = 1920;
        s.nHeight = 1080;
        break;
    }
    return s;
}

std::string transportText(const CDeviceBean& dev)
{
    if (dev.nProtocol == 3)
        return "RTSP";
    return dev.nTransProtocol == 1 ? "TCP" : "UDP";
}

bool playsLocalInput(const CVideoWallSceneSubWndInfo& sub)
{
    return sub.nPlayType == WALL_PLAY_LOCAL_INPUT || sub.nChnType == CHANNEL_TYPE_LOCAL_INPUT
           || sub.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2;
}

// Fills what a playing sub-window reports.
void describePlaying(CStore& store, WALL_ID wallId, int wndId, const CVideoWallSceneSubWndInfo& sub,
                     const CDeviceBean& decoder, CVideoWallWndDeCodeInfo& info)
{
    // A playback: the recordings' source, and whether the store runs one.
    const bool playback = sub.nPlayType == WALL_PLAY_PLAYBACK;
    CWallStore::Playback running;
    const bool playbackRuns =
        playback && CWallStore::PlaybackOf(store, wallId, wndId, sub.nSubWndId, running) == SVC_OK;

    info.nTaskId = static_cast<int>(stableHash({wallId, wndId, sub.nSubWndId}) & 0x7fffffffu);
    info.strDecodeDevice = decoder.strName;

    CChannelBean chn;
    CDeviceBean dev;
    const bool known = store.Channel(sub.lChnId, chn) == SVC_OK && store.Device(chn.nDevId, dev) == SVC_OK;
    if (known) {
        info.strEncodeDevice = dev.strName;
        info.strEncodeChannel = chn.strName;
        info.strStreamSource = dev.strIp.empty() ? dev.strName : dev.strIp;
    }

    const bool input = playsLocalInput(sub);
    const bool online = known && chn.nStatus == 1 && dev.nStatus == 1;
    bool receiving = online;
    if (input && receiving)
        receiving = chn.bHasSignal != 0;
    if (playback) {
        receiving = known && playbackRuns && (running.src != RECSRC_DEVICE || online);
        if (known && running.src == RECSRC_CENTER)
            info.strStreamSource = "Central Storage";
        else if (known && running.src == RECSRC_BACKUP)
            info.strStreamSource = "Backup Storage";
    }
    info.nStreamState = receiving ? 1 : 4;

    if (input) {
        info.strTransProtocol = "Local";
        info.nDestPort = -1;
        if (receiving) {
            info.nWidth = 1920;
            info.nHeight = 1080;
            info.nFrameRate = 60;
            info.fPacketLossRate = 0.0f;
        }
        return;
    }

    info.strTransProtocol = known ? transportText(dev) : std::string("UDP");
    info.nSourcePort = kRtspPort;
    info.nDestPort = kDecoderPortBase + 2 * static_cast<int>((qint64(wndId) * 64 + sub.nSubWndId) % 25000);
    info.strStreamType = playback ? std::string("Playback") : streamTypeText(sub.nStream);
    if (!receiving)
        return;
    const CVideoStreamDetailInfo s = receivedStream(chn, playback ? 0 : sub.nStream);
    info.nWidth = s.nWidth;
    info.nHeight = s.nHeight;
    info.nFrameRate = s.nFrameRate;
    info.strVideo = codecText(s.nCodec);
    if (chn.ulAbility & 0x200u)
        info.strAudio = "G.711A";
    info.fPacketLossRate = static_cast<float>(stableHash({wallId, wndId, sub.nSubWndId, sub.lChnId}) % 101u) / 100.0f;
}

} // namespace

int CServiceManager::VideoWallGetWndDecodeInfo(qint64 wallId, int wndId, int subWnd, CVideoWallWndDeCodeInfo& info)
{
    info = CVideoWallWndDeCodeInfo();
    SVC_CALL("VideoWallGetWndDecodeInfo");
    SVC_NEED_WALL(wallId);
    auto fail = [&](int rc) {
        return LogSubWndResult(rc, "servicemanager_walldecode", __LINE__, "VideoWallGetWndDecodeInfo", wallId, wndId,
                               subWnd);
    };

    CVideoWallInfo wall;
    int rc = CWallStore::Wall(*d->store, wallId, wall);
    CVideoWallSceneWndBean wnd;
    if (rc == SVC_OK)
        rc = CWallStore::Window(*d->store, wallId, wndId, wnd);
    if (rc != SVC_OK)
        return fail(rc);
    const auto it = wnd.m_mapSubWnd.find(subWnd);
    if (subWnd < 0 || it == wnd.m_mapSubWnd.end())
        return fail(SVC_ERR_INVALID_PARAM);
    CDeviceBean decoder;
    if (d->store->Device(wall.lDevId, decoder) != SVC_OK || decoder.nStatus != 1)
        return fail(SVC_ERR_DECODER_OFFLINE);

    CVideoWallWndDeCodeInfo result;
    result.nWndId = wndId;
    result.nSplitId = subWnd;
    CVideoWallSceneSubWndInfo sub = it->second;
    sub.nSubWndId = subWnd;
    if (sub.nPlayType == WALL_PLAY_NONE || sub.lChnId <= 0)
        result.nStreamState = 0;
    else
        describePlaying(*d->store, wallId, wndId, sub, decoder, result);
    info = result;
    return SVC_OK;
}
