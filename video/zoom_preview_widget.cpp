#include "video/screen_ids.h"
#include "video/zoom_preview_widget.h"

#include "video/record_search.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include <QVBoxLayout>

ZoomPreviewWidget::ZoomPreviewWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ZoomPreviewWidget"));
    resize(400, 300);
    setWindowTitle(QString());
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    m_oTimer.setSingleShot(true);
    m_oTimer.setInterval(kShowDelayMs);
}

ZoomPreviewWidget::~ZoomPreviewWidget()
{
    m_oTimer.stop();
    delete m_pVideoPlay;
    m_pVideoPlay = nullptr;
}

void ZoomPreviewWidget::CreatePane()
{
    if (m_pVideoPlay)
        return;
    m_pVideoPlay = new VideoPlay(true, 0, ScreenId::kSinglePane, this, 4);
    m_pVideoPlay->setMouseTracking(false);
    m_pVideoPlay->move(0, 0);
    VideoPlaybackMgr* pMgr = m_pVideoPlay->GetPlaybackMgr();
    connect(pMgr, qOverload<RECORD_SRC_E, int>(&VideoPlaybackMgr::finish_playback), this,
            &ZoomPreviewWidget::OnPlayBackFinish);
    connect(pMgr, &VideoPlaybackMgr::finish_setplaypos, this, &ZoomPreviewWidget::OnFinishSetPlayPos);
    connect(m_pVideoPlay, &VideoPlay::refresh_status, this, &ZoomPreviewWidget::VideoPlayDisSet);
    connect(&m_oTimer, &QTimer::timeout, this, &ZoomPreviewWidget::OnTimeOut);
}

void ZoomPreviewWidget::SetPreviewGeometry(int x, int y, int w, int h)
{
    if (m_pVideoPlay)
    {
        m_pVideoPlay->setMinimumSize(w, h);
        m_pVideoPlay->setMaximumSize(w, h);
        m_pVideoPlay->setGeometry(0, 0, w, h);
    }
    setGeometry(x, y, w, h);
}

N_TIME_T ZoomPreviewWidget::DayStartTime(const QDate& oDate)
{
    N_TIME_T lBegin = 0;
    N_TIME_T lEnd = 0;
    RecordSearch::DayRange(oDate, lBegin, lEnd);
    return lBegin;
}

void ZoomPreviewWidget::StopPreview()
{
    m_pVideoPlay->StopPlay();
    m_pVideoPlay->GetPlaybackMgr()->ResetPlayback();
}

bool ZoomPreviewWidget::FindDayRecords(VideoPlay* pMainPane, const QDate& oDate, SrcRecordMap& mapOut) const
{
    const auto& mapCache = pMainPane->GetPlaybackMgr()->GetRecordCache();
    auto it = mapCache.constFind(oDate);
    if (it == mapCache.constEnd())
        return false;
    mapOut = it.value();
    return true;
}

bool ZoomPreviewWidget::HasSourceRecords(RECORD_SRC_E enSrc, const SrcRecordMap& mapRecords)
{
    auto it = mapRecords.constFind(enSrc);
    return it != mapRecords.constEnd() && !it.value().empty();
}

void ZoomPreviewWidget::TakeRecords(VideoPlay* pMainPane, const SrcRecordMap& mapRecords)
{
    VideoPlaybackMgr* pMain = pMainPane->GetPlaybackMgr();
    VideoPlaybackMgr* pMgr = m_pVideoPlay->GetPlaybackMgr();
    if (pMgr->GetChannel() != pMain->GetChannel())
        pMgr->ResetPlayback(); // another channel: forget the cached days
    // Takes channel and date and merges the day's lists per source.
    pMgr->OnFinishRecSearch(pMain->GetChannel(), 0, pMain->GetDate(), mapRecords);
}

int ZoomPreviewWidget::PlaySpeed()
{
    // An idle pane's 0 is played at normal speed by the playback state.
    return m_pVideoPlay->GetPlayStatus().nSpeed;
}

bool ZoomPreviewWidget::PaneSessionOpen()
{
    // The state record may not have seen the new session yet: read it now.
    m_pVideoPlay->RefreshPlayStatus();
    return m_pVideoPlay->GetPlayStatus().bPlaying != 0;
}

void ZoomPreviewWidget::PlaySourceFrom(N_TIME_T lTime, RECORD_SRC_E enSrc)
{
    if (lTime == m_lLastTime && enSrc == m_enSrc)
        return;
    VideoPlaybackMgr* pMgr = m_pVideoPlay->GetPlaybackMgr();
    pMgr->SetSync(false);
    pMgr->PlayRecord(lTime, enSrc, PlaySpeed(), false, false, false);
}

