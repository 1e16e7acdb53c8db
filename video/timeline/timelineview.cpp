/*
 * Turns pointer, wheel and header events into signals for the owner, and passes borrowed data
 * pointers on to the row delegate and the header, which do the painting. The header holds the time
 * window; its timeLineChanged reaches the delegate through onTimeLineChanged, so rows and scale
 * stay aligned. The mouse handlers store the pointer's x in the header and the matching instant is
 * read back from there. A hover timer, restarted by moves over a row, leads to the preview
 * signals.
 */
#include "timelineview.h"

#include "playbacktimelinedelegate.h"
#include "timelineviewheader.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QThread>
#include <QWheelEvent>

namespace {

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "playback_timelineform", nLine, strText);
}

} // namespace

TimelineView::TimelineView(QWidget* parent)
    : QTableView(parent)
{
    verticalHeader()->setDefaultSectionSize(PlayBackTimelineDelegate::kRowHeight);
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    // Without tracking, moves would arrive only while a button is held, and resting the pointer on
    // a row would not start a preview.
    setMouseTracking(true);

    m_pHeader = new TimeLineViewHeader(this);
    m_pHeader->setHighlightSections(false);
    m_pHeader->setDefaultAlignment(Qt::AlignLeft);
    setHorizontalHeader(m_pHeader);
    m_pHeader->show();

    m_pDelegate = new PlayBackTimelineDelegate(this);
    setItemDelegate(m_pDelegate);
    // The header chose its first window in its own constructor, before the connections below
    // exist, so the delegate is given that window by hand.
    m_pDelegate->SetTimeWindow(int(m_pHeader->GetCenterTime()), m_pHeader->GetShowTime());

    m_timer.setInterval(kHoverMs);
    connect(&m_timer, &QTimer::timeout, this, &TimelineView::OnTimeOut);
    connect(m_pHeader, &TimeLineViewHeader::timeLineChanged, this, &TimelineView::onTimeLineChanged);
    connect(m_pHeader, &TimeLineViewHeader::date_changed, this, &TimelineView::date_changed);
    connect(m_pHeader, &TimeLineViewHeader::sigtimeTip, m_pDelegate, &PlayBackTimelineDelegate::GettimeTipPos);
    // The hover line moves with the pointer over the scale as well.
    connect(m_pHeader, &TimeLineViewHeader::sigtimeTip, viewport(), [this]() { viewport()->update(); });
    connect(m_pHeader, &TimeLineViewHeader::click_header, this, &TimelineView::OnHeaderClicked);
}

// Keeps the map for the hover lookup in OnTimeOut and hands all four pointers to the delegate. The
// view takes no ownership, so the caller must keep the map alive while the view can still read it.
void TimelineView::SetRecordData(QMap<RECORD_SRC_E, RECORD_LIST>* pMap, CHN_ID* pChnId, N_TIME_T* pPlayPos,
                                 N_TIME_T* pDownloadBegin)
{
    if (!m_pDelegate)
    {
        Log(4, __LINE__, QStringLiteral("pDelegate is null"));
        return;
    }
    m_pDelegate->SetData(pMap, pChnId, pPlayPos, pDownloadBegin);
    m_pRecordMap = pMap;
    viewport()->update();
}

void TimelineView::SetRecordType(int nType)
{
    m_pDelegate->SetRecordType(nType);
}

void TimelineView::SetTagList(RECORDTAG_LIST* pTags)
{
    m_pDelegate->SetTagList(pTags);
    viewport()->update();
}

// The header draws its flags from the same list that OnHeaderClicked searches, so both have to
// receive it together.
void TimelineView::SetLockList(RECORDLOCK_LIST* pLocks)
{
    m_pLockList = pLocks;
    m_pHeader->SetLockList(pLocks);
}

void TimelineView::SetLockRange(N_TIME_T* pBegin, N_TIME_T* pEnd)
{
    m_pDelegate->SetLockTimes(pBegin, pEnd);
    viewport()->update();
}

void TimelineView::SetPlaySrc(const RECORD_SRC_E* pSrc)
{
    m_pDelegate->SetPlayingSrc(pSrc);
    viewport()->update();
}

RECORD_SRC_E TimelineView::RowToSrc(int nRow)
{
    if (nRow == 1)
        return RECORD_SRC_DEVICE;
    if (nRow == 2)
        return RECORD_SRC_BACKUP;
    return RECORD_SRC_CENTER;
}

void TimelineView::onTimeLineChanged(long lCenterTime, long lShowTime)
{
    m_pDelegate->SetTimeWindow(int(lCenterTime), int(lShowTime));
    viewport()->update();
}

