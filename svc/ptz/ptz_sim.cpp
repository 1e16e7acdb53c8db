#include "ptz_sim.h"

#include "../video/play_engine.h"

#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

struct CPtzCam
{
    CPtzPosition pos;
    qint64 nSinceMs = 0;        // pos is the position at this time
    int nPanDir = 0;            // -1 left, 1 right
    int nTiltDir = 0;           // -1 down, 1 up
    int nZoomDir = 0;           // -1 out, 1 in
    int nSpeed = 5;
    int nCruiseNo = 0;          // running patrol, 0 none
    int nLastCruiseNo = 0;
    qint64 nCruiseStartMs = 0;
    std::vector<CPtzCruisePoint> points;
    std::vector<CPtzTrackSample> track;
    bool bRecording = false;
    qint64 nRecStartMs = 0;
    std::vector<CPtzTrackSample> recorded;
};

struct CPtzWorld
{
    QMutex mutex;
    std::map<CHN_ID, CPtzCam> cams;
    std::function<qint64()> clock;
};

CPtzWorld& ptzWorld()
{
    static CPtzWorld w;
    return w;
}

qint64 ptzNow()
{
    CPtzWorld& w = ptzWorld();
    return w.clock ? w.clock() : CPlayEngine::Instance().NowMs();
}

double ptzClamp(double v, double lo, double hi)
{
    return std::max(lo, std::min(hi, v));
}

double ptzWrapPan(double pan)
{
    while (pan > 180)
        pan -= 360;
    while (pan < -180)
        pan += 360;
    return pan;
}

// Where a running patrol stands at now.
bool ptzCruisePos(const CPtzCam& cam, qint64 now, CPtzPosition& out)
{
    const qint64 elapsed = std::max<qint64>(0, now - cam.nCruiseStartMs);
    if (!cam.points.empty()) {
        qint64 total = 0;
        for (const CPtzCruisePoint& p : cam.points)
            total += std::max(1, p.nPauseSec) * 1000LL;
        qint64 t = elapsed % total;
        for (const CPtzCruisePoint& p : cam.points) {
            const qint64 span = std::max(1, p.nPauseSec) * 1000LL;
            if (t < span) {
                out = p.pos;
                return true;
            }
            t -= span;
        }
    }
    if (!cam.track.empty()) {
        const qint64 total = cam.track.back().nMs + 1000;
        const qint64 t = elapsed % total;
        out = cam.track.front().pos;
        for (const CPtzTrackSample& s : cam.track) {
            if (s.nMs > t)
                break;
            out = s.pos;
        }
        return true;
    }
    return false;
}

// Brings pos up to now along the running moves.
void ptzAdvance(CPtzCam& cam, qint64 now)
{
    if (cam.nCruiseNo != 0) {
        ptzCruisePos(cam, now, cam.pos);
        cam.nSinceMs = now;
        return;
    }
    const double secs = std::max<qint64>(0, now - cam.nSinceMs) / 1000.0;
    cam.nSinceMs = now;
    if (secs <= 0)
        return;
    const double degPerSec = cam.nSpeed * 6.0 / cam.pos.dZoom;
    cam.pos.dPan = ptzWrapPan(cam.pos.dPan + cam.nPanDir * degPerSec * secs);
    cam.pos.dTilt = ptzClamp(cam.pos.dTilt + cam.nTiltDir * degPerSec * secs, -30, 90);
    if (cam.nZoomDir != 0)
        cam.pos.dZoom = ptzClamp(cam.pos.dZoom * std::pow(1.0 + cam.nSpeed * 0.1, cam.nZoomDir * secs), 1, 20);
}

void ptzSample(CPtzCam& cam, qint64 now)
{
    if (cam.bRecording)
        cam.recorded.push_back({now - cam.nRecStartMs, cam.pos});
}

CPtzCam& ptzCamAt(CHN_ID chnId, qint64 now)
{
    CPtzWorld& w = ptzWorld();
    auto it = w.cams.find(chnId);
    if (it == w.cams.end()) {
        it = w.cams.emplace(chnId, CPtzCam()).first;
        it->second.nSinceMs = now;
    }
    ptzAdvance(it->second, now);
    return it->second;
}

} // namespace

void CPtzSim::SetClock(std::function<qint64()> clock)
{
    QMutexLocker lock(&ptzWorld().mutex);
    ptzWorld().clock = std::move(clock);
}

