#pragma once
// Helpers of the whole-program playback tests: the play time of a pane,
// pointer moves and clicks on the timeline's rows, and moments that
// channels recorded together.

#include "playback/page/playback_form.h"
#include "playback/playback_videochnpanel.h"
#include "video/timeline/playbacktimelineform.h"
#include "video/timeline/timelineview.h"
#include "video/timeline/timelineviewheader.h"
#include "svc/servicemanager.h"
#include "video/video_play.h"

#include <QList>
#include <QtTest>

#include <algorithm>
#include <iterator>

namespace playback_e2e {

// The session's play time in the pane's window; -1 without one.
inline N_TIME_T PlayTime(VideoPlay* pPane)
{
    N_TIME_T lTime = -1;
    return CServiceManager::GetInstance()->AvGetPlayTime(pPane->GetHwnd(), lTime) == 0 ? lTime : -1;
}
// The pane plays between the instant clicked and the timeline's sync
// clock, which runs ahead of the library's standing clock.
inline bool FollowsClock(PlayBackForm* pPage, VideoPlay* pPane, N_TIME_T lClicked)
{
    N_TIME_T lClock = 0;
    pPage->Timeline()->GetPlayTime(lClock);
    const N_TIME_T lTime = PlayTime(pPane);
    return lTime >= lClicked - 5 && lTime <= qMax(lClock, lClicked) + 5;
}
// Moves the pointer onto the row at the x of a time; the point in the
// view's viewport.
inline QPoint HoverTimeline(PlayBackForm* pPage, N_TIME_T lTime, int nRow)
{
    TimelineView* pView = pPage->Timeline()->GetTimelineView();
    TimeLineViewHeader* pHeader = pView->GetHeader();
    const QRect rc = pView->visualRect(pView->model()->index(nRow, 0));
    // Off the visible window the scale is dragged there first.
    if (lTime < pHeader->GetVisibleStart() + 60 || lTime > pHeader->GetVisibleStart() + pHeader->GetShowTime() - 60)
        pHeader->SetCenterTime(lTime);
    const double dFraction = double(lTime - pHeader->GetVisibleStart()) / pHeader->GetShowTime();
    const QPoint pt(rc.left() + int(rc.width() * dFraction), rc.center().y());
    QTest::mouseMove(pView->viewport(), pt);
    return pt;
}

// Clicks the timeline's row (0 centre, 1 device) at the x of a time; the
// instant clicked.
inline N_TIME_T ClickTimeline(PlayBackForm* pPage, N_TIME_T lTime, int nRow)
{
    TimelineView* pView = pPage->Timeline()->GetTimelineView();
    const QPoint pt = HoverTimeline(pPage, lTime, nRow);
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, pt);
    return pView->GetHeader()->GetHoverTime();
}
// The first minute at or after lFrom (before lUntil) that every channel
// recorded on the source from four minutes before to four after; 0 when
// there is none.
inline N_TIME_T CommonInstant(const QList<CHN_ID>& lstIds, int nSrc, N_TIME_T lFrom, N_TIME_T lUntil)
{
    QList<RECORD_LIST> lstAll;
    for (CHN_ID lId : lstIds) {
        RECORD_LIST lst;
        CServiceManager::GetInstance()->AvSearchRecord(lId, static_cast<tagRecordSrc>(nSrc), RECTYPE_ALL, lFrom,
                                                       lUntil, lst);
        lstAll << lst;
    }
    for (N_TIME_T t = lFrom + 240; t + 240 < lUntil; t += 60) {
        const bool bAll = std::all_of(lstAll.begin(), lstAll.end(), [t](const RECORD_LIST& lst) {
            // A pixel of the 24-hour scale is about a minute: a margin
            // of four on either side.
            static const int arrOffsets[] = {-240, -180, -120, -60, 0, 60, 120, 180, 240};
            return std::all_of(std::begin(arrOffsets), std::end(arrOffsets), [&](int d) {
                return std::any_of(lst.begin(), lst.end(), [&](const CRecordBean& r) {
                    return r.nRecordType != 5 && r.IsInRange(t + d);
                });
            });
        });
        if (bAll)
            return t;
    }
    return 0;
}

// Checks the channels in the page's channel tree (its build runs on a
// worker) and clicks "Search"; false when they do not get checked.
inline bool SelectAndSearch(PlayBackForm* pPage, const QList<CHN_ID>& lstIds)
{
    const bool bChecked = QTest::qWaitFor(
        [&] {
            pPage->SelectChannels(lstIds);
            QList<qint64> lstChecked;
            pPage->ChannelPanel()->GetCheckedChnIds(lstChecked, false, true);
            return lstChecked.size() == lstIds.size();
        },
        10000);
    if (bChecked)
        pPage->QueryButton()->click();
    return bChecked;
}

} // namespace playback_e2e
