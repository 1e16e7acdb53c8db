/*
 * Simulates camera movement without a timer: each channel keeps a motion, made of a start
 * position, a start time and directions or a patrol, and the position is worked out when asked
 * for. A change first ends the running motion at now (ptzCamAt), then edits it, and ptzCommit adds
 * a copy to the history in which PositionAt looks up past moments. The cameras share one ptzWorld
 * behind one mutex; the CPtzSim methods that touch it take the lock, and the helpers expect it to
 * be held.
 */
#include "ptz_sim.h"

#include "../video/play_engine.h"

#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>

namespace {

// What moves the camera from a moment on: the position then, the running
// moves and the patrol.
struct CPtzMotion
{
    CPtzPosition pos;
    qint64 nSinceMs = 0;        // pos is the position at this time
    // PositionAt is asked in wall time while motions run on the clock of ptzNow; this pair of
    // times converts one into the other.
    qint64 nSinceWallMs = 0;    // the same moment in wall time (ms since 1970)
    int nPanDir = 0;            // -1 left, 1 right
    int nTiltDir = 0;           // -1 down, 1 up
    int nZoomDir = 0;           // -1 out, 1 in
    int nSpeed = 5;
    int nCruiseNo = 0;          // running patrol, 0 none
    qint64 nCruiseStartMs = 0;
    // Shared and const, so that the copies in the history cost a pointer and not a route. A new
    // patrol puts in a new vector and leaves the old one to those copies.
    std::shared_ptr<const std::vector<CPtzCruisePoint>> points;
    std::shared_ptr<const std::vector<CPtzTrackSample>> track;
};

// The motions kept per camera, so that pictures of earlier times show where
// the camera pointed then.
constexpr size_t kPtzHistory = 4096;

struct CPtzCam
{
    CPtzMotion m;               // the current motion
    // Not empty once ptzCam has made the camera; PositionAt relies on that when it takes the
    // front.
    std::deque<CPtzMotion> history;     // m and the ones before, by time
    // Outlasts the patrol, so that Status can still name it afterwards.
    int nLastCruiseNo = 0;
    bool bRecording = false;
    qint64 nRecStartMs = 0;
    std::vector<CPtzTrackSample> recorded;
};

struct CPtzWorld
{
    QMutex mutex;
    std::map<CHN_ID, CPtzCam> cams;
    // Empty means the clock of the play engine.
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
    // The clock runs with the mutex held and must not call a CPtzSim method that locks: QMutex is
    // not recursive, and the thread would block itself.
    return w.clock ? w.clock() : CPlayEngine::Instance().NowMs();
}

double ptzClamp(double v, double lo, double hi)
{
    return std::max(lo, std::min(hi, v));
}

double ptzWrapPan(double pan)
{
    // 190 becomes -170; 180 and -180 both stay as they are.
    while (pan > 180)
        pan -= 360;
    while (pan < -180)
        pan += 360;
    return pan;
}

// Where a running patrol stands at now.
bool ptzCruisePos(const CPtzMotion& m, qint64 now, CPtzPosition& out)
{
    const qint64 elapsed = std::max<qint64>(0, now - m.nCruiseStartMs);
    if (m.points && !m.points->empty()) {
        // Each point lasts at least a second, which keeps total above zero for the modulo. Pauses
        // of 5, 0 and 10 seconds make a round of 16; after 21.5 seconds t is 5.5, which is the
        // second point.
        qint64 total = 0;
        for (const CPtzCruisePoint& p : *m.points)
            total += std::max(1, p.nPauseSec) * 1000LL;
        qint64 t = elapsed % total;
        for (const CPtzCruisePoint& p : *m.points) {
            const qint64 span = std::max(1, p.nPauseSec) * 1000LL;
            if (t < span) {
                out = p.pos;
                return true;
            }
            t -= span;
        }
    }
    if (m.track && !m.track->empty()) {
        // The added second holds the last sample before the round restarts, and keeps total above
        // zero for a single sample at 0. Samples at 0, 400 and 900 ms make a round of 1900; at
        // 2400 ms t is 500 and the sample of 400 shows.
        const qint64 total = m.track->back().nMs + 1000;
        const qint64 t = elapsed % total;
        out = m.track->front().pos;
        for (const CPtzTrackSample& s : *m.track) {
            if (s.nMs > t)
                break;
            out = s.pos;
        }
        return true;
    }
    // With nothing to follow, out is untouched, so ptzPositionAt keeps the position the motion
    // began with.
    return false;
}

// The position the motion reaches at now (never before its start).
CPtzPosition ptzPositionAt(const CPtzMotion& m, qint64 now)
{
    CPtzPosition pos = m.pos;
    // A patrol takes precedence: the directions and the speed do not count while it runs.
    if (m.nCruiseNo != 0) {
        ptzCruisePos(m, std::max(now, m.nSinceMs), pos);
        return pos;
    }
    const double secs = std::max<qint64>(0, now - m.nSinceMs) / 1000.0;
    if (secs <= 0)
        return pos;
    // Zooming in slows the turn: speed 5 gives 30 degrees a second at zoom 1 and 3 at zoom 10. The
    // zoom at the start of the motion counts, even while the zoom itself is running.
    const double degPerSec = m.nSpeed * 6.0 / pos.dZoom;
    pos.dPan = ptzWrapPan(pos.dPan + m.nPanDir * degPerSec * secs);
    pos.dTilt = ptzClamp(pos.dTilt + m.nTiltDir * degPerSec * secs, -30, 90);
    // Zoom grows by a factor per second, not by a sum: at speed 5 two seconds in from 1 give 1.5 *
    // 1.5 = 2.25, and two seconds out bring it back.
    if (m.nZoomDir != 0)
        pos.dZoom = ptzClamp(pos.dZoom * std::pow(1.0 + m.nSpeed * 0.1, m.nZoomDir * secs), 1, 20);
    return pos;
}

// Ends the current motion at now: a change begins there.
void ptzAdvance(CPtzCam& cam, qint64 now)
{
    // The position must be computed before nSinceMs moves, since it depends on the old start.
    // nCruiseStartMs stays, so a change of speed does not restart a patrol.
    cam.m.pos = ptzPositionAt(cam.m, now);
    cam.m.nSinceMs = now;
    cam.m.nSinceWallMs = CPlayEngine::Instance().WallMs();
}

// Keeps the changed motion as the camera's latest one.
void ptzCommit(CPtzCam& cam)
{
    // A clock set back: what was kept after that time did not happen.
    while (!cam.history.empty() && cam.history.back().nSinceWallMs >= cam.m.nSinceWallMs)
        cam.history.pop_back();
    // The entries left are strictly older, so wall times rise through the history, as the search
    // in PositionAt needs. Of two changes in one millisecond only the later stays.
    cam.history.push_back(cam.m);
    // Once the oldest motions are dropped, PositionAt answers earlier times with the start of the
    // oldest one kept.
    while (cam.history.size() > kPtzHistory)
        cam.history.pop_front();
}

void ptzSample(CPtzCam& cam, qint64 now)
{
    // Samples are taken at changes, not at a steady rate. The position must already be the one at
    // now, so ptzAdvance comes first.
    if (cam.bRecording)
        cam.recorded.push_back({now - cam.nRecStartMs, cam.m.pos});
}

CPtzCam& ptzCam(CHN_ID chnId, qint64 now)
{
    CPtzWorld& w = ptzWorld();
    auto it = w.cams.find(chnId);
    // The first use makes the camera and its first history entry, even when the caller only reads,
    // as Position and Status do.
    if (it == w.cams.end()) {
        it = w.cams.emplace(chnId, CPtzCam()).first;
        ptzAdvance(it->second, now);
        ptzCommit(it->second);
    }
    return it->second;
}

// The camera with its motion ended at now, ready for a change (which
// ptzCommit keeps).
CPtzCam& ptzCamAt(CHN_ID chnId, qint64 now)
{
    CPtzCam& cam = ptzCam(chnId, now);
    ptzAdvance(cam, now);
    return cam;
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
    const qint64 now = ptzNow();
    // Read without ending the motion, so that asking often does not fill the history.
    return ptzPositionAt(ptzCam(chnId, now).m, now);
}

CPtzPosition CPtzSim::PositionAt(CHN_ID chnId, qint64 wallMs)
{
    QMutexLocker lock(&ptzWorld().mutex);
    const auto it = ptzWorld().cams.find(chnId);
    if (it == ptzWorld().cams.end())
        return CPtzPosition();
    // The last motion begun by then (the first one for earlier times).
    const std::deque<CPtzMotion>& h = it->second.history;
    const auto after = std::upper_bound(h.begin(), h.end(), wallMs,
                                        [](qint64 t, const CPtzMotion& m) { return t < m.nSinceWallMs; });
    // With motions begun at 1000 and 3000, the time 3500 finds the second and 2000 the first; 500
    // lies before both and takes the first as well.
    const CPtzMotion& m = after == h.begin() ? h.front() : *std::prev(after);
    return ptzPositionAt(m, m.nSinceMs + (wallMs - m.nSinceWallMs));
}

void CPtzSim::SetPosition(CHN_ID chnId, const CPtzPosition& pos)
{
    QMutexLocker lock(&ptzWorld().mutex);
    const qint64 now = ptzNow();
    CPtzCam& cam = ptzCamAt(chnId, now);
    cam.m.pos = pos;
    cam.m.pos.dPan = ptzWrapPan(pos.dPan);
    cam.m.pos.dTilt = ptzClamp(pos.dTilt, -30, 90);
    cam.m.pos.dZoom = ptzClamp(pos.dZoom, 1, 20);
    cam.m.nPanDir = cam.m.nTiltDir = cam.m.nZoomDir = 0;
    ptzCommit(cam);
    ptzSample(cam, now);
}

int CPtzSim::Speed(CHN_ID chnId)
{
    QMutexLocker lock(&ptzWorld().mutex);
    auto it = ptzWorld().cams.find(chnId);
    return it == ptzWorld().cams.end() ? 5 : it->second.m.nSpeed;
}

void CPtzSim::SetSpeed(CHN_ID chnId, int speed)
{
    QMutexLocker lock(&ptzWorld().mutex);
    CPtzCam& cam = ptzCamAt(chnId, ptzNow());
    // Kept as a new motion from now on, so the way already covered still counts with the old
    // speed.
    cam.m.nSpeed = std::max(1, std::min(9, speed));
    ptzCommit(cam);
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
    CPtzMotion& m = cam.m;
    bool known = true;
    bool moved = false;
    for (const Move& mv : moves) {
        if (mv.code == cmd) {
            // Both directions are set together: PTZ_UP after PTZ_RIGHT also stops the pan.
            m.nPanDir = mv.pan;
            m.nTiltDir = mv.tilt;
            moved = true;
        }
    }
    if (!moved) {
        switch (cmd) {
        // Ends pan and tilt only; a running zoom needs PTZ_ZOOM_STOP.
        case PTZ_STOP: m.nPanDir = m.nTiltDir = 0; break;
        case PTZ_ZOOM_IN: m.nZoomDir = 1; break;
        case PTZ_ZOOM_OUT: m.nZoomDir = -1; break;
        case PTZ_ZOOM_STOP: m.nZoomDir = 0; break;
        // Accepted as known, but without effect on the position or on a running patrol.
        case PTZ_FOCUS_NEAR: case PTZ_FOCUS_FAR: case PTZ_FOCUS_STOP:
        case PTZ_WIPER_ON: case PTZ_WIPER_OFF: case PTZ_LIGHT_ON: case PTZ_LIGHT_OFF:
        case PTZ_HEATER_ON: case PTZ_HEATER_OFF: case PTZ_IR_ON: case PTZ_IR_OFF:
        case PTZ_SNOW_ON: case PTZ_SNOW_OFF: case PTZ_CORNER_BOX:
            break;
        default: known = false; break;
        }
    }
    // A manual move ends a patrol.
    if (known && (moved || cmd == PTZ_ZOOM_IN || cmd == PTZ_ZOOM_OUT) && m.nCruiseNo != 0) {
        // ptzCamAt has already put the position where the patrol stood, so the manual move starts
        // there without a jump.
        cam.nLastCruiseNo = m.nCruiseNo;
        m.nCruiseNo = 0;
    }
    ptzCommit(cam);
    ptzSample(cam, now);
    return known;
}

void CPtzSim::AreaZoom(CHN_ID chnId, double cx, double cy, double factor)
{
    QMutexLocker lock(&ptzWorld().mutex);
    const qint64 now = ptzNow();
    CPtzCam& cam = ptzCamAt(chnId, now);
    CPtzPosition& pos = cam.m.pos;
    // 60 degrees across the picture at zoom 1, 34 down it.
    const double fovH = 60.0 / pos.dZoom;
    // Both angles are taken before the zoom changes below, since the point was picked in the
    // present picture. At zoom 2 the picture is 30 by 17 degrees: cx 0.75 pans by 7.5, and cy 0.25
    // tilts up by 4.25, as cy grows downwards.
    const double fovV = 34.0 / pos.dZoom;
    pos.dPan = ptzWrapPan(pos.dPan + (ptzClamp(cx, 0, 1) - 0.5) * fovH);
    pos.dTilt = ptzClamp(pos.dTilt - (ptzClamp(cy, 0, 1) - 0.5) * fovV, -30, 90);
    // A factor that is zero, negative, infinite or not a number only centres the picture and
    // leaves the zoom.
    if (factor > 0 && std::isfinite(factor))
        pos.dZoom = ptzClamp(pos.dZoom * factor, 1, 20);
    ptzCommit(cam);
    ptzSample(cam, now);
}

void CPtzSim::StartCruise(CHN_ID chnId, int routeNo, const std::vector<CPtzCruisePoint>& points)
{
    QMutexLocker lock(&ptzWorld().mutex);
    const qint64 now = ptzNow();
    CPtzCam& cam = ptzCamAt(chnId, now);
    CPtzMotion& m = cam.m;
    m.nPanDir = m.nTiltDir = m.nZoomDir = 0;
    m.points = std::make_shared<const std::vector<CPtzCruisePoint>>(points);
    m.track.reset();
    m.nCruiseNo = routeNo;
    cam.nLastCruiseNo = routeNo;
    m.nCruiseStartMs = now;
    // A second time, now with the patrol set: the stored position becomes that of the first point.
    // An empty route leaves it where the camera stood.
    ptzAdvance(cam, now);
    ptzCommit(cam);
}

void CPtzSim::StartTrack(CHN_ID chnId, const std::vector<CPtzTrackSample>& track)
{
    QMutexLocker lock(&ptzWorld().mutex);
    const qint64 now = ptzNow();
    CPtzCam& cam = ptzCamAt(chnId, now);
    CPtzMotion& m = cam.m;
    m.nPanDir = m.nTiltDir = m.nZoomDir = 0;
    // Old points have to go, because ptzCruisePos looks at them before the track.
    m.points.reset();
    m.track = std::make_shared<const std::vector<CPtzTrackSample>>(track);
    m.nCruiseNo = PTZ_TRACK_CRUISE_NO;
    cam.nLastCruiseNo = PTZ_TRACK_CRUISE_NO;
    m.nCruiseStartMs = now;
    ptzAdvance(cam, now);
    ptzCommit(cam);
}

int CPtzSim::StopCruise(CHN_ID chnId)
{
    QMutexLocker lock(&ptzWorld().mutex);
    CPtzCam& cam = ptzCamAt(chnId, ptzNow());
    // Read before it is cleared; 0 tells the caller that no patrol ran. The camera stays where the
    // patrol had brought it.
    const int ran = cam.m.nCruiseNo;
    cam.m.nCruiseNo = 0;
    cam.m.points.reset();
    cam.m.track.reset();
    ptzCommit(cam);
    return ran;
}

void CPtzSim::StartRecording(CHN_ID chnId)
{
    QMutexLocker lock(&ptzWorld().mutex);
    const qint64 now = ptzNow();
    CPtzCam& cam = ptzCamAt(chnId, now);
    cam.m.nCruiseNo = 0;
    ptzCommit(cam);
    cam.bRecording = true;
    cam.nRecStartMs = now;
    cam.recorded.clear();
    // Comes after the flag, the start time and the clearing, all of which it depends on: it stores
    // the start position at 0 ms.
    ptzSample(cam, now);
}

std::vector<CPtzTrackSample> CPtzSim::StopRecording(CHN_ID chnId)
{
    QMutexLocker lock(&ptzWorld().mutex);
    const qint64 now = ptzNow();
    CPtzCam& cam = ptzCamAt(chnId, now);
    ptzCommit(cam);
    // The closing sample has to come before the flag is cleared; its time sets the length of the
    // round on playback. Without a running recording nothing is added and the result is empty.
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
    const CPtzCam& cam = ptzCam(chnId, ptzNow());
    CCruiseStatus st;
    st.bRecording = cam.bRecording ? 1 : 0;
    st.bCruising = cam.m.nCruiseNo != 0 ? 1 : 0;
    st.nCruiseNo = cam.m.nCruiseNo != 0 ? cam.m.nCruiseNo : cam.nLastCruiseNo;
    return st;
}

QString CPtzSim::EncodeTrack(const std::vector<CPtzTrackSample>& track)
{
    QStringList parts;
    for (const CPtzTrackSample& s : track) {
        // A sample at 1500 ms with pan -12.5, tilt 3 and zoom 2 becomes "1500 -12.500 3.000
        // 2.000". The decimal sign is a point in any locale, as DecodeTrack expects.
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
        // A part without exactly four fields is left out and the others are still read; an empty
        // text gives an empty track.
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
    // Drops the histories and recordings too; with the clock gone, ptzNow follows the play engine
    // again.
    ptzWorld().cams.clear();
    ptzWorld().clock = nullptr;
}
