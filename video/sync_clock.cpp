/*
 * Works out the master time from an anchor, a media time paired with a clock instant, instead of
 * counting it up. Changes of speed or running state first move the anchor to now, so the time
 * already passed keeps its old rate. The mutex guards just the replaceable time source; m_oPoint
 * has no lock.
 */
#include "sync_clock.h"

#include "svc/commonutil.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex& SourceMutex()
{
    static QMutex s_mutex;
    return s_mutex;
}

std::function<qint64()>& Source()
{
    static std::function<qint64()> s_fn;
    return s_fn;
}

qint64 SteadyMs()
{
    static QElapsedTimer s_timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return s_timer.elapsed();
}

} // namespace

qint64 CSyncPoint::MediaAt(qint64 nAtMs) const
{
    if (!bRunning)
        return nMediaMs;
    const double dFactor = CCommonUtil::GetPlaybackSpeedMagnification(static_cast<tagPlaybackSpeed>(nSpeed));
    // Anchored at media 10000 and clock 500, factor 2 gives 12000 at clock 1500, or 8000 in
    // reverse; a factor of 0 or less counts as 1.
    const qint64 nElapsed = static_cast<qint64>(double(nAtMs - nClockMs) * (dFactor > 0 ? dFactor : 1.0));
    return CCommonUtil::IsPlayForward(nSpeed) == 1 ? nMediaMs + nElapsed : nMediaMs - nElapsed;
}

qint64 SyncClock::NowMs()
{
    std::function<qint64()> fn;
    {
        QMutexLocker lock(&SourceMutex());
        // Copied under the lock but called outside it, so a source that calls SetTimeSource itself
        // cannot deadlock.
        fn = Source();
    }
    return fn ? fn() : SteadyMs();
}

void SyncClock::SetTimeSource(std::function<qint64()> fnNowMs)
{
    QMutexLocker lock(&SourceMutex());
    Source() = std::move(fnNowMs);
}

void SyncClock::Anchor()
{
    const qint64 nNow = NowMs();
    m_oPoint.nMediaMs = m_oPoint.MediaAt(nNow);
    m_oPoint.nClockMs = nNow;
}

void SyncClock::SetTimeMs(qint64 lTimeMs)
{
    m_oPoint.nMediaMs = lTimeMs;
    m_oPoint.nClockMs = NowMs();
}

void SyncClock::SetRunning(bool bRunning)
{
    if (bRunning == m_oPoint.bRunning)
        return;
    Anchor();
    m_oPoint.bRunning = bRunning;
}

void SyncClock::SetSpeed(int nSpeed)
{
    if (nSpeed == m_oPoint.nSpeed)
        return;
    Anchor();
    m_oPoint.nSpeed = nSpeed;
}

qint64 SyncClock::TimeMs() const
{
    return m_oPoint.MediaAt(NowMs());
}

CSyncPoint SyncClock::Point() const
{
    const qint64 nNow = NowMs();
    CSyncPoint o = m_oPoint;
    o.nMediaMs = m_oPoint.MediaAt(nNow);
    o.nClockMs = nNow;
    return o;
}
