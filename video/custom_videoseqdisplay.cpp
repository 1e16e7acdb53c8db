/*
 * Steps through custom views and emits each one to be played. Start stores the choice, loads the
 * views, shows the first and starts the timer; Step reloads them before moving on, so changed
 * views are picked up during a run.
 */
#include "custom_videoseqdisplay.h"

#include "svc/servicemanager.h"

#include <list>

CustomVideoSeqDisplay::CustomVideoSeqDisplay(QObject* parent)
    : SeqDisplayBase(QStringLiteral("Stop custom seq display"), parent)
{
}

void CustomVideoSeqDisplay::ReloadViews()
{
    m_mapViews.clear();
    std::list<CViewBean> lstView;
    CServiceManager::GetInstance()->ViewQueryElement(lstView, 1);
    lstView.remove_if([](const CViewBean& oView) { return oView.nKind != VIEW_KIND_CUSTOM; });
    int nNumber = 0;
    // No chosen ids means all custom views, in the order the query returned them.
    if (m_lstViewId.isEmpty())
    {
        for (const CViewBean& oView : lstView)
            m_mapViews[nNumber++] = oView;
        return;
    }
    // The chosen views in the chosen order; ids of views that are gone (or
    // are no custom views) are passed over.
    for (const COMMON_ID lViewId : m_lstViewId)
    {
        for (const CViewBean& oView : lstView)
        {
            if (oView.lViewId == lViewId)
            {
                m_mapViews[nNumber++] = oView;
                break;
            }
        }
    }
}

void CustomVideoSeqDisplay::Start(const QList<COMMON_ID>& lstViewId, int nInterval)
{
    m_lstViewId = lstViewId;
    ReloadViews();
    BeginRun(nInterval, QStringLiteral("Start  custom seq display "));
    m_nCurrent = 0;
    ShowView();
    StartTimer();
}

bool CustomVideoSeqDisplay::ShowView()
{
    const auto it = m_mapViews.find(m_nCurrent);
    if (it == m_mapViews.end())
        return false;
    emit customseq_play_view(it->second);
    return true;
}

bool CustomVideoSeqDisplay::Step(int nStep)
{
    ReloadViews();
    const int n = static_cast<int>(m_mapViews.size());
    if (n == 0)
        return false;
    // Wraps both ways: with 3 views, stepping -1 from 0 gives (-1 + 3) % 3 = 2. It also brings the
    // position back into range when views have disappeared.
    m_nCurrent = ((m_nCurrent + nStep) % n + n) % n;
    return ShowView();
}

void CustomVideoSeqDisplay::Clear()
{
    m_mapViews.clear();
    m_lstViewId.clear();
    m_nCurrent = 0;
}
