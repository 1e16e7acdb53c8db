#include "live_video_manager.h"

#include "custom_videoseqdisplay.h"
#include "default_videoseqdisplay.h"
#include "video_play.h"
#include "video_seqdisplay.h"

#include "video/layout_manager.h"

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"

#include <algorithm>

LiveVideoManager::LiveVideoManager(QWidget* parent)
    : VideoManager(parent)
{
    m_pCustomSeq = new CustomVideoSeqDisplay(this);
    m_pDefaultSeq = new DefaultVideoSeqDisplay(this);
    connect(m_pCustomSeq, &CustomVideoSeqDisplay::customseq_play_view, this, &LiveVideoManager::OnPlayCustomSeqView);
    connect(m_pDefaultSeq, &DefaultVideoSeqDisplay::defalutseq_play_chnlist, this,
            &LiveVideoManager::OnPlayDefaultSeqView);
}

LiveVideoManager::~LiveVideoManager()
{
    delete m_pCustomSeq;
    m_pCustomSeq = nullptr;
    delete m_pDefaultSeq;
    m_pDefaultSeq = nullptr;
}

void LiveVideoManager::SetMaxPaneNum(int nCount)
{
    m_nMaxPaneNum = nCount;
}

int LiveVideoManager::GetMaxPaneNum() const
{
    return m_nMaxPaneNum;
}

int LiveVideoManager::PaneLimit() const
{
    return std::max(0, std::min<int>(m_nMaxPaneNum, MAX_PANES));
}

DefaultVideoSeqDisplay* LiveVideoManager::GetDefaultSeqDisplay() const
{
    return m_pDefaultSeq;
}

CustomVideoSeqDisplay* LiveVideoManager::GetCustomSeqDisplay() const
{
    return m_pCustomSeq;
}

void LiveVideoManager::ConnectPane(int nPane)
{
    VideoManager::ConnectPane(nPane);
    VideoPlay* pPane = GetPane(nPane);
    if (!pPane)
        return;
    connect(pPane, &VideoPlay::play_group, this, &LiveVideoManager::OnPlayGroup);
    connect(pPane, &VideoPlay::play_videochn, this, &LiveVideoManager::OnPlayDragVideoChn);
    connect(pPane, &VideoPlay::sigGetMultiSeqStatus, this, &LiveVideoManager::GetMultiSeqStatus);
    connect(pPane, &VideoPlay::sigSetMultiSeqStatus, this, &LiveVideoManager::SetMultiSeqStatus);
}

void LiveVideoManager::ResetPanes()
{
    StopSeqDisplays();
    VideoManager::ResetPanes();
    emit sel_pane_refresh();
}

void LiveVideoManager::StopPaneSeq(int nPane)
{
    VideoPlay* pPane = GetPane(nPane);
    if (!pPane)
        return;
    VideoSeqDisplay* pSeq = pPane->GetSeqDisplay();
    if (pSeq && pSeq->IsRunning())
        pSeq->Stop();
}

void LiveVideoManager::StopPanesBelowLimit()
{
    for (int i = 0; i < PaneLimit(); ++i)
    {
        if (m_pPanes[i])
            m_pPanes[i]->StopPlay();
    }
}

void LiveVideoManager::PlayChannelList(const QList<CHN_ID>& lstChnId)
{
    ResetPanes();
    for (int i = 0; i < PaneLimit(); ++i)
    {
        // A pane still promised is built to play; one left idle stays so.
        VideoPlay* pPane = i < lstChnId.size() ? GetPane(i) : m_pPanes[i];
        if (!pPane)
            continue;
        if (i < lstChnId.size())
        {
            // A pane's own sequence would replace the channel at its next step.
            StopPaneSeq(i);
            pPane->PlayLive(lstChnId.at(i), VIDEO_STREAM_ADAPT);
        }
        else
        {
            pPane->StopPlay();
        }
    }
}

bool LiveVideoManager::IsSeqRunning() const
{
    return m_pDefaultSeq->IsRunning() || m_pCustomSeq->IsRunning();
}

