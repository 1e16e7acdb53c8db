#include "smart_live_feed.h"

#include "svc/servicemanager.h"

#include <QMutexLocker>

#include <atomic>

namespace {

std::atomic<int> s_nLiveCopies{0};

} // namespace

SmartLiveFeed::SmartLiveFeed(tagSmartSubscribeInfo eKind, tagEventGroup eGroup, int nResultCode, QObject* parent)
    : QObject(parent), m_eKind(eKind), m_eGroup(eGroup), m_nResultCode(nResultCode)
{
    connect(this, &SmartLiveFeed::report_event, this, &SmartLiveFeed::OnReportEvent, Qt::QueuedConnection);
}

void SmartLiveFeed::Start()
{
    if (!m_bAttached)
        m_bAttached = CServiceManager::GetInstance()->AttachServiceEvent(this, m_eGroup) == 0;
}

SmartLiveFeed::~SmartLiveFeed()
{
    Shutdown();
}

void SmartLiveFeed::Shutdown()
{
    if (m_bAttached) {
        CServiceManager::GetInstance()->DetachServiceEvent(this, m_eGroup);
        m_bAttached = false;
    }
    QSet<CEventBean*> queued;
    {
        QMutexLocker lock(&m_mutex);
        queued.swap(m_setQueued);
    }
    for (CEventBean* pEvent : queued)
        FreeCopy(pEvent);
}

int SmartLiveFeed::LiveCopies()
{
    return s_nLiveCopies;
}

void SmartLiveFeed::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    auto* pCopy = new CEventBean(*pEvent);
    ++s_nLiveCopies;
    if (pEvent->nType == m_nResultCode && pEvent->lParam2 != 0) {
        pCopy->lParam2 = CopyRecord(pEvent->lParam2);
        ++s_nLiveCopies;
    } else {
        pCopy->lParam2 = 0;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_setQueued.insert(pCopy);
    }
    emit report_event(pCopy);
}

void SmartLiveFeed::FreeCopy(CEventBean* pEvent)
{
    if (pEvent->nType == m_nResultCode && pEvent->lParam2 != 0) {
        FreeRecord(pEvent->lParam2);
        --s_nLiveCopies;
    }
    delete pEvent;
    --s_nLiveCopies;
}

void SmartLiveFeed::OnReportEvent(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_setQueued.remove(pEvent))
            return;     // freed already by Shutdown
    }
    if (pEvent->nType == m_nResultCode && pEvent->lParam2 != 0)
        FileRecord(pEvent->lParam2);
    FreeCopy(pEvent);
}

bool SmartLiveFeed::OnPlayChange(int nState, CHN_ID lChnId, N_HWND hWnd)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    bool bChanged = false;
    if (nState == 2) {
        bChanged = pSvc->SmartSubscribe(m_eKind, lChnId, hWnd) != 0;
        if (bChanged)
            m_setOwnWnds.insert(hWnd);
    } else if (nState == 0) {
        bChanged = pSvc->SmartUnsubscribe(m_eKind, hWnd);
        m_setOwnWnds.remove(hWnd);
    }
    if (!bChanged)
        return false;
    ReadSubscribedChannels();
    return true;
}

bool SmartLiveFeed::UnsubscribeOwn()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    bool bChanged = false;
    for (N_HWND hWnd : qAsConst(m_setOwnWnds))
        bChanged = pSvc->SmartUnsubscribe(m_eKind, hWnd) || bChanged;
    m_setOwnWnds.clear();
    ReadSubscribedChannels();
    return bChanged;
}

void SmartLiveFeed::ReadSubscribedChannels()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<qint64> lstChn;
    pSvc->SmartSubscribeGetList(m_eKind, lstChn);
    m_lstSubscribedChn = QList<qint64>(lstChn.begin(), lstChn.end());
}
