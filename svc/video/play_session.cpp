/*
 * Works out how far a session has got from its anchor, a pair of media time and clock time, plus
 * the clock time since then multiplied by the speed factor. Anchor and PictureMs build on MediaMs.
 * Nothing here reads a clock or locks: the caller supplies both.
 */
#include "play_session.h"

#include "../commonutil.h"

#include <QtGlobal>

#include <algorithm>
#include <limits>

bool CPlaySession::IsForward() const
{
    return CCommonUtil::IsPlayForward(nSpeed) == 1;
}

double CPlaySession::Factor() const
{
    // A speed without a positive factor counts as normal speed.
    const double f = CCommonUtil::GetPlaybackSpeedMagnification(nSpeed);
    return f > 0 ? f : 1.0;
}

namespace {

// Seconds as milliseconds, saturated: times from callers or files may be
// anything.
qint64 SecToMs(N_TIME_T nSec)
{
    if (nSec > std::numeric_limits<qint64>::max() / 1000)
        return std::numeric_limits<qint64>::max();
    if (nSec < std::numeric_limits<qint64>::min() / 1000)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(nSec) * 1000;
}

qint64 SaturatedAdd(qint64 a, qint64 b)
{
    qint64 r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return r;
}

} // namespace

qint64 CPlaySession::MediaMs(qint64 nowMs, qint64 wallMs) const
{
    if (eKind == Live)
        return wallMs;
    // Anchored at media 10000 and clock 2000 with factor 2, clock 5000 gives 16000 forward and
    // 4000 backward.
    qint64 media = nAnchorMediaMs;
    if (!bPaused && !bEnded && nPlayType != PLAYTYPE_NONE) {
        // Subtracting as doubles avoids integer overflow with extreme anchors.
        const double dElapsed = (static_cast<double>(nowMs) - static_cast<double>(nAnchorClockMs)) * Factor();
        // 2^63: the first double outside the range of qint64.
        const double dLimit = 9223372036854775808.0;
        const qint64 elapsed = dElapsed >= dLimit ? std::numeric_limits<qint64>::max()
                               : dElapsed <= -dLimit ? std::numeric_limits<qint64>::min()
                                                     : static_cast<qint64>(dElapsed);
        // The smallest qint64 has no positive counterpart, so it is replaced before negating.
        const qint64 back = elapsed == std::numeric_limits<qint64>::min() ? std::numeric_limits<qint64>::max()
                                                                           : -elapsed;
        media = SaturatedAdd(media, IsForward() ? elapsed : back);
    }
    const qint64 lowest = SecToMs(nSpanBegin);
    // The span's last second is included up to its final millisecond.
    const qint64 highest = SaturatedAdd(SecToMs(nSpanEnd), 999);
    return std::max(lowest, std::min(media, highest));
}

qint64 CPlaySession::PictureMs(qint64 nowMs, qint64 wallMs) const
{
    const qint64 media = MediaMs(nowMs, wallMs);
    return eKind == File ? SaturatedAdd(SecToMs(nFileOrigin), media) : media;
}

void CPlaySession::Anchor(qint64 nowMs, qint64 wallMs)
{
    // Media time first, as MediaMs still needs the old clock anchor. Callers change speed or pause
    // after anchoring, or the past stretch would be counted at the new setting.
    nAnchorMediaMs = MediaMs(nowMs, wallMs);
    nAnchorClockMs = nowMs;
}

CPlayStatusBean CPlaySession::Status() const
{
    CPlayStatusBean s;
    s.nPlayType = nPlayType;
    s.bPlaying = nPlayType != PLAYTYPE_NONE ? 1 : 0;
    s.bPause = bPaused ? 1 : 0;
    s.bLocalRecord = bLocalRecord ? 1 : 0;
    s.bManualRecord = bManualRecord ? 1 : 0;
    s.lChnId = lChnId;
    s.bAutoStream = bAutoStream ? 1 : 0;
    s.nStream = nStream;
    s.bIntercom = bIntercom ? 1 : 0;
    s.bIvaShow = bIvaShow ? 1 : 0;
    s.bSound = bSound ? 1 : 0;
    s.nDisplayRatio = nDisplayRatio;
    // Live sessions leave these fields at the bean's defaults.
    if (IsRecorded()) {
        s.nBeginTime = nSpanBegin;
        s.nEndTime = nSpanEnd;
        s.nSpeed = nSpeed;
    }
    s.bSmart = bSmart ? 1 : 0;
    s.nVideoAreaStatus = nVideoAreaStatus;
    return s;
}
