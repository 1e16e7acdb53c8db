#pragma once
// The master clock of synchronised playback: a media time in milliseconds
// that runs at a playback speed's factor (backwards for reverse speeds) from
// the instant it was last set. Its instants come from one process-wide
// monotonic millisecond clock, which tests replace.

#include "video_types.h"

#include <functional>

// The master clock at one instant; queued to the pane workers, which work
// out the master's time at their own instant from it.
struct CSyncPoint
{
    qint64 nMediaMs = 0;    // master time (ms since 1970) at nClockMs
    qint64 nClockMs = 0;    // instant of the monotonic clock
    int nSpeed = PLAY_SPEED_NORMAL;
    bool bRunning = false;  // false: the master stands at nMediaMs

    bool IsSet() const { return nMediaMs > 0; }
    qint64 MediaAt(qint64 nClockMs) const;
};
Q_DECLARE_METATYPE(CSyncPoint)

class SyncClock
{
public:
    // One frame interval of the recordings (25 frames a second): the drift
    // a synchronised pane may have.
    enum { kFrameIntervalMs = 40 };

    // The monotonic clock in ms; null restores the steady clock.
    static qint64 NowMs();
    static void SetTimeSource(std::function<qint64()> fnNowMs);

    // Stands at lTimeMs (0: not set), running or not as before.
    void SetTimeMs(qint64 lTimeMs);
    void SetRunning(bool bRunning);
    void SetSpeed(int nSpeed);

    qint64 TimeMs() const;
    bool IsRunning() const { return m_oPoint.bRunning; }
    int Speed() const { return m_oPoint.nSpeed; }
    // The clock now, as the workers are given it.
    CSyncPoint Point() const;

private:
    // Moves the anchor to now, so that a change starts there.
    void Anchor();

    CSyncPoint m_oPoint;
};