CPtzPosition CPtzSim::Position(CHN_ID chnId)
{
    QMutexLocker lock(&ptzWorld().mutex);
    return ptzCamAt(chnId, ptzNow()).pos;
}

void CPtzSim::SetPosition(CHN_ID chnId, const CPtzPosition& pos)
{
    QMutexLocker lock(&ptzWorld().mutex);
    const qint64 now = ptzNow();
    CPtzCam& cam = ptzCamAt(chnId, now);
    cam.pos = pos;
    cam.pos.dPan = ptzWrapPan(pos.dPan);
    cam.pos.dTilt = ptzClamp(pos.dTilt, -30, 90);
    cam.pos.dZoom = ptzClamp(pos.dZoom, 1, 20);
    cam.nPanDir = cam.nTiltDir = cam.nZoomDir = 0;
    ptzSample(cam, now);
}

int CPtzSim::Speed(CHN_ID chnId)
{
    QMutexLocker lock(&ptzWorld().mutex);
    auto it = ptzWorld().cams.find(chnId);
    return it == ptzWorld().cams.end() ? 5 : it->second.nSpeed;
}

void CPtzSim::SetSpeed(CHN_ID chnId, int speed)
{
    QMutexLocker lock(&ptzWorld().mutex);
    ptzCamAt(chnId, ptzNow()).nSpeed = std::max(1, std::min(9, speed));
}

bool CPtzSim::Command(CHN_ID chnId, int cmd)
{
    struct Move { int code, pan, tilt; };
    static const Move moves[] = {
        {PTZ_UP, 0, 1}, {PTZ_DOWN, 0, -1}, {PTZ_RIGHT, 1, 0}, {PTZ_LEFT, -1, 0},
        {PTZ_UP_LEFT, -1, 1}, {PTZ_DOWN_LEFT, -1, -1}, {PTZ_UP_RIGHT, 1, 1}, {PTZ_DOWN_RIGHT, 1, -1},
    };
    QMutexLocker lock(&ptzWorld().mutex);
    const qint64 now = ptzNow();
    CPtzCam& cam = ptzCamAt(chnId, now);
    bool known = true;
    bool moved = false;
    for (const Move& m : moves) {
        if (m.code == cmd) {
            cam.nPanDir = m.pan;
            cam.nTiltDir = m.tilt;
            moved = true;
        }
    }
    if (!moved) {
        switch (cmd) {
        case PTZ_STOP: cam.nPanDir = cam.nTiltDir = 0; break;
        case PTZ_ZOOM_IN: cam.nZoomDir = 1; break;
        case PTZ_ZOOM_OUT: cam.nZoomDir = -1; break;
        case PTZ_ZOOM_STOP: cam.nZoomDir = 0; break;
        case PTZ_FOCUS_NEAR: case PTZ_FOCUS_FAR: case PTZ_FOCUS_STOP:
        case PTZ_WIPER_ON: case PTZ_WIPER_OFF: case PTZ_LIGHT_ON: case PTZ_LIGHT_OFF:
        case PTZ_HEATER_ON: case PTZ_HEATER_OFF: case PTZ_IR_ON: case PTZ_IR_OFF:
        case PTZ_SNOW_ON: case PTZ_SNOW_OFF: case PTZ_CORNER_BOX:
            break;
        default: known = false; break;
        }
    }
    // A manual move ends a patrol.
    if (known && (moved || cmd == PTZ_ZOOM_IN || cmd == PTZ_ZOOM_OUT) && cam.nCruiseNo != 0) {
        cam.nLastCruiseNo = cam.nCruiseNo;
        cam.nCruiseNo = 0;
    }
    ptzSample(cam, now);
    return known;
}

void CPtzSim::AreaZoom(CHN_ID chnId, double cx, double cy, double factor)
{
    QMutexLocker lock(&ptzWorld().mutex);
    const qint64 now = ptzNow();
    CPtzCam& cam = ptzCamAt(chnId, now);
    // 60 degrees across the picture at zoom 1, 34 down it.
    const double fovH = 60.0 / cam.pos.dZoom;
    const double fovV = 34.0 / cam.pos.dZoom;
    cam.pos.dPan = ptzWrapPan(cam.pos.dPan + (ptzClamp(cx, 0, 1) - 0.5) * fovH);
    cam.pos.dTilt = ptzClamp(cam.pos.dTilt - (ptzClamp(cy, 0, 1) - 0.5) * fovV, -30, 90);
    if (factor > 0 && std::isfinite(factor))
        cam.pos.dZoom = ptzClamp(cam.pos.dZoom * factor, 1, 20);
    ptzSample(cam, now);
}

