/*
 * Numbers the channels that carry the view right and cuts pages out of that map. Start and Step
 * both reload it, and Step moves the page start before ShowPage emits the page with the stored
 * view. Page start and size last between steps, while the map may shrink or grow.
 */
#include "default_videoseqdisplay.h"

#include "video_manager.h"

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"

DefaultVideoSeqDisplay::DefaultVideoSeqDisplay(QObject* parent)
    : SeqDisplayBase(QStringLiteral("Stop default seq display"), parent)
{
}

void DefaultVideoSeqDisplay::ReloadChannels()
{
    m_mapChannels.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CGroupBean> lstGroup;
    pSvc->GroupQueryElement(lstGroup, 0);
    // Numbers run from 0 without gaps, as ShowPage needs for its lookup by remainder; a channel in
    // two groups takes two numbers.
    int nNumber = 0;
    for (const CGroupBean& oGroup : lstGroup)
    {
        for (const CHN_ID lChnId : oGroup.lstChnId)
        {
            // A channel that cannot be read has no rights.
            CChannelBean oChn;
            pSvc->GetChnInfo(lChnId, oChn);
            if (oChn.nPrivilege & 0x1)
                m_mapChannels[nNumber++] = lChnId;
        }
    }
}

void DefaultVideoSeqDisplay::Start(CViewBean& oView, int nInterval)
{
    ReloadChannels();
    BeginRun(nInterval, QStringLiteral("Start  default seq display "));
    m_nPageStart = 0;
    m_oView = oView;
    // A custom layout without a stored count shows 9, as the grid does.
    m_nPageSize = VideoManager::WndCountOf(m_oView.nLayout);
    if (m_mapChannels.empty())
    {
        StopTimer();
        return;
    }
    ShowPage();
    StartTimer();
}

void DefaultVideoSeqDisplay::ShowPage()
{
    const int n = static_cast<int>(m_mapChannels.size());
    std::list<CHN_ID> lstChn;
    // The page wraps past the last channel: start 8 of 10 with size 4 gives 8, 9, 0, 1.
    for (int i = 0; i < m_nPageSize && i < n; ++i)
        lstChn.push_back(m_mapChannels[(n + m_nPageStart + i) % n]);
    emit defalutseq_play_chnlist(m_oView, lstChn);
}

bool DefaultVideoSeqDisplay::Step(int nStep)
{
    ReloadChannels();
    const int n = static_cast<int>(m_mapChannels.size());
    // Everything fits on one page (or there is nothing): the page stays.
    if (m_nPageSize >= n)
        return false;
    // The second remainder keeps the start in 0..n-1 for backward steps: with 10 channels and
    // pages of 4, -1 from 0 gives 6.
    m_nPageStart = ((m_nPageStart + nStep * m_nPageSize) % n + n) % n;
    ShowPage();
    return true;
}

void DefaultVideoSeqDisplay::Clear()
{
    m_mapChannels.clear();
    m_nPageStart = 0;
}