void TimelineView::ClearCurrent()
{
    // There is no selection model until a model is set. Only the current index is cleared;
    // selected rows stay selected.
    if (selectionModel())
        selectionModel()->clearCurrentIndex();
}

void TimelineView::mouseMoveEvent(QMouseEvent* e)
{
    const QModelIndex oIndex = indexAt(e->pos());
    if (!oIndex.isValid())
    {
        ClearCurrent();
        return;
    }
    if (oIndex.column() == 0)
    {
        m_pHeader->SetHoverPos(e->pos().x());
        m_pHeader->viewport()->update();
    }
    // Each move over a row starts the 750 ms wait afresh, so OnTimeOut runs only after the pointer
    // has rested that long.
    m_timer.start(kHoverMs);
    viewport()->update();
    m_ptGlobal = mapToGlobal(QPoint(e->pos().x(), y()));
    m_enHoverSrc = RowToSrc(oIndex.row());
    emit play_record_view_hide();
    QTableView::mouseMoveEvent(e);
}

// Looks for a record of the hovered source that contains the instant under the pointer. The
// instant is read when the timer fires, so a zoom during the wait is taken into account. A gap
// between records raises no signal.
void TimelineView::OnTimeOut()
{
    if (!m_pRecordMap)
        return;
    const auto it = m_pRecordMap->constFind(m_enHoverSrc);
    if (it == m_pRecordMap->constEnd() || it->empty())
        return;
    const N_TIME_T nTime = m_pHeader->GetHoverTime();
    for (const CRecordBean& oRec : it.value())
    {
        if (oRec.IsInRange(nTime))
        {
            emit play_record_view_change(m_ptGlobal);
            emit play_record_view_zoom(nTime, m_enHoverSrc);
            return;
        }
    }
}

void TimelineView::leaveEvent(QEvent* e)
{
    QTableView::leaveEvent(e);
    m_pHeader->SetHoverPos(-1);
    viewport()->update();
    // The scale's time tip goes with the hover line.
    m_pHeader->viewport()->update();
    // A pending timeout would otherwise ask for a preview after the pointer has gone.
    if (m_timer.isActive())
        m_timer.stop();
    emit play_record_view_hide();
}

void TimelineView::mousePressEvent(QMouseEvent* e)
{
    QTableView::mousePressEvent(e);
    if (!m_pDelegate)
    {
        Log(4, __LINE__, QStringLiteral("pDelegate is null"));
        return;
    }
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton)
        return;
    const QModelIndex oIndex = indexAt(e->pos());
    if (!oIndex.isValid())
    {
        ClearCurrent();
        return;
    }
    viewport()->update();
    if (oIndex.column() == 0)
    {
        // The instant clicked is the one under the pointer, also without a move first.
        m_pHeader->SetHoverPos(e->pos().x());
        // GetHoverTime converts the position stored just above, so the two calls cannot be
        // swapped.
        emit playRecordView(m_pHeader->GetHoverTime(), RowToSrc(oIndex.row()));
    }
    emit time_change(true);
}

void TimelineView::mouseReleaseEvent(QMouseEvent* e)
{
    QTableView::mouseReleaseEvent(e);
    if ((e->button() == Qt::LeftButton || e->button() == Qt::RightButton) && !indexAt(e->pos()).isValid())
        ClearCurrent();
}

void TimelineView::wheelEvent(QWheelEvent* e)
{
    // The base handler is not called, so the wheel does not scroll the table; changing the zoom
    // level is left to the receiver of the signal.
    emit time_line_change(e->angleDelta().y() > 0);
    e->accept();
    viewport()->update();
}

// Picks the first lock in the list whose start lies within a fifth of a division of the clicked
// instant: 1440 s at the 24 hour span (7200 / 5), 12 s at 5 minutes (60 / 5). The emitted pointer
// refers to the element in the caller's list; a click that hits no lock emits null.
void TimelineView::OnHeaderClicked()
{
    const N_TIME_T nTime = m_pHeader->GetHoverTime();
    const int nTolerance = m_pHeader->GetDivisionSeconds() / 5;
    if (!m_pLockList)
    {
        Log(4, __LINE__, QStringLiteral("pLockList is null"));
        return;
    }
    for (CPlaybackLockInfo& oLock : *m_pLockList)
    {
        if (oLock.nStartTime - nTolerance <= nTime && nTime <= oLock.nStartTime + nTolerance)
        {
            emit show_lock(&oLock);
            return;
        }
    }
    emit show_lock(nullptr);
}
