/*
 * Keeps the knobs of the simulated video side in one process-wide struct whose mutex is held for
 * each read and write. Setters store overrides; getters return them or fall back to -1 for a
 * channel, 0 for a source, a measured CPU share or a folder under the data path. Values go in and
 * out as copies, so callers hold no reference into the maps.
 */
#include "video_sim.h"

#include "../commonutil.h"

#include <QMutex>
#include <QMutexLocker>

#include <ctime>
#include <map>

namespace {

struct Sim
{
    // Not recursive: a method holding it must not call another one that locks it, or the thread
    // hangs.
    QMutex mutex;
    std::map<CHN_ID, int> online;
    std::map<int, int> failing;
    int cpu = -1;
    QString snapshotDir;
    QString recordDir;
    CVoiceStateInfo voice;
    std::map<CHN_ID, CImageEnhanceInfo> enhance;
    // CPU measurement: process time and wall time at the last reading.
    std::clock_t lastCpu = 0;
    qint64 lastWallMs = 0;
    int lastFigure = 0;
};

Sim& sim()
{
    static Sim s;
    return s;
}

QString withSlash(QString dir)
{
    // An empty folder stays empty, as dirOr takes that for unset; "/tmp/rec" becomes "/tmp/rec/".
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

// A folder set by the client, else the default data folder's sub-folder.
QString dirOr(QString Sim::*dir, const QString& defaultSub)
{
    {
        // The lock ends with this block, so the data path is asked for without it.
        QMutexLocker lock(&sim().mutex);
        if (!(sim().*dir).isEmpty())
            return sim().*dir;
    }
    return CCommonUtil::GetDefaultDataPath() + defaultSub;
}

} // namespace

void CVideoSim::SetChannelOnline(CHN_ID chnId, int online)
{
    QMutexLocker lock(&sim().mutex);
    if (online < 0)
        sim().online.erase(chnId);
    else
        sim().online[chnId] = online ? 1 : 0;
}

int CVideoSim::ChannelOnline(CHN_ID chnId)
{
    QMutexLocker lock(&sim().mutex);
    auto it = sim().online.find(chnId);
    return it == sim().online.end() ? -1 : it->second;
}

void CVideoSim::SetSourceFailure(int src, int code)
{
    QMutexLocker lock(&sim().mutex);
    if (code == 0)
        sim().failing.erase(src);
    else
        sim().failing[src] = code;
}

int CVideoSim::SourceFailure(int src)
{
    QMutexLocker lock(&sim().mutex);
    // The map runs by ascending key, so with 2 and 4 failing a src of 6 gets the code of 2.
    for (const auto& f : sim().failing) {
        if (src & f.first)
            return f.second;
    }
    return 0;
}

void CVideoSim::SetCpu(int percent)
{
    QMutexLocker lock(&sim().mutex);
    sim().cpu = percent;
}

int CVideoSim::Cpu()
{
    Sim& s = sim();
    QMutexLocker lock(&s.mutex);
    if (s.cpu >= 0)
        return s.cpu;
    // Share of one core used by the process since the last reading.
    const std::clock_t cpu = std::clock();
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const qint64 wall = qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    // Readings less than 200 ms apart repeat the last figure and keep the baseline, so the
    // interval goes on growing. 50 ms of CPU time over 250 ms gives 20; several busy threads can
    // pass 100 and are capped. The first measured call only sets the baseline and returns 0.
    if (s.lastWallMs != 0 && wall - s.lastWallMs >= 200) {
        const double cpuMs = double(cpu - s.lastCpu) * 1000.0 / CLOCKS_PER_SEC;
        s.lastFigure = qBound(0, int(cpuMs * 100.0 / double(wall - s.lastWallMs)), 100);
    }
    if (s.lastWallMs == 0 || wall - s.lastWallMs >= 200) {
        s.lastCpu = cpu;
        s.lastWallMs = wall;
    }
    return s.lastFigure;
}

void CVideoSim::SetSnapshotDir(const QString& dir)
{
    QMutexLocker lock(&sim().mutex);
    sim().snapshotDir = withSlash(dir);
}

QString CVideoSim::SnapshotDir()
{
    return dirOr(&Sim::snapshotDir, QStringLiteral("snapshot/"));
}

void CVideoSim::SetRecordDir(const QString& dir)
{
    QMutexLocker lock(&sim().mutex);
    sim().recordDir = withSlash(dir);
}

QString CVideoSim::RecordDir()
{
    return dirOr(&Sim::recordDir, QStringLiteral("record/"));
}

CVoiceStateInfo CVideoSim::Voice()
{
    QMutexLocker lock(&sim().mutex);
    return sim().voice;
}

void CVideoSim::SetVoice(const CVoiceStateInfo& voice)
{
    QMutexLocker lock(&sim().mutex);
    sim().voice = voice;
}

CImageEnhanceInfo CVideoSim::ImageEnhance(CHN_ID chnId)
{
    QMutexLocker lock(&sim().mutex);
    auto it = sim().enhance.find(chnId);
    return it == sim().enhance.end() ? CImageEnhanceInfo() : it->second;
}

void CVideoSim::SetImageEnhance(CHN_ID chnId, const CImageEnhanceInfo& info)
{
    QMutexLocker lock(&sim().mutex);
    sim().enhance[chnId] = info;
}

void CVideoSim::Reset()
{
    QMutexLocker lock(&sim().mutex);
    sim().online.clear();
    sim().failing.clear();
    // Turns measuring back on; the last reading stays, so the next figure may cover the time since
    // then.
    sim().cpu = -1;
    sim().snapshotDir.clear();
    sim().recordDir.clear();
    sim().voice = CVoiceStateInfo();
    sim().enhance.clear();
}