void ZoomPreviewWidget::PreviewAt(VideoPlay* pMainPane, RECORD_SRC_E enSrc)
{
    if (!m_pVideoPlay || !pMainPane)
        return;
    VideoPlaybackMgr* pMain = pMainPane->GetPlaybackMgr();
    VideoPlaybackMgr* pMgr = m_pVideoPlay->GetPlaybackMgr();
    if (enSrc == RECORD_SRC_NONE || enSrc == RECORD_SRC_ALL || pMain->GetChannel() == -1)
    {
        StopPreview();
        return;
    }
    if (pMgr->GetDate() == pMain->GetDate() && pMgr->GetChannel() == pMain->GetChannel())
        return;
    if (pMgr->GetChannel() != pMain->GetChannel())
        StopPreview();

    SrcRecordMap mapDay;
    if (!FindDayRecords(pMainPane, pMain->GetDate(), mapDay))
    {
        pMgr->SearchAndPlayback(pMain->GetChannel(), static_cast<uint>(enSrc), pMain->GetRecordType(),
                                pMain->GetDate());
    }
    else
    {
        if (!HasSourceRecords(enSrc, mapDay))
            return;
        TakeRecords(pMainPane, mapDay);
        PlaySourceFrom(DayStartTime(pMain->GetDate()), enSrc);
    }
    m_enSrc = enSrc;
    m_lChnId = pMain->GetChannel();
    m_lLastTime = -1;
    m_bReady = false;
    m_bSeekPending = false;
}

void ZoomPreviewWidget::PlayAt(N_TIME_T lTime, RECORD_SRC_E enSrc)
{
    if (!m_pVideoPlay)
        return;
    if (lTime == m_lLastTime && enSrc == m_enSrc)
        return;
    if (!m_bReady)
        return;
    VideoPlaybackMgr* pMgr = m_pVideoPlay->GetPlaybackMgr();
    pMgr->SetSync(false);
    pMgr->PlayRecord(lTime, enSrc, PlaySpeed(), false, false, false);
    m_lLastTime = lTime;
    m_enSrc = enSrc;
    m_bSeekPending = true;
}

void ZoomPreviewWidget::PlayFileAt(N_TIME_T lTime)
{
    if (!m_pVideoPlay || lTime == m_lLastTime)
        return;
    VideoPlaybackMgr* pMgr = m_pVideoPlay->GetPlaybackMgr();
    if (pMgr->IsRecordMode())
    {
        // Playing by file: seek inside the kept recording.
        CRecordBean oRecord = pMgr->GetCurRecord().first;
        pMgr->PlayRecordByTime(&oRecord, lTime);
        pMgr->SetSliderMode(false);
    }
    else
    {
        pMgr->PlayRecord(lTime, static_cast<RECORD_SRC_E>(pMgr->GetPlaySrc()), PlaySpeed(), false, false, false);
    }
    m_lLastTime = lTime;
    m_bSeekPending = true;
}

void ZoomPreviewWidget::SetPlayRecord(CRecordBean* pRecord)
{
    if (!m_pVideoPlay || !pRecord)
        return;
    StopPreview();
    VideoPlaybackMgr* pMgr = m_pVideoPlay->GetPlaybackMgr();
    pMgr->PlayRecordByTime(pRecord, 0);
    pMgr->SetSliderMode(false); // no slider refresh once the run starts
    m_lLastTime = -1;
}

void ZoomPreviewWidget::SetStyleSheet(const QString& strStyle)
{
    setStyleSheet(strStyle);
}

void ZoomPreviewWidget::OnTimeOut()
{
    if (!m_bNoShow)
        show();
    if (m_pVideoPlay)
        m_pVideoPlay->GetPlaybackMgr()->PausePlay(true);
}

void ZoomPreviewWidget::OnPlayBackFinish()
{
    if (!m_pVideoPlay)
        return;
    VideoPlaybackMgr* pMgr = m_pVideoPlay->GetPlaybackMgr();
    if (!m_bReady)
    {
        if (PaneSessionOpen())
        {
            m_bReady = true;
            pMgr->PausePlay(true);
        }
        return;
    }
    if (m_bSeekPending && pMgr->GetPlaySrc() == static_cast<uint>(m_enSrc) && pMgr->GetChannel() == m_lChnId
        && PaneSessionOpen())
    {
        m_oTimer.start(kShowDelayMs);
        m_bSeekPending = false;
    }
}

void ZoomPreviewWidget::OnFinishSetPlayPos(N_TIME_T lTime)
{
    if (lTime == m_lLastTime)
        m_oTimer.start(kShowDelayMs);
}

void ZoomPreviewWidget::VideoPlayDisSet()
{
    if (m_pVideoPlay)
        m_pVideoPlay->HideOverlays();
}
