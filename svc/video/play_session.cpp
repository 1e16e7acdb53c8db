#include "play_session.h"

#include "../commonutil.h"

#include <algorithm>

bool CPlaySession::IsForward() const
{
    return CCommonUtil::IsPlayForward(nSpeed) == 1;
}

double CPlaySession::Factor() const
{
    const double f = CCommonUtil::GetPlaybackSpeedMagnification(nSpeed);
    return f > 0 ? f : 1.0;
}

qint64 CPlaySession::MediaMs(qint64 nowMs, qint64 wallMs) const
{
    if (eKind == Live)
        return wallMs;
    qint64 media = nAnchorMediaMs;
    if (!bPaused && !bEnded && nPlayType != PLAYTYPE_NONE) {
        const qint64 elapsed = static_cast<qint64>((nowMs - nAnchorClockMs) * Factor());
        media += IsForward() ? elapsed : -elapsed;
    }
    return std::max(nSpanBegin * 1000, std::min(media, nSpanEnd * 1000 + 999));
}

qint64 CPlaySession::PictureMs(qint64 nowMs, qint64 wallMs) const
{
    const qint64 media = MediaMs(nowMs, wallMs);
    return eKind == File ? nFileOrigin * 1000 + media : media;
}

void CPlaySession::Anchor(qint64 nowMs, qint64 wallMs)
{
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
    if (IsRecorded()) {
        s.nBeginTime = nSpanBegin;
        s.nEndTime = nSpanEnd;
        s.nSpeed = nSpeed;
    }
    s.bSmart = bSmart ? 1 : 0;
    s.nVideoAreaStatus = nVideoAreaStatus;
    return s;
}