void CPtzSim::StartCruise(CHN_ID chnId, int routeNo, const std::vector<CPtzCruisePoint>& points)
{
    QMutexLocker lock(&ptzWorld().mutex);
    const qint64 now = ptzNow();
    CPtzCam& cam = ptzCamAt(chnId, now);
    cam.nPanDir = cam.nTiltDir = cam.nZoomDir = 0;
    cam.points = points;
    cam.track.clear();
    cam.nCruiseNo = routeNo;
    cam.nLastCruiseNo = routeNo;
    cam.nCruiseStartMs = now;
    ptzAdvance(cam, now);
}

void CPtzSim::StartTrack(CHN_ID chnId, const std::vector<CPtzTrackSample>& track)
{
    QMutexLocker lock(&ptzWorld().mutex);
    const qint64 now = ptzNow();
    CPtzCam& cam = ptzCamAt(chnId, now);
    cam.nPanDir = cam.nTiltDir = cam.nZoomDir = 0;
    cam.points.clear();
    cam.track = track;
    cam.nCruiseNo = PTZ_TRACK_CRUISE_NO;
    cam.nLastCruiseNo = PTZ_TRACK_CRUISE_NO;
    cam.nCruiseStartMs = now;
    ptzAdvance(cam, now);
}

int CPtzSim::StopCruise(CHN_ID chnId)
{
    QMutexLocker lock(&ptzWorld().mutex);
    CPtzCam& cam = ptzCamAt(chnId, ptzNow());
    const int ran = cam.nCruiseNo;
    cam.nCruiseNo = 0;
    cam.points.clear();
    cam.track.clear();
    return ran;
}

void CPtzSim::StartRecording(CHN_ID chnId)
{
    QMutexLocker lock(&ptzWorld().mutex);
    const qint64 now = ptzNow();
    CPtzCam& cam = ptzCamAt(chnId, now);
    cam.nCruiseNo = 0;
    cam.bRecording = true;
    cam.nRecStartMs = now;
    cam.recorded.clear();
    ptzSample(cam, now);
}

std::vector<CPtzTrackSample> CPtzSim::StopRecording(CHN_ID chnId)
{
    QMutexLocker lock(&ptzWorld().mutex);
    const qint64 now = ptzNow();
    CPtzCam& cam = ptzCamAt(chnId, now);
    ptzSample(cam, now);
    cam.bRecording = false;
    cam.nLastCruiseNo = PTZ_TRACK_CRUISE_NO;
    std::vector<CPtzTrackSample> out;
    out.swap(cam.recorded);
    return out;
}

CCruiseStatus CPtzSim::Status(CHN_ID chnId)
{
    QMutexLocker lock(&ptzWorld().mutex);
    const CPtzCam& cam = ptzCamAt(chnId, ptzNow());
    CCruiseStatus st;
    st.bRecording = cam.bRecording ? 1 : 0;
    st.bCruising = cam.nCruiseNo != 0 ? 1 : 0;
    st.nCruiseNo = cam.nCruiseNo != 0 ? cam.nCruiseNo : cam.nLastCruiseNo;
    return st;
}

QString CPtzSim::EncodeTrack(const std::vector<CPtzTrackSample>& track)
{
    QStringList parts;
    for (const CPtzTrackSample& s : track) {
        parts << QStringLiteral("%1 %2 %3 %4")
                     .arg(s.nMs)
                     .arg(s.pos.dPan, 0, 'f', 3)
                     .arg(s.pos.dTilt, 0, 'f', 3)
                     .arg(s.pos.dZoom, 0, 'f', 3);
    }
    return parts.join(QLatin1Char(';'));
}

std::vector<CPtzTrackSample> CPtzSim::DecodeTrack(const QString& text)
{
    std::vector<CPtzTrackSample> out;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList f = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() != 4)
            continue;
        CPtzTrackSample s;
        s.nMs = f[0].toLongLong();
        s.pos.dPan = f[1].toDouble();
        s.pos.dTilt = f[2].toDouble();
        s.pos.dZoom = f[3].toDouble();
        out.push_back(s);
    }
    return out;
}

void CPtzSim::Reset()
{
    QMutexLocker lock(&ptzWorld().mutex);
    ptzWorld().cams.clear();
    ptzWorld().clock = nullptr;
}