bool LiveVideoManager::IsSeqPaused() const
{
    return m_pDefaultSeq->IsPaused() || m_pCustomSeq->IsPaused();
}

void LiveVideoManager::NextSeq()
{
    if (m_pDefaultSeq->IsRunning())
        m_pDefaultSeq->Next();
    if (m_pCustomSeq->IsRunning())
        m_pCustomSeq->Next();
}

void LiveVideoManager::PrevSeq()
{
    if (m_pDefaultSeq->IsRunning())
        m_pDefaultSeq->Prev();
    if (m_pCustomSeq->IsRunning())
        m_pCustomSeq->Prev();
}

void LiveVideoManager::TogglePauseSeq()
{
    if (m_pDefaultSeq->IsRunning())
        m_pDefaultSeq->TogglePause();
    if (m_pCustomSeq->IsRunning())
        m_pCustomSeq->TogglePause();
}

void LiveVideoManager::StopSeqDisplays()
{
    if (m_pDefaultSeq->IsRunning())
        m_pDefaultSeq->Stop();
    if (m_pCustomSeq->IsRunning())
        m_pCustomSeq->Stop();
}

void LiveVideoManager::ReportAlarm(const CAlarmBean* pAlarm)
{
    if (!pAlarm || !m_pLayoutManager)
        return;
    const auto mark = [pAlarm](VideoPlay* pPane) {
        pPane->RefreshPlayStatus();
        const CPlayStatusBean& oStatus = pPane->GetPlayStatus();
        if (pAlarm->lChnId != -1 && oStatus.nPlayType != VIDEO_PLAY_NONE && oStatus.lChnId == pAlarm->lChnId)
            pPane->ShowAlarmFlag();
    };
    // While maximised the one pane shown is the selected one, not pane 0.
    if (m_bMaxPane)
    {
        if (VideoPlay* pPane = GetPane(m_nSelPane))
            mark(pPane);
        return;
    }
    const int nShown = std::min<int>(m_pLayoutManager->GetWndNum(), MAX_PANES);
    for (int i = 0; i < nShown; ++i)
    {
        if (m_pPanes[i])
            mark(m_pPanes[i]);
    }
}

void LiveVideoManager::OnPlayStream(CHN_ID lChnId, int lStream)
{
    VideoPlay* pPane = GetPlayPane();
    if (!pPane)
        return;
    pPane->StopAndPlayLive(lChnId, lStream);
    std::list<CHN_ID> lstChn{lChnId};
    emit record_history(lstChn);
}

void LiveVideoManager::OnPlayHistory(CHN_ID lChnId)
{
    if (VideoPlay* pPane = GetPlayPane())
        pPane->StopAndPlayLive(lChnId, VIDEO_STREAM_ADAPT);
}

void LiveVideoManager::OnPlayDragVideoChn(int nPane, CHN_ID lChnId)
{
    if (!IsValidPane(nPane))
        return;
    m_pPanes[nPane]->StopAndPlayLive(lChnId, VIDEO_STREAM_ADAPT);
    std::list<CHN_ID> lstChn{lChnId};
    emit record_history(lstChn);
}

void LiveVideoManager::OnPlayGroup(std::list<CHN_ID>& oChnList)
{
    if (oChnList.empty())
        return;
    ResetPanes();
    const int n = m_pLayoutManager ? WndCountOf(m_pLayoutManager->GetLayout()) : 0;
    auto it = oChnList.cbegin();
    for (int i = 0; i < PaneLimit(); ++i)
    {
        const bool bPlay = it != oChnList.cend() && i < n;
        VideoPlay* pPane = bPlay ? GetPane(i) : m_pPanes[i];
        if (!pPane)
            continue;
        if (bPlay)
        {
            StopPaneSeq(i);
            pPane->PlayLive(*it, VIDEO_STREAM_ADAPT);
            ++it;
        }
        else
        {
            pPane->StopPlay();
        }
    }
    emit record_history(oChnList);
}

void LiveVideoManager::ApplyViewLayout(const CViewBean& oBean)
{
    SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(oBean.nLayout));
    CServiceManager::GetInstance()->SetLastScreenState(m_nScreen, static_cast<tagVideoLayout>(m_nLayout),
                                                        oBean.lViewId);
}

void LiveVideoManager::OnPlayView(CViewBean& oBean)
{
    ResetPanes();
    ApplyViewLayout(oBean);
    if (oBean.nKind == VIEW_KIND_DEFAULT)
        PlayDefaultView(oBean);
    else
        PlayCustomView(oBean);
}

void LiveVideoManager::PlayDefaultView(CViewBean oBean)
{
    const int nLimit = std::min(WndCountOf(oBean.nLayout), PaneLimit());
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CGroupBean> lstGroup;
    pSvc->GroupQueryElement(lstGroup, 0);
    StopPanesBelowLimit();
    int nFilled = 0;
    for (const CGroupBean& oGroup : lstGroup)
    {
        for (const CHN_ID lChnId : oGroup.lstChnId)
        {
            if (nFilled >= nLimit)
                return;
            CChannelBean oChn;
            pSvc->GetChnInfo(lChnId, oChn);
            if (!(oChn.nPrivilege & 0x1))
                continue;
            if (VideoPlay* pPane = GetPane(nFilled))
                pPane->StopAndPlayLive(lChnId, VIDEO_STREAM_ADAPT);
            ++nFilled;
        }
    }
}

void LiveVideoManager::PlayCustomView(const CViewBean& oBean)
{
    const int n = WndCountOf(oBean.nLayout);
    for (int i = 0; i < PaneLimit(); ++i)
    {
        const auto it = oBean.mapRes.find(i);
        const bool bPlay = it != oBean.mapRes.end() && i < n
                           && (it->second.nResType == VIEWRES_SEQUENCE || it->second.oChnRes.lChnId > 0);
        VideoPlay* pPane = bPlay ? GetPane(i) : m_pPanes[i];
        if (!pPane)
            continue;
        if (bPlay)
        {
            StopPaneSeq(i);
            pPane->PlayRes(it->second);
        }
        else
        {
            pPane->StopPlay();
        }
    }
}

void LiveVideoManager::OnPlayPatrol(COMMON_ID lPatrolId)
{
    ResetPanes();
    if (VideoPlay* pPane = GetPlayPane())
        pPane->StartSeqDisplay(lPatrolId);
}

void LiveVideoManager::OnPlayDefaultViewSeq(CViewBean& oBean, int nInterval)
{
    ResetPanes();
    m_pDefaultSeq->Start(oBean, nInterval);
    emit sel_pane_refresh();
}

void LiveVideoManager::OnPlayCustomViewSeq(QList<COMMON_ID>& lstViewId, int nInterval)
{
    ResetPanes();
    m_pCustomSeq->Start(lstViewId, nInterval);
    emit sel_pane_refresh();
}

void LiveVideoManager::OnPlayDefaultSeqView(CViewBean oBean, std::list<CHN_ID> lstChn)
{
    ApplyViewLayout(oBean);
    int k = 0;
    for (const CHN_ID lChnId : lstChn)
    {
        if (k >= PaneLimit())
            break;
        if (VideoPlay* pPane = GetPane(k))
            pPane->StopAndPlayLive(lChnId, VIDEO_STREAM_ADAPT);
        ++k;
    }
}

void LiveVideoManager::OnPlayCustomSeqView(CViewBean oViewBean)
{
    ApplyViewLayout(oViewBean);
    StopPanesBelowLimit();
    PlayCustomView(oViewBean);
    emit setCurPlayView(oViewBean);
}

void LiveVideoManager::GetMultiSeqStatus(N_BOOL& bRunning, N_BOOL& bPaused)
{
    bRunning = IsSeqRunning() ? 1 : 0;
    bPaused = IsSeqPaused() ? 1 : 0;
}

void LiveVideoManager::SetMultiSeqStatus(N_BOOL bRun, N_BOOL bPause)
{
    if (IsSeqRunning())
    {
        if (!bRun)
            StopSeqDisplays();
        if (!IsSeqPaused() && bPause)
            TogglePauseSeq();
    }
    emit sel_pane_refresh();
}
